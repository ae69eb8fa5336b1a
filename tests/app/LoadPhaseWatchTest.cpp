// The load phase after an accepted login: a dropped connection or loads that do not all arrive in
// time lead to a fresh connection and a second login; a refused one ends it with its alert.
#include "app/Login/LoadPhaseWatch.h"

#include <gtest/gtest.h>

#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "tests/app/ScriptedShell.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;

// Only an accepted login carries account data; a refused one leaves Data null.
std::shared_ptr<M2C_ClientLogin> LoginReply(ClientLoginResult result) {
    auto m = std::make_shared<M2C_ClientLogin>();
    m->Result = result;
    if (result == ClientLoginResult::Success) m->Data = std::make_shared<Structure::AccountData>();
    return m;
}

// Extends the scripted shell, whose first client plays the connection made by the login window.
// The account is loaded up front, so what the watch still waits for is the coins and the stores.
class LoadPhaseWatchTest : public ScriptedShellTest {
protected:
    // The login window's connection stands, its login accepted, the account in.
    LoadPhaseWatchTest() { GData::Character().LoadAccountData(std::make_shared<Structure::AccountData>()); }
    // The watch is static and would run on into the next test. This destructor runs before that of
    // the base class, so the watch is stopped while the shell it works on still stands.
    ~LoadPhaseWatchTest() override { LoadPhaseWatch::Stop(); }

    // The account is left out on purpose: a second login clears its flag, and only the accepted
    // reply brings it back, so tests push that reply first.
    static void EverythingArrives() {
        GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>());
        SetFakeStoresLoaded(true);
    }
    // Steps until the watch has connected again and sent its login on that client (a later login
    // waits its back-off first).
    std::shared_ptr<ScriptedProtocolClient> ExpectSecondLogin(const std::shared_ptr<ScriptedProtocolClient>& next) {
        // The result of the wait is not looked at; when time runs out the count below fails
        // instead. Expecting exactly one also catches a login sent twice on the same connection.
        m_Clock.runUntil([&] { return !next->SentOf<C2M_ClientLogin>().empty(); }, 300);
        EXPECT_EQ(next->SentOf<C2M_ClientLogin>().size(), 1u);
        EXPECT_EQ(m_Network->CurrentClient(), next);
        return next;
    }
};

TEST_F(LoadPhaseWatchTest, LoadsThatAllArriveInTimeEndTheWatchQuietly) {
    LoadPhaseWatch::Start();
    // With the coins and stores still missing the watch has to keep waiting here. One connection
    // and no disposal at the end show that it never reconnected.
    m_Clock.frames(4);
    EverythingArrives();
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
    EXPECT_EQ(m_Platform->Connects.size(), 1u);
    EXPECT_EQ(m_First->DisposeCount, 0);
}

TEST_F(LoadPhaseWatchTest, ADroppedConnectionLogsInAgainAndTheResentLoadsEndIt) {
    LoadPhaseWatch::Start();
    m_Clock.frames(2);
    // The replacement client is lined up before the drop, so the reconnect picks up the one the
    // test holds.
    auto next = m_Platform->NextClient();
    // A drop takes two steps: the flag changes what the client reports about itself, and the
    // pushed event is what the network receives.
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    EXPECT_TRUE(m_Log.Contains("The connection ended before the account data arrived; logging in again."));
    EXPECT_FALSE(GData::Character().IsLoad) << "the flags are cleared for the loads of the new login";

    // The accepted reply carries new account data, which sets the account's flag again; the watch
    // still runs until the coins and stores follow.
    next->PushReceive(LoginReply(ClientLoginResult::Success));
    m_Clock.frames(2);
    EXPECT_TRUE(GData::Character().IsLoad);
    EverythingArrives();
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
}

TEST_F(LoadPhaseWatchTest, LoadsStillMissingAfterTheTimeOutLogInAgainOnAFreshConnection) {
    LoadPhaseWatch::Start();
    // One second short of the limit nothing may happen yet. The next step of 1.5 seconds ends half
    // a second past it.
    m_Clock.advance(Kit::ReplyTimeoutSecs - 1.0f);
    EXPECT_EQ(m_First->DisposeCount, 0);
    auto next = m_Platform->NextClient();
    m_Clock.advance(1.5f);
    ExpectSecondLogin(next);
    // Nothing dropped the old connection in this case, so the watch must close it itself before
    // logging in on the new one.
    EXPECT_EQ(m_First->DisposeCount, 1) << "the old connection is closed";
    EXPECT_TRUE(m_Log.Contains("The account data did not all arrive in time; logging in again."));
}

TEST_F(LoadPhaseWatchTest, ADuplicateLoginIsALoginFailureAndEndsTheWatch) {
    LoadPhaseWatch::Start();
    auto next = m_Platform->NextClient();
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    next->PushReceive(LoginReply(ClientLoginResult::RejectDuplicateLogin));
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1106");
    // A refusal is final: half a minute later there is still only the one login on that
    // connection, so no retry runs behind the alert.
    m_Clock.advance(30.0f);
    EXPECT_EQ(next->SentOf<C2M_ClientLogin>().size(), 1u);
}

TEST_F(LoadPhaseWatchTest, AnUnansweredSecondLoginIsSentAgainOnAnotherConnection) {
    LoadPhaseWatch::Start();
    auto next = m_Platform->NextClient();
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    auto third = m_Platform->NextClient();
    // The second connection stays up but silent, so only the reply time-out can bring on the third
    // login.
    m_Clock.advance(Kit::ReplyTimeoutSecs + 0.5f);
    ExpectSecondLogin(third);
    EXPECT_TRUE(m_Log.Contains("Login timeout."));
}

TEST_F(LoadPhaseWatchTest, AConnectionThatCannotBeMadeShowsTheAlertWhoseButtonTriesAgain) {
    LoadPhaseWatch::Start();
    // The next connection attempt is set to fail, so the watch gets no client to send a login on.
    m_Platform->NextError("refused");
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    m_Clock.runUntil([] { return AlertWnd::Instance != nullptr; }, 20);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1105");
    // The watch has ended by the time the alert shows, so nothing retries until the button is
    // pressed.
    EXPECT_FALSE(LoadPhaseWatch::Running());
    // The client has to be ready before the click, which starts the new attempt.
    auto next = m_Platform->NextClient();
    AlertWnd::Instance->ClickOkBtn();
    ExpectSecondLogin(next);
}

TEST_F(LoadPhaseWatchTest, LoadsThatNeverArriveStopAfterThreeLoginsAtTheAlertWhoseButtonTriesAgain) {
    LoadPhaseWatch::Start();
    // Holds whichever client is in use, so each round drops the connection that the round before
    // it opened.
    std::shared_ptr<ScriptedProtocolClient> current = m_First;
    std::vector<float> loginTimes;
    for (int login = 0; login < 3; ++login) {
        auto next = m_Platform->NextClient();
        current->IsConnected = false;
        current->PushDisconnect();
        ExpectSecondLogin(next);
        // Taken as soon as the login is seen. Three logins give two gaps, and the second must
        // exceed the first by at least 0.9 seconds.
        loginTimes.push_back(GData::RealtimeSinceStartup());
        // The login is accepted each time but the coins and stores never come, so a successful
        // login alone must not reset the count of attempts.
        next->PushReceive(LoginReply(ClientLoginResult::Success));
        m_Clock.frames(2);
        current = next;
    }
    // Each login after the first waits longer than the one before.
    EXPECT_GE(loginTimes[2] - loginTimes[1], loginTimes[1] - loginTimes[0] + 0.9f);
    // This fourth drop finds the three logins used up and leads to the alert. The connections then
    // number four: the original one and one per login.
    current->IsConnected = false;
    current->PushDisconnect();
    m_Clock.runUntil([] { return AlertWnd::Instance != nullptr; }, 20);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1105");
    EXPECT_TRUE(m_Log.Contains("The account data did not arrive after 3 logins; giving up."));
    EXPECT_FALSE(LoadPhaseWatch::Running());
    EXPECT_EQ(m_Platform->Connects.size(), 4u) << "no fourth login behind the alert";

    auto again = m_Platform->NextClient();
    AlertWnd::Instance->ClickOkBtn();
    // The button starts over with a fresh allowance: one more login goes out, and once all the
    // data arrives the watch ends as usual.
    ExpectSecondLogin(again);
    again->PushReceive(LoginReply(ClientLoginResult::Success));
    m_Clock.frames(2);
    EverythingArrives();
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
}

}  // namespace
}  // namespace Velmo::Testing

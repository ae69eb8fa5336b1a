// After the start-up road: a login the server never answers, the development title window, a
// connection the server drops once the account has loaded, a connection file that cannot be read,
// and an unfinished battle the server reports, which is dropped on the way home.
#include <gtest/gtest.h>

#include "tests/client/BootLoginFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;

// A server that never answers the login: after ten seconds the mask goes, and the next touch
// connects afresh and sends the login again.
TEST_F(BootLoginTest, AnUnansweredLoginTimesOutAndATouchTriesAgain) {
    Boot(Answering(LocalGameServer::LoginAnswer::Silent));
    ASSERT_TRUE(StepUntil([&] { return Logins().size() == 1; }));
    LoginWnd* login = Find<LoginWnd>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->MaskObj);
    m_Scene->step(9.0f);
    EXPECT_TRUE(login->MaskObj);
    m_Scene->step(1.5f);
    EXPECT_FALSE(login->MaskObj);
    EXPECT_TRUE(m_Log.Contains("Login timeout."));
    m_Server->SetLogin(LocalGameServer::LoginAnswer::Success);
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    EXPECT_EQ(Logins().size(), 2u);
    EXPECT_EQ(m_Server->Game().Connections(), 2u);
}

// The battle the server holds is dropped: the restore request says so, and the server's removal
// brings the player home instead of leaving the router waiting under its mask.
TEST_F(BootLoginTest, AnUnfinishedBattleIsDroppedAndThePlayerGoesHome) {
    LocalGameServer::Options options;
    options.Account = {.UnfinishedBattle = true};
    Boot(options);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(MainWnd::Instance); }))
        << "not loaded: " << GData::NotLoadedStores();
    const auto restores = ReceivedOf<GameCore::BattleSystem::Protocols::C2M_RestoreBattle>();
    ASSERT_EQ(restores.size(), 1u);
    EXPECT_FALSE(static_cast<const GameCore::BattleSystem::Protocols::C2M_RestoreBattle&>(*restores[0]).IsRestore);
    EXPECT_TRUE(m_Log.Contains("Receive M2C_RestoreBattle"));
    EXPECT_TRUE(StepUntil([] { return !MainScreen::Instance()->MaskObj; }, std::chrono::seconds(5)));
}

// The development title window, opened by its switch: the typed account and inviter id are what
// the login that follows sends.
TEST_F(BootLoginTest, TheTitleWindowLogsInWithTheTypedAccount) {
    Boot({});
    m_Main->OpenTitleWnd = true;
    TitleWnd* title = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (title = Find<TitleWnd>()) != nullptr; }));
    EXPECT_EQ(Find<LoginWnd>(), nullptr);
    // An empty account does nothing.
    At<Engine::InputField>(*title, "AccountInput").setText("");
    Engine::Pointer::tap(ObjectAt(*title, "LoginBtn"));
    EXPECT_EQ(Find<LoginWnd>(), nullptr);

    At<Engine::InputField>(*title, "AccountInput").type("tester-7");
    At<Engine::InputField>(*title, "InviterIdInput").type("inv-3");
    Engine::Pointer::tap(ObjectAt(*title, "LoginBtn"));
    ASSERT_TRUE(StepUntil([&] { return Logins().size() == 1; }));
    const auto& login = static_cast<const C2M_ClientLogin&>(*Logins()[0]);
    EXPECT_EQ(StrOrEmpty(login.Account), "tester-7");
    EXPECT_EQ(StrOrEmpty(login.InviterId), "inv-3");
    EXPECT_EQ(Find<TitleWnd>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
}

// The server drops the connection after the account has loaded: the next request reconnects, the
// server accepts the reconnect and sends the account's data again, and the queued request goes
// out.
TEST_F(BootLoginTest, ARequestAfterADroppedConnectionReconnectsAndGoesOut) {
    Boot({});
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    m_Server->Game().Push({LoopbackGameServer::Step::Drop()});
    ASSERT_TRUE(StepUntil([] { return ::Network::Instance() && !::Network::Instance()->Connected(); }));
    auto rename = std::make_shared<C2M_ReName>();
    rename->UpdateName = "Ann";
    bool timedOut = false;
    ::Network::SendProtocol<M2C_ReName>(
        rename, [&] { timedOut = true; }, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return !ReceivedOf<C2M_ReName>().empty(); }));
    EXPECT_EQ(ReceivedOf<C2M_ClientReconnect>().size(), 1u);
    EXPECT_EQ(m_Server->Game().Connections(), 2u);
    ASSERT_TRUE(StepUntil([] { return GData::Get<HeroManager>().IsLoad; })) << "the account's data comes again";
    EXPECT_FALSE(m_Log.Contains("Queued protocol dropped"));
    EXPECT_FALSE(timedOut);
}

// A connection file whose port is no number: the login shows the connection alert instead of
// dying, and once the file is good the next touch logs in.
TEST_F(BootLoginTest, AnUnreadableConnectionFileShowsTheAlertAndTheNextTouchLogsIn) {
    Boot({});
    const std::string good = "<root><connection Id=\"1\" Name=\"local\" Host=\"127.0.0.1\" Port=\"" +
                             std::to_string(m_Server->Game().Port()) + "\"/></root>";
    m_Server->Http().Serve("/connection.xml",
                           {.Body = "<root><connection Id=\"1\" Host=\"127.0.0.1\" Port=\"web\"/></root>"});
    ASSERT_TRUE(StepUntil([] { return AlertWnd::Instance && AlertWnd::Instance->CommentText->text() == "登入連線失敗"; }));
    EXPECT_TRUE(Logins().empty());
    EXPECT_TRUE(m_Log.Contains("Connection is null"));
    m_Server->Http().Serve("/connection.xml", {.Body = good});
    AlertWnd::Instance->ClickOkBtn();
    ASSERT_TRUE(StepUntil([&] { return Logins().size() == 1; }));
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
}

}  // namespace
}  // namespace Velmo::Testing

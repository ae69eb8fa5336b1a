// Role creation: which names are sent (counted in UTF-16 units), one request per confirmation in
// flight, the retry after a time-out, a reply that arrives after it, and the failure replies.
#include "app/Screens/CreateRoleWnd.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "tests/client/ScreenHubFixture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::C2M_CreateRole;
using GameCore::CharacterSystem::Protocols::M2C_CreateRole;

// Drives the role creation window from a typed name to the screen that follows it, with the test
// playing the server. The fixture brings up the hub for an account with an empty name and picks up
// the window found there. Each test then enters a name, counts the requests sent, and raises a
// reply or lets the clock run. Locks, alerts, character data and the list of opened screens show
// the outcome.
class CreateRoleWndTest : public ScreenHubFixture {
protected:
    CreateRoleWndTest() {
        GameCore::Testing::LoadGameData(GData::Settings());
        // The name starts empty, which the failure test relies on when it checks that no refused
        // reply has filled it in.
        Account("");
        // With 3 the finished creation leads to MainWnd; tests that want the tutorial road set 0
        // before they enter a name.
        Tutorial(3);
        FakeHomeAndTutorial();
        Hub();
        m_Clock.frames(1);
        m_Wnd = GData::MainCanvas->getComponentInChildren<CreateRoleWnd>(true);
    }
    // The indexes belong to the process and would outlive this fixture, so they are cleared for
    // the tests that run after it.
    ~CreateRoleWndTest() override { GameCore::Testing::ClearProcessWideIndexes(); }

    void Enter(const std::string& name) {
        At<Engine::InputField>(*m_Wnd, "Panel/NameInput").setText(name);
        m_Wnd->ClickEnter();
    }

    // Gives an empty string when no alert is up, so "no alert" can be compared like any text.
    std::string Alert() const {
        return AlertWnd::Instance ? LabelAt(*AlertWnd::Instance, "Panel/Comment") : std::string();
    }

    // As the shell delivers a reply: the request in flight ends, then the handler raises it.
    void Reply(M2C_CreateRole::ResultType result, const std::string& name = "Hero") {
        auto reply = std::make_shared<M2C_CreateRole>();
        reply->Result = result;
        reply->Name = name;
        reply->CreateRoleTime = DateTime(2026, 12, 27, 10, 0, 0, 0, DateTimeKind::Utc);
        Kit::Request::Arrived(M2C_CreateRole::StaticType());
        CharacterProtocolHandle::CreateRoleAction().Raise(*reply);
        m_Clock.frames(1);
    }

    AlertYesNoWnd* YesNo() const { return GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>(false); }

    // Turns empty once the window is destroyed, which is how the tests see that it has closed.
    Engine::Ref<CreateRoleWnd> m_Wnd;
};

TEST_F(CreateRoleWndTest, OnlyNamesOfOneToTenUnitsWithoutSpecialOrReservedWordsAreSent) {
    ASSERT_TRUE(m_Wnd);
    struct Case {
        const char* name;
        const char* alert;  // none: sent
    };
    const Case cases[] = {
        {"", "請輸入名稱"},
        {"ABCDEFGHIJ", nullptr},
        {"ABCDEFGHIJK", "名稱長度不符，請輸入1至10個字"},
        // Ten characters of three bytes each: ten units, so it is sent.
        {"\xE5\x8B\x87\xE8\x80\x85\xE5\x8B\x87\xE8\x80\x85\xE5\x8B\x87\xE8\x80\x85\xE5\x8B\x87\xE8\x80\x85\xE5\x8B\x87"
         "\xE8\x80\x85",
         nullptr},
        {"a@b", "名稱包含無法使用的文字"},
        {"my name", "名稱包含無法使用的文字"},
        {"xadmx", "名稱包含無法使用的文字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so an alert left by the case before would otherwise be read
        // as this one's.
        AlertWnd::Instance = nullptr;
        // A name that was sent leaves its request in flight; ending it here lets the next case
        // send.
        Kit::Request::Arrived(M2C_CreateRole::StaticType());
        // The count runs on through the loop, so each case is measured against its own start: the
        // ten-letter name takes it from 0 to 1, the ten-character one from 1 to 2.
        const size_t before = SentCount<C2M_CreateRole>();
        Enter(c.name);
        if (c.alert) {
            EXPECT_EQ(Alert(), c.alert);
            EXPECT_EQ(SentCount<C2M_CreateRole>(), before);
        } else {
            ASSERT_EQ(SentCount<C2M_CreateRole>(), before + 1);
            EXPECT_EQ(StrOrEmpty(m_Client->SentOf<C2M_CreateRole>().back()->Name), c.name);
            EXPECT_TRUE(m_Wnd->Locked());
        }
    }
}

// The second tap may also come after the reply, while the black mask that leaves for the
// tutorial fades in.
TEST_F(CreateRoleWndTest, TwoQuickTapsSendOneRequest) {
    Tutorial(0);
    Enter("Hero");
    m_Wnd->ClickEnter();
    EXPECT_EQ(SentCount<C2M_CreateRole>(), 1u);
    Reply(M2C_CreateRole::ResultType::Success);
    // On the tutorial road the window outlives the reply, so a second tap can still reach it.
    ASSERT_TRUE(m_Wnd);
    m_Wnd->ClickEnter();
    EXPECT_EQ(SentCount<C2M_CreateRole>(), 1u);
}

TEST_F(CreateRoleWndTest, ATimeOutOffersARetryAndALateSuccessStillCompletesTheCreation) {
    Enter("Hero");
    // Long enough to pass the request's time-out, which unlocks the window and brings up the
    // question.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(m_Wnd->Locked());
    AlertYesNoWnd* retry = YesNo();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(LabelAt(*retry, "Panel/Comment"), "連線逾時，要重新傳送嗎？");
    retry->ClickYesBtn();
    EXPECT_EQ(SentCount<C2M_CreateRole>(), 2u);
    // The first request's reply comes late; the window still listens.
    Reply(M2C_CreateRole::ResultType::Success);
    EXPECT_EQ(GData::Character().Name(), "Hero");
    EXPECT_EQ(PlayerPrefsManager::PlayerName(), "Hero");
    EXPECT_EQ(GData::Character().CreateRoleTime(), DateTime(2026, 12, 27, 10, 0, 0, 0, DateTimeKind::Utc));
    ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Opened.empty(); }, 20));
    EXPECT_EQ(m_Opened, std::vector<std::string>{"MainWnd"});
    // The window goes a frame after the next screen has opened, so the reference is checked only
    // then.
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
}

TEST_F(CreateRoleWndTest, ANewAccountThatStillNeedsTheTutorialOpensItsFirstGroup) {
    Tutorial(0);
    Enter("Hero");
    Reply(M2C_CreateRole::ResultType::Success);
    ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Opened.empty(); }, 100));
    EXPECT_EQ(m_Opened, std::vector<std::string>{"Guide:1"});
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
}

TEST_F(CreateRoleWndTest, FailureRepliesShowTheirAlertAndOnlyADataErrorKeepsTheWindowLocked) {
    struct Case {
        M2C_CreateRole::ResultType result;
        const char* alert;
        bool locked;
    };
    // The last row is a result with no alert of its own: it unlocks the window and leaves only a
    // log line.
    const Case cases[] = {
        {M2C_CreateRole::ResultType::DataError, "資料錯誤", true},
        {M2C_CreateRole::ResultType::NameIsNull, "請輸入名稱", false},
        {M2C_CreateRole::ResultType::BannedWord, "名稱包含無法使用的文字", false},
        {M2C_CreateRole::ResultType::NameLengthError, "名稱長度不符，請輸入1至10個字", false},
        {static_cast<M2C_CreateRole::ResultType>(0), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        AlertWnd::Instance = nullptr;
        // DataError comes first and leaves the window locked, so the flag is cleared before the
        // next name is entered.
        m_Wnd->Finished = false;
        Enter("Hero");
        Reply(c.result);
        EXPECT_EQ(Alert(), c.alert ? c.alert : "");
        EXPECT_EQ(m_Wnd->Locked(), c.locked);
        EXPECT_EQ(GData::Character().Name(), "");
    }
    EXPECT_TRUE(m_Log.Contains("CreateRole Fail Result : 0"));
}

}  // namespace
}  // namespace Velmo::Testing

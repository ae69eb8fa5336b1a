// The home window's start-up: how it opens (the login gifts first, the cross-day request and its
// reply or time-out, or straight in), the back key dead until the panels are in and then asking
// whether to quit, the locked buttons' look, the login-gift button and the main buttons' height,
// and what leaving the home menu releases.
#include "home/MainWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Loading/SettingLoadScreen.h"
#include "app/Managers/Character.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "gacha/ShopMainWnd.h"
#include "home/LoginGiftManager.h"
#include "home/LoginGiftProtocolHandle.h"
#include "stages/TimeControlManager.h"
#include "team/EditTeamManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {
namespace {

using GameCore::LoginGiftSystem::Protocols::C2M_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;
using Result = M2C_CrossDayRefreshLoginGift::ResultType;

// Opens the home window on a scripted clock and checks what each start-up condition leads to,
// counting the messages the recording client was handed. The fixture puts a stub into MainWnd's
// static Screen hook, so opening the login gifts builds no window but stores the close callback in
// m_GiftCloses; a test calls it to let the start-up go on. Conditions such as a due calendar,
// pending gifts or a tutorial overlay are set before the window is created, because the start-up
// begins within the frames stepped right after. Loops destroy their window and step a frame before
// the next pass.
class MainWndStartTest : public HeroPanelTest {
protected:
    // The server clock is fixed at noon, so whether a day is due does not depend on the machine's
    // date. The hook captures this, which ties its lifetime to the fixture.
    MainWndStartTest() {
        GData::Install<LoginGiftManager>();
        GData::Install<TimeControlManager>();
        GData::Install<EditTeamManager>();
        GData::SetServerTime(DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
        MainWnd::Screen.OpenLoginGift = [this](Engine::SceneObject*, std::function<void()> close) {
            m_GiftCloses.push_back(std::move(close));
        };
    }
    // Both statics outlive the test. A fresh ShellScreen drops the lambda that holds this; left in
    // place, a later start-up could call into a destroyed fixture.
    ~MainWndStartTest() override {
        MainWnd::Screen = MainWnd::ShellScreen();
        GuideWnd::Instance = nullptr;
    }

    // A running calendar of group 7 with one day, which the account has no record of: due.
    static void DueCalendar() {
        auto control = std::make_shared<GameCore::TimeControlSystem::Protocols::Structure::TimeControlData>();
        control->UniqueId = 1;
        control->ControlType = GameCore::TimeControlSystem::Protocols::Structure::TimeControlType::LOGINGIFT_GROUP;
        // The calendar and its day are joined by this number: Parameter 7 has to match the day's
        // GroupId 7, or the running calendar would have no day to give.
        control->Parameter = 7;
        GData::Get<TimeControlManager>().UpdateTimeControlData(control);
        auto day = std::make_shared<GameCore::LoginGiftSystem::LoginGiftSetting>();
        day->Id = 70;
        day->GroupId = 7;
        day->GetOrder = 1;
        // The table is replaced, not extended, so calling this again leaves one day and not two.
        GData::Settings().LoginGift =
            std::make_shared<Settings::SettingGroup<uint32_t, GameCore::LoginGiftSystem::LoginGiftSetting>>();
        GData::Settings().LoginGift->AddRange(std::vector{day});
    }
    // MainWnd::Create is a routine and needs frames to run; after four of them Instance is
    // expected to be set. The scene owns the window, so the reference is good until a test
    // destroys the scene object.
    MainWnd& Open() {
        (void)m_Host.Stack->startRoutine(MainWnd::Create(*m_Canvas));
        m_Clock.frames(4);
        EXPECT_TRUE(MainWnd::Instance);
        return *MainWnd::Instance;
    }
    // The panels have slid in.
    static bool PanelsIn(const MainWnd& wnd) {
        // Both halves are needed: factor 1 means the slide has reached its end, and a disabled
        // tween means it is no longer running. A start-up still waiting for a reply or a closed
        // gift window fails this.
        return wnd.PlayerInfoTweenP->tweenFactor() == 1.0f && !wnd.PlayerInfoTweenP->enabled();
    }
    // Counts since Sent was last cleared, so a loop clears it in each pass.
    size_t Requests() const { return m_Client->SentOf<C2M_CrossDayRefreshLoginGift>().size(); }
    // Delivers a reply in two steps, first telling the request layer that a message of this type
    // has come, then running the gift handler on its content. CoinData is filled in for a refusal
    // as well as for a grant.
    void Answer(Result result) {
        M2C_CrossDayRefreshLoginGift reply;
        reply.Result = result;
        reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        Kit::Request::Arrived(M2C_CrossDayRefreshLoginGift::StaticType());
        m_GiftHandle.Handle(reply);
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    LoginGiftProtocolHandle m_GiftHandle{m_Router};
    std::vector<std::function<void()>> m_GiftCloses;
};

TEST_F(MainWndStartTest, HowTheHomeMenuOpens) {
    // What happens to the cross-day request once the window is open; Nothing is for the cases that
    // expect no request at all.
    enum class Then { Nothing, TimeOut, Refused, Granted };
    struct Case {
        const char* name;
        bool pending, due, tutorial;
        Then then;
        size_t requests, giftWindows;
        bool panelsIn;
    };
    // The rows fix an order of precedence. Pending gifts open the window and send no request, even
    // with a day due. With none pending, a due day sends one request, and a window follows Success
    // but not a refusal or a time-out. A tutorial passes over the pending gifts, so the due day is
    // asked although they wait. panelsIn is the state before a gift window is closed.
    const Case cases[] = {
        {"nothing due", false, false, false, Then::Nothing, 0, 0, true},
        {"granted gifts wait", true, false, false, Then::Nothing, 0, 1, false},
        {"granted gifts and a due day: only the window", true, true, false, Then::Nothing, 0, 1, false},
        {"a due day, no reply", false, true, false, Then::TimeOut, 1, 0, true},
        {"a due day, nothing to give", false, true, false, Then::Refused, 1, 0, true},
        {"a due day, granted", false, true, false, Then::Granted, 1, 1, false},
        {"the tutorial keeps the window shut, the day is asked", true, true, true, Then::Refused, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without these three the previous case's data, callbacks and messages would still be
        // there and the counts below would add up across cases.
        GData::Reset();
        m_GiftCloses.clear();
        m_Client->Sent.clear();
        if (c.due) DueCalendar();
        if (c.pending) GData::Get<LoginGiftManager>().SetLogiGiftTarget(std::vector<uint32_t>{7});
        Engine::SceneObject* overlay = nullptr;
        if (c.tutorial) {
            // A set GuideWnd::Instance is what makes this a tutorial, so it has to be there before
            // the window opens.
            overlay = &m_Scene.createObject("GuideWnd");
            GuideWnd::Instance = &overlay->addComponent<GuideWnd>();
        }
        MainWnd& wnd = Open();
        switch (c.then) {
        case Then::Nothing: break;
        case Then::TimeOut:
            // Brackets the time-out from both sides: 9 s after opening the request still holds the
            // panels and the back key, and at 9 + 1.5 = 10.5 s it has been given up.
            m_Clock.advance(9.0f);
            EXPECT_FALSE(PanelsIn(wnd));
            EXPECT_TRUE(Locked());
            m_Clock.advance(1.5f);
            break;
        case Then::Refused: Answer(Result::NoLoginGiftCanGet); break;
        case Then::Granted: Answer(Result::Success); break;
        }
        // Gives the slide time to finish where nothing holds it back; where a gift window is open,
        // the same second shows that the panels stay out.
        m_Clock.advance(1.0f);
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(m_GiftCloses.size(), c.giftWindows);
        EXPECT_EQ(PanelsIn(wnd), c.panelsIn);
        if (c.panelsIn) {
            EXPECT_FALSE(Locked());
        }
        if (!m_GiftCloses.empty()) {
            // Closing the start-up's login gifts slides the panels in.
            m_GiftCloses.back()();
            m_Clock.advance(1.0f);
            EXPECT_TRUE(PanelsIn(wnd));
            EXPECT_FALSE(Locked());
        }
        Engine::destroy(&wnd.sceneObject());
        if (overlay) Engine::destroy(overlay);
        GuideWnd::Instance = nullptr;
        // The destroyed objects get a frame to go, so the next case does not meet this one's
        // window.
        m_Clock.frames(1);
    }
}

TEST_F(MainWndStartTest, TheFirstHomeAfterLoginAsksForTheGuildSupportOnceAndClearsBothFlags) {
    // The voice flag is raised in both passes, so its clearing is shown not to depend on the first
    // login, while the guild request is.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first after login" : "a later return");
        m_Client->Sent.clear();
        GData::IsFirsLogin = first;
        GData::MainWndNeedPlayVoice = true;
        MainWnd& wnd = Open();
        m_Clock.advance(1.0f);
        EXPECT_EQ(m_Client->SentOf<GameCore::Guilds::Protocols::C2M_GetGuildSupportAP>().size(), first ? 1u : 0u);
        EXPECT_FALSE(GData::IsFirsLogin);
        EXPECT_FALSE(GData::MainWndNeedPlayVoice);
        Engine::destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(MainWndStartTest, TheBackKeyAtTheIdleHomeAsksWhetherToQuit) {
    MainWnd& wnd = Open();
    m_Clock.advance(1.0f);
    ASSERT_TRUE(PanelsIn(wnd));
    m_Hand.back();
    AlertYesNoWnd* box = m_Host.Canvas->getComponentInChildren<AlertYesNoWnd>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CommentText->text(), "string#2067");
    // Taken while the quit box is still open. The check below asks for fewer entries, not for an
    // exact number, so it holds whether or not the box's own entry goes as well.
    const size_t entries = m_Host.Stack->ActionStack.size();
    Engine::destroy(&wnd.sceneObject());
    m_Clock.frames(1);
    EXPECT_FALSE(MainWnd::Instance);
    EXPECT_LT(m_Host.Stack->ActionStack.size(), entries) << "the home window's entry goes with it";
}

TEST_F(MainWndStartTest, TheLoginGiftButtonAndTheTopStripFollowTheRunningCalendars) {
    struct Case {
        const char* name;
        bool calendar, homeBar;
        float strip, buttonsY;
    };
    // strip is the width of TopBtnBg, 250 without a calendar and 350 with one, while its height
    // stays 92. The buttons' y differs by 50 between the cases, from -8 to 42.
    for (const Case& c :
         {Case{"none, no home bar", false, false, 250.0f, -8.0f}, Case{"one, home bar", true, true, 350.0f, 42.0f}}) {
        SCOPED_TRACE(c.name);
        GData::Reset();
        if (c.calendar) DueCalendar();
        (void)m_Host.Stack->startRoutine(MainWnd::Create(*m_Canvas));
        // Open would step four frames; here one is enough to get the window, so that HaveHomeBar
        // can be set before the frames after which the layout is read. The x taken below shows
        // that the buttons move in height alone.
        m_Clock.frames(1);
        ASSERT_TRUE(MainWnd::Instance);
        MainWnd& wnd = *MainWnd::Instance;
        wnd.HaveHomeBar = c.homeBar;
        const float x = wnd.MainBtnArea->transform().localPosition().x;
        m_Clock.frames(2);
        EXPECT_EQ(wnd.LoginGiftObj->activeSelf(), c.calendar);
        EXPECT_FLOAT_EQ(wnd.TopBtnBg->transform().size().x, c.strip);
        EXPECT_FLOAT_EQ(wnd.TopBtnBg->transform().size().y, 92.0f);
        EXPECT_FLOAT_EQ(wnd.MainBtnArea->transform().localPosition().y, c.buttonsY);
        EXPECT_FLOAT_EQ(wnd.MainBtnArea->transform().localPosition().x, x);
        Engine::destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(MainWndStartTest, LockedFeaturesAreGreyAndTheGameDataReloadRunsOnce) {
    // The flag is raised before opening because the start-up reads it and answers with the alert
    // checked below.
    GData::Character().SetReloadXML(true);
    GData::MainCanvas = m_Canvas;
    MainWnd& wnd = Open();
    for (const auto& image : {wnd.PresidentRoomBtn, wnd.PresiderRoomBtnBg, wnd.GuildBtn, wnd.BadgeBtn, wnd.ExploreBtn}) {
        // Stops the test before the next line would go through a null material.
        ASSERT_NE(image->material, nullptr);
        EXPECT_EQ(image->material->shader(), wnd.GrayShader);
    }
    ASSERT_TRUE(AlertWnd::Instance);
    EXPECT_EQ(AlertComment(), "string#1011");
    // The button runs the reload and so does the box's closing: one loading screen comes.
    AlertWnd::Instance->ClickOkBtn();
    m_Clock.frames(2);
    EXPECT_EQ(m_Canvas->getComponentsInChildren<SettingLoadScreen>(true).size(), 1u);
    for (SettingLoadScreen* screen : m_Canvas->getComponentsInChildren<SettingLoadScreen>(true))
        Engine::destroy(&screen->sceneObject());
    // The static pointer would otherwise outlive this fixture's canvas.
    GData::MainCanvas = nullptr;
}

TEST_F(MainWndStartTest, TheMenuFoldsOutAndBackAndTheLevelTipOpensAndCloses) {
    MainWnd& wnd = Open();
    EXPECT_FALSE(wnd.HideMenuParent->activeSelf());
    // The order matters, since ClickMenu toggles: the first click unfolds the menu and gives the
    // _p sprite, the second folds it and gives back _n.
    for (const char* sprite : {"Menu_Btn_p", "Menu_Btn_n"}) {
        wnd.ClickMenu();
        EXPECT_EQ(wnd.MenuBtn->sprite->name(), sprite);
        EXPECT_EQ(wnd.HideMenuParent->activeSelf(), std::string(sprite) == "Menu_Btn_p");
    }
    wnd.OpenLevelTip();
    EXPECT_TRUE(wnd.NextLevelTip->activeSelf());
    wnd.CloseLevelTip();
    EXPECT_FALSE(wnd.NextLevelTip->activeSelf());
}

TEST_F(MainWndStartTest, ThePremiumShopLeavesHomeOrAFailedStoreStartGivesHomeBack) {
    for (const std::string reason : {"", "store unavailable"}) {
        SCOPED_TRACE(reason);
        // The stub reports the end inside the call itself, so no store is contacted and the frames
        // below are left for the window's own reaction.
        ShopMainWnd::PurchaserStart = [reason](std::function<void(const std::string&)> end) { end(reason); };
        MainWnd& wnd = Open();
        m_Clock.advance(1.0f);
        // The Ref can be asked whether the window still exists; wnd cannot, so it is used again
        // only after home has been found alive.
        Engine::Ref<MainWnd> home(&wnd);
        wnd.OpenBuyPoint();
        m_Clock.frames(2);
        if (reason.empty()) {
            EXPECT_FALSE(home) << "home is left for the shop";
            continue;
        }
        ASSERT_TRUE(home);
        EXPECT_EQ(AlertComment(), "string#2302");
        EXPECT_FALSE(wnd.ButtonIsAni);
        EXPECT_FALSE(Locked());
        Engine::destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
    ShopMainWnd::PurchaserStart = nullptr;
}

// The home menu opened in a tutorial hands itself to the overlay and, before moving it on, lets
// the hero picture say the bubble of the step being left.
TEST_F(MainWndStartTest, InATutorialTheHomeMenuRegistersAndShowsTheLeftStepsBubble) {
    // Replaces the step number with one the test sets and counts NextGuide instead of moving on,
    // so Step stays at the value the bubble is judged by.
    struct StepGuide final : GuideWnd {
        uint32_t Step = 0;
        int Steps = 0;
        uint32_t GuideId() const override { return Step; }
        void NextGuide() override { ++Steps; }
    };
    auto row = std::make_shared<GameCore::StringSetting>();
    row->id = 5601;
    row->text = "Hello";
    AddRow(GData::Settings().String, row);
    // Steps 120 and 121 differ in the bubble alone: both register the window with the guide and
    // move on exactly once.
    for (const auto& [step, bubble] : {std::pair{120u, true}, std::pair{121u, false}}) {
        SCOPED_TRACE(step);
        auto& guide = m_Scene.createObject("GuideWnd").addComponent<StepGuide>();
        guide.Step = step;
        GuideWnd::Instance = &guide;
        MainWnd& wnd = Open();
        m_Clock.advance(1.0f);
        EXPECT_EQ(guide.MainWnd.get(), &wnd);
        EXPECT_EQ(guide.Steps, 1);
        ASSERT_TRUE(wnd.HeroPicWnd);
        EXPECT_EQ(wnd.HeroPicWnd->HeroDialogPart->activeSelf(), bubble);
        Engine::destroy(&wnd.sceneObject());
        Engine::destroy(&guide.sceneObject());
        // Cleared before the frame is stepped, so the guide is no longer reachable through the
        // static while it goes.
        GuideWnd::Instance = nullptr;
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing

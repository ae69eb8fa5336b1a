// The login gift window: granted calendars walked through highest group first, a reward popup for
// each and the arrows only once the last is shown; a single one closed by the back key after its
// popup; the received days of a calendar; browsing every running calendar with wrapping arrows
// and its indicator; granted calendars that no longer run; the long press on a badge.
#include "home/LoginGiftWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "equipment/BadgeInfoWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StringSettingBase.h"
#include "home/LoginGiftManager.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Rewards/SingleGetItem.h"

namespace Velmo::Testing {
namespace {

using GameCore::LoginGiftSystem::LoginGiftSetting;
using GameCore::LoginGiftSystem::Protocols::Structure::LoginGiftData;

const DateTime Now(2026, 5, 4, 9, 0, 0);

// The window is held through a Ref, which turns false once the window is destroyed; the tests read
// the closing from that and from the count of close callbacks.
class LoginGiftWndTest : public KitTest {
protected:
    LoginGiftWndTest() {
        GData::Install<LoginGiftManager>();
        GData::Install<TimeControlManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        // The host looks its texts up in these settings, so the row added below is what turns a
        // day count of 3 into the header Day 3.
        m_Host.TextTable = &GData::Settings();
        auto& settings = GData::Settings();
        auto text = std::make_shared<GameCore::StringSetting>();
        text->id = LoginGiftWnd::NowDayTextId;
        text->text = "Day {0}";
        AddRow(settings.String, text);
        // One ordinary item and one badge are enough: the badge is needed for the long press, the
        // other fills the remaining days.
        for (auto [id, type] : {std::pair{5001u, GameCore::ItemSystem::ItemType::UpgradeMaterial},
                                std::pair{6001u, GameCore::ItemSystem::ItemType::Badge}}) {
            auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            item->Id = id;
            item->ItemType = type;
            item->Name = "Item" + std::to_string(id);
            AddRow(settings.Item, item);
        }
        // The regular calendar has seven days, ending on a badge; the events three.
        auto table = std::make_shared<Settings::SettingGroup<uint32_t, LoginGiftSetting>>();
        std::vector<std::shared_ptr<LoginGiftSetting>> rows;
        for (const auto& [group, days] : std::map<uint32_t, int>{{0, 7}, {7, 3}, {12, 3}}) {
            for (int day = days; day >= 1; --day) {  // out of day order: the window sorts them
                auto row = std::make_shared<LoginGiftSetting>();
                row->Id = group * 100 + static_cast<uint32_t>(day);
                row->GroupId = group;
                row->GetOrder = day;
                row->Title = "Calendar" + std::to_string(group);
                // Day 7 of group 0 is the one row that holds the badge, and the long-press test
                // relies on that place.
                row->ItemXid = group == 0 && day == 7 ? 6001 : 5001;
                // The amount tells the days apart, 30 for day 3, so a label taken from the wrong
                // row is noticed.
                row->Amount = static_cast<uint32_t>(day * 10);
                row->Comment = "Comment" + std::to_string(day);
                rows.push_back(row);
            }
        }
        table->AddRange(rows);
        settings.LoginGift = table;
    }
    ~LoginGiftWndTest() override {
        // A test that closed its window leaves nothing to destroy here. Otherwise the window goes,
        // and a frame is run, before Reset clears the data it was opened on.
        if (m_Wnd) Engine::destroy(&m_Wnd->sceneObject());
        m_Scene.step(0.0f);
        GData::Reset();
    }

    static LoginGiftManager& Store() { return GData::Get<LoginGiftManager>(); }
    // Running calendars of these groups, each with the account's record of that many days received.
    static void Running(const std::map<uint32_t, int32_t>& received) {
        std::vector<TimeControlManager::TimeControlPtr> calendars;
        // A map is walked in rising key order, so the calendars are loaded lowest group first. The
        // window has to bring the highest to the front itself.
        for (const auto& [group, count] : received) {
            auto calendar = std::make_shared<TimeControlManager::TimeControlData>();
            calendar->UniqueId = 6000 + group;
            calendar->ControlType = TimeControlManager::TimeControlType::LOGINGIFT_GROUP;
            calendar->Parameter = group;
            calendars.push_back(calendar);
            auto record = std::make_shared<LoginGiftData>();
            record->GroupId = group;
            record->LoginGiftCount = count;
            record->LoginGiftTime = Now.AddDays(1);
            Store().LoadLoginGift(record);
        }
        GData::Get<TimeControlManager>().LoadDatas(calendars);
    }
    void Open() {
        Engine::Routine create = LoginGiftWnd::Create(*m_Host.Canvas, [this] { ++m_Closed; });
        (void)m_Host.RoutineHost->startRoutine(std::move(create));
        // The window is looked up only after the creation routine has had two frames. If it has
        // closed itself by then, the reference is simply empty.
        m_Clock.frames(2);
        m_Wnd = m_Host.Canvas->getComponentInChildren<LoginGiftWnd>();
    }
    size_t Popups() const {
        // A window that has gone counts as having no popups, so the count can be asked for after a
        // close as well.
        return m_Wnd ? ObjectAt(*m_Wnd, "Panel/GetItemPart").getComponentsInChildren<SingleGetItem>().size() : 0;
    }
    bool Active(std::string_view path) const { return ObjectAt(*m_Wnd, path).activeSelf(); }
    std::vector<bool> Checks() const {
        std::vector<bool> checks;
        // There is one entry for each indicator box, in the order of the boxes; a missing box
        // reads as not lit.
        for (const auto& box : m_Wnd->CheckBoxes) checks.push_back(box && box->OnPic->sceneObject().activeSelf());
        return checks;
    }

    Engine::Ref<LoginGiftWnd> m_Wnd;
    int m_Closed = 0;
};

TEST_F(LoginGiftWndTest, GrantedCalendarsComeHighestFirstEachWithItsPopupAndTheArrowsOnlyWithTheLast) {
    Running({{0, 2}, {12, 1}});
    // The targets are listed lowest first, the reverse of the order in which they must appear.
    Store().SetLogiGiftTarget(std::vector<uint32_t>{0, 12});
    Open();
    ASSERT_TRUE(m_Wnd);
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 12u);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Title"), "Calendar12");
    EXPECT_TRUE(Active("Panel/ActivityReward"));
    EXPECT_FALSE(Active("Panel/DailyReward"));
    // A granted calendar is still waiting behind this one, so there is no browsing yet.
    EXPECT_FALSE(Active("Panel/Arrows"));
    EXPECT_EQ(Popups(), 1u);
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false}));

    // With another granted calendar left, OK moves on to it and does not close the window.
    m_Wnd->ClickOKBtn();
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 0u);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/NowDay"), "Day 2");
    EXPECT_TRUE(Active("Panel/DailyReward"));
    EXPECT_FALSE(Active("Panel/ActivityReward"));
    EXPECT_TRUE(Active("Panel/Arrows"));
    // No time has passed since the first popup, so it still stands and the second one is added to
    // it.
    EXPECT_EQ(Popups(), 2u);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true}));
    // Stepping to the last calendar has already emptied the list while the window is still open. A
    // single granted calendar, in the next test, stays listed until the close.
    EXPECT_TRUE(Store().m_GetGiftTargets.empty());

    // Nothing granted is left, so this OK closes the window. The close callback must come exactly
    // once.
    m_Wnd->ClickOKBtn();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(LoginGiftWndTest, ASingleGrantedCalendarClosesOnTheBackKeyOnceItsPopupHasGone) {
    Running({{0, 1}});
    Store().SetLogiGiftTarget(std::vector<uint32_t>{0});
    Open();
    ASSERT_TRUE(m_Wnd);
    // A single calendar leaves nothing to page through, so no indicator is built.
    EXPECT_TRUE(m_Wnd->CheckBoxes.empty());
    m_Clock.advance(1.0f);
    // The first press belongs to the popup alone: afterwards the popup is gone, but the window
    // stands and group 0 is still a target.
    BackKey();
    m_Clock.frames(1);
    EXPECT_EQ(Popups(), 0u);
    ASSERT_TRUE(m_Wnd);
    EXPECT_EQ(Store().m_GetGiftTargets, std::vector<uint32_t>{0});
    // The second press reaches the window, which closes and takes the target off the list.
    BackKey();
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_TRUE(Store().m_GetGiftTargets.empty());
}

TEST_F(LoginGiftWndTest, TheDaysReceivedAreMarkedAndTheHeaderShowsTheLast) {
    // No target is set here, so the window opens for browsing. The header uses the row of the last
    // day received: day 3, whose amount is 3 times 10, shown as X30.
    Running({{0, 3}});
    Open();
    ASSERT_TRUE(m_Wnd);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/NowDay"), "Day 3");
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/TodayRewardAmount"), "X30");
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Comment"), "Comment3");
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/RewardName"), "Item5001");
    ASSERT_EQ(m_Wnd->DailyLoginGifts.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const std::string cell = "Panel/DailyReward/Day" + std::to_string(day);
        EXPECT_EQ(LabelAt(*m_Wnd, cell + "/Day"), std::to_string(day));
        // The rows were added from the last day to the first, so X10 in the first cell shows that
        // they were sorted by day.
        EXPECT_EQ(LabelAt(*m_Wnd, cell + "/Amount"), "X" + std::to_string(day * 10));
        // Days 1 to 3 carry the received mark and days 4 to 7 do not.
        EXPECT_EQ(Active(cell + "/GetObj"), day <= 3);
    }
}

TEST_F(LoginGiftWndTest, BrowsingPagesThroughEveryRunningCalendarWithoutAPopup) {
    // The pages run from the highest group down: 12, 7, 0.
    Running({{0, 1}, {7, 2}, {12, 3}});
    Open();
    ASSERT_TRUE(m_Wnd);
    EXPECT_TRUE(Active("Panel/Arrows"));
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 12u);
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
    // Going back from the first page wraps to the last one, group 0, which lights the third box.
    m_Wnd->ClickArrow(false);
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 0u);
    EXPECT_TRUE(Active("Panel/DailyReward"));
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
    // Going forward from the last page wraps to group 12, and one step more gives group 7 with its
    // own count of two days.
    m_Wnd->ClickArrow(true);
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 12u);
    m_Wnd->ClickArrow(true);
    EXPECT_EQ(m_Wnd->LogingiftGroupID, 7u);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/NowDay"), "Day 2");
    EXPECT_TRUE(Active("Panel/ActivityReward"));
    EXPECT_EQ(Popups(), 0u);
    m_Wnd->ClickOKBtn();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
}

TEST_F(LoginGiftWndTest, GrantedCalendarsThatNoLongerRunCloseTheWindowAtOnceAndAreDropped) {
    Running({{0, 1}});
    // Neither group 5 nor group 9 is running, so there is no page to show for them.
    Store().SetLogiGiftTarget(std::vector<uint32_t>{5, 9});
    Open();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Closed, 1);
    // The targets must be dropped although they were never shown. Left in the list, they would
    // make the home start-up ask for the window again.
    EXPECT_TRUE(Store().m_GetGiftTargets.empty());
}

TEST_F(LoginGiftWndTest, ALongPressOnABadgeDayOpensTheBadgePopupOfThatBadge) {
    Running({{0, 7}});
    Open();
    ASSERT_TRUE(m_Wnd);
    ASSERT_EQ(m_Wnd->DailyLoginGifts.size(), 7u);
    // Index 6 is day 7, the day whose row holds badge 6001.
    m_Wnd->DailyLoginGifts[6]->LongPressItem();
    const auto badges = Shown<BadgeInfoWnd>();
    ASSERT_EQ(badges.size(), 1u);
    ASSERT_TRUE(badges[0]->m_Badge);
    EXPECT_EQ(badges[0]->m_Badge->ItemId, 6001u);
}

TEST_F(LoginGiftWndTest, TheBackKeyIsDeadFromTheOpeningUntilTheWindowStands) {
    Running({{0, 1}});
    // The opener's entry under the window: at home, the question whether to quit.
    int behind = 0;
    EscapeEntry opener;
    opener.Push([&behind] { ++behind; });
    std::shared_ptr<Engine::AssetRequest> loading;
    std::string path;
    // The loader hands out a request that stays unfinished and notes the path asked for. That
    // holds the creation half-way until the test completes the request.
    m_Host.Loader = [&](std::string_view asked) {
        path = std::string(asked);
        loading = std::make_shared<Engine::AssetRequest>();
        return loading;
    };
    (void)m_Host.RoutineHost->startRoutine(LoginGiftWnd::Create(*m_Host.Canvas, [this] { ++m_Closed; }));
    ASSERT_TRUE(loading);
    // The lock has to be there as soon as the routine has started, since no frame has been run
    // yet.
    EXPECT_TRUE(Stack().Locked());
    BackKey();
    BackKey();
    // Both presses must be swallowed: neither may fall through to the entry of the opener beneath.
    EXPECT_EQ(behind, 0) << "the back key while the asset loads";

    // The real asset for the noted path completes the request, and two frames let the creation
    // finish and the lock go.
    loading->complete(Engine::AssetCatalogue::instance().load(path));
    m_Clock.frames(2);
    m_Wnd = m_Host.Canvas->getComponentInChildren<LoginGiftWnd>();
    ASSERT_TRUE(m_Wnd);
    EXPECT_FALSE(Stack().Locked());
    // The window's own entry now lies on top, so this press closes the window and the opener's
    // count stays at 0.
    BackKey();
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(m_Closed, 1) << "the back key is the window's: browsing, it closes at once";
}

}  // namespace
}  // namespace Velmo::Testing

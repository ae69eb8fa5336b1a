// The area-stage window and its stage rows: which area a weekday tab lists, the list's order and
// slide-in, what a row shows (elements, AP and daily clears, locks, the fast-pass mask), what a tap
// on a row's lock leads to, and the week-unlock chain up to the owner's action.
#include "stages/AreaStageWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Pointer.h"
#include "stages/StageAreaRules.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/AreaFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::HeroSystem::Element;
using GameCore::ItemSystem::ItemFeature;

// Gives a test a live window whose owner is the fixture: the window's actions write into the
// members below, and the tests compare those. Areas, schedules, stages and records are added in
// the test body and must be there before Open, which builds the rows from them.
class AreaStageWndTest : public AreaTest {
protected:
    AreaStageWndTest() {
        // The limits that the lock and fast-pass tests lean on: clearing stage 1001 unlocks the
        // fast pass, a used-up stage may be restored once per period, and shops 900 and 901 stand
        // behind restoring a stage and opening a week stage.
        SetParameters({{ParameterDefine::Open_Fast_Pass_Stage_Id, 1001},
                       {ParameterDefine::Add_Stage_Limit_Times, 1},
                       {ParameterDefine::Add_Stage_Limit_Times_Shop_Id, 900},
                       {ParameterDefine::Week_Stage_Open_Shop_Id, 901},
                       {ParameterDefine::Week_Stage_Open_Item_Id, 7001}});
        // The price of 50 is the border that the restore test probes: 50 points are enough, 49 are
        // not.
        Shop(900, 50);
        Shop(901, 50);
        Item(2, ItemFeature::FreePoint, "Points");
        Item(7001, ItemFeature::NormalItem, "Key");
        Engine::SceneObject& root = m_Scene.createObject("AreaStageWnd");
        BuildAreaStageWnd(root);
        root.setActive(true);
        m_Wnd = root.getComponent<AreaStageWnd>();
        // The actions keep ids instead of the pointers they are given, so a failed comparison
        // prints readable numbers and nothing depends on a setting's lifetime.
        m_Wnd->ClickStageAction = [this](const StageSetting* xml) { m_Clicked.push_back(xml->Id); };
        m_Wnd->RestoreDailyTimesAction = [this](const StageSetting* xml) { m_Restores.push_back(xml->Id); };
        m_Wnd->BackAction = [this] { ++m_Backs; };
        m_Wnd->OpenWeekStageAction = [this](const StageSetting* stage, const GameCore::ItemSystem::ItemSetting* item) {
            m_Unlocks.emplace_back(stage->Id, item->Id);
        };
        m_Clock.frames(2);
    }

    // Opens the window at an area whose row must already exist, then lets the slide-in play. At
    // 0.1 s a frame the default 40 frames are 4 s; tests with few rows, or with an eye on timing,
    // pass less or start the routine themselves.
    void Open(uint32_t areaId, int frames = 40) {
        m_Wnd->startRoutine(m_Wnd->OpenShow(GData::Settings().AreaStage->Find(areaId), {100.0f, 200.0f, 0.0f}));
        m_Clock.frames(frames);
    }
    std::vector<uint32_t> Listed() const {
        std::vector<uint32_t> ids;
        for (const auto& row : m_Wnd->Stages) ids.push_back(row->Setting->Id);
        return ids;
    }
    // Throws when the stage is not listed, so a wrong list fails with the stage's id instead of a
    // null access. Rebuilding the list, by a weekday tab or UpdateStage, replaces the rows: fetch
    // the row again afterwards and don't keep the reference.
    Stage& Row(uint32_t stageId) const {
        for (const auto& row : m_Wnd->Stages)
            if (row->Setting->Id == stageId) return *row;
        throw std::runtime_error("no row for stage " + std::to_string(stageId));
    }
    // Looks at the object's own switch only; a hidden parent does not make the result false.
    static bool Shown(const Stage& row, const char* path) { return ObjectAt(row, path).activeSelf(); }

    AreaStageWnd* m_Wnd = nullptr;
    std::vector<uint32_t> m_Clicked, m_Restores;
    std::vector<std::pair<uint32_t, uint32_t>> m_Unlocks;
    int m_Backs = 0;
};

// The schedule counts Sunday as 7 while the tabs count it as 0, so tab 0 finds area 61, and 7
// passed as a tab finds nothing. In the records, 0 means every day.
TEST_F(AreaStageWndTest, WeekdayTabTakesTheFirstWeekAreaRecordOpenThatDay) {
    Area(50, AreaStageType::EVENT);
    for (uint32_t id : {61u, 62u, 63u, 64u}) Area(id, AreaStageType::WEEK);
    Schedule(1, 50, 0);  // an event open every day comes first
    Schedule(2, 61, 7);
    Schedule(3, 62, 3);
    Schedule(4, 99, 1);  // names no area row
    Schedule(5, 63, 1);
    Schedule(6, 64, 3);
    // Tab 3 has two candidates, 62 and 64, and takes 62 from the earlier record. Tab 1 first meets
    // the record for area 99, which has no row, and must go on to 63 instead of giving up.
    const struct {
        int Weekday;
        uint32_t Area;  // 0: none
    } cases[] = {{0, 61}, {3, 62}, {1, 63}, {2, 0}, {6, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // The result is null for a day without a week area and for numbers outside the week, so it
        // has to be tested before its id is read.
        const auto* area = StageAreaRules::WeekdayArea(c.Weekday);
        EXPECT_EQ(area ? area->Id : 0u, c.Area) << c.Weekday;
    }
}

TEST_F(AreaStageWndTest, ListIsOpenStagesByTypeThenIdDescendingWithTheNextTag) {
    Area(1, AreaStageType::MAIN);
    AddStage(1001, StageType::MAIN, 1);
    AddStage(1002, StageType::MAIN, 1, 1001);
    AddStage(1003, StageType::MAIN, 1, 1002);  // its before-stage is not cleared
    AddStage(1010, StageType::MAIN_STORY, 1);
    // One win on 1001 opens 1002. Since 1002 itself has no win, 1003 stays closed and is missing
    // from the list.
    Record(1001, 1);
    Open(1);
    // Type comes before id: 1010 has the highest id but is a story stage, so it follows both main
    // stages. It still gets the tag checked below, which therefore does not simply go to the first
    // row.
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{1002, 1001, 1010}));
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Mask").activeSelf());
    EXPECT_EQ(LabelAt(*m_Wnd, "Other/Chapter/AreaStageName"), "Area1");
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Other/WeekBtn").activeSelf());
    // The highest open main stage carries the tag.
    EXPECT_TRUE(Shown(Row(1010), "Panel/NextTag"));
    EXPECT_FALSE(Shown(Row(1002), "Panel/NextTag"));
    EXPECT_FALSE(m_Wnd->Lock);
    // Opening adds one entry to the back stack. It has to be gone once the window closes, or a
    // later back key would reach a closed window.
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);

    Engine::Pointer::tap(ObjectAt(Row(1002), "Panel"));
    EXPECT_EQ(m_Clicked, (std::vector<uint32_t>{1002}));

    // Closing is animated, hence the frames before the owner's action and the hidden mask are
    // checked.
    m_Wnd->ClickBack();
    m_Clock.frames(10);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Mask").activeSelf());
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
    EXPECT_FALSE(m_Wnd->Lock);
}

TEST_F(AreaStageWndTest, FirstSixRowsSlideInOneAfterAnotherTheRestAppearAtOnce) {
    Area(1, AreaStageType::MAIN);
    for (uint32_t id = 1; id <= 8; ++id) AddStage(100 + id, StageType::FREE, 1);
    // Started by hand because Open would let 40 frames pass at once, and the frame on which a row
    // appears could no longer be seen.
    m_Wnd->startRoutine(m_Wnd->OpenShow(GData::Settings().AreaStage->Find(1), {}));
    // The frame on which each row was added.
    std::vector<int> added;
    for (int frame = 0; frame < 60 && added.size() < 8; ++frame) {
        while (added.size() < m_Wnd->Stages.size()) added.push_back(frame);
        // The list is sampled before the clock moves, so frame 0 shows what starting the routine
        // did by itself. Rows that arrive together get the same frame number.
        m_Clock.frames(1);
    }
    // Stops here if rows are missing, as the checks below index up to the eighth entry.
    ASSERT_EQ(added.size(), 8u);
    // A slide takes 0.2 s at 0.1 s a frame; a row that appears at once only waits for its start.
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_GE(added[i] - added[i - 1], 3) << i;
    // A row is added once the one before it has finished, so the six slides show as the six gaps
    // before entries 1 to 6. Entry 6 is the seventh row and does not slide; the gap after it is
    // the first short one.
    EXPECT_LE(added[7] - added[6], 2);
}

TEST_F(AreaStageWndTest, ElementsUseTheSmallIconsAtTheirSlotsOnlyBeyondThree) {
    Area(1, AreaStageType::MAIN);
    Monster(1, Element::FIRE);
    Monster(2, Element::WATER);
    Monster(3, Element::WIND);
    Monster(4, Element::DARK);
    // Monsters come in groups, and the row gathers elements across all of them: stage 11 has three
    // in two groups, stage 12 has four.
    AddStage(11, StageType::MAIN, 1).Monsters = {{1, 2}, {3}};
    AddStage(12, StageType::MAIN, 1).Monsters = {{4, 1}, {2, 3}};
    Open(1);
    const Stage& three = Row(11);
    for (Element e : {Element::FIRE, Element::WATER, Element::WIND}) {
        // Both icon lists are indexed by the numeric value of the element, so their order must
        // follow the enum.
        EXPECT_TRUE(three.Elements[static_cast<int>(e)]->activeSelf()) << int(e);
        EXPECT_FALSE(three.SmallElements[static_cast<int>(e)]->activeSelf()) << int(e);
    }
    const Stage& four = Row(12);
    // Three small icons share the upper line at y -11 and the fourth sits below at -49. The table
    // follows the order in which stage 12's monsters bring their elements: monster 4 DARK, 1 FIRE,
    // 2 WATER, 3 WIND.
    const struct {
        Element E;
        float X, Y;
    } slots[] = {{Element::DARK, 23, -11}, {Element::FIRE, 81, -11}, {Element::WATER, 144, -11}, {Element::WIND, 55, -49}};
    for (const auto& s : slots) {
        const auto& icon = four.SmallElements[static_cast<int>(s.E)];
        EXPECT_TRUE(icon->activeSelf()) << int(s.E);
        EXPECT_FALSE(four.Elements[static_cast<int>(s.E)]->activeSelf()) << int(s.E);
        EXPECT_EQ(icon->transform().localPosition().x, s.X) << int(s.E);
        EXPECT_EQ(icon->transform().localPosition().y, s.Y) << int(s.E);
    }
}

TEST_F(AreaStageWndTest, DailyLimitAlternatesWithTheAPCostOnlyForLimitedStages) {
    Area(1, AreaStageType::MAIN);
    AddStage(21, StageType::MAIN, 1);
    AddStage(22, StageType::MAIN, 1).TimesLimit = 3;
    // One win in total and one clear today: with a limit of 3 that leaves 2, the number expected
    // in the label further down.
    Record(22, 1, 1);
    Open(1, 12);
    const Stage& open = Row(21);
    EXPECT_EQ(LabelAt(open, "Panel/ChapterObj/NeedAP"), "10");
    EXPECT_EQ(LabelAt(open, "Panel/ChapterObj/MonsterLevel"), "Lv5");
    // A stage without a limit gets neither text nor a visible label, so nothing ever takes turns
    // with its AP cost.
    EXPECT_EQ(LabelAt(open, "Panel/ChapterObj/Times"), "");
    EXPECT_FALSE(Shown(open, "Panel/ChapterObj/Times"));

    Stage& limited = Row(22);
    EXPECT_EQ(LabelAt(limited, "Panel/ChapterObj/Times"), "string#279 2");
    // Restart the alternation on a known frame, then follow it: 0.5 s fade, 2 s hold, fade back.
    limited.UpdateInfo();
    const auto alpha = [&] { return limited.Times->color.a; };
    EXPECT_EQ(alpha(), 0.0f);
    // At 0.1 s a frame, 6 frames are 0.6 s, just past the 0.5 s fade. Another 19 reach 2.5 s, the
    // end of the hold, with the label still full; 6 more reach 3.1 s, past the fade back that ends
    // at 3.0 s.
    m_Clock.frames(6);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(limited.NeedAP->color.a, 0.0f);
    m_Clock.frames(19);
    EXPECT_EQ(alpha(), 1.0f);
    m_Clock.frames(6);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(limited.NeedAP->color.a, 1.0f);
}

TEST_F(AreaStageWndTest, FastPassMaskIsHiddenOnlyForAClearedStageWithClearsLeft) {
    Area(1, AreaStageType::MAIN);
    // With a limit of 3, one clear today leaves two and three leave none. The last case has all
    // its clears left but was never won, which keeps the mask on as well.
    const struct {
        const char* Name;
        uint32_t Id, Wins, Daily;
        bool Mask;
    } cases[] = {
        {"cleared, clears left", 301, 1, 1, false}, {"used up", 302, 1, 3, true}, {"not cleared", 303, 0, 0, true}};
    for (const auto& c : cases) {
        // The reference is to the stored row, so the limit and the fast pass set here count as
        // long as they are set before Open.
        auto& row = AddStage(c.Id, StageType::MAIN, 1);
        row.TimesLimit = 3;
        row.FastPass = GameCore::Solution::YES;
        Record(c.Id, c.Wins, c.Daily);
    }
    Record(1001, 1);  // unlocks fast pass
    Open(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Shown(Row(c.Id), "Panel/FastPassBtn"));
        EXPECT_EQ(Shown(Row(c.Id), "Panel/FastPassBtn/FastPassMask"), c.Mask);
    }
    // Taking back the win on 1001 closes the fast pass for everyone. Row 301 notices only when
    // UpdateInfo runs, and then its own clear and its remaining times no longer help.
    Record(1001, 0);
    Row(301).UpdateInfo();
    EXPECT_TRUE(Shown(Row(301), "Panel/FastPassBtn/FastPassMask"));
    // The mask takes the tap in place of the button and answers with an alert; the frame after it
    // lets the box appear.
    Engine::Pointer::tap(ObjectAt(Row(301), "Panel/FastPassBtn/FastPassMask"));
    m_Clock.frames(1);
    EXPECT_TRUE(AlertShows(283));
}

TEST_F(AreaStageWndTest, WeekLockNamesTheReason) {
    Area(61, AreaStageType::WEEK);
    Area(62, AreaStageType::WEEK);
    Schedule(1, 61, 3);  // today, Wednesday
    Schedule(2, 62, 5);
    AddStage(601, StageType::WEEK, 61);
    AddStage(602, StageType::WEEK, 61, 601);  // before-stage not cleared
    AddStage(603, StageType::WEEK, 61).TimesLimit = 2;
    Record(603, 1, 2);                   // used up today
    AddStage(621, StageType::WEEK, 62);  // its area is closed today
    Open(61);
    m_Wnd->ClickWeekTab(3);
    m_Clock.frames(20);
    // Unlike the main list, which leaves closed stages out, the week list shows them with a lock,
    // so all three rows are here.
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{603, 602, 601}));
    EXPECT_FALSE(Shown(Row(601), "Panel/LockObj"));
    EXPECT_TRUE(Shown(Row(602), "Panel/LockObj"));
    // Three reasons, three texts: 5804 names the stage to clear first, 5806 says that today's
    // clears are used up, and 5805 further down says that the area is closed today.
    EXPECT_EQ(LabelAt(Row(602), "Panel/LockObj/LockOpenWord"), "string#5804 Stage601");
    EXPECT_EQ(LabelAt(Row(603), "Panel/LockObj/LockOpenWord"), "string#5806");
    m_Wnd->ClickWeekTab(5);
    m_Clock.frames(10);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{621}));
    // The word is looked up at WeekWordTextId plus the day, so day 5 leads to 6509. No such text
    // is loaded here, and the label shows the placeholder with the id.
    EXPECT_EQ(LabelAt(*m_Wnd, "Other/WeekBtn/WeekWord"), "string#6509");
    EXPECT_EQ(LabelAt(Row(621), "Panel/LockObj/LockOpenWord"), "string#5805");
}

TEST_F(AreaStageWndTest, WeekdayWithoutStagesShowsAnEmptyListAndStaysUsable) {
    Area(61, AreaStageType::WEEK);
    Area(62, AreaStageType::WEEK);
    Schedule(1, 61, 3);
    // Area 62 is open on Thursday but has no stage: the tab finds an area and still has nothing to
    // list.
    Schedule(2, 62, 4);
    AddStage(601, StageType::WEEK, 61);
    const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (uint32_t day = 0; day < 7; ++day) Text(AreaStageWnd::WeekWordTextId + day, days[day]);
    Open(61);
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Other/WeekBtn").activeSelf());
    EXPECT_EQ(LabelAt(*m_Wnd, "Other/WeekBtn/WeekWord"), "Wed");
    ASSERT_EQ(Listed().size(), 1u);
    m_Wnd->ClickWeekBtn();
    m_Clock.frames(1);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(LabelAt(*m_Wnd, "Other/SelectWeekParent/Tabs/" + std::to_string(day) + "/Word"), days[day])
            << "the tabs name their days, Sunday first";
    // The tab of the day on show is switched off, so it can't be chosen again; the others stay
    // usable.
    EXPECT_FALSE(m_Wnd->WeekTabBtns[3]->Btn->interactable());
    EXPECT_TRUE(m_Wnd->WeekTabBtns[4]->Btn->interactable());
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Other/SelectWeekParent").activeSelf());
    Engine::Pointer::tap(ObjectAt(*m_Wnd, "Other/SelectWeekParent/Tabs/4"));
    m_Clock.frames(3);
    // An empty list has no slide to wait for, yet the change of day must still end by releasing
    // the lock and closing the day picker.
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(m_Wnd->Lock);
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Other/SelectWeekParent").activeSelf());
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);  // the window's own entry
    // Going back to Wednesday shows that the empty day did not leave the window stuck.
    m_Wnd->ClickWeekTab(3);
    m_Clock.frames(10);
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(AreaStageWndTest, LockTapOnAUsedUpStageRestoresOrSaysWhyAndLeavesTheRowTappable) {
    Area(1, AreaStageType::MAIN);
    AddStage(31, StageType::MAIN, 1).TimesLimit = 2;
    // The stage is used up in each case, 2 of 2. What differs is the way out: one restore per
    // period is allowed, so one already used gives alert 6416, unless the period ended an hour ago
    // and the count starts over. With 49 points against a price of 50 the alert is 6413.
    const struct {
        const char* Name;
        uint32_t RestoresUsed;
        bool PeriodOver;
        uint32_t Points;
        uint32_t Alert;  // 0: the restore dialog instead
    } cases[] = {
        {"restore allowed", 0, false, 50, 0},
        {"restores spent", 1, false, 50, 6416},
        {"spent, but a new period", 1, true, 50, 0},
        {"points short", 0, false, 49, 6413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The record is shared with the game data, so the fields set below take effect without
        // storing it again.
        auto record = Record(31, 1, 2);
        record->DailyTimesRestoreAmount = c.RestoresUsed;
        if (c.PeriodOver) record->RefreshRestoreTime = Now.AddHours(-1);
        Points(c.Points);
        // The window is opened for the first case alone. Later cases tap the same row, so a lock
        // left behind by an earlier case would make them fail; UpdateInfo brings the row up to the
        // new record.
        if (m_Wnd->Stages.empty()) Open(1);
        Stage& row = Row(31);
        row.UpdateInfo();
        ASSERT_TRUE(Shown(row, "Panel/LockObj"));
        m_Restores.clear();
        Engine::Pointer::tap(ObjectAt(row, "Panel/LockObj"));
        if (c.Alert == 0) {
            EXPECT_EQ(m_Restores, (std::vector<uint32_t>{31}));
            EXPECT_FALSE(AlertWnd::Instance);
        } else {
            EXPECT_TRUE(m_Restores.empty());
            m_Clock.frames(1);
            EXPECT_TRUE(AlertShows(c.Alert));
            // The row stays locked for as long as the box is open, so further taps can't stack a
            // second box. The OK button ends both.
            EXPECT_TRUE(row.Lock);
            AlertWnd::Instance->ClickOkBtn();
            m_Clock.frames(1);
        }
        EXPECT_FALSE(row.Lock);
    }
}

TEST_F(AreaStageWndTest, AnAlertThatOutlivesItsRowClosesSafely) {
    Area(1, AreaStageType::MAIN);
    AddStage(31, StageType::MAIN, 1).TimesLimit = 2;
    auto record = Record(31, 1, 2);
    record->DailyTimesRestoreAmount = 1;  // the one restore of the period is spent
    Open(1);
    Engine::Pointer::tap(ObjectAt(Row(31), "Panel/LockObj"));
    m_Clock.frames(1);
    ASSERT_TRUE(AlertShows(6416));
    // The box still has to release a row that this rebuild destroys. Its closing must therefore
    // cope with the row being gone.
    m_Wnd->startRoutine(m_Wnd->UpdateStage());  // the list is rebuilt under the box
    m_Clock.frames(10);
    AlertWnd::Instance->ClickOkBtn();
    m_Clock.frames(1);
    // This is the row made by the rebuild, not the one that was tapped; it must come up unlocked.
    EXPECT_FALSE(Row(31).Lock);
}

TEST_F(AreaStageWndTest, TheCopyMadeByCreateWorksLikeTheAsset) {
    Area(61, AreaStageType::WEEK);
    Area(62, AreaStageType::WEEK);
    Schedule(1, 61, 3);
    Schedule(2, 62, 5);
    AddStage(601, StageType::WEEK, 61);
    AddStage(621, StageType::WEEK, 62);
    Engine::SceneObject& parent = m_Scene.createObject("World");
    AreaStageWnd* copy = nullptr;
    // The copy arrives through the callback some frames later, which is why the pointer starts as
    // null and is checked before use.
    m_Host.RoutineHost->startRoutine(AreaStageWnd::Create(parent, [&copy](AreaStageWnd& w) { copy = &w; }));
    m_Clock.frames(8);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, m_Wnd);
    EXPECT_TRUE(copy->Started());
    ASSERT_TRUE(copy->DropItemWnd);
    // References inside the window must lead to the copy's own children. If one still led to the
    // asset, the copy would open a list that belongs to another window.
    EXPECT_EQ(copy->DropItemWnd->sceneObject().parent(), &copy->sceneObject());
    copy->startRoutine(copy->OpenShow(GData::Settings().AreaStage->Find(61), {}));
    m_Clock.frames(20);
    ASSERT_EQ(copy->Stages.size(), 1u);
    EXPECT_EQ(copy->Stages[0]->sceneObject().parent(), &ObjectAt(*copy, "Other/Scroll/StageParent"));
    Engine::Pointer::tap(ObjectAt(*copy, "Other/WeekBtn"));
    // The tabs' handlers have to be bound to the copy as well. Tapping through the real objects
    // tests that binding, which a direct call to ClickWeekTab would skip.
    Engine::Pointer::tap(ObjectAt(*copy, "Other/SelectWeekParent/Tabs/5"));
    m_Clock.frames(10);
    EXPECT_EQ(copy->NowWeek, 5);
    EXPECT_EQ(m_Wnd->NowWeek, 1);  // the tab reached the copy, not the asset
    ASSERT_EQ(copy->Stages.size(), 1u);
    EXPECT_EQ(copy->Stages[0]->Setting->Id, 621u);
    // Area 62 opens on day 5 and today is day 3, so the lock on 621 leads to the unlock window. It
    // is made on demand and must also hang under the copy.
    Engine::Pointer::tap(ObjectAt(*copy->Stages[0], "Panel/LockObj"));
    m_Clock.frames(1);
    ASSERT_TRUE(copy->OpenWeekStageWnd);
    EXPECT_EQ(copy->OpenWeekStageWnd->sceneObject().parent(), &copy->sceneObject());
}

TEST_F(AreaStageWndTest, WeekUnlockChainHandsTheStageAndItemToTheOwner) {
    Area(61, AreaStageType::WEEK);
    Area(62, AreaStageType::WEEK);
    Schedule(1, 61, 3);
    Schedule(2, 62, 5);
    AddStage(621, StageType::WEEK, 62);
    // Two keys owned: the confirmation below must show 2 before and 1 after, so one unlock costs
    // one key.
    Own(7001, 2);
    Open(61);
    m_Wnd->ClickWeekTab(5);
    m_Clock.frames(10);
    Engine::Pointer::tap(ObjectAt(Row(621), "Panel/LockObj"));
    m_Clock.frames(1);
    ASSERT_TRUE(m_Wnd->OpenWeekStageWnd);
    Engine::Pointer::tap(ObjectAt(*m_Wnd->OpenWeekStageWnd, "Panel/Ticket"));
    m_Clock.frames(1);
    auto* check = m_Wnd->sceneObject().getComponentInChildren<OpenWeekStageCheck>(false);
    ASSERT_NE(check, nullptr);
    // The unlock window is only hidden while the confirmation is open, so that backing out can
    // show it again with its choice intact.
    EXPECT_FALSE(m_Wnd->OpenWeekStageWnd->sceneObject().activeSelf());
    EXPECT_EQ(LabelAt(*check, "Panel/TicketPart/BeforeTicketAmount"), "2");
    EXPECT_EQ(LabelAt(*check, "Panel/TicketPart/AfterTicketAmount"), "1");
    // Backing out shows the unlock window again; choosing again and confirming runs the action.
    check->ClickBackBtn();
    m_Clock.frames(1);
    ASSERT_TRUE(m_Wnd->OpenWeekStageWnd);
    EXPECT_TRUE(m_Wnd->OpenWeekStageWnd->sceneObject().activeSelf());
    Engine::Pointer::tap(ObjectAt(*m_Wnd->OpenWeekStageWnd, "Panel/Ticket"));
    m_Clock.frames(1);
    // The confirmation is looked up again because the one from the first round was closed by
    // backing out; its pointer must not be used any more.
    check = m_Wnd->sceneObject().getComponentInChildren<OpenWeekStageCheck>(false);
    ASSERT_NE(check, nullptr);
    check->ClickOkBtn();
    m_Clock.frames(1);
    // The action ran once, although the key was chosen twice: the round that was backed out of
    // must not reach the owner.
    EXPECT_EQ(m_Unlocks, (std::vector<std::pair<uint32_t, uint32_t>>{{621, 7001}}));
    EXPECT_FALSE(m_Wnd->OpenWeekStageWnd);
    EXPECT_FALSE(Row(621).Lock);
}

TEST_F(AreaStageWndTest, RestoreReplyRefreshesItsRowAndAFailureUnlocksEveryRow) {
    Area(1, AreaStageType::MAIN);
    AddStage(31, StageType::MAIN, 1).TimesLimit = 2;
    AddStage(32, StageType::MAIN, 1);
    Record(31, 1, 2);
    Open(1);
    Stage& used = Row(31);
    ASSERT_TRUE(Shown(used, "Panel/LockObj"));
    // Both locks are set by hand, as if a request were under way. A failure carries no stage, so
    // it has to free the row that did not ask as well.
    used.Lock = true;
    Row(32).Lock = true;
    m_Wnd->RestoreErrorUnlock();
    EXPECT_FALSE(used.Lock);
    EXPECT_FALSE(Row(32).Lock);

    used.Lock = true;
    // The new record must be in place before the row is told, because the row reads its remaining
    // times from there: limit 2 minus 0 clears gives 2.
    Record(31, 1, 0);  // the reply's record
    m_Wnd->RestoreStageTimesBack(used.Setting.get());
    EXPECT_EQ(LabelAt(used, "Panel/ChapterObj/Times"), "string#279 2");
    EXPECT_FALSE(used.Lock);
}

TEST_F(AreaStageWndTest, DropButtonOpensTheListAndTheSortieFadesTheWindowOutAndBack) {
    Area(1, AreaStageType::MAIN);
    Item(5001, ItemFeature::NormalItem, "Ore");
    // The monster carries its drops as text, with the item id before the number sign; 5001 is the
    // item whose name the list shows below.
    Monster(1, Element::FIRE, "5001#10");
    AddStage(11, StageType::MAIN, 1).Monsters = {{1}};
    Open(1);
    ASSERT_TRUE(m_Wnd->DropItemWnd);
    EXPECT_FALSE(m_Wnd->DropItemWnd->sceneObject().activeSelf());
    EXPECT_TRUE(Shown(Row(11), "Panel/DropItemPic"));
    Engine::Pointer::tap(ObjectAt(Row(11), "Panel/DropItemBtn"));
    EXPECT_TRUE(m_Wnd->DropItemWnd->sceneObject().activeSelf());
    EXPECT_EQ(LabelAt(*m_Wnd->DropItemWnd, "Info/ItemName"), "Ore");
    m_Wnd->DropItemWnd->Back();

    const auto alpha = [this] { return m_Wnd->OtherTweenA->value(); };
    m_Wnd->startRoutine(m_Wnd->OpenSallyWndHide());
    // The lock is set as soon as the routine starts, before any frame, so a tap in the same frame
    // is already shut out.
    EXPECT_TRUE(m_Wnd->Lock);
    m_Clock.frames(10);
    EXPECT_FALSE(m_Wnd->Lock);
    // The window is faded, not closed: the way back needs only the opposite fade, and the rows
    // remain as they were.
    EXPECT_EQ(alpha(), 0.0f);
    m_Wnd->startRoutine(m_Wnd->SallyWndBackShow());
    m_Clock.frames(10);
    EXPECT_FALSE(m_Wnd->Lock);
    EXPECT_EQ(alpha(), 1.0f);
}

}  // namespace
}  // namespace Velmo::Testing

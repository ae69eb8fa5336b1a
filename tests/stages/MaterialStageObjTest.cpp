// The material-source stage row: its lock reason and daily count by the record's date, the lock
// tap's restore and week-unlock offers, the fast-pass cover and its alerts, the class tag, the
// enemy elements, and the alternation of AP cost and daily clears.
#include "stages/MaterialStageObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/AreaFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::HeroSystem::Element;

// Each test starts with one row built from a detached template and placed under the host canvas.
// The row's five callbacks append short strings to m_Calls, so a test compares that list to see
// what a tap let through. Static helpers write the stage, its record and its schedule into the
// shared game data; Fill then makes the row read them.
class MaterialStageObjTest : public AreaTest {
protected:
    // These ids tie the parameters to the rows the tests add. Stage 900 is the one whose clear
    // unlocks sweeping. WeekShop and WeekItem are only named in the parameters here, and the test
    // that needs them adds the rows.
    static constexpr uint32_t FastPassStage = 900, RestoreShop = 77, WeekShop = 78, WeekItem = 5100;

    MaterialStageObjTest() {
        SetParameters({{ParameterDefine::Open_Fast_Pass_Stage_Id, FastPassStage},
                       {ParameterDefine::Add_Stage_Limit_Times, 2},
                       {ParameterDefine::Add_Stage_Limit_Times_Shop_Id, RestoreShop},
                       {ParameterDefine::Week_Stage_Open_Shop_Id, WeekShop},
                       {ParameterDefine::Week_Stage_Open_Item_Id, WeekItem}});
        Area(1, AreaStageType::EVENT);
        // The restore price is 50 and the points are 100, so a restore is affordable until a test
        // lowers the points.
        Shop(RestoreShop, 50);
        Points(100);
        m_Template = Engine::SceneObject::createDetached("MaterialStageObj");
        BuildMaterialStageObj(*m_Template);
        m_Row = &m_Scene.instantiate(*m_Template->getComponent<MaterialStageObj>(), m_Host.Canvas);
        m_Row->ClickAction = [this](const StageSetting* s) { m_Calls.push_back("click " + std::to_string(s->Id)); };
        m_Row->FastPassAction = [this](const StageSetting* s) { m_Calls.push_back("sweep " + std::to_string(s->Id)); };
        m_Row->RestoreDailyTimesAction = [this](const StageSetting* s) {
            m_Calls.push_back("restore " + std::to_string(s->Id));
        };
        m_Row->WeekStageOpenAction = [this](const StageSetting* s) {
            m_Calls.push_back("week " + std::to_string(s->Id));
        };
        m_Row->DropItemAction = [this](MaterialStageObj*) { m_Calls.push_back("drops"); };
        m_Clock.frames(1);
    }

    // The row comes back mutable so that a test can still change it, such as its waves or its
    // area, before Fill. A limit of 0 means no daily limit, and a `before` of 0 means no earlier
    // stage is required.
    static StageSetting& Stage(uint32_t id, StageType type = StageType::EVENT, uint32_t limit = 0, uint32_t before = 0) {
        StageSetting& row = AddStage(id, type, 1, before);
        row.TimesLimit = limit;
        row.FastPass = GameCore::Solution::YES;
        return row;
    }
    // A record with that many clears, written at `updated`, whose daily count starts again at
    // the next midnight after it.
    static void Record(uint32_t id, uint32_t wins, uint32_t daily, DateTime updated, uint32_t restores = 0) {
        auto record = AreaTest::Record(id, wins, daily);
        record->UpdateTime = updated;
        // Whether the daily count still applies depends on this time. A record written yesterday
        // gets today's midnight, which has passed by Now, so its clears no longer count. One
        // written at Now gets tomorrow's midnight and still counts.
        record->RefreshTime = updated.Date().AddDays(1);
        record->DailyTimesRestoreAmount = restores;
    }
    static void ClearFastPassStage() { Record(FastPassStage, 1, 0, Now); }
    static void CloseStage(uint32_t id) {
        auto record = std::make_shared<TimeControlData>();
        record->UniqueId = id;
        record->ControlType = TimeControlType::STAGE;
        record->Parameter = id;
        // The period begins three days after Now, so the schedule keeps the stage closed at
        // present.
        record->StartTime = Now.AddDays(3);
        GData::Get<TimeControlManager>().LoadDatas(std::vector{record});
    }
    // SetData must come first, because the alternation depends on the stage the row holds and on
    // whether it is shown.
    void Fill(const StageSetting& stage) {
        m_Row->SetData(&stage);
        m_Row->ShowSwitchApOrTime();
    }
    // Reads the object's own active flag, so an object under a hidden parent can still count as
    // visible.
    bool Visible(std::string_view path) const { return ObjectAt(*m_Row, path).activeSelf(); }
    // The text of the alert shown, if any.
    static std::vector<std::string> Alerts() {
        // An empty list means no alert is up. An alert without a comment label still gives one
        // empty string, so the two cases stay apart.
        if (!AlertWnd::Instance || !AlertWnd::Instance->sceneObject().activeSelf()) return {};
        return {AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text() : ""};
    }

    std::unique_ptr<Engine::SceneObject> m_Template;
    MaterialStageObj* m_Row = nullptr;
    std::vector<std::string> m_Calls;
};

// Locking has three causes here: a used-up day, an uncleared earlier stage and a closed schedule.
// Each has its own text, and the remaining clears are shown whether the row is locked or not.
TEST_F(MaterialStageObjTest, TheLockReasonAndTheDailyCountFollowTheRecordsDate) {
    // Stage 10 gets no record, so it counts as not cleared when a case names it as the stage
    // before.
    Stage(10, StageType::MAIN);
    struct Case {
        const char* name;
        uint32_t before;
        bool closed;
        uint32_t daily;
        DateTime updated;
        bool locked;
        const char* reason;
        const char* times;
    };
    // The limit is 5 in these cases. Two clears today leave 5 - 2 = 3, and seven leave 0, where a
    // plain unsigned subtraction would wrap to a huge number. Yesterday's five clears are not
    // subtracted, so 5 remain.
    const Case cases[] = {
        {"used up yesterday", 0, false, 5, Now.AddDays(-1), false, "", "string#279 5"},
        {"used up today", 0, false, 5, Now, true, "string#5806", "string#279 0"},
        {"two played today", 0, false, 2, Now, false, "", "string#279 3"},
        {"more than the limit today", 0, false, 7, Now, true, "string#5806", "string#279 0"},
        {"the stage before is not cleared", 10, false, 0, Now, true, "string#5804 Stage10", "string#279 5"},
        {"closed by its schedule", 0, true, 0, Now, true, "string#5805", "string#279 5"},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use stages 101 to 106, so neither a record nor a schedule from one case can
        // affect the next.
        ++id;
        const StageSetting& stage = Stage(id, StageType::EVENT, 5, c.before);
        if (c.closed) CloseStage(id);
        Record(id, 1, c.daily, c.updated);
        Fill(stage);
        EXPECT_EQ(Visible("LockStage"), c.locked);
        EXPECT_EQ(LabelAt(*m_Row, "LockStage/LockOpenWord"), c.reason);
        EXPECT_EQ(LabelAt(*m_Row, "ChapterObj/Times"), c.times);
        m_Calls.clear();
        m_Row->ClickEvent();
        // A locked row swallows the tap, while an open one reports it once.
        EXPECT_EQ(m_Calls.size(), c.locked ? 0u : 1u);
    }
}

// The limit of 3 is used up in each case, so the outcome turns on restores and points. Two
// restores are allowed per day at 50 points each. With one used and 100 points the owner is asked,
// and with two used an alert appears instead. With 49 points neither happens.
TEST_F(MaterialStageObjTest, ALockTapOnAUsedUpDayOffersARestoreOnlyWhenOneIsLeftAndPaid) {
    struct Case {
        const char* name;
        uint32_t restores;
        uint32_t points;
        std::vector<std::string> calls;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"a restore left and paid", 1, 100, {"restore 20"}, {}},
        {"points short of the price", 1, 49, {}, {}},
        {"no restore left today", 2, 100, {}, {"string#6416"}},
    };
    const StageSetting& stage = Stage(20, StageType::EVENT, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the record before Fill, so each case starts from three clears today with its
        // own restore count.
        Record(20, 1, 3, Now, c.restores);
        Points(c.points);
        Fill(stage);
        m_Calls.clear();
        m_Row->ClickLock();
        m_Clock.frames(2);
        EXPECT_EQ(m_Calls, c.calls);
        EXPECT_EQ(Alerts(), c.alerts);
        // The row holds Lock exactly while an alert is up, which keeps further taps out until the
        // player answers.
        EXPECT_EQ(m_Row->Lock, !c.alerts.empty());
        if (!c.alerts.empty()) {
            // Answering the alert is what releases Lock, so the check below holds for cases with
            // and without one.
            AlertWnd::Instance->ClickOkBtn();
            m_Clock.frames(1);
        }
        EXPECT_FALSE(m_Row->Lock);
    }
}

// With no daily limit there is nothing to restore, so a lock tap depends on the stage type. The
// week stage passes to its unlock callback, and the event stage can only explain itself with an
// alert.
TEST_F(MaterialStageObjTest, AClosedStageWithoutALimitGoesToTheWeekUnlockOrAlerts278) {
    // The week unlock needs its shop entry and its item, which the fixture names in the parameters
    // but does not add.
    Shop(WeekShop, 10);
    Item(WeekItem, GameCore::ItemSystem::ItemFeature::NormalItem);
    const StageSetting& week = Stage(30, StageType::WEEK);
    const StageSetting& event = Stage(31, StageType::EVENT);
    for (const StageSetting* stage : {&week, &event}) {
        SCOPED_TRACE(stage->Id);
        CloseStage(stage->Id);
        // One clear and no daily count, so the schedule is the only thing that locks the stage.
        Record(stage->Id, 1, 0, Now);
        Fill(*stage);
        EXPECT_TRUE(Visible("LockStage"));
        EXPECT_EQ(LabelAt(*m_Row, "LockStage/LockOpenWord"), "string#5805");
        m_Calls.clear();
        m_Row->ClickLock();
        m_Clock.frames(2);
        const bool isWeek = stage == &week;
        EXPECT_EQ(m_Calls, isWeek ? std::vector<std::string>{"week 30"} : std::vector<std::string>{});
        EXPECT_EQ(Alerts(), isWeek ? std::vector<std::string>{} : std::vector<std::string>{"string#278"});
        // Here the alert is closed directly instead of with its OK button, and Lock must be
        // released this way too.
        if (!isWeek) AlertWnd::Instance->CloseWnd();
        m_Clock.frames(1);
        EXPECT_FALSE(m_Row->Lock);
    }
}

// Sweeping needs three things: stage 900 cleared, this stage cleared before, and clears left
// today. The first three cases each miss exactly one of them, so each alert text belongs to a
// single cause.
TEST_F(MaterialStageObjTest, TheFastPassCoverAndItsAlerts) {
    const StageSetting& stage = Stage(40, StageType::EVENT, 3);
    struct Case {
        const char* name;
        bool unlocked;
        uint32_t wins, daily;
        bool covered;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"sweeping not unlocked", false, 1, 0, true, {"string#283"}},
        {"never cleared", true, 0, 0, true, {"string#292"}},
        {"no clears left", true, 1, 3, true, {"string#278"}},
        {"cleared with clears left", true, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads an empty set of records, so that only the cases marked unlocked add a clear of
        // stage 900.
        GData::Get<StageManager>().LoadStage({});
        if (c.unlocked) ClearFastPassStage();
        Record(40, c.wins, c.daily, Now);
        Fill(stage);
        EXPECT_TRUE(Visible("FastPassBtn"));
        EXPECT_EQ(Visible("FastPassBtn/FastPassMask"), c.covered);
        // The handler is called directly, even when the cover is hidden; in that case it must show
        // nothing and leave Lock alone.
        m_Row->ClickFastPassMask();
        m_Clock.frames(2);
        EXPECT_EQ(Alerts(), c.alerts);
        EXPECT_EQ(m_Row->Lock, !c.alerts.empty());
        // A sweep tap is ignored while the alert holds the row.
        m_Calls.clear();
        m_Row->ClickFastPass();
        // When no alert is up, the same tap reaches the sweep callback once.
        EXPECT_EQ(m_Calls.size(), c.alerts.empty() ? 1u : 0u);
        if (!c.alerts.empty()) AlertWnd::Instance->ClickOkBtn();
        m_Clock.frames(1);
        EXPECT_FALSE(m_Row->Lock);
    }
    // A week stage closed by its schedule is covered, and its cover answers nothing.
    const StageSetting& week = Stage(41, StageType::WEEK);
    ClearFastPassStage();
    // The stage is cleared, has no limit and sweeping is unlocked, so the closed schedule alone
    // accounts for the cover.
    Record(41, 1, 0, Now);
    CloseStage(41);
    Fill(week);
    EXPECT_TRUE(Visible("FastPassBtn/FastPassMask"));
    m_Row->ClickFastPassMask();
    m_Clock.frames(2);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_FALSE(m_Row->Lock);
}

// The waves decide which element icons appear: a few elements use the large set and five use the
// small one, never both. The stage type alone picks the background sprite.
TEST_F(MaterialStageObjTest, ClassTagElementsAndDrops) {
    Monster(1, Element::WATER);
    Monster(2, Element::FIRE);
    Monster(3, Element::LAND);
    Monster(4, Element::WIND);
    Monster(5, Element::DARK, "6001#100");
    // Only this monster is given a third argument, and only the case whose waves include it shows
    // the drop button.
    Monster(6, Element::DEITY);  // no icon for it

    struct Case {
        const char* name;
        StageType type;
        std::vector<std::vector<uint32_t>> waves;
        const char* tag;
        std::vector<const char*> large;
        std::vector<const char*> small;
        bool drops;
    };
    // In the first case the waves hold monsters 1, 1, 2 and 6. Water counts once, fire follows,
    // and monster 6 adds nothing, leaving two large icons. The second case meets five different
    // elements and switches to the small set.
    const Case cases[] = {
        {"water, water, fire", StageType::MAIN, {{1, 1}, {2, 6}}, "Main", {"Water", "Fire"}, {}, false},
        {"five elements",
         StageType::CHALLENGE,
         {{1, 2}, {3}, {4, 5}},
         "Event",
         {},
         {"Water", "Fire", "Land", "Wind", "Dark"},
         true},
        {"a story stage", StageType::EVENT_STORY, {}, "Story", {}, {}, false},
        {"a week stage", StageType::WEEK, {}, "Week", {}, {}, false},
    };
    uint32_t id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageSetting& stage = Stage(++id, c.type);
        // The waves must be set before Fill, which reads them to choose the icons.
        stage.Monsters = c.waves;
        Fill(stage);
        EXPECT_EQ(At<Engine::Image>(*m_Row, "StageBg").spriteName(), c.tag);
        std::set<std::string> large, small;
        // "None" and "Light" are expected in no case. Listing them here makes the comparison fail
        // if either is left showing.
        for (const char* name : {"None", "Land", "Water", "Fire", "Wind", "Light", "Dark"}) {
            if (Visible(std::string("Elements/") + name)) large.insert(name);
            if (Visible(std::string("SmallElements/") + name)) small.insert(name);
        }
        EXPECT_EQ(large, std::set<std::string>(c.large.begin(), c.large.end()));
        EXPECT_EQ(small, std::set<std::string>(c.small.begin(), c.small.end()));
        // The small icons stand in the order the waves meet their elements.
        for (size_t i = 0; i < c.small.size(); ++i) {
            const Engine::Vector3 at =
                ObjectAt(*m_Row, std::string("SmallElements/") + c.small[i]).transform().localPosition();
            // Dark, for example, is met fifth and must stand at SmallElementPos[4], whatever place
            // its icon had in the asset.
            EXPECT_EQ(at.x, MaterialStageObj::SmallElementPos[i].x) << c.small[i];
            EXPECT_EQ(at.y, MaterialStageObj::SmallElementPos[i].y) << c.small[i];
        }
        EXPECT_EQ(Visible("DropItemPic"), c.drops);
        m_Calls.clear();
        m_Row->ClickDropItem();
        // Without drops the handler must stay silent even when it is called directly.
        EXPECT_EQ(m_Calls.size(), c.drops ? 1u : 0u);
    }
}

// Two labels share one place and cross-fade, so their alphas move in opposite directions. The
// samples fall at 0.25, 0.6, 2.4 and 3.1 seconds: midway in the first fade, just after it, late in
// the hold and after the fade back.
TEST_F(MaterialStageObjTest, TheAPCostAndTheDailyClearsTakeTurns) {
    Fill(Stage(60, StageType::EVENT, 4));
    const auto times = [this] { return At<Engine::Label>(*m_Row, "ChapterObj/Times").color.a; };
    const auto ap = [this] { return At<Engine::Label>(*m_Row, "ChapterObj/NeedAP").color.a; };
    EXPECT_TRUE(Visible("ChapterObj/Times"));
    // The stage has no record, so the whole limit of 4 is left.
    EXPECT_EQ(LabelAt(*m_Row, "ChapterObj/Times"), "string#279 4");
    // The cycle begins on the AP cost, with the daily clears transparent.
    EXPECT_FLOAT_EQ(times(), 0.0f);
    m_Clock.advance(0.25f);
    EXPECT_NEAR(times(), 0.5f, 0.11f);
    EXPECT_NEAR(ap(), 0.5f, 0.11f);
    m_Clock.advance(0.35f);  // faded in, then held
    EXPECT_FLOAT_EQ(times(), 1.0f);
    EXPECT_FLOAT_EQ(ap(), 0.0f);
    m_Clock.advance(1.8f);
    EXPECT_FLOAT_EQ(times(), 1.0f);
    m_Clock.advance(0.7f);  // the hold is over and the fade back has ended
    EXPECT_FLOAT_EQ(times(), 0.0f);
    EXPECT_FLOAT_EQ(ap(), 1.0f);

    // Without a limit nothing alternates and the asset's labels stay.
    Fill(Stage(61, StageType::EVENT, 0));
    m_Clock.advance(1.0f);
    // One second into a cycle a limited row would show its daily clears and have this alpha at 0,
    // so 1 proves that nothing runs.
    EXPECT_FLOAT_EQ(ap(), 1.0f);
}

// A row that cannot resolve its stage's area hides itself. The callbacks are set throughout, so an
// empty m_Calls shows that the handlers return early.
TEST_F(MaterialStageObjTest, ARowWithoutItsAreaIsHiddenAndStaysQuiet) {
    StageSetting& stage = Stage(70, StageType::EVENT, 3);
    // The fixture adds only area 1, so area 9 is not found.
    stage.AreaStage = 9;
    m_Row->SetData(&stage);
    EXPECT_FALSE(m_Row->sceneObject().activeSelf());
    m_Row->ShowSwitchApOrTime();  // a hidden row has nothing to alternate
    EXPECT_FALSE(m_Row->SwitchAPTimes.isRunning());
    m_Row->SetData(nullptr);
    EXPECT_FALSE(m_Row->sceneObject().activeSelf());
    // Both handlers run here with no stage at all, so they must check for null before using it.
    m_Row->ClickEvent();
    m_Row->ClickLock();
    EXPECT_TRUE(m_Calls.empty());
}

// Follows a restore from tap to reply. The row only reports the request; the owner sends it and
// later calls RestoreTimesback or RestoreErrorUnlock, and either one releases Lock.
TEST_F(MaterialStageObjTest, ARestoreReplyReloadsTheRecordAndUnlocks) {
    const StageSetting& stage = Stage(80, StageType::EVENT, 3);
    ClearFastPassStage();
    Record(80, 1, 3, Now, 1);
    Fill(stage);
    m_Row->ClickLock();
    ASSERT_EQ(m_Calls, (std::vector<std::string>{"restore 80"}));
    m_Row->Lock = true;  // the owner's restore request is out
    // The new record must be in place before the reply is handled, because the row reads its daily
    // count again at that point. Zero clears today give 3 - 0 = 3 left.
    Record(80, 1, 0, Now, 2);
    m_Row->RestoreTimesback();
    EXPECT_FALSE(Visible("LockStage"));
    EXPECT_EQ(LabelAt(*m_Row, "ChapterObj/Times"), "string#279 3");
    // The cover goes as well: the stage is cleared, sweeping is unlocked and clears are left
    // again.
    EXPECT_FALSE(Visible("FastPassBtn/FastPassMask"));
    EXPECT_FALSE(m_Row->Lock);
    m_Row->Lock = true;
    // The failure path has nothing new to read and is only required to release Lock.
    m_Row->RestoreErrorUnlock();
    EXPECT_FALSE(m_Row->Lock);
}

}  // namespace
}  // namespace Velmo::Testing

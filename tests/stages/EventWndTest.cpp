// The event window: its banner page of the open event areas, latest first, the first four sliding
// in; the stage page of a chosen area; back from either page; opening at an area that is not open
// or when none is; and the hiding around the sortie screen.
#include "stages/EventWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StringSettingBase.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::StageSystem::AreaStageSetting;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageSetting;
using GameCore::StageSystem::StageType;
using TimeControlType = TimeControlManager::TimeControlType;

// A fixed Monday noon. The events' start times are counted from it, so the results don't depend on
// the day the tests run.
const DateTime Now(2026, 3, 2, 12, 0, 0);

// Holds a window made by EventWnd::Create, with its owner's actions recorded. A test adds events,
// starts one of the window's routines with Run and lets it finish with Settle; tests about the
// sliding itself step the clock frame by frame instead.
class EventWndTest : public KitTest {
protected:
    EventWndTest() {
        GData::Install<StageManager>();
        GData::Install<TimeControlManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        m_Host.TextTable = &GData::Settings();
        // Create hands over the window some time later, so the pointer and the actions are set
        // inside the callback and the clock runs until the window has started, within a limit of
        // 20.
        Engine::Routine create = EventWnd::Create(*m_Host.Canvas, [this](EventWnd& w) {
            m_Wnd = &w;
            w.BackAction = [this] { ++m_Backs; };
            // Stage taps and sweeps go into one list with a prefix, so a test can check their
            // order as well as their kind.
            w.ClickStageAction = [this](const StageSetting* s) { m_Taps.push_back("stage " + std::to_string(s->Id)); };
            w.ClickFastPassAction = [this](const StageSetting* s) { m_Taps.push_back("sweep " + std::to_string(s->Id)); };
        });
        (void)m_Host.RoutineHost->startRoutine(std::move(create));
        m_Clock.runUntil([this] { return m_Wnd && m_Wnd->Started(); }, 20);
    }
    // The stage settings keep static data that would outlive this fixture; clearing it here keeps
    // one test's stages out of the next.
    ~EventWndTest() override {
        StageSetting::StaticDataClear();
        GData::Reset();
    }

    // An event area with one playable stage of its own, open from `start` days before now.
    void Event(uint32_t id, int startDaysAgo, bool withStages = true) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = AreaStageType::EVENT;
        row->Pic = "Event" + std::to_string(id);
        AddRow(GData::Settings().AreaStage, row);
        // The stage id follows from the area, so area 2 gets 201 and areas don't collide.
        if (withStages) Stage(id * 100 + 1, StageType::EVENT, id);
        auto record = std::make_shared<TimeControlManager::TimeControlData>();
        record->UniqueId = id;
        record->ControlType = TimeControlType::AREA_STAGE;
        record->Parameter = id;
        // A positive count lies in the past. A negative one gives a future start: -2 starts in two
        // days, so the area is not open yet.
        record->StartTime = Now.AddDays(-startDaysAgo);
        m_Schedule.push_back(record);
        // The schedule is handed over whole each time, which is why the fixture keeps all its
        // records. They are shared pointers, so a test can still change the times of an event
        // after adding it.
        GData::Get<TimeControlManager>().LoadDatas(m_Schedule);
    }
    // The name hides the stage row's type inside this class, which is why a test further down has
    // to write ::Stage for it.
    static const StageSetting& Stage(uint32_t id, StageType type, uint32_t area, bool passNoShow = false) {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->PassNoShow = passNoShow ? GameCore::Solution::YES : GameCore::Solution::NO;
        AddRow(GData::Settings().Stage, row);
        // Runs once the row has its values and is in the table, as the last step of loading it.
        row->OnLoadFinished();
        return *row;
    }
    void Run(Engine::Routine routine) { m_Running = m_Host.RoutineHost->startRoutine(std::move(routine)); }
    // The routine's end and the released lock don't cover banners and rows that are still sliding
    // in, so two more seconds pass after them.
    void Settle() {
        m_Clock.runUntil([this] { return !m_Running.isRunning() && !m_Wnd->Lock; });
        m_Clock.advance(2.0f);
    }
    std::vector<uint32_t> Banners() const {
        std::vector<uint32_t> ids;
        for (const auto& entry : m_Wnd->EventEntries)
            if (entry && entry->sceneObject().activeSelf()) ids.push_back(entry->Info->AreaStageId);
        return ids;
    }
    // Counts the parents too: a part whose page is switched off is not visible, whatever its own
    // switch says.
    bool Visible(std::string_view path) const { return ObjectAt(*m_Wnd, path).activeInHierarchy(); }
    size_t BannersUnderTheList() const { return ObjectAt(*m_Wnd, "Other/EventEntryPart/List").childCount(); }

    EventWnd* m_Wnd = nullptr;
    int m_Backs = 0;
    std::vector<std::string> m_Taps;
    std::vector<TimeControlManager::TimeControlPtr> m_Schedule;
    Engine::RoutineHandle m_Running;
};

TEST_F(EventWndTest, StartsHiddenAndTheEventPageListsTheOpenAreasLatestFirst) {
    ASSERT_NE(m_Wnd, nullptr);
    EXPECT_TRUE(m_Wnd->Started());
    EXPECT_FALSE(Visible("Mask"));
    EXPECT_FALSE(Visible("BillBoard"));
    EXPECT_FALSE(Visible("Other"));
    Event(2, 3);
    // Area 3 started one day ago and area 2 three days ago, so 3 comes first; area 4 is still to
    // come and is left out.
    Event(3, 1);
    Event(4, -2);  // starts in two days
    Run(m_Wnd->OpenShow());
    Settle();
    EXPECT_TRUE(Visible("Mask"));
    EXPECT_TRUE(Visible("Other/EventEntryPart"));
    EXPECT_EQ(Banners(), (std::vector<uint32_t>{3, 2}));
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Event);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    const EventEntry& first = *m_Wnd->EventEntries[0];
    EXPECT_EQ(At<Engine::Image>(first, "Panel/EventPic").spriteName(), "Event3") << "the area's banner";
    EXPECT_FALSE(ObjectAt(first, "Panel/MaskTip").activeSelf());
    EXPECT_EQ(LabelAt(first, "Panel/EventTime"), GData::Get<StageManager>().GetOpenEvents()[0].ShowTime);
    EXPECT_NE(LabelAt(first, "Panel/EventTime"), "string#281");  // its period, not the always-open text
}

TEST_F(EventWndTest, ABannersPeriodShowsTheStartAsTheDevicesLocalDateWithTheJapaneseWeekday) {
    ScopedTimeOverride zone;
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(9)));
    auto text = std::make_shared<GameCore::StringSetting>();
    text->id = EventInfo::PeriodTextId;
    text->text = "{0}~{1}";
    AddRow(GData::Settings().String, text);
    m_Host.TextTable = &GData::Settings();
    // The event is added with ordinary times first, and the lines below then replace them through
    // the shared record.
    Event(2, 1);
    // Monday 01:00 UTC is Monday 10:00 at UTC+9; it closes on the Sunday after, 20:00 UTC.
    m_Schedule[0]->StartTime = DateTime(2026, 3, 2, 1, 0, 0, 0, DateTimeKind::Utc);
    m_Schedule[0]->EndTime = DateTime(2026, 3, 8, 20, 0, 0, 0, DateTimeKind::Utc);
    Run(m_Wnd->OpenShow());
    Settle();
    ASSERT_EQ(Banners(), (std::vector<uint32_t>{2}));
    // The end moves to another day: Sunday 20:00 UTC is Monday 05:00 at UTC+9, so both ends read
    // Monday. Without the conversion the second date would be the 8th, a Sunday.
    EXPECT_EQ(LabelAt(*m_Wnd->EventEntries[0], "Panel/EventTime"), "2026/03/02(月)~2026/03/09(月)");
    m_Host.TextTable = nullptr;
}

TEST_F(EventWndTest, TheFirstFourBannersSlideInOneAfterAnotherAndLaterOnesAppearInPlace) {
    // Each id is also its age in days, so area 2 is the latest and the expected order is simply
    // ascending.
    for (uint32_t id = 2; id <= 7; ++id) Event(id, static_cast<int>(id));
    Run(m_Wnd->OpenShow());
    // Each frame, which banners were seen away from their place once they had started.
    std::vector<bool> slid;
    for (int frame = 0; frame < 80; ++frame) {
        m_Clock.frames(1);
        const auto& entries = m_Wnd->EventEntries;
        // Banners are added while the loop runs. Growing the list keeps the marks already made, so
        // a slide seen once is remembered.
        slid.resize(entries.size(), false);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] && entries[i]->Started() &&
                ObjectAt(*entries[i], "Panel").transform().localPosition() != Engine::Vector3::zero())
                slid[i] = true;
        // One banner slides at a time.
        size_t sliding = 0;
        // A banner is locked while it slides, so counting locks counts slides. Places still
        // without a banner are passed over.
        for (const auto& entry : entries) sliding += entry && entry->Lock ? 1 : 0;
        EXPECT_LE(sliding, 1u);
    }
    EXPECT_EQ(slid, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(Banners(), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7}));
}

TEST_F(EventWndTest, AnAreaWithNothingToPlayIsMaskedAndItsPageShowsTheTip) {
    auto text = std::make_shared<GameCore::StringSetting>();
    text->id = EventWnd::NoStageText;
    text->text = "Nothing to play";
    AddRow(GData::Settings().String, text);
    m_Host.TextTable = &GData::Settings();
    Event(2, 1, false);
    // The area does have a stage, but one that is not shown once passed, and the record on the
    // next line passes it. That leaves an open event with nothing to play.
    Stage(201, StageType::EVENT, 2, true);
    GData::Get<StageManager>().UpdateStage(StageRecords({{201, 1}}).front());
    Run(m_Wnd->OpenShow());
    Settle();
    ASSERT_EQ(Banners(), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(ObjectAt(*m_Wnd->EventEntries[0], "Panel/MaskTip").activeSelf());
    // The mask is a hint, not a barrier: the banner can still be chosen, and the page behind it
    // explains with the tip.
    m_Wnd->EventEntries[0]->OnClick();
    Settle();
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Stage);
    EXPECT_FALSE(Visible("Other/EventEntryPart"));
    EXPECT_TRUE(Visible("Other/StagePart/NoStageTip"));
    EXPECT_EQ(LabelAt(*m_Wnd, "Other/StagePart/NoStageTip"), "Nothing to play");
}

TEST_F(EventWndTest, TheStagePageListsEventStagesByIdDescendingBeforeFreeOnesAndMarksTheFirstAsNext) {
    Event(5, 1, false);
    // 5100 has the highest id but is a FREE stage, so it ends up last. With the seven event stages
    // that makes eight rows, enough to have two beyond the six that slide.
    Stage(5100, StageType::FREE, 5);
    for (uint32_t id = 5001; id <= 5007; ++id) Stage(id, StageType::EVENT, 5);
    Run(m_Wnd->OpenShow(5));
    std::vector<bool> slid;
    // Stepped by hand for the same reason as the banners: a slide is visible only while it runs,
    // and the rows appear one after another.
    for (int frame = 0; frame < 100; ++frame) {
        m_Clock.frames(1);
        slid.resize(m_Wnd->Stages.size(), false);
        for (size_t i = 0; i < m_Wnd->Stages.size(); ++i)
            if (const auto& row = m_Wnd->Stages[i];
                row && row->Started() && ObjectAt(*row, "Panel").transform().localPosition() != Engine::Vector3::zero())
                slid[i] = true;
    }
    std::vector<uint32_t> ids;
    std::vector<uint32_t> next;
    for (const auto& row : m_Wnd->Stages) {
        ids.push_back(row->Setting->Id);
        if (ObjectAt(*row, "Panel/NextTag").activeSelf()) next.push_back(row->Setting->Id);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{5007, 5006, 5005, 5004, 5003, 5002, 5001, 5100}));
    // Collected over all rows, so this also shows that no second row carries the tag.
    EXPECT_EQ(next, (std::vector<uint32_t>{5007}));
    EXPECT_EQ(slid, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_FALSE(Visible("Other/StagePart/NoStageTip"));

    // Taps on a row reach the map; the drop list hides the decoration until it closes.
    m_Wnd->Stages[7]->OnClick();
    // Row 7 is 5100 and row 0 is 5007; both reach the owner with their own stage and in the order
    // of the calls.
    m_Wnd->ClickFastPass(m_Wnd->Stages[0]->Setting.get());
    EXPECT_EQ(m_Taps, (std::vector<std::string>{"stage 5100", "sweep 5007"}));
    m_Wnd->OpenDropItem(m_Wnd->Stages[0].get());
    EXPECT_TRUE(m_Wnd->DropItemWnd->sceneObject().activeSelf());
    EXPECT_FALSE(Visible("BillBoard/Chicken"));
    BackKey();  // the drop list's own entry is on top
    EXPECT_FALSE(m_Wnd->DropItemWnd->sceneObject().activeSelf());
    EXPECT_TRUE(Visible("BillBoard/Chicken"));
    // The back key closed just the drop list. Had the window taken it too, the event page would be
    // showing now.
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Stage);

    // A rebuild after a sweep lists the rows afresh.
    const Engine::Ref<::Stage> before = m_Wnd->Stages[0];
    Run(m_Wnd->UpdateStage());
    Settle();
    // The reference tests false once its row is destroyed. The new list looks the same as the old
    // one, so this is what proves that the rows were really made again.
    EXPECT_FALSE(before);
    ASSERT_EQ(m_Wnd->Stages.size(), 8u);
    EXPECT_EQ(m_Wnd->Stages[0]->Setting->Id, 5007u);
}

TEST_F(EventWndTest, BackLeavesTheStagePageForTheEventPageAndThenClosesOnce) {
    Event(2, 1);
    Event(3, 2);
    Run(m_Wnd->OpenShow());
    Settle();
    // Area 3 started a day earlier than area 2, so it is the second banner.
    m_Wnd->EventEntries[1]->OnClick();
    Settle();
    ASSERT_TRUE(m_Wnd->SelectEvent.has_value());
    EXPECT_EQ(m_Wnd->SelectEvent->AreaStageId, 3u);
    EXPECT_TRUE(m_Wnd->EventEntries.empty());
    // Checked besides the empty vector, because banner objects could stay under the list after the
    // window had forgotten them.
    EXPECT_EQ(BannersUnderTheList(), 0u);

    BackKey();
    Settle();
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Event);
    EXPECT_FALSE(m_Wnd->SelectEvent.has_value());
    EXPECT_FALSE(Visible("Other/StagePart"));
    EXPECT_EQ(Banners(), (std::vector<uint32_t>{2, 3}));
    // Leaving the stage page is a step inside the window, so the owner hears nothing until the
    // event page is closed as well.
    EXPECT_EQ(m_Backs, 0);

    BackKey();
    Settle();
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(Visible("Mask"));
    EXPECT_FALSE(Visible("BillBoard"));
    EXPECT_TRUE(Stack().ActionStack.empty());
    BackKey();  // nothing is left to close
    Settle();
    EXPECT_EQ(m_Backs, 1);
}

TEST_F(EventWndTest, OpeningAtAnAreaGoesToItsPageToTheEventPageOrClosesWhenNoneIsOpen) {
    // No event has been added yet. The window has to take back its own opening, lock and back
    // entry included, or the map would stay covered.
    Run(m_Wnd->OpenShow(2));
    Settle();
    EXPECT_EQ(m_Backs, 1);  // no event area at all: closed again and reported
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_FALSE(Visible("Mask"));
    EXPECT_FALSE(m_Wnd->Lock);

    Event(2, 1);
    Event(3, 2);
    Run(m_Wnd->OpenShow(3));
    Settle();
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Stage);
    EXPECT_EQ(m_Wnd->SelectEvent->AreaStageId, 3u);
    EXPECT_TRUE(Visible("Other/StagePart"));
    EXPECT_FALSE(Visible("Other/EventEntryPart"));
    // Opening straight at an area does not shorten the way back: the first key leads to the event
    // page, the second closes the window and brings the count to 2.
    BackKey();
    Settle();
    BackKey();
    Settle();
    EXPECT_EQ(m_Backs, 2);

    // With other events open, an unknown area falls back to the event page instead of closing.
    Run(m_Wnd->OpenShow(9));  // not an open event area
    Settle();
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Event);
    EXPECT_FALSE(m_Wnd->SelectEvent.has_value());
    EXPECT_EQ(Banners(), (std::vector<uint32_t>{2, 3}));
}

TEST_F(EventWndTest, TapsWhileAPageSlidesInAreIgnoredAndALeftPageAddsNoMoreBanners) {
    for (uint32_t id = 2; id <= 6; ++id) Event(id, static_cast<int>(id));
    // Not followed by Settle, because the taps below have to fall into the slide.
    Run(m_Wnd->OpenShow());
    m_Clock.frames(1);
    m_Wnd->ClickBack();  // the frame is still sliding in
    ASSERT_FALSE(m_Wnd->EventEntries.empty());
    EventEntry& first = *m_Wnd->EventEntries[0];
    first.OnClick();  // the banner is still sliding in
    m_Clock.runUntil([this] { return !m_Wnd->Lock; });
    EXPECT_EQ(m_Backs, 0);
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Event);
    // The frame is in place while later banners still slide: choosing one leaves the page whole.
    ASSERT_LT(m_Wnd->EventEntries.size(), 5u);
    first.OnClick();
    Settle();
    EXPECT_EQ(m_Wnd->NowPage, EventWnd::PageType::Stage);
    EXPECT_EQ(m_Wnd->SelectEvent->AreaStageId, 2u);
    EXPECT_TRUE(m_Wnd->EventEntries.empty());
    // The routine that was adding banners must stop when its page is left. If it went on, later
    // banners would turn up here under the stage page.
    EXPECT_EQ(BannersUnderTheList(), 0u);
}

TEST_F(EventWndTest, TheSortieScreenHidesTheFrameAndItsReturnShowsIt) {
    Event(2, 1);
    Run(m_Wnd->OpenShow(2));
    Settle();
    Run(m_Wnd->OpenSallyWndHide());
    Settle();
    EXPECT_FALSE(Visible("BillBoard"));
    EXPECT_FALSE(Visible("Other"));
    EXPECT_FALSE(m_Wnd->Lock);
    Run(m_Wnd->SallyWndBackShow());
    Settle();
    EXPECT_TRUE(Visible("BillBoard"));
    // The window comes back on the stage page it was hidden from, not on the event page.
    EXPECT_TRUE(Visible("Other/StagePart"));
    // The part can be switched on and still be transparent after the fade, so its opacity is
    // checked too.
    EXPECT_FLOAT_EQ(ObjectAt(*m_Wnd, "Other").getComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(m_Wnd->Lock);
}

}  // namespace
}  // namespace Velmo::Testing

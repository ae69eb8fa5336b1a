// The stage store's answers: which picture the home screen shows for the account's progress,
// whether a feature, a map tab, an area or a stage is open, the stage and marker lists of the map,
// the open event areas, and the draw banner it preloads with the records.
#include "stages/StageManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Assets/LoadTextureManager.h"
#include "app/GameMainObject.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageDegree;
using GameCore::StageSystem::AreaStageSetting;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageSetting;
using GameCore::StageSystem::StageType;

// Checks the answers of StageManager against small tables built row by row. A test adds its rows
// to the global settings, feeds in clear records through UpdateStage or LoadStage, and then asks
// its questions. StageManagerTest covers what rows and records decide alone, often with a local
// manager for each case. StageRulesTest also indexes stages by area and installs
// TimeControlManager at a fixed server time, since its answers combine clears, the stage before
// and the schedule. Both fixtures work on shared global state and reset it on entry and exit.
class StageManagerTest : public testing::Test {
protected:
    StageManagerTest() {
        GData::Install<StageManager>();
        GData::Reset();
    }
    ~StageManagerTest() override {
        // Takes out the HTTP client that the banner test installs, so it does not stay in place
        // for the next test.
        PlatformServices::Install({});
        GData::Reset();
    }

    static void Area(uint32_t id, AreaStageType type) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = type;
        AddRow(GData::Settings().AreaStage, row);
    }
    // Does not call OnLoadFinished, unlike the helper of the same name in StageRulesTest, so tests
    // on this fixture must not depend on the index of stages by area.
    static void Stage(uint32_t id, StageType type, uint32_t area, std::string background, uint32_t drawGroup = 0,
                      std::string banner = "") {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->MainWndBG = std::move(background);
        row->DrawGroupId = drawGroup;
        row->DrawBanner = std::move(banner);
        AddRow(GData::Settings().Stage, row);
    }
};

TEST_F(StageManagerTest, HomeBackgroundIsTheHighestClearedMainStageOfAMainAreaThatNamesOne) {
    Area(1, AreaStageType::MAIN);
    Area(2, AreaStageType::EVENT);
    Stage(10, StageType::MAIN, 1, "A");
    Stage(20, StageType::MAIN_STORY, 1, "B");
    Stage(30, StageType::MAIN, 1, "");    // names no picture
    Stage(40, StageType::EVENT, 1, "D");  // not a main stage
    Stage(50, StageType::MAIN, 2, "E");   // in an event area
    Stage(60, StageType::MAIN, 9, "F");   // its area has no row
    struct Case {
        const char* name;
        // Pairs of stage id and win count. A count of 0 still makes a record, of a stage that was
        // played but not cleared.
        std::vector<std::pair<uint32_t, uint32_t>> wins;
        const char* picture;
    };
    // The highest stage id decides, not the order of the records: {20, 2} stands before {10, 1}
    // and B is shown. In the skip case stages 30 to 60 are all cleared and above 10, but each
    // fails one condition, so A stays. 100701 is the picture when no stage qualifies.
    const Case cases[] = {
        {"no records", {}, "100701"},
        {"one cleared", {{10, 1}}, "A"},
        {"highest id wins", {{20, 2}, {10, 1}}, "B"},
        {"played but not cleared", {{10, 1}, {20, 0}}, "A"},
        {"every other kind skipped", {{10, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}}, "A"},
        {"record without a row", {{99, 1}}, "100701"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case keeps the clears of the case before out of the answer; the
        // rows are shared.
        StageManager stages(GData::Settings());
        stages.UpdateStage(StageRecords(c.wins));
        EXPECT_EQ(stages.GetMainWndBackground(), std::string("Assets/Bundles/DialogBackground/") + c.picture + ".png");
    }
}

TEST_F(StageManagerTest, AFeatureIsOpenWhenItsParameterIsZeroOrItsStageIsCleared) {
    // The -1 row is not among the cases below, because asking for it throws instead of giving an
    // answer.
    SetParameters({{ParameterDefine::Open_Badge_Strengthen_Stage_Id, 10},
                   {ParameterDefine::Open_Explore_Stage_Id, 0},
                   {ParameterDefine::Open_Guild_Stage_Id, -1}});
    // Each case holds the parameter, the wins recorded on stage 10 and the expected answer. No row
    // is added for stage 10, so its record alone decides.
    const std::tuple<ParameterDefine, uint32_t, bool> cases[] = {
        {ParameterDefine::Open_Badge_Strengthen_Stage_Id, 0, false},
        {ParameterDefine::Open_Badge_Strengthen_Stage_Id, 1, true},
        {ParameterDefine::Open_Explore_Stage_Id, 0, true},
        // A missing row reads as 0.
        {ParameterDefine::Open_President_Stage_Id, 0, true},
    };
    for (const auto& [define, wins, open] : cases) {
        SCOPED_TRACE(static_cast<int>(define));
        StageManager stages(GData::Settings());
        // UpdateStage takes a whole list or, as here, a single record.
        stages.UpdateStage(StageRecords({{10, wins}}).front());
        EXPECT_EQ(stages.SystemIsOpen(define), open);
    }
    // A stage id that cannot be one is a data error, not an open feature.
    EXPECT_THROW(GData::Get<StageManager>().SystemIsOpen(ParameterDefine::Open_Guild_Stage_Id), OverflowException);
}

TEST_F(StageManagerTest, TheLoadPreloadsTheDrawBannerOfTheHighestClearedPoolOrTheMainStoryOne) {
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    PlatformServices::Install({nullptr, nullptr, http, nullptr});
    Engine::Scene scene;
    Engine::SceneObject& root = scene.createObject("GameMain");
    // The managers below are given only the settings, so the picture loader has to be reached
    // through this main object.
    auto& main = root.addComponent<GameMainObject>();
    auto& pictures = root.addComponent<LoadTextureManager>();
    // With the Url source a picture load becomes an HTTP request, which the scripted client
    // records and the test can read back.
    pictures.m_TextureSource = LoadTextureManager::TextureSource::Url;
    pictures.m_Url = "http://pictures/";
    main.LoadTexture = &pictures;
    SetParameters({{ParameterDefine::Main_Story_Draw_Banner, 7}});
    Stage(10, StageType::MAIN, 1, "", 2, "Pool2");
    Stage(20, StageType::MAIN, 1, "", 5, "Pool5");
    Stage(30, StageType::MAIN, 1, "", 9, "Pool9");
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> wins;
        const char* url;
    };
    // Stage 30 has the highest group, 9, but 0 wins, so group 5 of stage 20 decides and Pool5 is
    // asked for. With no clears the parameter value 7 becomes the file name.
    const Case cases[] = {
        {"nothing cleared", {}, "http://pictures/DrawCard/7.png"},
        {"the highest cleared pool", {{10, 1}, {20, 1}, {30, 0}}, "http://pictures/DrawCard/Pool5.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is shared by the cases and keeps its earlier requests, so only the growth of
        // the list counts.
        const size_t before = http->Sent().size();
        StageManager stages(GData::Settings());
        stages.LoadStage(StageRecords(c.wins));
        EXPECT_TRUE(stages.IsLoad);
        // Exactly one request per load. The ASSERT also stops the test before back() could run on
        // an empty list.
        ASSERT_EQ(http->Sent().size(), before + 1);
        const std::string& url = http->Sent().back().Url;
        // Only the part before the query is compared; without a '?' find returns npos and substr
        // keeps the whole address.
        EXPECT_EQ(url.substr(0, url.find('?')), c.url);
    }
}

// No main object is created and no row is added for stage 10, so the load has to finish without a
// picture and StageIsPass has to answer from the record alone.
TEST_F(StageManagerTest, TheLoadWithoutAPictureLoaderStillLoads) {
    GData::Get<StageManager>().LoadStage(StageRecords({{10, 1}}));
    EXPECT_TRUE(GData::Get<StageManager>().IsLoad);
    EXPECT_TRUE(GData::Get<StageManager>().StageIsPass(10));
}

// Rows indexed by area as the table load indexes them, with the schedule store beside the stages.
class StageRulesTest : public testing::Test {
protected:
    using TimeControlType = TimeControlManager::TimeControlType;

    StageRulesTest() {
        GData::Install<StageManager>();
        GData::Install<TimeControlManager>();
        GData::Reset();
        // The schedules below are judged at this moment: starts in January and February 2026 have
        // passed, a start in 2027 has not.
        GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
    }
    ~StageRulesTest() override {
        // The index by area is static data of StageSetting and is cleared here in its own step, so
        // the stages of one test do not show up in the next.
        StageSetting::StaticDataClear();
        GData::Reset();
    }

    static void Area(uint32_t id, AreaStageType type, AreaStageDegree degree = AreaStageDegree::NORMAL) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = type;
        row->Degree = degree;
        // The picture name is derived from the id, so area 22 gives Area22, which the event test
        // looks for.
        row->Pic = "Area" + std::to_string(id);
        AddRow(GData::Settings().AreaStage, row);
    }
    static void Stage(uint32_t id, StageType type, uint32_t area, uint32_t before = 0, bool passNoShow = false) {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->BeforeStage = before;
        row->PassNoShow = passNoShow ? GameCore::Solution::YES : GameCore::Solution::NO;
        AddRow(GData::Settings().Stage, row);
        // Must come after the fields are set, since the row is indexed under its AreaStage value.
        row->OnLoadFinished();
    }
    // Adds one win per id to the records already in the store; earlier clears stay.
    static void Clear(std::vector<uint32_t> ids) {
        for (uint32_t id : ids) GData::Get<StageManager>().UpdateStage(StageRecords({{id, 1}}).front());
    }
    // The given list becomes the whole schedule, so a second call has to repeat each record that
    // should stay in force.
    static void Schedule(std::vector<TimeControlManager::TimeControlPtr> records) {
        GData::Get<TimeControlManager>().LoadDatas(records);
    }
    // Leaving out the end gives MinValue, which stands for no end. The daily window and the
    // weekday keep their defaults, so only the two dates can close such a record.
    static TimeControlManager::TimeControlPtr Record(int64_t id, TimeControlType type, uint32_t parameter,
                                                     DateTime start, DateTime end = DateTime::MinValue()) {
        auto record = std::make_shared<TimeControlManager::TimeControlData>();
        record->UniqueId = id;
        record->ControlType = type;
        record->Parameter = parameter;
        record->StartTime = start;
        record->EndTime = end;
        return record;
    }
    // A missing list and an empty one both come out as an empty vector, so a test that must tell
    // them apart has to look at has_value().
    static std::vector<uint32_t> Ids(const std::optional<std::vector<StageManager::StageRow>>& stages) {
        std::vector<uint32_t> ids;
        if (stages)
            for (const auto& row : *stages) ids.push_back(row->Id);
        return ids;
    }
    static StageManager& Stages() { return GData::Get<StageManager>(); }
};

TEST_F(StageRulesTest, OpenStagesAreClearedOrPlayableByTypeThenIdDescending) {
    Area(1, AreaStageType::MAIN);
    Stage(101, StageType::MAIN, 1);
    Stage(102, StageType::MAIN, 1, 101);
    Stage(103, StageType::MAIN, 1, 102);  // the stage before it is not cleared
    Stage(104, StageType::MAIN_STORY, 1);
    Stage(105, StageType::MAIN, 1, 0, true);
    Stage(106, StageType::MAIN, 1);  // its own schedule is closed
    // Clearing 101 makes 102 playable, but 103 still waits for 102. Stage 105 is cleared too and
    // has PassNoShow set, so it is listed only on request.
    Clear({101, 105});
    Schedule({Record(1, TimeControlType::STAGE, 106, DateTime(2027, 1, 1))});
    // MAIN comes before MAIN_STORY, so 104 stands last although its id is the highest of the
    // three.
    EXPECT_EQ(Ids(Stages().GetOpenStages(1, false)), (std::vector<uint32_t>{102, 101, 104}));
    EXPECT_EQ(Ids(Stages().GetOpenStages(1, true)), (std::vector<uint32_t>{105, 102, 101, 104}));
    // Area 2 has no stages, and the answer is then no list at all instead of an empty one.
    EXPECT_FALSE(Stages().GetOpenStages(2, true).has_value());
    EXPECT_TRUE(Stages().StageIsOpen(102));
    EXPECT_FALSE(Stages().StageIsOpen(103));
    EXPECT_FALSE(Stages().StageIsOpen(999));
    // Stages 102 and 104 are open and not yet cleared, which makes the area count as having
    // something new.
    EXPECT_TRUE(Stages().AreaStageHaveNewStage(GData::Settings().AreaStage->Find(1)));

    // A closed area closes its uncleared stages; the week list does not ask the area.
    Schedule({Record(1, TimeControlType::STAGE, 106, DateTime(2027, 1, 1)),
              Record(2, TimeControlType::AREA_STAGE, 1, DateTime(2027, 1, 1))});
    EXPECT_FALSE(Stages().StageIsOpen(104));
    EXPECT_FALSE(Stages().AreaStageIsOpen(GData::Settings().AreaStage->Find(1)));
    // Of the earlier three only 101 is cleared, so it alone outlasts the closing of its area.
    EXPECT_EQ(Ids(Stages().GetOpenStages(1, false)), (std::vector<uint32_t>{101}));
    // Stage 106 is still missing here: the week list skips the area's schedule but keeps to the
    // stage's own.
    EXPECT_EQ(Ids(Stages().GetWeekOpenStages(1, false)), (std::vector<uint32_t>{102, 101, 104}));
}

// Markers run from the lowest key to the highest. Areas 14 and 13 have no main stage and share the
// lowest key, so they keep the order in which they were added; then come area 11 with 1001 and
// area 10 with 1003. Adding 13 before 14 would change the expected list.
TEST_F(StageRulesTest, MapMarkersAreSortedByTheirHighestStageAndEqualKeysKeepTableOrder) {
    Area(10, AreaStageType::MAIN);
    Stage(1003, StageType::MAIN, 10);
    Stage(1009, StageType::EVENT, 10);  // not a main stage: no part of a main area's key
    Area(14, AreaStageType::MAIN);
    Stage(1400, StageType::EVENT, 14);
    Area(11, AreaStageType::EVENT);
    Stage(1001, StageType::EVENT, 11);
    Area(13, AreaStageType::MAIN);
    Stage(1300, StageType::EVENT, 13);
    Area(15, AreaStageType::MAIN, AreaStageDegree::HARD);
    Stage(1500, StageType::MAIN, 15);
    Area(16, AreaStageType::MAIN);  // every stage cleared and hidden once cleared
    Stage(1600, StageType::MAIN, 16, 0, true);
    Area(17, AreaStageType::MAIN);  // no stages
    Clear({1600});
    std::vector<uint32_t> ids;
    for (const auto* area : Stages().GetOpenAreaStages(AreaStageDegree::NORMAL)) ids.push_back(area->Id);
    // Area 15 is missing because of its degree, 16 because nothing in it is left to show, and 17
    // because it has no stages.
    EXPECT_EQ(ids, (std::vector<uint32_t>{14, 13, 11, 10}));
    // The hidden area's stages are still listed when asked for.
    EXPECT_EQ(Ids(Stages().GetOpenStages(16, true)), (std::vector<uint32_t>{1600}));
    // A cleared stage is still an open one, hidden marker or not.
    EXPECT_EQ(Stages().GetLastOpenMainStage(AreaStageDegree::NORMAL)->Id, 1600u);
    EXPECT_EQ(Stages().GetLastOpenMainStage(AreaStageDegree::HARD)->Id, 1500u);
    // Area 10 still has 1003 to clear, while the only main stage of area 16 is done. Id 0 matches
    // no area and gives false.
    EXPECT_TRUE(Stages().AreaStageHaveNewMainStage(10));
    EXPECT_FALSE(Stages().AreaStageHaveNewMainStage(16));
    EXPECT_FALSE(Stages().AreaStageHaveNewMainStage(0));
}

// Areas 21 and 22 start on the same day, so the higher id goes first. Area 23 ended on March 1, a
// day before the server time, and drops out. Area 24 has no record and goes last.
TEST_F(StageRulesTest, OpenEventsRunLatestStartFirstAndEqualStartsByAreaDescending) {
    for (uint32_t id : {20u, 21u, 22u, 23u, 24u}) {
        Area(id, AreaStageType::EVENT);
        Stage(id * 10, StageType::EVENT, id);
    }
    Schedule({Record(1, TimeControlType::AREA_STAGE, 20, DateTime(2026, 1, 1)),
              Record(2, TimeControlType::AREA_STAGE, 21, DateTime(2026, 2, 1)),
              Record(3, TimeControlType::AREA_STAGE, 22, DateTime(2026, 2, 1)),
              Record(4, TimeControlType::AREA_STAGE, 23, DateTime(2026, 1, 1), DateTime(2026, 3, 1))});
    const std::vector<EventInfo> events = Stages().GetOpenEvents();
    std::vector<uint32_t> ids;
    for (const EventInfo& e : events) ids.push_back(e.AreaStageId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{22, 21, 20, 24}));
    // The sort value is the start time in ticks, so a later start has a larger number and comes
    // earlier.
    EXPECT_EQ(events[0].TimeOrder, DateTime(2026, 2, 1).Ticks());
    EXPECT_EQ(events[0].Pic, "Area22");
    EXPECT_TRUE(events[0].HasStages);
    // Without a record: open, first in no order, the always-open text.
    EXPECT_EQ(events[3].TimeOrder, 0);
    EXPECT_EQ(events[3].ShowTime, "string#281");
    EXPECT_TRUE(Stages().AreaStageTypeIsOpen(AreaStageType::EVENT));
}

// WEEK hangs on stage 201, which can be played once 200 is cleared. The tab opens as soon as 201
// is playable, while the dialog before it is needed until 201 is cleared, so in the middle case
// both are true.
TEST_F(StageRulesTest, AMapTabOpensWithItsPlayableStageAndAFeatureWithItsClearedOne) {
    SetParameters({{ParameterDefine::Open_Week_Stage_Id, 201},
                   {ParameterDefine::Open_Challenge_Stage_Id, 0},
                   {ParameterDefine::Open_Fast_Pass_Stage_Id, 0}});
    Area(2, AreaStageType::MAIN);
    Stage(200, StageType::MAIN, 2);
    Stage(201, StageType::MAIN, 2, 200);
    using T = AreaStageType;
    struct Case {
        const char* name;
        std::vector<uint32_t> cleared;
        bool weekOpen, weekPreDialog;
    };
    const Case cases[] = {
        {"its stage is not playable yet", {}, false, true},
        {"its stage is playable", {200}, true, true},
        {"its stage is cleared", {200, 201}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears add up in the one shared store, so the cases depend on their order and each must
        // include the clears of those before it.
        Clear(c.cleared);
        EXPECT_EQ(Stages().AreaStageTypeIsOpen(T::WEEK), c.weekOpen);
        EXPECT_EQ(Stages().AreaStageTypeNeedPreDialog(T::WEEK), c.weekPreDialog);
        EXPECT_TRUE(Stages().AreaStageTypeIsOpen(T::CHALLENGE));
        EXPECT_FALSE(Stages().AreaStageTypeNeedPreDialog(T::CHALLENGE));
        EXPECT_TRUE(Stages().AreaStageTypeIsOpen(T::MAIN));
        // No event area exists in this test, so there is nothing that could open the event tab.
        EXPECT_FALSE(Stages().AreaStageTypeIsOpen(T::EVENT));
    }
    // Sweeping stays shut with parameter 0, although a feature of parameter 0 is open.
    EXPECT_FALSE(Stages().FastPassIsOpen());
    EXPECT_TRUE(Stages().SystemIsOpen(ParameterDefine::Open_Fast_Pass_Stage_Id));
    // The last case has cleared stage 201, so naming it here opens sweeping at once.
    SetParameters({{ParameterDefine::Open_Fast_Pass_Stage_Id, 201}});
    EXPECT_TRUE(Stages().FastPassIsOpen());
}

TEST(EventInfoTest, ThePeriodDateCarriesTheJapaneseWeekday) {
    // Noon UTC stays on the same date in any zone within twelve hours.
    EXPECT_EQ(EventInfo::FormatPeriodDate(DateTime(2026, 3, 2, 12, 0, 0, 0, DateTimeKind::Utc)).substr(0, 10),
              "2026/03/02");
    // March 8, 2026 is a Sunday, hence 日. Here the whole text is compared, while the check above
    // looks only at the ten characters of the date.
    const std::string text = EventInfo::FormatPeriodDate(DateTime(2026, 3, 8, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(text, "2026/03/08(日)");
}

}  // namespace
}  // namespace Velmo::Testing

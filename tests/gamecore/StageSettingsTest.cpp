// The stage rows: the monster column parse with its camera values, support NPCs, the first-wave
// boss, the per-area index and its clearing on reload, and the area and background rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::StageSystem {
namespace {

// Loads the game tables afresh for each test. The index from area to stages is static and outlives
// a single test, so it is emptied before the load adds its rows.
class StageSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StageSetting::StaticDataClear();
        Testing::LoadGameData(Settings);
    }
    void TearDown() override { Settings.Clear(); }

    GameSettingContext Settings{GameSettingContext::ClientOptions()};
};

// An area that is not in the index gives an empty vector here, so the test for an unknown area
// asks GetAreaStages directly.
std::vector<uint32_t> AreaIds(uint32_t area) {
    std::vector<uint32_t> ids;
    if (const auto* stages = StageSetting::GetAreaStages(area))
        for (const auto& s : *stages) ids.push_back(s->Id);
    return ids;
}

// In the monster column @ separates waves, = separates a wave's camera from its monsters, and #
// separates the fields. "10#0.5#1=1001#1002@1003" gives a first wave of two monsters with distance
// 10 and look-at 0.5 and 1, then a wave of one monster whose missing camera reads as zeros.
TEST(StageMonsterColumnTest, WavesAndCameras) {
    using Waves = std::vector<std::vector<uint32_t>>;
    using Floats = std::vector<float>;
    // In "1#2#3=@@5" the first wave adds a camera but no monsters, the empty wave adds nothing,
    // and the last adds both. The camera lists then hold two entries against one in Monsters, so
    // an index into one need not fit the other.
    const struct {
        const char* Column;
        Waves Monsters;
        Floats Distances, LookAtXs, LookAtYs;
    } cases[] = {
        {"10#0.5#1=1001#1002@1003", {{1001, 1002}, {1003}}, {10, 0}, {0.5f, 0}, {1, 0}},
        {"=1001", {{1001}}, {0}, {0}, {0}},            // empty camera part
        {"10#x#2=7", {{7}}, {10}, {0}, {2}},           // a camera field that is no number
        {"10#1=7", {{7}}, {0}, {0}, {0}},              // fewer than three camera fields
        {"1#2#3=@@5", {{5}}, {1, 0}, {2, 0}, {3, 0}},  // a wave without monsters keeps its camera
        {"1#2#3=5=6", {{5}}, {1}, {2}, {3}},           // parts after the second are ignored
        {"", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        StageSetting row;
        row.Id = 1;
        row.MonsterInfo = c.Column;
        ASSERT_TRUE(row.OnLoadFinished());
        EXPECT_EQ(row.Monsters, c.Monsters);
        EXPECT_EQ(row.CameraDistances, c.Distances);
        EXPECT_EQ(row.CameraLookAtXs, c.LookAtXs);
        EXPECT_EQ(row.CameraLookAtYs, c.LookAtYs);
    }
    // Monster ids are strict where camera fields are lenient: a camera field that is no number
    // reads as 0, but an empty, negative or non-numeric id throws.
    for (const char* bad : {"1001##1002", "1#2#3=1001#boss", "-5"}) {
        StageSetting row;
        row.Id = 1;
        row.MonsterInfo = bad;
        EXPECT_THROW(row.OnLoadFinished(), Velmo::FormatException) << bad;
    }
}

TEST_F(StageSettingsTest, StageRows) {
    EXPECT_EQ(Settings.Stage->Count(), 7);
    const StageSetting* first = Settings.Stage->Find(10101);
    const StageSetting* second = Settings.Stage->Find(10102);
    const StageSetting* event = Settings.Stage->Find(20101);
    ASSERT_TRUE(first && second && event);
    EXPECT_EQ(first->Type, StageType::MAIN);
    EXPECT_EQ(event->Type, StageType::EVENT);
    EXPECT_TRUE(first->IsCycleBackground());
    EXPECT_TRUE(first->CanFastPass());
    EXPECT_FALSE(first->IsPassNoShow());
    EXPECT_TRUE(event->IsNotUpdateStage());
    EXPECT_FALSE(second->IsCycleBackground());  // yes/no columns default to NO
    EXPECT_EQ(first->Monsters, (std::vector<std::vector<uint32_t>>{{3001, 3001}, {3002}}));
    EXPECT_EQ(first->CameraDistances, (std::vector<float>{10, 0}));
    EXPECT_EQ(second->Monsters, (std::vector<std::vector<uint32_t>>{{3001}, {3002, 3003}}));
    // The boss comes from the first wave, 3001 here although the second wave holds 3002. A row
    // without monsters gives 0.
    EXPECT_EQ(first->GetCrusadeBoss(), 3001u);
    EXPECT_EQ(event->GetCrusadeBoss(), 3003u);
    EXPECT_EQ(StageSetting().GetCrusadeBoss(), 0u);

    // A three-field entry is skipped, the four-field one kept.
    EXPECT_EQ(first->SupportNPCs(), (std::vector<SupportNPC>{{1002, 20, 3, 1}}));
    EXPECT_TRUE(second->SupportNPCs().empty());
    // This row never goes through OnLoadFinished: the support column is read from its text at the
    // call, so setting the text again changes the next result.
    StageSetting npcs;
    // A fifth field is ignored, and the empty entry between the two slashes is skipped.
    npcs.SupportNPCInfo = "1#2#3#4#5//6#7#8#9";
    EXPECT_EQ(npcs.SupportNPCs(), (std::vector<SupportNPC>{{1, 2, 3, 4}, {6, 7, 8, 9}}));
    // A wrong number of fields drops an entry quietly, but a field that is no number in a complete
    // entry throws.
    npcs.SupportNPCInfo = "1#2#x#4";
    EXPECT_THROW(npcs.SupportNPCs(), Velmo::FormatException);

    const AreaStageSetting* area = Settings.AreaStage->Find(1);
    EXPECT_EQ(area->Type, AreaStageType::MAIN);
    EXPECT_EQ(area->Degree, AreaStageDegree::NORMAL);
    EXPECT_EQ(area->Parameter1, 120.5f);
    EXPECT_EQ(Settings.AreaStage->Find(2)->Degree, AreaStageDegree::HARD);
    const BattleBackgroundSetting* background = Settings.BattleBackground->Find(1);
    EXPECT_TRUE(background->HaveBack01());
    EXPECT_FALSE(background->HaveBack02());
    EXPECT_TRUE(background->HaveMid());
    EXPECT_TRUE(background->HaveFrontLeft());
    EXPECT_FALSE(background->HaveFrontRight());
    EXPECT_TRUE(background->HaveFloor());
    EXPECT_FALSE(Settings.BattleBackground->Find(2)->HaveFloor());
}

// Loading adds stages to the static index, so clearing the settings has to empty that index as
// well as the tables. An area without stages has no entry and gives null, not an empty list.
TEST_F(StageSettingsTest, AreaIndexStartsAfreshOnReload) {
    EXPECT_EQ(AreaIds(1), (std::vector<uint32_t>{10101, 10102, 10103}));  // the row with id 0 is not filed
    EXPECT_EQ(AreaIds(2), (std::vector<uint32_t>{20101, 20102}));
    EXPECT_EQ(StageSetting::GetAreaStages(9), nullptr);

    // Without the clear step a reload would list every stage twice.
    Settings.Clear();
    EXPECT_TRUE(StageSetting::StagesOfAreaStage().empty());
    Testing::LoadGameData(Settings);
    EXPECT_EQ(AreaIds(1), (std::vector<uint32_t>{10101, 10102, 10103}));
    // The index points to the same object as the table, so both see one row and not two copies.
    EXPECT_EQ(StageSetting::GetAreaStages(1)->front().get(), Settings.Stage->Find(10101));
}

// One bad id stops the whole load with an exception that names the row, the column text and the
// piece.
TEST_F(StageSettingsTest, BadMonsterColumnFailsTheLoad) {
    // Removes what SetUp loaded, so the second load starts from empty tables with its own
    // stage.xml.
    Settings.Clear();
    try {
        Testing::LoadGameData(Settings, {{"stage.xml", R"(<root><stage id="1" monster="3001#x" /></root>)"}});
        FAIL() << "accepted";
    } catch (const Velmo::FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "Stage 1 monster '3001#x': 'x' is not an unsigned number.");
    }
}

}  // namespace
}  // namespace GameCore::StageSystem

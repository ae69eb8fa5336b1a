// A stage row's daily clears left, and its drops and enemy elements walked wave by wave.
#include "stages/StageExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/GData.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Element;
using StageData = StageExtensions::StageData;

// Checks the daily clear count of a stage and the item and element lists walked from its waves.
// The first test passes row, record and time as arguments, so it touches no global store. The
// second adds monster rows to the global settings, because a stage names its monsters by id only.
// Now is fixed, so a refresh time can lie exactly on it or a day after.
const DateTime Now(2026, 3, 2, 12, 0, 0);

TEST(StageExtensionsTest, DailyClearsLeftFollowTheLimitAndTheRefreshTime) {
    struct Case {
        const char* name;
        uint32_t limit;
        bool record;
        uint32_t daily;
        DateTime refresh;
        bool haveTimes;
        uint32_t remaining;
    };
    // With no limit the remaining count is 0 although clears are allowed, so 0 alone does not mean
    // shut. A refresh time equal to Now already voids the old count, and 5 clears against a limit
    // of 3 give 0 instead of wrapping around.
    const Case cases[] = {
        {"no limit", 0, true, 9, Now.AddDays(1), true, 0},
        {"never played", 3, false, 0, DateTime::MinValue(), true, 3},
        {"some left", 3, true, 1, Now.AddDays(1), true, 2},
        {"limit reached", 3, true, 3, Now.AddDays(1), false, 0},
        {"the refresh time has come", 3, true, 3, Now, true, 3},
        {"more than the limit", 3, true, 5, Now.AddDays(1), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCore::StageSystem::StageSetting row;
        row.TimesLimit = c.limit;
        StageData data;
        data.DailyTimes = c.daily;
        data.RefreshTime = c.refresh;
        const StageData* record = c.record ? &data : nullptr;
        EXPECT_EQ(StageExtensions::HaveTimes(row, record, Now), c.haveTimes);
        EXPECT_EQ(StageExtensions::GetRemainingTimes(row, record, Now), c.remaining);
    }
}

TEST(StageExtensionsTest, DropsAndElementsAreDistinctInWaveOrder) {
    GData::Reset();
    const auto monster = [](uint32_t id, Element element, const char* drops) {
        auto row = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
        row->Id = id;
        row->Element = element;
        row->DropItemInfo = std::string(drops);
        AddRow(GData::Settings().Monster, row);
    };
    monster(1, Element::FIRE, "5001#100/5002#50");
    monster(2, Element::WATER, "5002#10/0#10/5003#1");
    monster(3, Element::FIRE, "");
    GameCore::StageSystem::StageSetting stage;
    // Monster 2 gives 5002 and 5003, its item 0 being skipped; monster 1 then adds only 5001,
    // since 5002 is already listed. Monster 3 drops nothing but still puts FIRE first.
    stage.Monsters = {{3, 2}, {9, 1}, {2}};  // 9 has no row
    EXPECT_EQ(StageExtensions::GetDropItem(stage), (std::vector<uint32_t>{5002, 5003, 5001}));
    EXPECT_EQ(StageExtensions::GetMonsterElement(stage), (std::vector<Element>{Element::FIRE, Element::WATER}));
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing

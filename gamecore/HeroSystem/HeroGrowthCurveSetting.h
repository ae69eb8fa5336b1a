// A segment of a hero's growth curve (a group per curve): up to LevelInterval the per-level
// increase of a statistic grows by CoefficientChange each level. GetGrowthValue turns a curve, the
// level-1 value and the starting increase into the statistic at a level, the same way the server
// and the battle model compute it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Settings/SettingInfo.h"

namespace GameCore::HeroSystem {

class HeroGrowthCurveSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t GroupId = 0;
    float CoefficientChange = 0;
    int32_t LevelInterval = 0;

    uint32_t GroupKey() const override { return GroupId; }
    // A segment without an end reaches level 10000; drops a row with group 0.
    bool OnLoadFinished() override {
        if (LevelInterval == 0) LevelInterval = 10000;
        return GroupId != 0;
    }

    // The statistic at `level`: the level-1 value plus, segment by segment, the arithmetic series
    // of the increases (in float, truncated once per segment); past the last segment the increase
    // stays constant. No curve (null or empty) is the straight line initial + (level - 1) * c.
    static int64_t GetGrowthValue(const std::vector<std::shared_ptr<HeroGrowthCurveSetting>>* growthCurves,
                                  int64_t initialValue, float coefficient, int32_t level);

    VELMO_RECORD(HeroGrowthCurveSetting, "GameCore.HeroSystem.HeroGrowthCurveSetting", ::Velmo::Serialization::Object,
                 GroupId, CoefficientChange, LevelInterval)
    VELMO_SETTING(HeroGrowthCurveSetting, VELMO_FILES("hero_growth_curve.xml"), (GroupId, "group_id"),
                  (CoefficientChange, "coefficient_change"), (LevelInterval, "level_interval"))
};

}  // namespace GameCore::HeroSystem

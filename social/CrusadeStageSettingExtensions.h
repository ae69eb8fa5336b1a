// The boss of a guild raid group for a given week, for the boss detail and the raid reports.
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"

namespace CrusadeStageSettingExtensions {

using GameCore::Guilds::CrusadeStageSetting;
using GameCore::HeroSystem::MonsterSetting;

// Without a week the group's week-1 boss; a week past the group's last shows the last boss; a week
// the group lacks (below its last) has none.
const MonsterSetting* FindLastBoss(const CrusadeStageSetting::GroupIndex& groups, uint32_t group,
                                   std::optional<int32_t> week);
// The first monster of the stage's first wave; none when the stage or the monster row is missing.
const MonsterSetting* GetStageBoss(const CrusadeStageSetting* setting);

}  // namespace CrusadeStageSettingExtensions

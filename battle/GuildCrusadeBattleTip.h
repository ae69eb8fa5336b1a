// The guild-raid reminder's rule on its stored record: once shown for a raid group and a number
// of entries, it stays quiet for those until the next daily material refresh.
#pragma once

#include <cstdint>

#include "app/Preferences/GuildCrusadeBattleTipInfo.h"
#include "core/System/DateTime.h"

namespace GuildCrusadeBattleTip {

// At the program's server time with the loaded game data's time zone.
bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times);
bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times, Velmo::DateTime serverTime, int timeZoneHours);

}  // namespace GuildCrusadeBattleTip

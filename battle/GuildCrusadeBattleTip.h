// The guild-raid reminder's rule on its stored record: once shown for a raid group and a number
// of entries, it stays quiet for those until the next daily material refresh.
#pragma once

#include <cstdint>

#include "app/Preferences/GuildCrusadeBattleTipInfo.h"
#include "core/System/DateTime.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

namespace GuildCrusadeBattleTip {

// At the program's server time with the loaded game data's time zone.
bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times);
bool DontShowTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& info, uint32_t crusadeGroupId,
                 int32_t times, Velmo::DateTime serverTime, int timeZoneHours);

// Whether the raid reminder is due after a battle: the whole raid entries today's material buys
// (none without a positive need per entry) are not yet marked as told for the raid group. A due
// reminder is marked as told now in the stored record.
bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character);

}  // namespace GuildCrusadeBattleTip

// The guild-raid part of a battle result: the boss's damage before and after, the score earned
// and the guild's, the member's and the finished week's raid records.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class CrusadeBattleEndData : public ProtocolBase {
public:
    int32_t Week = 0;
    int64_t BossOldHP = 0;
    int64_t AccumulationDamage = 0;
    int64_t GetScore = 0;
    std::shared_ptr<Guilds::Protocols::Structure::GuildCrusadeData> Data;
    std::shared_ptr<Guilds::Protocols::Structure::GuildCrusadePersonalRecord> PersonalRecord;
    std::shared_ptr<Guilds::Protocols::Structure::GuildCrusadeRecord> KillBossRecord;

    CrusadeBattleEndData() = default;
    CrusadeBattleEndData(int32_t week, int64_t accumulationDamage)
        : Week(week), AccumulationDamage(accumulationDamage) {}

    VELMO_RECORD(CrusadeBattleEndData, "GameCore.BattleSystem.Protocols.Structure.CrusadeBattleEndData", ProtocolBase,
                 Week, BossOldHP, AccumulationDamage, GetScore, Data, PersonalRecord, KillBossRecord)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure

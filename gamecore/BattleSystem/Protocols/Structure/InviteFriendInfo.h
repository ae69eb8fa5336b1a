// The player who invited the account, shown after a battle.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class InviteFriendInfo : public ProtocolBase {
public:
    Velmo::String InviteId = std::string();
    Velmo::String Name = std::string();
    // Starts at 1, the same level that AddExpHero reports when it has no hero.
    int32_t Level = 1;
    Velmo::DateTime LoginTime;
    uint32_t DesignationId = 0;
    Velmo::String Introduction = std::string();
    // Null until it is set, so check it before reading. This differs from CreateBattleHero, whose
    // Hero member starts as a default HeroData object.
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> Hero;

    VELMO_RECORD(InviteFriendInfo, "GameCore.BattleSystem.Protocols.Structure.InviteFriendInfo", ProtocolBase, InviteId,
                 Name, Level, LoginTime, DesignationId, Introduction, Hero)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure

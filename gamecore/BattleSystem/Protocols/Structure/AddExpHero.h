// One hero's gain in a battle or expedition result: the hero after the gain and what it was before.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class AddExpHero : public ProtocolBase {
public:
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> Hero;
    int32_t OldLevel = 0;
    int64_t OldExp = 0;
    int64_t AddExp = 0;
    int32_t OldFavorabilityLevel = 0;
    int64_t OldFavorabilityExp = 0;

    // Read from the hero; without it: the empty id, level 1, hero 0, favorability level 1 and 0.
    Velmo::Guid UniqueId() const { return Hero ? Hero->UniqueId : Velmo::Guid(); }
    bool IsLevelUp() const { return Hero && Hero->Level != OldLevel; }
    int32_t Level() const { return Hero ? Hero->Level : 1; }
    uint32_t HeroId() const { return Hero ? Hero->HeroId : 0; }
    int32_t FavorabilityLevel() const { return Hero ? Hero->FavorabilityLevel : 1; }
    int64_t FavorabilityExp() const { return Hero ? Hero->FavorabilityExp : 0; }

    VELMO_RECORD(AddExpHero, "GameCore.BattleSystem.Protocols.Structure.AddExpHero", ProtocolBase, Hero, OldLevel,
                 OldExp, AddExp, OldFavorabilityLevel, OldFavorabilityExp)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure

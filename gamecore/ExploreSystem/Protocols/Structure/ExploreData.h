// One running expedition of an account: where, from which team, until when and with which heroes.
#pragma once

#include <array>
#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ExploreSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class ExploreData : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    Velmo::Guid AccountId;
    int32_t Team = 0;
    uint32_t ExploreId = 0;
    Velmo::DateTime FinishTime;
    Velmo::Guid ExploreHero_1;
    Velmo::Guid ExploreHero_2;
    Velmo::Guid ExploreHero_3;

    // The three places in order, free ones as the empty id.
    std::array<Velmo::Guid, 3> GetExploreHeroIds() const { return {ExploreHero_1, ExploreHero_2, ExploreHero_3}; }

    VELMO_RECORD(ExploreData, "GameCore.ExploreSystem.Protocols.Structure.ExploreData", ProtocolBase, UniqueId,
                 AccountId, Team, ExploreId, FinishTime, ExploreHero_1, ExploreHero_2, ExploreHero_3)
};

}  // namespace GameCore::ExploreSystem::Protocols::Structure

// One support slot of a player as friend lists show it: the slot and the lent hero's id and level.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class ShowSupportHero : public ProtocolBase {
public:
    int32_t SupportType = 0;  // slot: 0 Any, 1 Land, 2 Water, 3 Fire, 4 Wind, 5 Light, 6 Dark
    uint32_t HeroId = 0;
    int32_t HeroLevel = 0;

    ShowSupportHero() = default;
    ShowSupportHero(int32_t supportType, uint32_t heroId, int32_t heroLevel)
        : SupportType(supportType), HeroId(heroId), HeroLevel(heroLevel) {}

    VELMO_RECORD(ShowSupportHero, "GameCore.FriendSystem.Protocols.Structure.ShowSupportHero", ProtocolBase,
                 SupportType, HeroId, HeroLevel)
};

}  // namespace GameCore::FriendSystem::Protocols::Structure

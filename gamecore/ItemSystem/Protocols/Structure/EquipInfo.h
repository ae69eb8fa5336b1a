// A badge or crystal chosen for one equipment slot of a hero.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ItemSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class EquipBadgeInfo : public ProtocolBase {
public:
    Velmo::Guid Badge;
    int32_t Position = 0;
    VELMO_RECORD(EquipBadgeInfo, "GameCore.ItemSystem.Protocols.Structure.EquipBadgeInfo", ProtocolBase, Badge, Position)
};

class EquipCrystalInfo : public ProtocolBase {
public:
    int32_t Position = 0;
    Velmo::Guid Crystal;
    VELMO_RECORD(EquipCrystalInfo, "GameCore.ItemSystem.Protocols.Structure.EquipCrystalInfo", ProtocolBase, Position,
                 Crystal)
};

}  // namespace GameCore::ItemSystem::Protocols::Structure

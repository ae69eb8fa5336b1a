// One item and amount a battle or a sweep gave.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class DropItemData : public ProtocolBase {
public:
    uint32_t ItemId = 0;
    uint32_t Amount = 0;

    DropItemData() = default;
    DropItemData(uint32_t itemId, uint32_t amount) : ItemId(itemId), Amount(amount) {}

    VELMO_RECORD(DropItemData, "GameCore.BattleSystem.Protocols.Structure.DropItemData", ProtocolBase, ItemId, Amount)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure

// One item record of an account: a stack of a consumable or material, or one badge or crystal,
// possibly worn by a hero.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ItemSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class ItemData : public ProtocolBase {
public:
    enum class ItemFlag : uint32_t { NONE = 0, PLAYER_EQUIP = 1 };
    VELMO_NESTED_ENUM(ItemFlag, "GameCore.ItemSystem.Protocols.Structure.ItemData+ItemFlag")

    Velmo::Guid UniqueId;
    Velmo::Guid AccountId;
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    uint32_t _Flag = 0;
    Velmo::Guid EquipHero;
    // 0 and 5: badge of style A and B; 1-4 and 6-9: crystals of style A and B.
    int32_t EquipPosition = 0;

    ItemData() = default;
    ItemData(Velmo::Guid uniqueId, Velmo::Guid accountId, uint32_t itemId, uint32_t amount)
        : UniqueId(uniqueId), AccountId(accountId), ItemId(itemId), Amount(amount) {}

    ItemFlag Flag() const { return static_cast<ItemFlag>(_Flag); }
    // Property setter of the whole word; named like the getter because SetFlag sets single bits.
    void Flag(ItemFlag value) { _Flag = static_cast<uint32_t>(value); }
    bool GetFlag(ItemFlag flag) const { return (_Flag & static_cast<uint32_t>(flag)) != 0; }
    void SetFlag(ItemFlag flag, bool isSet) {
        if (isSet)
            _Flag |= static_cast<uint32_t>(flag);
        else
            _Flag &= ~static_cast<uint32_t>(flag);
    }

    VELMO_RECORD(ItemData, "GameCore.ItemSystem.Protocols.Structure.ItemData", ProtocolBase, UniqueId, AccountId,
                 ItemId, Amount, _Flag, EquipHero, EquipPosition)
};

}  // namespace GameCore::ItemSystem::Protocols::Structure

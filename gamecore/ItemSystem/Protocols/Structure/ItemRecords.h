// Item records besides ItemData: a sale line, a crystal combination already made, and the
// outcome code of using an item.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ItemSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// The outcome of using an item as the item screens report it; no message carries it.
enum class UseItemResult : uint8_t {
    SUCCESS = 0,
    ITEM_NOT_FIND = 1,
    AP_IS_FULL = 2,
    BP_IS_FULL = 3,
    AMOUNT_NOT_ENOUGH = 4,
    ITEM_DATA_ERROR = 5,
};
VELMO_ENUM(UseItemResult, "GameCore.ItemSystem.Protocols.Structure.UseItemResult")

class SellItemInfo : public ProtocolBase {
public:
    Velmo::Guid ItemUniqueId;
    uint32_t Amount = 0;
    VELMO_RECORD(SellItemInfo, "GameCore.ItemSystem.Protocols.Structure.SellItemInfo", ProtocolBase, ItemUniqueId, Amount)
};

class CombinCrystalRecord : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t CrystalId = 0;
    VELMO_RECORD(CombinCrystalRecord, "GameCore.ItemSystem.Protocols.Structure.CombinCrystalRecord", ProtocolBase,
                 AccountId, CrystalId)
};

}  // namespace GameCore::ItemSystem::Protocols::Structure

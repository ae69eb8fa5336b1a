// Purchases of one shop product by one account in the current period.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::ShopSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class ShopData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t ShopId = 0;
    uint32_t Amount = 0;
    Velmo::DateTime UpdateTime;
    Velmo::DateTime RefreshTime;

    // Purchases that still count: all of them until the refresh time (a zero one never comes),
    // none from then on.
    uint32_t GetBuyAmount(Velmo::DateTime nowTime) const {
        return RefreshTime == Velmo::DateTime() || nowTime < RefreshTime ? Amount : 0;
    }

    VELMO_RECORD(ShopData, "GameCore.ShopSystem.Protocols.Structure.ShopData", ProtocolBase, AccountId, ShopId, Amount,
                 UpdateTime, RefreshTime)
};

}  // namespace GameCore::ShopSystem::Protocols::Structure

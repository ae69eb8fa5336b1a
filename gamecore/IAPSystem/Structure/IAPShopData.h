// Purchases of one paid product by one account, counted since the period of UpdateTime began.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::IAPSystem::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class IAPShopData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t IAPId = 0;
    uint32_t Amount = 0;
    Velmo::DateTime UpdateTime;  // last purchase, UTC; zero: none
    VELMO_RECORD(IAPShopData, "GameCore.IAPSystem.Structure.IAPShopData", ProtocolBase, AccountId, IAPId, Amount,
                 UpdateTime)
};

}  // namespace GameCore::IAPSystem::Structure

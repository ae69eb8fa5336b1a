// A month card or other time-limited benefit of one account, granted by a paid product.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::VIPSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class VIPData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t IAPId = 0;
    Velmo::DateTime UpdateTime;
    Velmo::DateTime ExpireTime;
    VELMO_RECORD(VIPData, "GameCore.VIPSystem.Protocols.VIPData", ProtocolBase, AccountId, IAPId, UpdateTime, ExpireTime)
};

}  // namespace GameCore::VIPSystem::Protocols

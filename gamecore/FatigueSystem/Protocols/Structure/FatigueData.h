// An account's AP and fast-pass state: when AP is full again, AP above the cap, and the fast
// passes left with their refill time.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::FatigueSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// How a refill is paid.
enum class FatigueUseType : uint8_t { Point = 0, Item = 1 };
VELMO_ENUM(FatigueUseType, "GameCore.FatigueSystem.Protocols.Structure.FatigueUseType")

class FatigueData : public ProtocolBase {
public:
    Velmo::Guid UniqueId;  // the account id
    Velmo::DateTime APTime;
    int32_t ExtraAP = 0;
    uint32_t FastPassTimes = 0;
    Velmo::DateTime FastPassUpdateTime;
    Velmo::DateTime FastPassRefreshTime;
    VELMO_RECORD(FatigueData, "GameCore.FatigueSystem.Protocols.Structure.FatigueData", ProtocolBase, UniqueId, APTime,
                 ExtraAP, FastPassTimes, FastPassUpdateTime, FastPassRefreshTime)
};

}  // namespace GameCore::FatigueSystem::Protocols::Structure

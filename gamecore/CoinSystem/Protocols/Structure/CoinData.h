// One account's currencies.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::CoinSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class CoinData : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    uint32_t Money = 0;
    // Point and FreePoint are separate balances: CharacterCoinManagerBase adds them for TotalPoint
    // and uses up FreePoint first when it checks a price. All amounts are unsigned, so compare
    // before subtracting.
    uint32_t Point = 0;
    uint32_t FreePoint = 0;
    uint32_t PointSpend = 0;
    uint32_t FreePointSpend = 0;
    uint32_t CrusadePoint = 0;
    VELMO_RECORD(CoinData, "GameCore.CoinSystem.Protocols.Structure.CoinData", ProtocolBase, UniqueId, Money, Point,
                 FreePoint, PointSpend, FreePointSpend, CrusadePoint)
};

}  // namespace GameCore::CoinSystem::Protocols::Structure

// Coin messages: the account's currencies after login and after each change.
#pragma once

#include <memory>

#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"

namespace GameCore::CoinSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

class M2C_LoadCoin : public ProtocolBase {
public:
    std::shared_ptr<Structure::CoinData> CoinData;
    VELMO_RECORD(M2C_LoadCoin, "GameCore.CoinSystem.Protocols.M2C_LoadCoin", ProtocolBase, CoinData)
};

class M2C_UpdateCoin : public ProtocolBase {
public:
    std::shared_ptr<Structure::CoinData> CoinData;
    VELMO_RECORD(M2C_UpdateCoin, "GameCore.CoinSystem.Protocols.M2C_UpdateCoin", ProtocolBase, CoinData)
};

}  // namespace GameCore::CoinSystem::Protocols

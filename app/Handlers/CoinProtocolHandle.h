// The coin messages' handler object: the load after login and every update.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"

class CoinProtocolHandle {
public:
    explicit CoinProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::CoinSystem::Protocols::M2C_LoadCoin& message);
    void Handle(const GameCore::CoinSystem::Protocols::M2C_UpdateCoin& message);
};

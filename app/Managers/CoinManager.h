// The client's coins: the shared coin state plus its loaded flag and the update event that the
// coin displays listen to.
#pragma once

#include <memory>

#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "platform/EventSource.h"

class CoinManager : public GameCore::CoinSystem::CoinBase::CharacterCoinManagerBase {
public:
    bool IsLoad = false;

    // Raised after every load and update; subscribing is safe from any thread.
    static Velmo::Platform::EventSource<>& UpdateCoinAction();

    // The base load, which runs UpdateCoinData (so the event is raised on load too), then IsLoad.
    void LoadCoinData(std::shared_ptr<GameCore::CoinSystem::CoinBase::CoinRecord> coinData) override;
    // The base update (a missing record fails naming "coinData"), then the event.
    void UpdateCoinData(std::shared_ptr<GameCore::CoinSystem::CoinBase::CoinRecord> coinData) override;
};

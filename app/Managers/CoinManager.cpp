/*
 * Adds the loaded flag and one event, shared by all instances, to the base coin handling.
 */
#include "app/Managers/CoinManager.h"

Velmo::Platform::EventSource<>& CoinManager::UpdateCoinAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}

void CoinManager::LoadCoinData(std::shared_ptr<GameCore::CoinSystem::CoinBase::CoinRecord> coinData) {
    CharacterCoinManagerBase::LoadCoinData(std::move(coinData));
    // Set after the base load, so listeners raised during a first load still see false.
    IsLoad = true;
}

void CoinManager::UpdateCoinData(std::shared_ptr<GameCore::CoinSystem::CoinBase::CoinRecord> coinData) {
    CharacterCoinManagerBase::UpdateCoinData(std::move(coinData));
    UpdateCoinAction().Raise();
}

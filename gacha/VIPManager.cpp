/*
 * Fills the month-card store and then raises the flag DataLoaded reports.
 */
#include "gacha/VIPManager.h"

void VIPManager::LoadVIP(std::span<const std::shared_ptr<GameCore::VIPSystem::VIPBase::VIPData>> datas) {
    CharacterVIPManagerBase::LoadVIP(datas);
    IsLoad = true;
}

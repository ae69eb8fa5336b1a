/*
 * Sets the loaded flag only after the base load has returned.
 */
#include "app/Managers/ExploreManager.h"

void ExploreManager::LoadExplore(std::span<const std::shared_ptr<GameCore::ExploreSystem::ExploreBase::ExploreData>> explores) {
    CharacterExploreManagerBase::LoadExplore(explores);
    IsLoad = true;
}

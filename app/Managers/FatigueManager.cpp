/*
 * Runs the base load first, then marks the data as loaded.
 */
#include "app/Managers/FatigueManager.h"

void FatigueManager::LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) {
    CharacterFatigueManagerBase::LoadFatigueData(std::move(data));
    IsLoad = true;
}

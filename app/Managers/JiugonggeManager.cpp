/*
 * Passes quests and rewards to the base load together, then marks the model loaded once that
 * returns.
 */
#include "app/Managers/JiugonggeManager.h"

void JiugonggeManager::LoadJiugongge(
    std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord>> quests,
    std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::RewardRecord>> rewards) {
    CharacterJiugonggeManagerBase::LoadJiugongge(quests, rewards);
    IsLoad = true;
}

#include "home/QuestManager.h"

void QuestManager::LoadQuest(std::span<const std::shared_ptr<GameCore::QuestSystem::QuestBase::QuestData>> quests) {
    CharacterQuestManagerBase::LoadQuest(quests);
    IsLoad = true;
}

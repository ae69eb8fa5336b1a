// The client's quests over the shared store, with its loaded flag. The home subsystem completes it
// (the quest-finish prompt of an update).
#pragma once

#include <memory>
#include <span>

#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"

class QuestManager : public GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase {
public:
    using CharacterQuestManagerBase::CharacterQuestManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadQuest(std::span<const std::shared_ptr<GameCore::QuestSystem::QuestBase::QuestData>> quests) override;
};

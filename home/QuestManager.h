// The client's quests over the shared store, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"

class QuestManager : public GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::QuestManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterQuestManagerBase::CharacterQuestManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadQuest(std::span<const std::shared_ptr<GameCore::QuestSystem::QuestBase::QuestData>> quests) override;
};

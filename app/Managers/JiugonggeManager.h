// The client's nine-grid model over the shared one, with its loaded flag. The home subsystem
// completes it (the task refresh requests).
#pragma once

#include <memory>
#include <span>

#include "gamecore/JiugonggeSystem/JiugonggeBase/CharacterJiugonggeManagerBase.h"

class JiugonggeManager : public GameCore::JiugonggeSystem::JiugonggeBase::CharacterJiugonggeManagerBase {
public:
    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadJiugongge(std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord>> quests,
                       std::span<const std::shared_ptr<GameCore::JiugonggeSystem::JiugonggeBase::RewardRecord>> rewards) override;
};

// The client's stage store over the shared one, with its loaded flag. The stages subsystem
// completes it (the draw banner it preloads and the home background of the account's progress).
#pragma once

#include <memory>
#include <span>

#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"

class StageManager : public GameCore::StageSystem::StageBase::CharacterStageManagerBase {
public:
    using CharacterStageManagerBase::CharacterStageManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) override;
};

// The client's AP and fast-pass store over the shared one, with its loaded flag. The stages
// subsystem completes it (the AP-full notification it schedules on every update).
#pragma once

#include <memory>

#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"

class FatigueManager : public GameCore::FatigueSystem::FatigueBase::CharacterFatigueManagerBase {
public:
    using CharacterFatigueManagerBase::CharacterFatigueManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> data) override;
};

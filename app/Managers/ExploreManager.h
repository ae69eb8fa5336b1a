// The client's expeditions over the shared store, with its loaded flag. The stages subsystem completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/ExploreSystem/ExploreBase/CharacterExploreManagerBase.h"

class ExploreManager : public GameCore::ExploreSystem::ExploreBase::CharacterExploreManagerBase {
public:
    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadExplore(std::span<const std::shared_ptr<GameCore::ExploreSystem::ExploreBase::ExploreData>> explores) override;
};

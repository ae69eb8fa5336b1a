// The client's month cards over the shared store, with its loaded flag. The shops subsystem completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/VIPSystem/VIPBase/CharacterVIPManagerBase.h"

class VIPManager : public GameCore::VIPSystem::VIPBase::CharacterVIPManagerBase {
public:
    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadVIP(std::span<const std::shared_ptr<GameCore::VIPSystem::VIPBase::VIPData>> datas) override;
};

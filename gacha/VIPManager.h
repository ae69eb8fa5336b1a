// The client's month cards over the shared store, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/VIPSystem/VIPBase/CharacterVIPManagerBase.h"

class VIPManager : public GameCore::VIPSystem::VIPBase::CharacterVIPManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::VIPManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadVIP(std::span<const std::shared_ptr<GameCore::VIPSystem::VIPBase::VIPData>> datas) override;
};

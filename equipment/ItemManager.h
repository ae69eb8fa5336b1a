// The client's item store over the shared one, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

class ItemManager : public GameCore::ItemSystem::ItemBase::CharacterItemManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::ItemManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterItemManagerBase::CharacterItemManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr> items,
                  std::span<const GameCore::ItemSystem::ItemBase::RecordPtr> records) override;
};

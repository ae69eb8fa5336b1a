// The client's item store over the shared one, with its loaded flag. The equipment subsystem
// completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

class ItemManager : public GameCore::ItemSystem::ItemBase::CharacterItemManagerBase {
public:
    using CharacterItemManagerBase::CharacterItemManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr> items,
                  std::span<const GameCore::ItemSystem::ItemBase::RecordPtr> records) override;
};

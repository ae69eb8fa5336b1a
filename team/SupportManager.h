// The client's support heroes over the shared store: a load also keeps the account's invitation id
// in the preferences store.
#pragma once

#include <memory>

#include "app/GData.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

class SupportManager : public GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::SupportManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;

    // The base load (a missing record fails naming "supportData"), the record's InviteId stored as
    // the "InviteId" preference, then IsLoad.
    void LoadSupportData(std::shared_ptr<GameCore::SupportSystem::SupportBase::SupportRecord> supportData) override;
};

// The client's support heroes over the shared store: a load also keeps the account's invitation
// id in the preferences store. The team subsystem completes it.
#pragma once

#include <memory>

#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

class SupportManager : public GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase {
public:
    bool IsLoad = false;

    // The base load (a missing record fails naming "supportData"), the record's InviteId stored as
    // the "InviteId" preference, then IsLoad.
    void LoadSupportData(std::shared_ptr<GameCore::SupportSystem::SupportBase::SupportRecord> supportData) override;
};

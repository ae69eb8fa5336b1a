// The client's teams over the shared store, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"

class EditTeamManager : public GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::EditTeamManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadEditTeam(
        std::span<const std::shared_ptr<GameCore::EditTeamSystem::EditTeamBase::EditTeamData>> editTeams) override;
};

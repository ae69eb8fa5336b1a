// The client's teams over the shared store, with its loaded flag. The team formation subsystem completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"

class EditTeamManager : public GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase {
public:
    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadEditTeam(std::span<const std::shared_ptr<GameCore::EditTeamSystem::EditTeamBase::EditTeamData>> editTeams) override;
};

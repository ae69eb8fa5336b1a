/*
 * Marks the teams as loaded once the base class has taken them in.
 */
#include "team/EditTeamManager.h"

void EditTeamManager::LoadEditTeam(
    std::span<const std::shared_ptr<GameCore::EditTeamSystem::EditTeamBase::EditTeamData>> editTeams) {
    CharacterEditTeamManagerBase::LoadEditTeam(editTeams);
    IsLoad = true;
}

/*
 * Keeps team records by number and searches them for a hero; a list update passes each record to
 * the virtual single update.
 */
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"

namespace GameCore::EditTeamSystem::EditTeamBase {

void CharacterEditTeamManagerBase::UpdateEditTeam(std::span<const std::shared_ptr<EditTeamData>> editTeams) {
    for (const auto& editTeam : editTeams) UpdateEditTeam(editTeam);
}

void CharacterEditTeamManagerBase::UpdateEditTeam(std::shared_ptr<EditTeamData> editTeam) {
    if (!editTeam) return;
    // Read before the call, because argument evaluation order is unspecified and the move could
    // empty editTeam first.
    const int32_t team = editTeam->Team;
    m_EditTeams.Set(team, std::move(editTeam));
}

std::shared_ptr<EditTeamData> CharacterEditTeamManagerBase::GetEditTeam(int32_t team) const {
    const auto* held = m_EditTeams.Find(team);
    // An unknown team number gives null, not an exception.
    return held ? *held : nullptr;
}

std::vector<std::shared_ptr<EditTeamData>> CharacterEditTeamManagerBase::GetTeamDatas(Velmo::Guid heroUID) const {
    std::vector<std::shared_ptr<EditTeamData>> teams;
    for (const auto& [team, data] : m_EditTeams) {
        for (const auto& slot : data->EditDatas) {
            // Slots may be null and are skipped, even when the empty id is sought.
            if (slot && slot->HeroUid == heroUID) {
                teams.push_back(data);
                // Stops at the first match, so a team is listed once however many slots hold the
                // hero.
                break;
            }
        }
    }
    return teams;
}

}  // namespace GameCore::EditTeamSystem::EditTeamBase

// One account's teams, shared by client and server. The server decides every edit; the model only
// stores the team records it is given and answers which teams hold a hero.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"

namespace GameCore::EditTeamSystem::EditTeamBase {

using Protocols::Structure::EditTeamData;
using EditTeamMap = Velmo::Collections::Dictionary<int32_t, std::shared_ptr<EditTeamData>>;

class ICharacterEditTeamManager {
public:
    virtual ~ICharacterEditTeamManager() = default;
    virtual EditTeamMap::ValuesView Datas() const = 0;
    virtual void LoadEditTeam(std::span<const std::shared_ptr<EditTeamData>> editTeams) = 0;
    virtual void UpdateEditTeam(std::shared_ptr<EditTeamData> editTeam) = 0;
    virtual void UpdateEditTeam(std::span<const std::shared_ptr<EditTeamData>> editTeams) = 0;
    virtual std::shared_ptr<EditTeamData> GetEditTeam(int32_t team) const = 0;
    virtual std::vector<std::shared_ptr<EditTeamData>> GetTeamDatas(Velmo::Guid heroUID) const = 0;
};

class CharacterEditTeamManagerBase : public ICharacterEditTeamManager {
public:
    // A live view of the held teams, in the map's order.
    EditTeamMap::ValuesView Datas() const final { return m_EditTeams.Values(); }

    // Goes through the list update, so an override of either update also runs on load. Nothing
    // is cleared first.
    void LoadEditTeam(std::span<const std::shared_ptr<EditTeamData>> editTeams) override { UpdateEditTeam(editTeams); }
    void UpdateEditTeam(std::span<const std::shared_ptr<EditTeamData>> editTeams) override;
    // Stores the team under its number, replacing the one held; a missing record is ignored.
    void UpdateEditTeam(std::shared_ptr<EditTeamData> editTeam) override;
    std::shared_ptr<EditTeamData> GetEditTeam(int32_t team) const override;
    // The teams with a slot holding the hero, in the map's order (the empty id finds the teams
    // with an empty reserved slot).
    std::vector<std::shared_ptr<EditTeamData>> GetTeamDatas(Velmo::Guid heroUID) const override;

private:
    EditTeamMap m_EditTeams;
};

}  // namespace GameCore::EditTeamSystem::EditTeamBase

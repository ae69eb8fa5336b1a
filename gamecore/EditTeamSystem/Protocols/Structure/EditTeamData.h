// One team of an account: its number, colour, name and the heroes in its slots.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::EditTeamSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class EditData : public ProtocolBase {
public:
    int32_t Pos = 0;
    Velmo::Guid HeroUid;

    EditData() = default;
    EditData(int32_t pos, Velmo::Guid heroUid) : Pos(pos), HeroUid(heroUid) {}

    VELMO_RECORD(EditData, "GameCore.EditTeamSystem.Protocols.Structure.EditData", ProtocolBase, Pos, HeroUid)
};

class EditTeamData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    int32_t Team = 0;
    int32_t TeamColor = 0;
    Velmo::String TeamName = std::string();
    Velmo::Array<std::shared_ptr<EditData>> EditDatas;

    EditTeamData() = default;
    // A new team: the initial hero (when given) at slot 0, then an empty reserved slot, slot 3 for
    // team 0 and slot 2 for every other team.
    EditTeamData(Velmo::Guid accountId, int32_t team, Velmo::Guid initHeroId);

    // The slots are shared with the source, not copied: replace the array rather than change a slot.
    std::shared_ptr<EditTeamData> Clone() const;

    VELMO_RECORD(EditTeamData, "GameCore.EditTeamSystem.Protocols.Structure.EditTeamData", ProtocolBase, AccountId,
                 Team, TeamColor, TeamName, EditDatas)
};

inline EditTeamData::EditTeamData(Velmo::Guid accountId, int32_t team, Velmo::Guid initHeroId)
    : AccountId(accountId), Team(team) {
    if (initHeroId != Velmo::Guid()) EditDatas.push_back(std::make_shared<EditData>(0, initHeroId));
    EditDatas.push_back(std::make_shared<EditData>(team == 0 ? 3 : 2, Velmo::Guid()));
}

inline std::shared_ptr<EditTeamData> EditTeamData::Clone() const {
    auto copy = std::make_shared<EditTeamData>();
    copy->AccountId = AccountId;
    copy->Team = Team;
    copy->TeamColor = TeamColor;
    copy->TeamName = TeamName;
    copy->EditDatas = EditDatas;
    return copy;
}

}  // namespace GameCore::EditTeamSystem::Protocols::Structure

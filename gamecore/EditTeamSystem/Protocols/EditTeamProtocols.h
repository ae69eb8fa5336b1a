// Team messages: the login push and the edits the client asks for (heroes, name and colour,
// taking a hero out, automatic formation). The server decides; every reply carries the team.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"

namespace GameCore::EditTeamSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

// Holds complete teams rather than changes to them. The entries are shared pointers and can be
// null, so check each one before use.
class M2C_LoadEditTeam : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::EditTeamData>> EditTeams;
    VELMO_RECORD(M2C_LoadEditTeam, "GameCore.EditTeamSystem.Protocols.M2C_LoadEditTeam", ProtocolBase, EditTeams)
};

class C2M_UpdateTeamHero : public ProtocolBase {
public:
    int32_t Team = 0;
    // Each entry pairs a position with a hero id. An empty Guid is how the EditTeamData
    // constructor writes a slot without a hero, for example position 3 of a new team 0.
    Velmo::Array<std::shared_ptr<Structure::EditData>> EditDatas;
    VELMO_RECORD(C2M_UpdateTeamHero, "GameCore.EditTeamSystem.Protocols.C2M_UpdateTeamHero", ProtocolBase, Team, EditDatas)
};

class M2C_UpdateTeamHero : public ProtocolBase {
public:
    // Codes are local to their message: 4 means CostError here, NameError in M2C_UpdateTeamInfo
    // and NoEditingHero in M2C_ReleaseEditTeam. Always read a number through the enumeration of
    // the reply it came in.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, HeroDataError = 2, EditTeamError = 3, CostError = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.EditTeamSystem.Protocols.M2C_UpdateTeamHero+ResultType")

    ResultType Result{};
    // Null until a handler sets it, while Result starts at 0, which is Success. A failing handler
    // therefore has to set Result explicitly, and a reader has to check this pointer as well.
    std::shared_ptr<Structure::EditTeamData> UpdateTeam;
    VELMO_RECORD(M2C_UpdateTeamHero, "GameCore.EditTeamSystem.Protocols.M2C_UpdateTeamHero", ProtocolBase, Result,
                 UpdateTeam)
};

// Name and colour travel together, so a client changing only one still sends a value for the
// other. An untouched field goes out as an empty name or colour 0, with nothing to mark it as
// unchanged.
class C2M_UpdateTeamInfo : public ProtocolBase {
public:
    int32_t Team = 0;
    Velmo::String NewName;
    int32_t Color = 0;
    VELMO_RECORD(C2M_UpdateTeamInfo, "GameCore.EditTeamSystem.Protocols.C2M_UpdateTeamInfo", ProtocolBase, Team,
                 NewName, Color)
};

class M2C_UpdateTeamInfo : public ProtocolBase {
public:
    // The name has two separate codes, one for its length and one for other faults, so a client
    // can tell them apart.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        TeamError = 2,
        NameLengthError = 3,
        NameError = 4,
        ColorError = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.EditTeamSystem.Protocols.M2C_UpdateTeamInfo+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::EditTeamData> UpdateTeam;
    VELMO_RECORD(M2C_UpdateTeamInfo, "GameCore.EditTeamSystem.Protocols.M2C_UpdateTeamInfo", ProtocolBase, Result,
                 UpdateTeam)
};

class C2M_ReleaseEditTeam : public ProtocolBase {
public:
    int32_t Team = 0;
    // The hero is named by id, not by slot position, so the slot has to be looked up in the team's
    // EditDatas.
    Velmo::Guid HeroUID;
    VELMO_RECORD(C2M_ReleaseEditTeam, "GameCore.EditTeamSystem.Protocols.C2M_ReleaseEditTeam", ProtocolBase, Team, HeroUID)
};

class M2C_ReleaseEditTeam : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroError = 2,
        EditTeamError = 3,
        NoEditingHero = 4,
        AtLeastOneHero = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.EditTeamSystem.Protocols.M2C_ReleaseEditTeam+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::EditTeamData> UpdateTeam;
    VELMO_RECORD(M2C_ReleaseEditTeam, "GameCore.EditTeamSystem.Protocols.M2C_ReleaseEditTeam", ProtocolBase, Result,
                 UpdateTeam)
};

class C2M_AutoEditTeam : public ProtocolBase {
public:
    int32_t Team = 0;
    // Only ids are sent, without positions, unlike the EditData entries of C2M_UpdateTeamHero.
    Velmo::Array<Velmo::Guid> HeroUIDs;
    VELMO_RECORD(C2M_AutoEditTeam, "GameCore.EditTeamSystem.Protocols.C2M_AutoEditTeam", ProtocolBase, Team, HeroUIDs)
};

class M2C_AutoEditTeam : public ProtocolBase {
public:
    // Codes 0 to 3 and 5 have the same names as in M2C_ReleaseEditTeam, but 4 differs: CostError
    // here, NoEditingHero there. The two must not share one mapping.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        HeroError = 2,
        EditTeamError = 3,
        CostError = 4,
        AtLeastOneHero = 5,
        MoreThanHeroLimit = 6,
        SupportNotFound = 7,
        DbSaveError = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.EditTeamSystem.Protocols.M2C_AutoEditTeam+ResultType")

    ResultType Result{};
    std::shared_ptr<Structure::EditTeamData> UpdateTeam;
    VELMO_RECORD(M2C_AutoEditTeam, "GameCore.EditTeamSystem.Protocols.M2C_AutoEditTeam", ProtocolBase, Result, UpdateTeam)
};

}  // namespace GameCore::EditTeamSystem::Protocols

// The one list of the messages, records, rows and enumerations of the edit team system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::EditTeamSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::EditTeamData, Structure::EditData, M2C_LoadEditTeam,
                   C2M_UpdateTeamHero, M2C_UpdateTeamHero, C2M_UpdateTeamInfo, M2C_UpdateTeamInfo, C2M_ReleaseEditTeam,
                   M2C_ReleaseEditTeam, C2M_AutoEditTeam, M2C_AutoEditTeam, enum M2C_UpdateTeamHero::ResultType,
                   enum M2C_UpdateTeamInfo::ResultType, enum M2C_ReleaseEditTeam::ResultType,
                   enum M2C_AutoEditTeam::ResultType)

}  // namespace GameCore::EditTeamSystem

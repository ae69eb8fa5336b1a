/*
 * Appends the edit team system's types to the caller's module in three steps: the two data
 * records, the nine messages, then the four reply enumerations. The order is the same as in the
 * type list beside it, so a new type has to take the same place in both.
 */
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::EditTeamSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::EditTeamData, Structure::EditData>();
    module.AddRecords<M2C_LoadEditTeam, C2M_UpdateTeamHero, M2C_UpdateTeamHero, C2M_UpdateTeamInfo, M2C_UpdateTeamInfo,
                      C2M_ReleaseEditTeam, M2C_ReleaseEditTeam, C2M_AutoEditTeam, M2C_AutoEditTeam>();
    module.Add<M2C_UpdateTeamHero::ResultType, M2C_UpdateTeamInfo::ResultType, M2C_ReleaseEditTeam::ResultType,
               M2C_AutoEditTeam::ResultType>();
}

}  // namespace GameCore::EditTeamSystem

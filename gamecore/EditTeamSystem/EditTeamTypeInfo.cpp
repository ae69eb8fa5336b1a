// The one definition of every team record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"

namespace GameCore::EditTeamSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::EditData,
    Protocols::Structure::EditTeamData,
    Protocols::M2C_LoadEditTeam,
    Protocols::C2M_UpdateTeamHero,
    Protocols::M2C_UpdateTeamHero,
    Protocols::C2M_UpdateTeamInfo,
    Protocols::M2C_UpdateTeamInfo,
    Protocols::C2M_ReleaseEditTeam,
    Protocols::M2C_ReleaseEditTeam,
    Protocols::C2M_AutoEditTeam,
    Protocols::M2C_AutoEditTeam)

}  // namespace GameCore::EditTeamSystem

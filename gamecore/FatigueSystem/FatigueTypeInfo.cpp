// The one definition of every AP and fast-pass record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"

namespace GameCore::FatigueSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::FatigueData,
    Protocols::M2C_LoadFatigue,
    Protocols::C2M_AddAP,
    Protocols::M2C_AddAP,
    Protocols::C2M_AddFastPassTimes,
    Protocols::M2C_AddFastPassTimes)

}  // namespace GameCore::FatigueSystem

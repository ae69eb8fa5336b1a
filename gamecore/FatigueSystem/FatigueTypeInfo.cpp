// The one list of the messages, records, rows and enumerations of the fatigue system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FatigueSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::FatigueUseType, Structure::FatigueData, M2C_LoadFatigue,
                   C2M_AddAP, M2C_AddAP, C2M_AddFastPassTimes, M2C_AddFastPassTimes, enum M2C_AddAP::ResultType,
                   enum M2C_AddFastPassTimes::ResultType)

}  // namespace GameCore::FatigueSystem

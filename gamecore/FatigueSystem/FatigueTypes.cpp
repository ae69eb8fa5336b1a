/*
 * Appends the fatigue system's types to the given module in a fixed order: the use type, the data
 * record, the messages, then the two result enumerations.
 */
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FatigueSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::FatigueUseType>();
    module.AddRecords<Structure::FatigueData>();
    module.AddRecords<M2C_LoadFatigue, C2M_AddAP, M2C_AddAP, C2M_AddFastPassTimes, M2C_AddFastPassTimes>();
    module.Add<M2C_AddAP::ResultType, M2C_AddFastPassTimes::ResultType>();
}

}  // namespace GameCore::FatigueSystem

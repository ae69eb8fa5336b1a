/*
 * Adds the time control types to the module it is given, the enumeration ahead of the record that
 * has a field of it.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"

namespace GameCore::TimeControlSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::TimeControlType>();
    module.AddRecords<Structure::TimeControlData, M2C_LoadTimeControl, M2C_UpdateTimeControl>();
}

}  // namespace GameCore::TimeControlSystem

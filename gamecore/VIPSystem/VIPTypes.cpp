/*
 * Adds the benefit record to the given module, then the login message that carries it.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"

namespace GameCore::VIPSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::VIPData, Protocols::M2C_LoadVIP>();
}

}  // namespace GameCore::VIPSystem

/*
 * Appends the multi-server system's one message, M2W_MapServerLogin, to the serialization module
 * passed in.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/MultipleServerSystem/Protocols/MultipleServerProtocols.h"

namespace GameCore::MultipleServerSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::M2W_MapServerLogin>();
}

}  // namespace GameCore::MultipleServerSystem

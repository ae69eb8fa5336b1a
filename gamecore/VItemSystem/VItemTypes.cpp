/*
 * Adds the two code redemption messages to the given module, then the result enumeration nested in
 * the reply.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"

namespace GameCore::VItemSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<C2M_GetVitemForCode, M2C_GetVitemForCode>();
    module.Add<M2C_GetVitemForCode::ResultType>();
}

}  // namespace GameCore::VItemSystem

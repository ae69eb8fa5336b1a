/*
 * Appends the four transfer-code messages to the module, then the two result enumerations, which
 * go through Add instead of AddRecords.
 */
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::ContinueSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<C2M_CreateContinueCode, M2C_CreateContinueCode, C2M_UseContinueCode, M2C_UseContinueCode>();
    module.Add<M2C_CreateContinueCode::ResultType, M2C_UseContinueCode::ResultType>();
}

}  // namespace GameCore::ContinueSystem

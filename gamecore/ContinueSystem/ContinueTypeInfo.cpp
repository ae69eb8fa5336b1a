// The one list of the messages, records, rows and enumerations of the continue system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::ContinueSystem {

VELMO_DEFINE_TYPES(AddSerializableTypes, C2M_CreateContinueCode, M2C_CreateContinueCode, C2M_UseContinueCode,
                   M2C_UseContinueCode, enum M2C_CreateContinueCode::ResultType, enum M2C_UseContinueCode::ResultType)

}  // namespace GameCore::ContinueSystem

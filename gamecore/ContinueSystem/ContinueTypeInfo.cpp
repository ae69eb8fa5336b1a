// The one definition of every continue-code record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/ContinueSystem/ContinueProtocols.h"

namespace GameCore::ContinueSystem {

VELMO_DEFINE_RECORDS(
    C2M_CreateContinueCode,
    M2C_CreateContinueCode,
    C2M_UseContinueCode,
    M2C_UseContinueCode)

}  // namespace GameCore::ContinueSystem

// The one list of the messages, records, rows and enumerations of the v item system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"

namespace GameCore::VItemSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, C2M_GetVitemForCode, M2C_GetVitemForCode, enum M2C_GetVitemForCode::ResultType)

}  // namespace GameCore::VItemSystem

// The one list of the messages, records, rows and enumerations of the v i p system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"

namespace GameCore::VIPSystem {

VELMO_DEFINE_TYPES(AddSerializableTypes, Protocols::VIPData, Protocols::M2C_LoadVIP)

}  // namespace GameCore::VIPSystem

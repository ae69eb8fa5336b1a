// The one list of the messages, records, rows and enumerations of the multiple server system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/MultipleServerSystem/Protocols/MultipleServerProtocols.h"

namespace GameCore::MultipleServerSystem {

VELMO_DEFINE_TYPES(AddSerializableTypes, Protocols::M2W_MapServerLogin)

}  // namespace GameCore::MultipleServerSystem

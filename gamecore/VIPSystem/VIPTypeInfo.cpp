// The one definition of every VIP record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"

namespace GameCore::VIPSystem {

VELMO_DEFINE_RECORDS(
    Protocols::VIPData,
    Protocols::M2C_LoadVIP)

}  // namespace GameCore::VIPSystem

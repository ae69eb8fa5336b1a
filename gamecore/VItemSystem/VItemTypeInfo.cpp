// The one definition of every code-redemption record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/VItemSystem/Protocols/VItemProtocols.h"

namespace GameCore::VItemSystem {

VELMO_DEFINE_RECORDS(
    Protocols::C2M_GetVitemForCode,
    Protocols::M2C_GetVitemForCode)

}  // namespace GameCore::VItemSystem

// The one definition of every map-server record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/MultipleServerSystem/Protocols/MultipleServerProtocols.h"

namespace GameCore::MultipleServerSystem {

VELMO_DEFINE_RECORDS(
    Protocols::M2W_MapServerLogin)

}  // namespace GameCore::MultipleServerSystem

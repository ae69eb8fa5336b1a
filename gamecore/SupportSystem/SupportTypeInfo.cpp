// The one definition of every support record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::SupportSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::SupportData)

}  // namespace GameCore::SupportSystem

// The one definition of every shop record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"

namespace GameCore::ShopSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::ShopData)

}  // namespace GameCore::ShopSystem

// The one definition of every shop record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

namespace GameCore::ShopSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::ShopData,
    Protocols::M2C_LoadShop,
    Protocols::C2M_BuyShopProduct,
    Protocols::M2C_BuyShopProduct,
    ShopSetting,
    ShopItemSetting,
    ShopTabSetting)

}  // namespace GameCore::ShopSystem

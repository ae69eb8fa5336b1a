// The one list of the messages, records, rows and enumerations of the shop system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

namespace GameCore::ShopSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::ShopData, M2C_LoadShop, C2M_BuyShopProduct, M2C_BuyShopProduct,
                   enum M2C_BuyShopProduct::Result, enum ShopBackend, enum ShopLimit, enum ShopEffect, enum CoinType,
                   ShopSetting, ShopItemSetting, ShopTabSetting)

}  // namespace GameCore::ShopSystem

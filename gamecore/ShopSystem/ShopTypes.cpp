/*
 * Adds the shop system's types to the given module in the order listed in ShopTypeInfo.cpp; keep
 * the two in step. Records go through AddRecords and enumerations through Add, including the
 * nested Result.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

namespace GameCore::ShopSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::ShopData>();
    module.AddRecords<M2C_LoadShop, C2M_BuyShopProduct, M2C_BuyShopProduct>();
    module.Add<M2C_BuyShopProduct::Result>();
    module.Add<ShopBackend, ShopLimit, ShopEffect, CoinType>();
    module.AddRecords<ShopSetting, ShopItemSetting, ShopTabSetting>();
}

}  // namespace GameCore::ShopSystem

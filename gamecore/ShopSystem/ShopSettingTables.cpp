// The shop system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

namespace GameCore {

void GameSettingContext::RegisterShopTables(TableRegistry& tables) {
    tables.Add("Shop", Shop);
    tables.Add("ShopItem", ShopItem);
    tables.Add("ShopTab", ShopTab);
}

}  // namespace GameCore

// The shop tab table: the tabs a shop lists its products under.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::ShopSystem {

// ShopId here belongs to the tab's shop, unlike ShopData::ShopId, by which a product row is found.
// Products point back to a tab through their ShopTabId.
class ShopTabSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    uint32_t ShopId = 0;
    int32_t Order = 0;
    Velmo::String Name;
    Velmo::String Icon;
    // Value-initialized to 0, which is NO, so a tab is not a recommendation tab by default.
    Solution RecommendShopItem{};

    bool IsRecommendShopItem() const { return RecommendShopItem == Solution::YES; }

    uint32_t Index() const override { return Id; }
    // Refuses a row whose id is still 0.
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(ShopTabSetting, "GameCore.ShopSystem.ShopTabSetting", ::Velmo::Serialization::Object, Id, ShopId,
                 Order, Name, Icon, RecommendShopItem)
    VELMO_SETTING(ShopTabSetting, VELMO_FILES("shop_tab.xml"), (Id, "id"), (ShopId, "shop_id"), (Order, "order"),
                  (Name, "name"), (Icon, "icon"), (RecommendShopItem, "is_recommend_shop_item"))
};

}  // namespace GameCore::ShopSystem

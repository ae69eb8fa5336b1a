/*
 * Shows the player's balance of one currency that a shop takes, and opens an item window
 * explaining that currency on a tap. SpendUnitInfo wraps a shop entry and answers which currency
 * it costs, whether another entry costs the same, and where its balance sorts. SpendUnit keeps
 * such an info from SetData, which picks the icon and amount by currency, and the tap handler
 * reads the same info again.
 */
#include "gacha/SpendUnit.h"

#include <string>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "gacha/ShopExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/UIHost.h"

using GameCore::ShopSystem::CoinType;
using namespace Velmo::Engine;

// Without an entry the currency falls back to MONEY, so SetData would then show the money balance.
CoinType SpendUnitInfo::CoinType() const { return ShopXml ? ShopXml->CoinType : CoinType::MONEY; }

int32_t SpendUnitInfo::Parameter() const { return ShopXml ? ShopXml->CoinParameter : 0; }

uint32_t SpendUnitInfo::ShopId() const { return ShopXml ? ShopXml->Id : 0; }

// Gives the sort weight that CompareTo reads, where a larger number comes earlier. A missing entry
// or unknown currency weighs 999 and so goes ahead of the known ones.
int32_t SpendUnitInfo::Order() const {
    if (!ShopXml) return 999;
    switch (ShopXml->CoinType) {
    case CoinType::CRUSADE_POINT: return 5;
    case CoinType::MONEY: return 4;
    case CoinType::POINT: return 3;
    case CoinType::CHARGE_POINT: return 2;
    case CoinType::ITEM: return 1;
    default: return 999;
    }
}

bool SpendUnitInfo::IsSameCoinType(const GameCore::ShopSystem::ShopItemSetting* shop) const {
    if (!shop || shop->CoinType != CoinType()) return false;
    // The parameter counts only for ITEM, where it is the item id: items 101 and 102 are different
    // currencies, while two MONEY entries match whatever their parameters.
    return shop->CoinType != CoinType::ITEM || shop->CoinParameter == Parameter();
}

// A negative result puts this info first. MONEY (4) against ITEM (1) gives -1, so money leads; at
// equal weight the higher shop id leads.
int SpendUnitInfo::CompareTo(const SpendUnitInfo* info) const {
    if (!info) return -1;
    if (info->Order() != Order()) return info->Order() < Order() ? -1 : 1;
    return info->ShopId() < ShopId() ? -1 : 1;
}

void SpendUnit::SetData(std::shared_ptr<SpendUnitInfo> info) {
    Info = std::move(info);
    if (!Info) {
        sceneObject().setActive(false);
        return;
    }
    std::shared_ptr<Sprite> icon;
    uint32_t amount = 0;
    ::CoinManager& coins = GData::CoinManager();
    const auto atlasSprite = [this](const char* name) { return ShopAtlas ? ShopAtlas->getSprite(name) : nullptr; };
    switch (Info->CoinType()) {
    case CoinType::MONEY:
        icon = atlasSprite("Money_Icon");
        amount = coins.Money();
        break;
    case CoinType::POINT:
        icon = atlasSprite("Point_Icon");
        amount = coins.TotalPoint();
        break;
    case CoinType::CHARGE_POINT:
        icon = atlasSprite("Point_Icon");
        // Shares its icon with POINT but shows Point() instead of TotalPoint().
        amount = coins.Point();
        break;
    case CoinType::ITEM: {
        const uint32_t itemId = static_cast<uint32_t>(Info->Parameter());
        const auto* row = ShopExtensions::ItemRow(itemId);
        // A missing row or atlas leaves only the icon empty; the held amount is still shown.
        icon = row && ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(row->Icon)) : nullptr;
        amount = ShopExtensions::HeldAmount(itemId);
        break;
    }
    case CoinType::CRUSADE_POINT:
        icon = atlasSprite("CrusadePoint_Icon");
        amount = coins.CrusadePoint();
        break;
    default:
        Console::log("Unknow CoinType : " + std::to_string(static_cast<int>(Info->CoinType())));
        // An unknown currency removes the whole object, so the method returns before touching its
        // widgets.
        destroy(&sceneObject());
        return;
    }
    sceneObject().setActive(true);
    if (SpendIcon) SpendIcon->sprite = icon;
    if (SpendAmount) SpendAmount->setText(std::to_string(amount));
}

// Maps the currency to the item row that describes it, with 0 meaning there is nothing to explain.
// Both point currencies share one row.
uint32_t SpendUnit::ExplainedItemId() const {
    if (!Info) return 0;
    switch (Info->CoinType()) {
    case CoinType::MONEY: return MoneyItemId;
    case CoinType::POINT:
    case CoinType::CHARGE_POINT: return PointItemId;
    case CoinType::ITEM: return static_cast<uint32_t>(Info->Parameter());
    case CoinType::CRUSADE_POINT: return CrusadePointItemId;
    default: return 0;
    }
}

void SpendUnit::ClickUnit() {
    const uint32_t itemId = ExplainedItemId();
    const auto* row = itemId != 0 ? ShopExtensions::ItemRow(itemId) : nullptr;
    // The row is checked before the prefab is loaded, so a currency without a description costs no
    // load.
    if (!row) return;
    auto prefab = AssetCatalogue::instance().load<Prefab>(ItemInfoWnd::Path);
    Scene* scene = Scene::current();
    if (!prefab || !scene) return;
    SceneObject& copy = scene->instantiate(prefab->root(), UIHost::AlertParent());
    copy.setActive(true);
    if (auto* wnd = copy.getComponent<ItemInfoWnd>()) wnd->SetData(row);
}

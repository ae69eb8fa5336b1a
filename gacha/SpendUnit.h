// One holdings unit of the currency shop: a currency named by a representative shop entry, its
// icon and the amount held; a tap explains the currency in the item information window. The units
// sort crusade points, money, points, paid points, then items by descending entry id.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"

class SpendUnitInfo {
public:
    explicit SpendUnitInfo(const GameCore::ShopSystem::ShopItemSetting* shop) : ShopXml(shop) {}

    const GameCore::ShopSystem::ShopItemSetting* ShopXml = nullptr;

    GameCore::ShopSystem::CoinType CoinType() const;
    int32_t Parameter() const;
    uint32_t ShopId() const;
    // The higher sorts first; 999 for no entry or an unknown currency.
    int32_t Order() const;

    // The same currency; for items the same item too. False for no entry.
    bool IsSameCoinType(const GameCore::ShopSystem::ShopItemSetting* shop) const;
    // -1 when this unit goes first: no other, a higher Order, or the same Order and a higher entry id.
    int CompareTo(const SpendUnitInfo* info) const;
};

class SpendUnit : public Velmo::Engine::Component {
public:
    // The items that explain money, points and crusade points.
    static constexpr uint32_t MoneyItemId = 111;
    static constexpr uint32_t PointItemId = 2;
    static constexpr uint32_t CrusadePointItemId = 171;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"SpendUnit.ShopAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"SpendUnit.ItemAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SpendIcon{"SpendUnit.SpendIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SpendAmount{"SpendUnit.SpendAmount"};
    std::shared_ptr<SpendUnitInfo> Info;

    // Hidden without an info; an unknown currency is logged and the unit destroys itself.
    void SetData(std::shared_ptr<SpendUnitInfo> info);
    void ClickUnit();
    // The item that explains the unit's currency; 0 for none.
    uint32_t ExplainedItemId() const;
};

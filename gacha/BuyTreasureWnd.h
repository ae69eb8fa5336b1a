// The purchase dialog of goods that hold other goods. For a shop entry selling a treasure box it
// lists the box's contents with their chances (or counts) and lets the player choose how many to
// buy within the entry's limit and what the holdings pay for; for a gift package of the point shop
// it lists the package's contents with their amounts and confirms one. Either way the caller's OK
// action receives the amount.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gacha/ShopAmountPicker.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/TreasureInfoWnd.h"

class BuyTreasureWnd : public ShopAmountPicker, public Velmo::Engine::RecyclingListSource {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    static constexpr uint32_t BuyText = 2324, BuyWithPriceText = 2357, TypeLineText = 6205, GiftPackageWord = 6257;
    static constexpr uint32_t AmountLineText = 2325;
    static constexpr float CellHeight = 78.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"BuyTreasureWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemTypeWord{"BuyTreasureWnd.ItemTypeWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemTypeNote{"BuyTreasureWnd.ItemTypeNote"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"BuyTreasureWnd.ItemPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"BuyTreasureWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"BuyTreasureWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"BuyTreasureWnd.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"BuyTreasureWnd.ShopAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"BuyTreasureWnd.Scroller"};
    Velmo::Engine::AssetRef<TreasureObj> TreasureObjTemplate{"BuyTreasureWnd.TreasureObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuySinglePart{"BuyTreasureWnd.BuySinglePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuyMultiPart{"BuyTreasureWnd.BuyMultiPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Line{"BuyTreasureWnd.Line"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SingleCoinIcon{"BuyTreasureWnd.SingleCoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MultiCoinIcon{"BuyTreasureWnd.MultiCoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalPrice{"BuyTreasureWnd.TotalPrice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowAmount{"BuyTreasureWnd.NowAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SinglePrice{"BuyTreasureWnd.SinglePrice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BuyBtnWord{"BuyTreasureWnd.BuyBtnWord"};

    const ShopItemSetting* ShopXml = nullptr;
    const ItemSetting* ItemXml = nullptr;
    const IAPSetting* IAPXml = nullptr;
    // The contents in the order first met: item id and weight (shop) or amount (gift package).
    std::vector<std::pair<uint32_t, int32_t>> ItemProbs;
    int32_t TotalProb = 0;

    void SetData(const ShopItemSetting* shopXml);
    void SetData(const IAPSetting* iapXml);
    // Confirms the chosen amount and closes; nothing when nothing can be bought.
    void ClickOK();
    void CloseWnd();
    void LongPressTreasureItem(const ItemSetting* itemXml);
    void UpdateTotalPrice() override;

    int cellCount() const override { return static_cast<int>(ItemProbs.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    // Each item once with its first positive value, in the order met; ids 0 are left out.
    static std::vector<std::pair<uint32_t, int32_t>> Contents(const GameCore::ItemSystem::SpecialItemSetting& row);

private:
    void ReloadList();
    EscapeEntry m_Escape;
};

void BuildBuyTreasureWnd(Velmo::Engine::SceneObject& root);

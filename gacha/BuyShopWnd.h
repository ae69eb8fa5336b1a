// The two dialogs between tapping a shop entry and its purchase. The amount dialog shows the item
// sold with its comment and lets the player choose how many within the entry's remaining
// purchases and what the holdings pay for; its OK action hands the amount back. The confirmation
// of a point purchase shows the points before and after and sends the purchase itself. Both are
// hidden, not destroyed, when they close, and shown again for the next purchase.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gacha/ShopAmountPicker.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/LongPressEvent.h"

class BuyShopWnd : public ShopAmountPicker {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"BuyShopWnd.ShopAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"BuyShopWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"BuyShopWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"BuyShopWnd.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"BuyShopWnd.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemBackground{"BuyShopWnd.ItemBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ShopIcon{"BuyShopWnd.ShopIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShopName{"BuyShopWnd.ShopName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CoinIcon{"BuyShopWnd.CoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalPrice{"BuyShopWnd.TotalPrice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemComment{"BuyShopWnd.ItemComment"};
    Velmo::Engine::AssetRef<LongPressEvent> ItemLongPressEvent{"BuyShopWnd.ItemLongPressEvent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AmountChangeObj{"BuyShopWnd.AmountChangeObj"};
    const ShopItemSetting* ShopXml = nullptr;

    // Closes at once without an entry or for a limited entry with nothing left.
    void Open(const ShopItemSetting* entry);
    void ClickOK();
    void ClickBack();
    void LongPressShopItem();
    void UpdateTotalPrice() override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Hide();
    void SetItem(const ShopItemSetting& entry);
    EscapeEntry m_Escape;
};

class BuyCheckWnd : public Velmo::Engine::Component {
public:
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;

    static constexpr uint32_t NameAndAmountText = 2355;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"BuyCheckWnd.ShopAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemBackground{"BuyCheckWnd.ItemBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ShopIcon{"BuyCheckWnd.ShopIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemNameAndAmount{"BuyCheckWnd.ItemNameAndAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CoinIcon{"BuyCheckWnd.CoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeSource{"BuyCheckWnd.BeforeSource"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterSource{"BuyCheckWnd.AfterSource"};
    const ShopItemSetting* SettingData = nullptr;
    uint32_t Amount = 0;

    // Hidden when the entry or the amount is missing.
    void Open(const ShopItemSetting* entry, uint32_t amount);
    // Sends the purchase behind the connecting mask and stays up until the reply.
    void ClickOK();
    void ClickBack();

private:
    Kit::Request m_Buy;
    // The icons loaded, given back when the dialog goes.
    HeldPictures m_Pictures;
};

void BuildBuyShopWnd(Velmo::Engine::SceneObject& root);
void BuildBuyCheckWnd(Velmo::Engine::SceneObject& root);

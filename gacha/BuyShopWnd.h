// The two dialogs between tapping a shop entry and its purchase. The amount dialog shows the item
// sold with its comment and lets the player choose how many within the entry's remaining
// purchases and what the holdings pay for; its OK action hands the amount back. The confirmation
// of a point purchase shows the points before and after and sends the purchase itself. Both are
// hidden, not destroyed, when they close, and shown again for the next purchase.
#pragma once

#include <cstdint>
#include <memory>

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
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ItemBackground;
    Velmo::Engine::Ref<Velmo::Engine::Image> ShopIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> ShopName;
    Velmo::Engine::Ref<Velmo::Engine::Image> CoinIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> TotalPrice;
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemComment;
    Velmo::Engine::Ref<LongPressEvent> ItemLongPressEvent;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> AmountChangeObj;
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
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ItemBackground;
    Velmo::Engine::Ref<Velmo::Engine::Image> ShopIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemNameAndAmount;
    Velmo::Engine::Ref<Velmo::Engine::Image> CoinIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> BeforeSource, AfterSource;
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

/*
 * Builds and runs two purchase dialogs that start out inactive. The two builders tie child paths
 * to window fields and click handlers, and each window's Open fills those fields and activates its
 * root, so a builder has to run before Open. The amount dialog shares CanBuyAmount and
 * SelectAmount with its ShopAmountPicker base: Open sets both, and ClickOK passes the selected
 * amount to OKAction. The confirmation dialog keeps the entry and amount given to Open until
 * ClickOK turns them into a request.
 */
#include "gacha/BuyShopWnd.h"

#include <algorithm>

#include "app/Screens/MainScreen.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopEffect;
using GameCore::ShopSystem::ShopLimit;
using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;

void BuildBuyShopWnd(SceneObject& root) {
    using W = BuyShopWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    // This call passes nullptr and so binds no field; the object call on the same path gives
    // SetItem the handle it needs to switch the background on and off.
    b.image("Panel/ItemBackground", nullptr, "ItemBackground");
    b.object("Panel/ItemBackground", &W::ItemBackground);
    b.image("Panel/ShopIcon", &W::ShopIcon);
    b.add<LongPressEvent>("Panel/ShopIcon", &W::ItemLongPressEvent);
    b.label("Panel/ShopName", &W::ShopName);
    b.label("Panel/ItemComment", &W::ItemComment);
    b.object("Panel/AmountChangeObj", &W::AmountChangeObj);
    BuildAmountControls(b, "Panel/AmountChangeObj");
    b.image("Panel/CoinIcon", &W::CoinIcon);
    b.label("Panel/TotalPrice", &W::TotalPrice);
    b.image("Panel/OKBtn", nullptr, "OKBtn");
    b.button("Panel/OKBtn", &W::ClickOK);
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &W::ClickBack);
    W& w = b.window();
    w.ShopAtlas = Atlases::Named("ShopAtlas", GachaSprites::ShopCoins());
    // Each kind of item draws from its own atlas, and SetItem picks between these four. ShopAtlas
    // above serves the coin icon only.
    w.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    w.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    w.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    w.HeroAtlas = Atlases::HeroItemIcons("HeroAtlas");
    root.setActive(false);
}

void BuildBuyCheckWnd(SceneObject& root) {
    using W = BuyCheckWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/ItemBackground", nullptr, "ItemBackground");
    b.object("Panel/ItemBackground", &W::ItemBackground);
    b.image("Panel/ShopIcon", &W::ShopIcon);
    b.label("Panel/ItemNameAndAmount", &W::ItemNameAndAmount);
    b.image("Panel/CoinIcon", &W::CoinIcon);
    b.label("Panel/BeforeSource", &W::BeforeSource);
    b.label("Panel/AfterSource", &W::AfterSource);
    b.image("Panel/OKBtn", nullptr, "OKBtn");
    b.button("Panel/OKBtn", &W::ClickOK);
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &W::ClickBack);
    b.window().ShopAtlas = Atlases::Named("ShopAtlas", GachaSprites::ShopCoins());
    root.setActive(false);
}

// --- BuyShopWnd

void BuyShopWnd::start() {
    if (!ItemLongPressEvent) return;
    ItemLongPressEvent->LongPressAction = Kit::Bound(*this, &BuyShopWnd::LongPressShopItem);
}

// Paired with onDisable, so the back key leads to ClickBack only while the component is enabled.
void BuyShopWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &BuyShopWnd::ClickBack)); }

void BuyShopWnd::onDisable() { m_Escape.Remove(); }

// Every way of closing goes through here, so the arrows are released each time and the next Open
// of the same object does not start with one held.
void BuyShopWnd::Hide() {
    ReleaseArrows();
    sceneObject().setActive(false);
}

void BuyShopWnd::Open(const ShopItemSetting* entry) {
    ShopXml = entry;
    if (!entry) {
        Hide();
        return;
    }
    uint32_t most = PurchaseMaximum(*entry);
    // A maximum of 0 means sold out only for an entry that has a limit; with ShopLimit::NONE the
    // dialog still opens.
    if (entry->LimitType != ShopLimit::NONE && most == 0) {
        Hide();
        return;
    }
    sceneObject().setActive(true);
    SetItem(*entry);
    if (ShopName) ShopName->setText(Velmo::StrOrEmpty(entry->Name));
    // The dialog is reused, so the amount left from the last purchase is reset before any price is
    // shown.
    SelectAmount = 1;
    SetCoinIcon(CoinIcon.get(), ShopAtlas, *entry);
    // The tighter of the two caps wins: with 5 purchases left and holdings for 3, the cap is 3.
    // When AffordableAmount gives no value, the purchase maximum stands alone.
    if (const auto affordable = AffordableAmount(*entry)) most = std::min(most, *affordable);
    CanBuyAmount = most;
    if (CanBuyAmount > 1) {
        if (AmountChangeObj) AmountChangeObj->setActive(true);
        ResetAmountControls();
    } else {
        if (AmountChangeObj) AmountChangeObj->setActive(false);
        SelectAmount = 1;
    }
    // Runs last because the total is computed from the SelectAmount settled above.
    UpdateTotalPrice();
}

void BuyShopWnd::SetItem(const ShopItemSetting& entry) {
    // The row stays null for any effect other than GIVE_ITEM, since Parameter1 is read as an item
    // id only for that effect.
    const ItemSetting* row = entry.Effect == ShopEffect::GIVE_ITEM ? ShopExtensions::ItemRow(entry.Parameter1) : nullptr;
    // Without a row the text is emptied, otherwise the comment of the entry shown before would
    // remain.
    if (ItemComment) ItemComment->setText(row ? Velmo::StrOrEmpty(row->Comment) : std::string());
    if (!row) {
        if (entry.Effect != ShopEffect::GIVE_ITEM && ItemBackground) ItemBackground->setActive(false);
        if (ShopIcon) ShopIcon->sceneObject().setActive(false);
        return;
    }
    // These defaults suit a plain item; the branches below change only what differs. Badges are
    // drawn at 0.9 without the background, hero items at half size, and crystals swap just the
    // atlas.
    AtlasPtr atlas = ItemAtlas;
    float scale = 1.0f;
    bool background = true;
    if (ItemKit::IsCrystal(*row)) {
        atlas = CrystalAtlas;
    } else if (ItemKit::IsBadge(*row)) {
        atlas = BadgeAtlas;
        scale = 0.9f;
        background = false;
    } else if (row->ItemFeature == ItemFeature::GetHero) {
        atlas = HeroAtlas;
        scale = 0.5f;
    }
    if (ItemBackground) ItemBackground->setActive(background);
    if (ShopIcon) {
        // An earlier entry without an item row may have hidden the icon, so it has to be switched
        // on again.
        ShopIcon->sceneObject().setActive(true);
        ItemKit::DrawIcon(*ShopIcon, atlas, Velmo::StrOrEmpty(row->Icon), scale);
    }
}

void BuyShopWnd::UpdateTotalPrice() {
    // The product of unit price and chosen amount: a price of 30 and an amount of 4 show 120.
    if (TotalPrice && ShopXml) TotalPrice->setText(std::to_string(ShopXml->Price * SelectAmount));
}

void BuyShopWnd::ClickOK() {
    if (OKAction) OKAction(SelectAmount);
    Hide();
}

void BuyShopWnd::ClickBack() { Hide(); }

void BuyShopWnd::LongPressShopItem() {
    if (ShopXml && ShopXml->Effect == ShopEffect::GIVE_ITEM) OpenItemInfo(ShopExtensions::ItemRow(ShopXml->Parameter1));
}

// --- BuyCheckWnd

void BuyCheckWnd::Open(const ShopItemSetting* entry, uint32_t amount) {
    // Stored before the check, so an Open with no entry or a zero amount also clears the way for
    // ClickOK to do nothing.
    SettingData = entry;
    Amount = amount;
    if (!entry || amount == 0) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const GameCore::ItemSystem::ItemSetting* row =
        entry->Effect == ShopEffect::GIVE_ITEM ? ShopExtensions::ItemRow(entry->Parameter1) : nullptr;
    if (entry->Effect != ShopEffect::GIVE_ITEM && ItemBackground) ItemBackground->setActive(false);
    if (row) {
        const bool badge = ItemKit::IsBadge(*row);
        if (ItemBackground) ItemBackground->setActive(!badge);
        if (ShopIcon) {
            const float scale = badge ? 0.9f : 1.0f;
            // Set on every Open, because the scale stays on the reused icon: a plain item shown
            // after a badge must go from 0.9 back to 1.0.
            ShopIcon->transform().setLocalScale({scale, scale, scale});
            GUIExtensions::Load(m_Pictures, ShopIcon.get(), ItemExtensions::IconPath(*row), true, true);
        }
    } else if (ShopIcon) {
        ShopIcon->sceneObject().setActive(false);
    }
    if (ItemNameAndAmount)
        ItemNameAndAmount->setText(ItemKit::Format(NameAndAmountText, Velmo::StrOrEmpty(entry->Name), amount));
    ShopAmountPicker::SetCoinIcon(CoinIcon.get(), ShopAtlas, *entry, m_Pictures);
    const uint32_t holdings = entry->CoinType == CoinType::CRUSADE_POINT ? 0 : ShopAmountPicker::Holdings(*entry);
    if (BeforeSource) BeforeSource->setText(std::to_string(holdings));
    if (AfterSource) AfterSource->setText(std::to_string(holdings - entry->Price * amount));
}

void BuyCheckWnd::ClickOK() {
    if (!SettingData || Amount == 0) return;
    auto send = std::make_shared<C2M_BuyShopProduct>();
    // The request carries just the entry's id and the amount; the totals shown in the dialog are
    // not sent.
    send->ShopId = SettingData->Id;
    send->BuyAmount = Amount;
    // A time-out leaves the confirmation up, to be confirmed again.
    m_Buy.Send<M2C_BuyShopProduct>(send, {.WhenCovered = true});
}

// Hides the dialog and no more; SettingData and Amount keep their values until the next Open
// overwrites them.
void BuyCheckWnd::ClickBack() { sceneObject().setActive(false); }

/*
 * Builds the item popup's template, registers it under ItemInfoWnd::Path and fills a copy from one
 * item row. SetData derives the atlas, the amount and the kind text from the row's type and
 * feature, reading balances and records through the current UIHost. The amount is read once per
 * SetData call, so an open popup doesn't follow later changes.
 */
#include "ui/Items/ItemInfoWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Items/ItemAtlases.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

namespace {

constexpr uint32_t TypeTextId = 2984;
constexpr uint32_t HeroKindTextId = 2996;
constexpr uint32_t FirstKindTextId = 2976;
constexpr uint32_t AmountTextId = 2985;

// The three currencies are balances of the coin manager, so they are read there and not from the
// item records. Without a host or coin manager they show 0.
uint32_t CoinOrOwned(const GameCore::ItemSystem::ItemSetting& row) {
    const UIHost* host = UIHost::Current();
    const auto* coins = host ? host->Coins() : nullptr;
    switch (row.ItemFeature) {
    case ItemFeature::Money: return coins ? coins->Money() : 0;
    case ItemFeature::FreePoint: return coins ? coins->TotalPoint() : 0;
    case ItemFeature::CrusadePoint: return coins ? coins->CrusadePoint() : 0;
    default: return ItemKit::OwnedAmount(row.Id);
    }
}

}  // namespace

void BuildItemInfoWnd(SceneObject& root) {
    WindowBuilder<ItemInfoWnd> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.label("Panel/Name", &ItemInfoWnd::ItemName);
    b.image("Panel/Pic", &ItemInfoWnd::ItemPic);
    b.label("Panel/Type", &ItemInfoWnd::Type);
    b.label("Panel/Amount", &ItemInfoWnd::ItemAmount);
    b.label("Panel/Comment", &ItemInfoWnd::Comment).wrap = true;
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &ItemInfoWnd::CloseWnd);
    ItemAtlases::Give(b.window());
    b.window().HeroAtlas = ItemAtlases::HeroItems();
    root.setActive(false);
}

namespace {

const AssetRegistration g_Registration(ItemInfoWnd::Path, BuildItemInfoWnd);

}  // namespace

void ItemInfoWnd::SetData(const ItemSetting* itemXml) {
    if (!itemXml) return;
    ItemXml = itemXml;
    const ItemSetting& row = *itemXml;
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(row.Name));
    const bool hero = row.ItemFeature == ItemFeature::GetHero;
    uint32_t amount = 0;
    if (ItemPic) {
        const std::string& icon = Velmo::StrOrEmpty(row.Icon);
        // The order decides for rows that match twice: a Badge row with the GetHero feature draws
        // from the badge atlas, yet still gets the hero kind text and a blank amount below.
        if (ItemKit::IsBadge(row))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.75f);
        else if (ItemKit::IsCrystal(row))
            ItemKit::DrawIcon(*ItemPic, CrystalAtlas, icon, 1.0f);
        else if (hero)
            ItemKit::DrawIcon(*ItemPic, HeroAtlas, icon, 0.5f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemAtlas, icon, 1.0f);
        ItemPic->sceneObject().setActive(true);
    }
    if (ItemKit::IsBadge(row) || ItemKit::IsCrystal(row))
        amount = static_cast<uint32_t>(std::max(0, ItemKit::RecordCount(row.Id)));
    else
        amount = CoinOrOwned(row);
    // Kind texts follow the numeric value of ItemType: a type of value 3 reads text 2976 + 3 =
    // 2979. Hero rows are recognised by feature, not type, and use their own text.
    const uint32_t kindId = hero ? HeroKindTextId : FirstKindTextId + static_cast<uint32_t>(row.ItemType);
    if (Type) Type->setText(ItemKit::Format(TypeTextId, UIHost::GetString(kindId)));
    if (ItemAmount) ItemAmount->setText(hero ? std::string() : ItemKit::Format(AmountTextId, amount));
    if (Comment) Comment->setText(Velmo::StrOrEmpty(row.Comment));
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &ItemInfoWnd::CloseWnd));
}

void ItemInfoWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

// Covers a popup destroyed without CloseWnd, whose back-key entry would otherwise outlive it.
void ItemInfoWnd::onDestroy() { m_Escape.Remove(); }

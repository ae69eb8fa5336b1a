/*
 * Shows what a treasure box or gift package holds and passes the amount to buy to OKAction. One of
 * the two SetData overloads fills the window: the shop version works out caps, prices and a total
 * weight, while the gift package version fixes the amount at 1. Both store the cleaned contents in
 * ItemProbs and then reload the list, which reads them back through cellCount and fillCell.
 * Closing destroys the window object, so each purchase needs a newly built one.
 */
#include "gacha/BuyTreasureWnd.h"

#include <algorithm>

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Widgets/LongPressEvent.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

namespace {

// Ties a box's item feature to two text ids: Word goes into the type line beside the name, Note
// into the explanation below.
struct KindTexts {
    ItemFeature Feature;
    uint32_t Word;
    uint32_t Note;
};
constexpr KindTexts g_Kinds[] = {
    {ItemFeature::RepeatTeasure, 6251, 6254},
    {ItemFeature::NotRepeatTeasure, 6252, 6255},
    {ItemFeature::AllGetTeasure, 6253, 6256},
};

}  // namespace

void BuildBuyTreasureWnd(SceneObject& root) {
    using W = BuyTreasureWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/Title/ItemName", &W::ItemName);
    b.label("Panel/Title/ItemTypeWord", &W::ItemTypeWord);
    b.label("Panel/ItemTypeNote", &W::ItemTypeNote);
    b.image("Panel/ItemPic", &W::ItemPic);
    RecyclingList& list = b.add<RecyclingList>("Panel/List", &W::Scroller);
    list.transform().setSize({600.0f, 400.0f});
    // The cell is a template with its own builder, since its fields belong to TreasureObj and not
    // to the window. It is kept inactive and handed to the list by ReloadList.
    SceneObject& cell = b.object("Panel/List/Cell");
    {
        WindowBuilder<TreasureObj> c(cell);
        c.label("Name", &TreasureObj::ItemName);
        c.label("Prob", &TreasureObj::Prob);
        c.image("Pic", &TreasureObj::ItemPic);
        c.add<LongPressEvent>("", &TreasureObj::ItemLongPressEvent);
        TreasureObj& row = c.window();
        row.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
        row.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
        row.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    }
    cell.setActive(false);
    b.bind(&W::TreasureObjTemplate, *cell.getComponent<TreasureObj>());
    // Both buy parts and the line start hidden; the shop SetData turns on what fits the amount
    // that can be bought.
    b.object("Panel/BuySinglePart", &W::BuySinglePart).setActive(false);
    b.image("Panel/BuySinglePart/SingleCoinIcon", &W::SingleCoinIcon);
    b.label("Panel/BuySinglePart/SinglePrice", &W::SinglePrice);
    b.object("Panel/BuyMultiPart", &W::BuyMultiPart).setActive(false);
    b.image("Panel/Line", nullptr, "Line");
    b.object("Panel/Line", &W::Line).setActive(false);
    BuildAmountControls(b, "Panel/BuyMultiPart");
    b.image("Panel/BuyMultiPart/MultiCoinIcon", &W::MultiCoinIcon);
    b.label("Panel/BuyMultiPart/NowAmount", &W::NowAmount);
    b.label("Panel/BuyMultiPart/TotalPrice", &W::TotalPrice);
    b.image("Panel/BuyBtn", nullptr, "BuyBtn");
    b.button("Panel/BuyBtn", &W::ClickOK);
    b.label("Panel/BuyBtn/BuyBtnWord", &W::BuyBtnWord);
    b.image("Panel/CloseBtn", nullptr, "CloseBtn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    W& w = b.window();
    w.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    w.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    w.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    // The gift packages' pictures beside the currency icons.
    w.ShopAtlas = Atlases::FromTables("TreasureAtlas", GachaSprites::ProductPictures, GachaSprites::ShopCoins());
}

std::vector<std::pair<uint32_t, int32_t>> BuyTreasureWnd::Contents(const GameCore::ItemSystem::SpecialItemSetting& row) {
    std::vector<std::pair<uint32_t, int32_t>> contents;
    // The ids and values are parallel lists, so only indexes present in both are read.
    const size_t count = std::min(row.ItemXids.size(), row.ItemProbs.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t id = row.ItemXids[i];
        const int32_t value = row.ItemProbs[i];
        // Dropped before the duplicate check, so an entry without a positive value does not block
        // a later one with the same id. Ids 7, 7, 0, 9 with values 0, 5, 3, 2 give (7, 5) and (9,
        // 2).
        if (id == 0 || value <= 0) continue;
        const bool known = std::any_of(contents.begin(), contents.end(), [id](const auto& c) { return c.first == id; });
        if (!known) contents.emplace_back(id, value);
    }
    return contents;
}

void BuyTreasureWnd::SetData(const ShopItemSetting* shopXml) {
    ShopXml = shopXml;
    // Pushed ahead of the early returns below, so the back key can close the window even when
    // there is nothing to fill in.
    m_Escape.Push(Kit::Bound(*this, &BuyTreasureWnd::CloseWnd));
    if (Scroller) Scroller->setDataSource(*this);
    if (!shopXml) return;

    CanBuyAmount = PurchaseMaximum(*shopXml);
    // Only a limited entry counts as sold out at 0. CloseWnd destroys the window, so nothing may
    // be filled in after it.
    if (shopXml->LimitType != GameCore::ShopSystem::ShopLimit::NONE && CanBuyAmount == 0) {
        CloseWnd();
        return;
    }
    ItemXml = ShopExtensions::ItemRow(shopXml->Parameter1);
    const KindTexts* kind = nullptr;
    // A missing item row matches no kind, so past the next check both kind and ItemXml are known
    // to be non-null.
    for (const auto& k : g_Kinds)
        if (ItemXml && k.Feature == ItemXml->ItemFeature) kind = &k;
    if (!kind) return;
    // The sign is tested before the cast, because a negative parameter would turn into a huge
    // unsigned id.
    const auto* special =
        ItemXml->Parameter1 > 0 ? ItemKit::FindSpecial(static_cast<uint32_t>(ItemXml->Parameter1)) : nullptr;
    if (!special) return;

    if (BuyBtnWord) BuyBtnWord->setText(UIHost::GetString(BuyText));
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(ItemXml->Name));
    if (ItemTypeNote) ItemTypeNote->setText(UIHost::GetString(kind->Note));
    if (ItemTypeWord) ItemTypeWord->setText(ItemKit::Format(TypeLineText, UIHost::GetString(kind->Word)));
    if (ItemPic) {
        const std::string icon = Velmo::StrOrEmpty(ItemXml->Icon);
        // Badges are drawn at three quarters of the size; crystals and plain items differ only in
        // their atlas.
        if (ItemKit::IsBadge(*ItemXml))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.75f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemKit::IsCrystal(*ItemXml) ? CrystalAtlas : ItemAtlas, icon, 1.0f);
    }

    ItemProbs = Contents(*special);
    // The sum covers the cleaned contents, not the raw row, so that each weight is a share of what
    // is listed. Weights 10, 30 and 60 give 100, and fillCell passes the second row 30 out of 100.
    // It must be ready before ReloadList.
    TotalProb = 0;
    for (const auto& [id, weight] : ItemProbs) TotalProb += weight;

    // With 10 purchases left and holdings for 4, the cap becomes 4; without a value from
    // AffordableAmount it stays at 10.
    if (const auto affordable = AffordableAmount(*shopXml)) CanBuyAmount = std::min(CanBuyAmount, *affordable);
    // The cap picks the layout: 0 shows neither part, 1 the single price, and more than 1 the
    // amount controls with the line.
    if (BuySinglePart) BuySinglePart->setActive(CanBuyAmount == 1);
    if (BuyMultiPart) BuyMultiPart->setActive(CanBuyAmount > 1);
    if (Line) Line->setActive(CanBuyAmount > 1);
    SelectAmount = 1;
    if (CanBuyAmount == 1) {
        SetCoinIcon(SingleCoinIcon.get(), ShopAtlas, *shopXml);
        UpdateTotalPrice();
    } else if (CanBuyAmount > 1) {
        SetCoinIcon(MultiCoinIcon.get(), ShopAtlas, *shopXml);
        ResetAmountControls();
        UpdateTotalPrice();
    }
    ReloadList();
}

// The gift package version leaves ShopXml alone. On a window that was given no shop entry it stays
// null, which makes UpdateTotalPrice return at once and lets ClickOK skip its cap check.
void BuyTreasureWnd::SetData(const IAPSetting* iapXml) {
    if (Scroller) Scroller->setDataSource(*this);
    IAPXml = iapXml;
    const auto* special = iapXml ? ItemKit::FindSpecial(iapXml->Value2) : nullptr;
    if (special) {
        if (ItemName) ItemName->setText(Velmo::StrOrEmpty(iapXml->ProductName));
        if (ItemTypeNote) ItemTypeNote->setText(Velmo::StrOrEmpty(iapXml->Comment));
        if (ItemTypeWord) ItemTypeWord->setText(ItemKit::Format(TypeLineText, UIHost::GetString(GiftPackageWord)));
        if (ItemPic) ItemKit::DrawIcon(*ItemPic, ShopAtlas, Velmo::StrOrEmpty(iapXml->Pic), 1.0f);
        if (BuyBtnWord) BuyBtnWord->setText(ItemKit::Format(BuyWithPriceText, iapXml->Price));
        // Gift package values are amounts, not weights, so there is no total to set them against.
        TotalProb = 0;
        SelectAmount = 1;
        ItemProbs = Contents(*special);
        ReloadList();
        if (BuySinglePart) BuySinglePart->setActive(false);
        if (BuyMultiPart) BuyMultiPart->setActive(false);
        if (Line) Line->setActive(false);
    }
    // Open whatever it could show, so the back key closes it in every case.
    m_Escape.Push(Kit::Bound(*this, &BuyTreasureWnd::CloseWnd));
}

void BuyTreasureWnd::ReloadList() {
    if (!Scroller) return;
    Scroller->cellTemplate = TreasureObjTemplate ? &TreasureObjTemplate->sceneObject() : nullptr;
    // Only the height is replaced; the width already set on the list is kept.
    Scroller->cellSize = {Scroller->cellSize.x, CellHeight};
    Scroller->reload();
}

// Sets every input of the row on each call, because a recycled cell may still hold those of
// another index.
void BuyTreasureWnd::fillCell(SceneObject& cell, int index) {
    TreasureObj* row = cell.getComponent<TreasureObj>();
    if (!row || index < 0 || index >= cellCount()) return;
    row->ItemAtlas = ItemAtlas;
    row->BadgeAtlas = BadgeAtlas;
    row->CrystalAtlas = CrystalAtlas;
    row->LongPressAction = Kit::Bound(*this, &BuyTreasureWnd::LongPressTreasureItem);
    // A total of 0 marks the value as a count. This holds for gift packages and for AllGetTeasure
    // boxes; the other kinds pass the real total so that the row can work out a chance.
    const bool counts = IAPXml || (ItemXml && ItemXml->ItemFeature == ItemFeature::AllGetTeasure);
    const auto& [id, value] = ItemProbs[static_cast<size_t>(index)];
    row->SetData(id, value, counts ? 0 : TotalProb);
}

// Writes only to the part that is visible for the current cap. For a price of 30 and 4 selected,
// the amount line receives 30 and 4 and the total reads 120.
void BuyTreasureWnd::UpdateTotalPrice() {
    if (!ShopXml) return;
    const uint32_t price = ShopXml->Price;
    if (CanBuyAmount == 1) {
        if (SinglePrice) SinglePrice->setText(std::to_string(price));
    } else if (CanBuyAmount > 1) {
        if (NowAmount) NowAmount->setText(ItemKit::Format(AmountLineText, price, SelectAmount));
        if (TotalPrice) TotalPrice->setText(std::to_string(price * SelectAmount));
    }
}

void BuyTreasureWnd::ClickOK() {
    // Holdings below one unit show neither buy part; there is nothing to confirm then.
    if (ShopXml && CanBuyAmount == 0) return;
    // The action runs before CloseWnd, which destroys the object that holds both the action and
    // the amount.
    if (OKAction) OKAction(SelectAmount);
    CloseWnd();
}

// The escape entry is removed first, so the back key is no longer bound to a window about to be
// destroyed.
void BuyTreasureWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

void BuyTreasureWnd::LongPressTreasureItem(const ItemSetting* itemXml) { OpenItemInfo(itemXml); }

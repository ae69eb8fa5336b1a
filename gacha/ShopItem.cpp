/*
 * Builds and drives the cells of the shop lists and the buttons of the tab strip. The Build
 * functions lay out the objects and bind them to fields, and SetData or CreateStrip later fills
 * them from setting rows. Cells are reused, so a fill has to overwrite or hide what the previous
 * entry left behind. Taps and expired countdowns travel upwards through callbacks, from ShopItem
 * to its MultiShopItem row and from there to whoever set the row's callbacks. Server time decides
 * when an entry ends, while scene time merely paces how often that is checked.
 */
#include "gacha/ShopItem.h"

#include "app/GData.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopLimit;

void BuildShopItem(SceneObject& root) {
    using W = ShopItem;
    WindowBuilder<W> b(root);
    b.image("ItemPicBackground", nullptr, "ItemPicBackground");
    b.object("ItemPicBackground", &W::ItemPicBackground);
    b.image("ShopItemIcon", &W::ShopItemIcon);
    // Sits on the icon's own object, so the icon takes both the tap and the long press;
    // ShopItem::start connects the two.
    b.add<LongPressEvent>("ShopItemIcon", &W::ItemLongPressEvent);
    b.label("ShopItemName", &W::ShopItemName);
    b.object("RankObj", &W::RankObj);
    b.label("RankObj/Rank", &W::Rank);
    b.label("CanBuyTimes", &W::CanBuyTimes);
    b.image("CoinIcon", &W::CoinIcon);
    b.label("Price", &W::Price);
    b.image("NewImage", nullptr, "NewImage");
    // The new mark, sold-out cover and countdown start hidden; SetData, SetLimit and the entry's
    // EndTime decide when they appear.
    b.object("NewImage", &W::NewImage).setActive(false);
    b.image("ShopLimitObj", nullptr, "ShopLimitObj");
    b.object("ShopLimitObj", &W::ShopLimitObj).setActive(false);
    b.image("ReciprocalObj", nullptr, "ReciprocalObj");
    b.button("ReciprocalObj", &W::ClickReciprocalTime);
    b.object("ReciprocalObj", &W::ReciprocalObj).setActive(false);
    b.label("ReciprocalObj/ReciprocalTime", &W::ReciprocalTime);
    W& w = b.window();
    w.ShopAtlas = Atlases::Named("ShopAtlas", GachaSprites::ShopCoins());
    // The entry's icon is what a finger taps to buy: its sprites stand for icon art of its size.
    constexpr Velmo::Engine::Vector2 iconSize{128.0f, 128.0f};
    w.ItemAtlas = Atlases::ItemIcons("ShopItemAtlas", "Item", iconSize);
    w.BadgeAtlas = Atlases::ItemIcons("ShopBadgeAtlas", "Badge", iconSize);
    w.CrystalAtlas = Atlases::ItemIcons("ShopCrystalAtlas", "Crystal", iconSize);
    w.HeroAtlas = Atlases::HeroItemIcons("ShopHeroAtlas", iconSize);
}

void BuildMultiShopItem(SceneObject& root) {
    WindowBuilder<MultiShopItem> b(root);
    SceneObject& cell = b.object("ShopItem");
    BuildShopItem(cell);
    // BuildShopItem has to run first, because it puts the ShopItem component on the cell that is
    // fetched here.
    b.bind(&MultiShopItem::ShopItemTemplate, *cell.getComponent<ShopItem>());
    // The template itself stays hidden. Its copies are shown or hidden one by one in
    // ShopItem::SetData.
    cell.setActive(false);
}

void BuildShopTab(SceneObject& root) {
    using W = ShopTab;
    WindowBuilder<W> b(root);
    b.image("TabIcon", &W::TabIcon);
    Button& button = b.button("", &W::Click, &W::TabButton);
    ButtonText& name = b.add<ButtonText>("", &W::TabName);
    // The ButtonText needs both its button and its caption, as ShopTab::UpdateIcon switches the
    // tab through TabName when there is one.
    b.bind(name, &ButtonText::Btn, button);
    b.bind(name, &ButtonText::Word, b.label("TabName"));
    // The chosen tab cannot be tapped: its caption stands out in gold.
    name.NormalColor = name.HighlightColor = name.PressColor = Color::white();
    name.DisableColor = Color(1.0f, 0.85f, 0.3f);
    b.window().IconAtlas = Atlases::FromTables("IconAtlas", GachaSprites::TabIcons);
}

// --- ShopItem

void ShopItem::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (!ItemLongPressEvent) return;
    // Without the event component, handled just above, the cell reacts to neither taps nor long
    // presses on its icon.
    ItemLongPressEvent->ClickAction = Kit::Bound(*this, &ShopItem::Click);
    ItemLongPressEvent->LongPressAction = Kit::Bound(*this, &ShopItem::LongPressShopItem);
}

void ShopItem::SetData(const ShopItemSetting* entry) {
    // Stored before anything else, since SetItemPic, SetLimit and SetPrice dereference ShopItemXml
    // without a check.
    ShopItemXml = entry;
    if (!entry) {
        // Stops the countdown of the entry this cell showed before, so that update() has nothing
        // to do for an empty slot.
        NeedUpdateReciprocalTime = false;
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    // Must come before SetItemPic, which blanks the name again when the entry's item row cannot be
    // found.
    if (ShopItemName) ShopItemName->setText(Velmo::StrOrEmpty(entry->Name));
    SetItemPic();
    SetLimit();
    SetPrice();

    // Asked before SaveShopRefreshTime records the entry as seen; the answer is kept in isNew for
    // both steps below.
    const bool isNew = GData::Get<ShopManager>().ItemIsNew(entry);
    if (NewImage) NewImage->setActive(isNew);
    // Seen now: the mark stays for as long as the cell shows it and is gone at the next fill.
    if (isNew) ShopManager::SaveShopRefreshTime(entry);

    // MinValue marks an entry without an end, which gets no countdown.
    if (entry->EndTime != Velmo::DateTime::MinValue()) {
        if (ReciprocalObj) ReciprocalObj->setActive(true);
        NeedUpdateReciprocalTime = true;
        NextUpdateTime = scene() ? static_cast<float>(scene()->time().time) : 0.0f;
        // Called directly so the text is there at once and not a step later. For an entry already
        // past its end this clears the flag again and calls RefreshShopAction from within SetData,
        // so that callback must be set before the cell is filled.
        UpdateReciprocalTime();
    } else {
        if (ReciprocalObj) ReciprocalObj->setActive(false);
        NeedUpdateReciprocalTime = false;
    }
}

void ShopItem::SetItemPic() {
    // Parameter1 is the id of the item being sold, whereas CoinParameter is the item that pays.
    const ItemSetting* row = ShopExtensions::ItemRow(ShopItemXml->Parameter1);
    if (!row) {
        if (ShopItemIcon) ShopItemIcon->sceneObject().setActive(false);
        if (ShopItemName) ShopItemName->setText("");
        if (RankObj) RankObj->setActive(false);
        return;
    }
    const bool badge = row->ItemType == ItemType::Badge;
    const bool crystal = row->ItemType == ItemType::Crystal;
    // Set on each fill with a known item, because the cell may have shown a badge, which has no
    // background, just before.
    if (ItemPicBackground) ItemPicBackground->setActive(!badge);
    if (ShopItemIcon) {
        ShopItemIcon->sceneObject().setActive(true);
        const std::string icon = Velmo::StrOrEmpty(row->Icon);
        // The item type wins over the feature: a badge or crystal is drawn from its own atlas even
        // if its feature is GetHero. Hero icons are drawn at half the scale of the others, 0.35
        // against 0.7.
        if (crystal || badge)
            ItemKit::DrawIcon(*ShopItemIcon, crystal ? CrystalAtlas : BadgeAtlas, icon, 0.7f);
        else if (row->ItemFeature == ItemFeature::GetHero)
            ItemKit::DrawIcon(*ShopItemIcon, HeroAtlas, icon, 0.35f);
        else
            ItemKit::DrawIcon(*ShopItemIcon, ItemAtlas, icon, 0.7f);
    }
    ItemKit::DrawRank(RankObj.get(), Rank.get(), row->Rank);
}

void ShopItem::SetLimit() {
    const ShopItemSetting& entry = *ShopItemXml;
    // Asked for unlimited entries too, but their count is not displayed and cannot bring up the
    // cover.
    const uint32_t remain = GData::Get<ShopManager>().GetCanBuyAmount(&entry, GData::ServerTime(), 0);
    std::string text;
    switch (entry.LimitType) {
    case ShopLimit::DAY: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(DayWord)); break;
    case ShopLimit::WEEK: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(WeekWord)); break;
    case ShopLimit::MONTH: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(MonthWord)); break;
    case ShopLimit::LIMIT: text = ItemKit::Format(LimitForeverText, remain); break;
    // Leaves the text empty, which also wipes the limit line of a reused cell.
    default: break;
    }
    if (CanBuyTimes) CanBuyTimes->setText(text);
    const bool limited = entry.LimitType != ShopLimit::NONE;
    // A daily entry with 2 purchases left shows the count and no cover; at 0 the cover appears. An
    // entry with limit NONE stays uncovered whatever remain is.
    if (ShopLimitObj) ShopLimitObj->setActive(limited && remain == 0);
}

void ShopItem::SetPrice() {
    const ShopItemSetting& entry = *ShopItemXml;
    if (CoinIcon) {
        std::shared_ptr<Sprite> sprite;
        bool shown = true;
        const auto fromShop = [this](const char* name) { return ShopAtlas ? ShopAtlas->getSprite(name) : nullptr; };
        switch (entry.CoinType) {
        case CoinType::MONEY: sprite = fromShop("Money_Icon"); break;
        case CoinType::POINT:
        case CoinType::CHARGE_POINT: sprite = fromShop("Point_Icon"); break;
        case CoinType::CRUSADE_POINT: sprite = fromShop("CrusadePoint_Icon"); break;
        case CoinType::ITEM: {
            const ItemSetting* coin = ShopExtensions::ItemRow(entry.CoinParameter);
            // An unknown paying item hides the coin picture, though the price number is still
            // written. The flag is applied on every fill, so the next entry with a valid currency
            // shows the picture again.
            shown = coin != nullptr;
            if (coin && ItemAtlas) sprite = ItemAtlas->getSprite(Velmo::StrOrEmpty(coin->Icon));
            break;
        }
        default: break;
        }
        CoinIcon->sprite = sprite;
        CoinIcon->sceneObject().setActive(shown);
    }
    if (Price) Price->setText(std::to_string(entry.Price));
}

std::string ShopItem::RemainTimeText(Velmo::TimeSpan remain) {
    // The largest unit that reaches 1 is the one shown, and smaller units are dropped. 36 hours is
    // 1.5 days and takes the day branch; 90 minutes is 1.5 hours and takes the hour branch; 45
    // seconds passes none of the tests.
    if (remain.TotalDays() >= 1.0) return ItemKit::Format(RemainText, remain.Days(), UIHost::GetString(DaysWord));
    if (remain.TotalHours() >= 1.0) return ItemKit::Format(RemainText, remain.Hours(), UIHost::GetString(HoursWord));
    if (remain.TotalMinutes() >= 1.0)
        return ItemKit::Format(RemainText, remain.Minutes(), UIHost::GetString(MinutesWord));
    return UIHost::GetString(UnderAMinuteText);
}

void ShopItem::UpdateReciprocalTime() {
    const float now = scene() ? static_cast<float>(scene()->time().time) : 0.0f;
    // The next check is scheduled before any early return. With scene time in seconds and 90
    // seconds left, the first check shows a minute text, the second, 60 seconds later, finds 30
    // left, and the third finds the entry ended and asks for the refresh.
    NextUpdateTime = now + CountdownStep;
    if (!ShopItemXml) {
        NeedUpdateReciprocalTime = false;
        return;
    }
    const Velmo::DateTime serverNow = GData::ServerTime();
    // An entry whose EndTime equals the server time has already ended.
    if (serverNow < ShopItemXml->EndTime) {
        if (ReciprocalTime) ReciprocalTime->setText(RemainTimeText(ShopItemXml->EndTime - serverNow));
        return;
    }
    // Cleared before the callback, because a refill started from it may set the flag again for a
    // new entry, and clearing it afterwards would stop that countdown.
    NeedUpdateReciprocalTime = false;
    if (RefreshShopAction) RefreshShopAction();
}

void ShopItem::update() {
    // Idle cells leave here each frame; the server time is not read until a step has passed.
    if (!NeedUpdateReciprocalTime || !scene()) return;
    if (static_cast<float>(scene()->time().time) >= NextUpdateTime) UpdateReciprocalTime();
}

void ShopItem::ClickReciprocalTime() {
    if (!ShopItemXml || ShopItemXml->EndTime == Velmo::DateTime::MinValue()) return;
    // Between the real end and the next countdown step the cell can still be on screen; a tap then
    // opens no alert.
    if (ShopItemXml->EndTime <= GData::ServerTime()) return;
    // The end is shown in the player's local time, while the comparisons use EndTime as it is.
    const std::string end = Velmo::Text::Format("{0:yyyy/MM/dd HH:mm:ss}", ShopItemXml->EndTime.ToLocalTime());
    AlertWnd::Create(UIHost::GetString(AlertWnd::DefaultTitleId), ItemKit::Format(EndTimeText, end),
                     UIHost::GetString(AlertWnd::DefaultButtonId));
}

void ShopItem::Click() {
    if (ShopItemXml && ClickAction) ClickAction(ShopItemXml);
}

void ShopItem::LongPressShopItem() {
    if (!ShopItemXml) return;
    // Hands on the item's row, not the shop entry; an entry with no known item ignores the long
    // press.
    const ItemSetting* row = ShopExtensions::ItemRow(ShopItemXml->Parameter1);
    if (row && LongPressAction) LongPressAction(row);
}

// --- MultiShopItem

void MultiShopItem::SetData(std::span<const ShopItemSetting* const> entries) {
    // Keeps the cells of earlier fills and adds empty references on the first one, so copies are
    // made once and then reused.
    ShopItems.resize(CellNumber);
    for (int i = 0; i < CellNumber; ++i) {
        Ref<ShopItem>& cell = ShopItems[static_cast<size_t>(i)];
        if (!cell && ShopItemTemplate && scene()) {
            ShopItem& copy = scene()->instantiate(*ShopItemTemplate, &sceneObject());
            // Bound to the row's own methods, not to copies of its callbacks. The owner can
            // therefore set or change the row's callbacks after the cells exist, and a tap uses
            // the current one.
            copy.ClickAction = Kit::Bound(*this, &MultiShopItem::ClickShopItem);
            copy.LongPressAction = Kit::Bound(*this, &MultiShopItem::LongPressItem);
            copy.RefreshShopAction = Kit::Bound(*this, &MultiShopItem::RefreshShop);
            cell = &copy;
        }
        // With 2 entries, slots 0 and 1 are filled and slot 2 gets null, which hides it and stops
        // its countdown.
        if (cell) cell->SetData(static_cast<size_t>(i) < entries.size() ? entries[static_cast<size_t>(i)] : nullptr);
    }
}

void MultiShopItem::ClickShopItem(const ShopItemSetting* entry) {
    if (ClickAction) ClickAction(entry);
}

void MultiShopItem::LongPressItem(const GameCore::ItemSystem::ItemSetting* item) {
    if (LongPressAction) LongPressAction(item);
}

void MultiShopItem::RefreshShop() {
    if (RefreshShopAction) RefreshShopAction();
}

// --- ShopTab

void ShopTab::start() {
    // A tab without a setting row removes itself, so ShopTabXml has to be set before start() runs.
    if (!ShopTabXml) {
        destroy(&sceneObject());
        return;
    }
    if (TabName) TabName->setText(Velmo::StrOrEmpty(ShopTabXml->Name));
    UpdateIcon();
}

void ShopTab::UpdateSelect(const ShopTabSetting* nowSelectTab) {
    // Compared by Id, so a different pointer to the same tab still matches. With no selected tab
    // the button counts as unselected.
    m_Select = nowSelectTab && ShopTabXml && nowSelectTab->Id == ShopTabXml->Id;
    UpdateIcon();
}

void ShopTab::UpdateIcon() {
    if (!ShopTabXml) return;
    if (TabIcon)
        ItemKit::DrawIcon(*TabIcon, IconAtlas, Velmo::StrOrEmpty(ShopTabXml->Icon) + (m_Select ? "_s" : "_n"), 1.0f);
    // The selected tab is made untappable so it cannot be chosen again. The ButtonText takes
    // precedence, and the bare button is the fallback when there is no caption.
    if (TabName)
        TabName->SetInteractable(!m_Select);
    else if (TabButton)
        TabButton->setInteractable(!m_Select);
}

std::vector<Ref<ShopTab>> ShopTab::CreateStrip(SceneObject& owner, SceneObject* strip, const ShopTab* source,
                                               const std::vector<const ShopTabSetting*>& tabs,
                                               const ShopTabSetting* selected,
                                               std::function<void(const ShopTabSetting*)> click) {
    std::vector<Ref<ShopTab>> cells;
    // A single tab offers no choice, so callers must accept an empty result even when a tab
    // exists.
    if (tabs.size() < 2) {
        if (strip) strip->setActive(false);
        return cells;
    }
    if (strip) strip->setActive(true);
    if (!source || !owner.scene()) return cells;
    for (const ShopTabSetting* tab : tabs) {
        ShopTab& cell = ComponentExtension::Duplicate(*source, strip ? strip : &owner, false);
        // The row, callback and selection are set before the cell is activated, so start() finds
        // ShopTabXml and draws the right icon state.
        cell.ShopTabXml = tab;
        cell.ClickAction = click;
        cell.UpdateSelect(selected);
        cell.sceneObject().setActive(true);
        cells.emplace_back(&cell);
    }
    return cells;
}

void ShopTab::Click() {
    if (ClickAction) ClickAction(ShopTabXml);
}

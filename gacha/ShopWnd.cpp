/*
 * Runs one shop: it picks a tab, lists the tab's entries in rows, and takes a purchase from click
 * to received items. The selection flows one way, from SelectShopTabXml to ShopItemXmls to the
 * coin units and the list, so a change of tab repeats those steps in that order. A click stores
 * SelectShopItemXml, a dialog returns an amount to SelectAmountOK, and the reply comes back
 * through the event that start listens to. ClickLock and ButtonIsAni keep the exits from
 * overlapping, and the paths in LoadSpritePaths are released when the window closes.
 */
#include "gacha/ShopWnd.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopManager.h"
#include "gacha/ShopProtocolHandle.h"
#include "heroes/ShowCardHeroInfo.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "equipment/ItemExtensions.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Items/ItemKit.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"
#include "ui/Widgets/HostCharacter.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopLimit;
using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;

// Lays out the window and the templates it later duplicates. The effect templates and the mask are
// switched off here and shown when their routines need them.
void BuildShopWnd(SceneObject& root) {
    using W = ShopWnd;
    WindowBuilder<W> b(root);
    b.image("Background", &W::Background);
    b.object("HeroPic", &W::HeroPic);
    b.bind(&W::Host, BuildHostCharacter(root, {.Body = "HeroPic/HeroBody",
                                               .Face = "HeroPic/HeroFace",
                                               .Bubble = "HeroDialogPart",
                                               .BubbleBg = "HeroDialogPart/HeroDialogBg",
                                               .Talk = "HeroDialogPart/HeroDialogBg/HeroTalk",
                                               .NameFrame = "HeroDialogPart/DialogHeroFrame",
                                               .Name = "HeroDialogPart/DialogHeroFrame/HeroName"}));
    b.label("Panel/ShopName", &W::ShopName);
    b.bind(&W::SpendTrans, b.holder("Panel/SpendTrans"));
    b.bind(&W::ShopTabParent, b.holder("Panel/ShopTabParent"));
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 600.0f});
    b.image("Panel/HeroBtn", nullptr, "HeroBtn");
    b.button("Panel/HeroBtn", &W::ClickHeroBtn);
    b.image("Panel/HeroBtn/HeroBtnIcon", &W::HeroBtnIcon, "main_icon_hero");
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &W::ClickBack);
    // Dims the shop and takes every touch while the box opens.
    b.image("EffectMask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.fill("EffectMask");
    b.object("EffectMask", &W::EffectMask).setActive(false);

    SceneObject& row = b.object("Templates/MultiShopItem");
    // The same row object is built here and then handed to BuildShopListTemplates together with
    // the list, so it has to be complete before that call.
    BuildMultiShopItem(row);
    BuildShopListTemplates(b, list, row);
    b.bindTemplate(
        "Templates/SpendUnit",
        [](SceneObject& unit) {
            WindowBuilder<SpendUnit> u(unit);
            u.image("SpendIcon", &SpendUnit::SpendIcon);
            u.label("SpendAmount", &SpendUnit::SpendAmount);
            u.button("", &SpendUnit::ClickUnit);
            u.window().ShopAtlas = Atlases::Named("ShopAtlas", GachaSprites::ShopCoins());
            u.window().ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
        },
        &W::SpendUnitTemplate);
    b.bindTemplate("Templates/BuyShopWnd", BuildBuyShopWnd, &W::BuyShopWndTemplate);
    b.bindTemplate("Templates/BuyCheckWnd", BuildBuyCheckWnd, &W::BuyCheckWndTemplate);
    b.bindTemplate("Templates/BuyTreasureWnd", BuildBuyTreasureWnd, &W::BuyTreasureWndTemplate);
    Animator& heroAni = b.add<Animator>("Templates/ClickHeroBtnAni", &W::ClickHeroBtnAni);
    // ClickHeroBtnRoutine plays this state by name, so the two strings must stay equal.
    heroAni.addState({"main_icon_hero", 0.5f, false, {}});
    // The effects' pictures are only looked at; the mask takes the touches meanwhile.
    b.image("Templates/ClickHeroBtnAni/Icon", nullptr, "main_icon_hero_click").raycastTarget = false;
    heroAni.sceneObject().setActive(false);
    Animator& boxAni = b.add<Animator>("Templates/OpenBoxAni", &W::OpenBoxAni);
    // OpenBoxRoutine plays whichever state was added first, so a further state belongs after this
    // one.
    boxAni.addState({"open", 1.5f, false, {}});
    b.image("Templates/OpenBoxAni/Box", nullptr, "OpenBoxEffect").raycastTarget = false;
    boxAni.sceneObject().setActive(false);
    b.window().OpenBoxSound = std::make_shared<AudioClip>("OpenBoxSound", 1.5f);
}

// --- lists

std::vector<const GameCore::ShopSystem::ShopTabSetting*> ShopWnd::OpenTabs(uint32_t shopId) {
    std::vector<const ShopTabSetting*> tabs;
    const auto& table = GData::Settings().ShopTab;
    if (!table) return tabs;
    const ShopManager& shops = GData::Get<ShopManager>();
    for (const auto& tab : *table)
        if (tab && tab->ShopId == shopId && shops.TabHaveItemCanBuy(tab->Id)) tabs.push_back(tab.get());
    // Highest Order first, the reverse of the shop list's sorting. CreateTabs selects the last
    // element, so orders 3, 1 and 2 become 3, 2, 1 and the tab of order 1 starts selected.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto* a, const auto* b) { return a->Order > b->Order; });
    return tabs;
}

std::vector<const GameCore::ShopSystem::ShopItemSetting*> ShopWnd::TabEntries(uint32_t tabId) {
    std::vector<std::pair<int64_t, const ShopItemSetting*>> keyed;
    const auto& table = GData::Settings().ShopItem;
    const Velmo::DateTime now = GData::ServerTime();
    const ShopManager& shops = GData::Get<ShopManager>();
    if (table)
        for (const auto& entry : *table) {
            if (!entry || entry->ShopTabId != tabId || entry->OutExpire(now)) continue;
            // CanBuyAmount also gives 0 for an unlimited entry, so the type is tested first;
            // otherwise unlimited entries would sink to the end as sold out.
            const bool soldOut = entry->LimitType != ShopLimit::NONE && shops.CanBuyAmount(entry.get(), now) == 0;
            // Sold-out entries are pushed back by adding to their key: order 5 becomes 1004 and
            // lands behind a buyable entry of order 20, though still ahead of one of order 1100.
            // The key is 64 bits wide, so the addition has room.
            keyed.emplace_back(static_cast<int64_t>(entry->ShowOrder) + (soldOut ? 999 : 0), entry.get());
        }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const ShopItemSetting*> entries;
    for (const auto& [key, entry] : keyed) entries.push_back(entry);
    return entries;
}

bool ShopWnd::IsOpenBox(const BuyReply& reply) {
    // The first updated record decides for the whole reply. Its ShopId is looked up in the entry
    // table, so it names the bought entry and not a shop.
    if (reply.UpdateShops.empty() || !reply.UpdateShops[0]) return false;
    const auto& table = GData::Settings().ShopItem;
    const ShopItemSetting* entry = table ? table->Find(reply.UpdateShops[0]->ShopId) : nullptr;
    const ItemSetting* row = entry ? ShopExtensions::ItemRow(entry->Parameter1) : nullptr;
    if (!row) return false;
    return row->ItemFeature == ItemFeature::RepeatTeasure || row->ItemFeature == ItemFeature::NotRepeatTeasure ||
           row->ItemFeature == ItemFeature::AllGetTeasure;
}

int ShopWnd::cellCount() const {
    const int n = static_cast<int>(ShopItemXmls.size());
    // Division rounded up, so a partly filled last row still counts. If a row held 4, 9 entries
    // would give (9 + 3) / 4 = 3 rows, and no entries give 0.
    return (n + MultiShopItem::CellNumber - 1) / MultiShopItem::CellNumber;
}

void ShopWnd::fillCell(SceneObject& cell, int index) {
    MultiShopItem* row = cell.getComponent<MultiShopItem>();
    if (!row || index < 0) return;
    // Set on every fill, so a row has its callbacks whichever index it is given.
    row->ClickAction = Kit::Bound(*this, &ShopWnd::ClickShop);
    row->RefreshShopAction = Kit::Bound(*this, &ShopWnd::RefreshShops);
    row->LongPressAction = Kit::Bound(*this, &ShopWnd::LongPressShopItem);
    const size_t first = static_cast<size_t>(index) * MultiShopItem::CellNumber;
    // An index past the end clears the row. It also keeps the unsigned subtraction below from
    // wrapping.
    if (first >= ShopItemXmls.size()) {
        row->SetData({});
        return;
    }
    // The last row may be short: with 4 to a row and 9 entries, index 2 starts at entry 8 and gets
    // a count of 1.
    const size_t count = std::min<size_t>(MultiShopItem::CellNumber, ShopItemXmls.size() - first);
    // The span looks straight into ShopItemXmls and is valid only until SelectShopItems replaces
    // that vector.
    row->SetData(std::span<const ShopItemSetting* const>(ShopItemXmls.data() + first, count));
}

// --- start

void ShopWnd::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (Scroller) {
        Scroller->setDataSource(*this);
        Scroller->cellSize = {Scroller->cellSize.x, RowHeight};
    }
    // The order matters: the entries come from the selected tab, the coin units from the entries,
    // and the list is reloaded once the entries are there. The mask is lifted after that, so the
    // window is filled before it is uncovered.
    CreateTabs();
    SelectShopItems();
    SetShopInfo();
    CreateSpendUnits();
    ReloadList(false);
    MainScreen::OutChangeMask();
    m_Events.Listen(ShopProtocolHandle::BuyShopItemAction(), *this, &ShopWnd::BuyShopResult);
}

// Tied to enabling and not to start, because the window is hidden and shown again around the hero
// window. While it is hidden, its back action must not answer the escape key.
void ShopWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &ShopWnd::ClickBack)); }

void ShopWnd::onDisable() { m_Escape.Remove(); }

void ShopWnd::CreateTabs() {
    const auto tabs = ShopXml ? OpenTabs(ShopXml->Id) : std::vector<const ShopTabSetting*>{};
    // The last tab has the lowest Order, as OpenTabs sorts downwards. Without an open tab the
    // selection is null and the list stays empty.
    SelectShopTabXml = tabs.empty() ? nullptr : tabs.back();
    ShopTabs = ShopTab::CreateStrip(sceneObject(), ShopTabParent.get(), ShopTabTemplate.get(), tabs, SelectShopTabXml,
                                    Kit::Bound(*this, &ShopWnd::ClickShopTab));
}

void ShopWnd::SelectShopItems() {
    ShopItemXmls = SelectShopTabXml ? TabEntries(SelectShopTabXml->Id) : std::vector<const ShopItemSetting*>{};
}

void ShopWnd::SetShopInfo() {
    if (!ShopXml) {
        Console::log("ShopSetting is null.");
        return;
    }
    if (ShopName) ShopName->setText(Velmo::StrOrEmpty(ShopXml->Name));
    if (HeroPic) {
        HeroPic->transform().setLocalPosition({ShopXml->NPCPositionX, ShopXml->NPCPositionY, 0.0f});
        HeroPic->transform().setLocalRotation(Quaternion::euler(0.0f, ShopXml->NPCIsFlip() ? 180.0f : 0.0f, 0.0f));
    }
    // The background and the keeper's pictures load in separate routines, so the texts are set
    // without waiting for them.
    startRoutine(LoadBackground(ShopExtensions::BackgroundPath(*ShopXml)));

    const auto& books = GData::Settings().HeroBook;
    const GameCore::HeroSystem::HeroBookSetting* book = books ? books->Find(ShopXml->NPC) : nullptr;
    const auto* voice = GData::Get<HeroManager>().GetVoice(ShopXml->NPCVoiceId, GameCore::HeroSystem::VoiceUse::Shop_NPC);
    // A missing voice and a voice without text both give an empty talk. The face choice below
    // reads the voice only when talk is not empty, which is what keeps it from following a null
    // pointer.
    const std::string talk = voice ? Velmo::StrOrEmpty(voice->Text) : std::string();
    if (Host) Host->Say(book ? Velmo::StrOrEmpty(book->HeroName) : std::string(), talk);
    // Silent, the keeper shows its resting face.
    startRoutine(LoadHeroPic(book, talk.empty() ? "02" : Velmo::StrOrEmpty(voice->Parameter1)));
}

// The path is taken by value because the routine goes on after the caller's temporary string is
// gone.
Routine ShopWnd::LoadBackground(std::string path) {
    auto request = UIHost::LoadAsync(path);
    WindowLoader::Waiting waiting(path);
    co_await request;
    waiting.Arrived();
    auto sprite = WindowLoader::Take<Sprite>(*request, path);
    // On a failed load the present background stays and no path is recorded, so ReleaseSprites
    // will not release something that was never taken.
    if (!sprite) co_return;
    LoadSpritePaths.push_back(path);
    if (Background) Background->sprite = sprite;
}

Routine ShopWnd::LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book, std::string face) {
    if (!Host) co_return;
    // Hidden before the early exits, so a shop without a keeper, or with a missing picture path,
    // shows none.
    Host->HidePictures();
    if (!book) co_return;
    const std::string bodyPath = HeroExtensions::GetBodyPath(*book);
    const std::string facePath = HeroExtensions::GetFacePath(*book, face);
    if (bodyPath.empty() || facePath.empty()) co_return;
    HeroExtensions::SetHeroPicPosition(*book, Host->Body.get(), Host->Face.get());
    // The callback records the paths it is given, which puts the keeper's pictures under the same
    // release as the background.
    Routine load =
        Host->LoadPictures(bodyPath, facePath, [this](const std::string& path, const std::shared_ptr<Sprite>&) {
            LoadSpritePaths.push_back(path);
        });
    co_await std::move(load);
}

void ShopWnd::CreateSpendUnits() {
    std::vector<std::shared_ptr<SpendUnitInfo>> infos;
    for (const ShopItemSetting* entry : ShopItemXmls) {
        // One unit per kind of coin: ten entries sold for two kinds of coin give two units.
        const bool known =
            std::any_of(infos.begin(), infos.end(), [entry](const auto& info) { return info->IsSameCoinType(entry); });
        if (!known) infos.push_back(std::make_shared<SpendUnitInfo>(entry));
    }
    std::stable_sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    for (size_t i = 0; i < infos.size(); ++i) {
        // Units made earlier are reused by index, and a slot whose unit is gone is filled again in
        // place. Index and horizontal position therefore stay matched: index 2 sits at twice the
        // spacing.
        if (i >= SpendUnits.size() || !SpendUnits[i]) {
            if (!SpendUnitTemplate) return;
            SpendUnit& unit =
                ComponentExtension::Duplicate(*SpendUnitTemplate, SpendTrans ? SpendTrans.get() : &sceneObject(),
                                              Vector3{static_cast<float>(i) * SpendUnitSpacing, 0.0f, 0.0f}, false);
            if (i < SpendUnits.size())
                SpendUnits[i] = &unit;
            else
                SpendUnits.emplace_back(&unit);
        }
        // Reused units get the new info too, which is how this call after a purchase brings the
        // coin display up to date.
        SpendUnits[i]->SetData(infos[i]);
    }
}

void ShopWnd::ReloadList(bool keepPosition) {
    if (Scroller) ListReload::Reload(*Scroller, keepPosition);
}

// --- tabs and refresh

void ShopWnd::ClickShopTab(const ShopTabSetting* tab) {
    // Tabs are compared by address, which works because the pointers come from the one setting
    // table.
    if (!tab || tab == SelectShopTabXml) return;
    SelectShopTabXml = tab;
    for (auto& cell : ShopTabs)
        if (cell) cell->UpdateSelect(tab);
    SelectShopItems();
    CreateSpendUnits();
    ReloadList(false);
}

void ShopWnd::RefreshShops() {
    // The rows hold this method as their refresh action, and the reload below fills rows. The flag
    // stops a row that asks for a refresh while being filled from starting the reload again.
    if (IsRefresh) return;
    IsRefresh = true;
    SelectShopItems();
    ReloadList(false);
    IsRefresh = false;
}

// --- buying

void ShopWnd::ClickShop(const ShopItemSetting* entry) {
    // The dialogs give back an amount without the entry, so SelectAmountOK relies on this field
    // still holding the entry that was clicked.
    SelectShopItemXml = entry;
    ClickBuy();
}

void ShopWnd::ClickBuy() {
    const ShopItemSetting* entry = SelectShopItemXml;
    if (!entry) return;
    // The list was filtered when it was built, and an entry can leave its sale window while the
    // shop stands open, so the time is tested again.
    if (entry->OutExpire(GData::ServerTime())) {
        AlertWnd::Create(ExpiredText, 0u);
        return;
    }
    const ItemSetting* coinItem =
        entry->CoinType == CoinType::ITEM ? ShopExtensions::ItemRow(entry->CoinParameter) : nullptr;
    // Ends the click when the coin's item row is missing; the name lookup below reads coinItem
    // without a test of its own.
    if (entry->CoinType == CoinType::ITEM && !coinItem) return;
    if (entry->LimitType != ShopLimit::NONE && GData::Get<ShopManager>().CanBuyAmount(entry, GData::ServerTime()) == 0) {
        AlertWnd::Create(SoldOutText, 0u);
        return;
    }
    std::string coinName;
    switch (entry->CoinType) {
    case CoinType::MONEY: coinName = UIHost::GetString(MoneyName); break;
    case CoinType::POINT: coinName = UIHost::GetString(PointName); break;
    case CoinType::CHARGE_POINT: coinName = UIHost::GetString(ChargePointName); break;
    case CoinType::ITEM: coinName = Velmo::StrOrEmpty(coinItem->Name); break;
    case CoinType::CRUSADE_POINT: coinName = UIHost::GetString(CrusadePointName); break;
    default: break;
    }
    // Checks the price of a single unit, as the amount is not chosen yet. With a price of 100,
    // holding 90 gives the alert and holding 100 opens the dialog.
    if (ShopAmountPicker::Holdings(*entry) < entry->Price) {
        AlertWnd::Create(UIHost::GetString(AlertWnd::DefaultTitleId), ItemKit::Format(TooFewText, coinName),
                         UIHost::GetString(AlertWnd::DefaultButtonId));
        return;
    }
    const auto ok = Kit::Bound(*this, &ShopWnd::SelectAmountOK);
    const ItemSetting* row = ShopExtensions::ItemRow(entry->Parameter1);
    if (row && ItemExtensions::IsTreasure(*row)) {
        // Each treasure dialog closes by destroying itself, so a fresh copy is made for each box.
        if (!BuyTreasureWnd && BuyTreasureWndTemplate) {
            ::BuyTreasureWnd& dialog = ComponentExtension::Duplicate(*BuyTreasureWndTemplate, &sceneObject(), false);
            dialog.OKAction = ok;
            dialog.sceneObject().setActive(true);
            BuyTreasureWnd = &dialog;
        }
        if (BuyTreasureWnd) BuyTreasureWnd->SetData(entry);
        return;
    }
    // This dialog is kept and reopened for later entries, so its OK action is set once, when it is
    // made. The leading :: names the class, because the member of the same name hides it here.
    if (!BuyShopWnd && BuyShopWndTemplate) {
        ::BuyShopWnd& dialog = ComponentExtension::Duplicate(*BuyShopWndTemplate, &sceneObject(), false);
        dialog.OKAction = ok;
        BuyShopWnd = &dialog;
    }
    if (BuyShopWnd) BuyShopWnd->Open(entry);
}

void ShopWnd::SelectAmountOK(uint32_t amount) {
    const ShopItemSetting* entry = SelectShopItemXml;
    if (amount == 0 || !entry) return;
    // Both kinds of points go through a further confirmation window, which receives the entry and
    // the amount; nothing is sent from here for them.
    if (entry->CoinType == CoinType::POINT || entry->CoinType == CoinType::CHARGE_POINT) {
        if (!BuyCheckWnd && BuyCheckWndTemplate)
            BuyCheckWnd = &ComponentExtension::Duplicate(*BuyCheckWndTemplate, &sceneObject(), false);
        if (BuyCheckWnd) BuyCheckWnd->Open(entry, amount);
        return;
    }
    auto send = std::make_shared<C2M_BuyShopProduct>();
    send->ShopId = entry->Id;
    send->BuyAmount = amount;
    // No handler is passed for the reply. It reaches BuyShopResult through ShopProtocolHandle's
    // event, after the stores have been updated.
    m_Buy.Send<M2C_BuyShopProduct>(send, {.Blur = false, .WhenCovered = true});
}

void ShopWnd::BuyShopResult(const BuyReply& reply) {
    // Runs for failed purchases as well, so the confirmation window closes whatever the result;
    // the alert has already been raised by ApplyBuyResult.
    if (BuyCheckWnd) BuyCheckWnd->sceneObject().setActive(false);
    if (reply.BuyResult == BuyReply::Result::Success) {
        // The reply is a reference that belongs to the event's caller, while the box routine and
        // the mask's callback go on later, so they share a copy.
        auto copy = std::make_shared<const BuyReply>(reply);
        if (IsOpenBox(reply))
            startRoutine(OpenBoxRoutine(copy));
        else
            ShowReceived(copy);
    }
    // The stores are already updated, so coins and rows show the new state. The entries are not
    // sorted again here: one that has just sold out keeps its place, and the scroll position is
    // kept with it.
    CreateSpendUnits();
    ReloadList(true);
    // With the selection cleared, a late OK from a dialog ends at SelectAmountOK's null test.
    SelectShopItemXml = nullptr;
}

void ShopWnd::ShowReceived(std::shared_ptr<const BuyReply> reply) {
    std::vector<GetItemPtr> items(reply->GetItems.begin(), reply->GetItems.end());
    // Without heroes the items are shown directly, with no change of mask.
    if (reply->ItemSwitchHeros.empty()) {
        OpenGetItemWnd(std::move(items));
        return;
    }
    std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroes;
    for (const auto& result : reply->ItemSwitchHeros)
        if (result) heroes.push_back(std::make_shared<ShowCardHeroInfo>(result));
    // The heroes are shown on the main canvas because the container, this window included, is
    // hidden first. OpenGetItemWnd is passed on as the next step; it brings the container back and
    // shows the items.
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [heroes = std::move(heroes), items = std::move(items)](ShopWnd& w) mutable {
                                              if (w.OpenHeroItemAction) w.OpenHeroItemAction(true);
                                              SceneObject* canvas = GData::MainCanvas.get();
                                              if (!canvas) return;
                                              MainScreen::OpenItemGetHero(*canvas, std::move(heroes), items,
                                                                          Kit::Bound(w, &ShopWnd::OpenGetItemWnd));
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

Routine ShopWnd::OpenBoxRoutine(std::shared_ptr<const BuyReply> reply) {
    // The mask is held from here until the effect is handed over, so the shop takes no touches
    // while the box opens.
    if (EffectMask) EffectMask->setActive(true);
    if (OpenBoxAni) {
        OpenEffect = &ComponentExtension::Duplicate(*OpenBoxAni, &sceneObject(), false);
        OpenEffect->sceneObject().setActive(true);
        if (!OpenEffect->states.empty()) OpenEffect->play(OpenEffect->states.front().name);
    }
    if (OpenBoxSound && GData::Sound) GData::Sound->PlaySound(OpenBoxSound, false, 1.0f);
    // The reference is tested on each frame because the effect may be destroyed while the routine
    // waits. The loop also ends when the animation stops or was never played, so the items are
    // shown in those cases too.
    while (OpenEffect && OpenEffect->isPlaying() && OpenEffect->normalizedTime() < OpenBoxHandOver)
        co_await NextFrame{};
    if (EffectMask) EffectMask->setActive(false);
    if (OpenEffect) destroy(&OpenEffect->sceneObject());
    OpenEffect = nullptr;
    ShowReceived(reply);
}

void ShopWnd::OpenGetItemWnd(std::vector<GetItemPtr> items) {
    // These two calls come before the test for no items: after a hero display the container must
    // reappear and the mask must lift even when nothing else was received.
    if (OpenHeroItemAction) OpenHeroItemAction(false);
    MainScreen::OutChangeMask();
    if (items.empty()) return;
    if (items.size() == 1) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        // A prefab that is missing or lacks the component leaves the popup out; the purchase
        // itself is already applied.
        if (const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr) {
            SingleGetItem& popup = ComponentExtension::Duplicate(*source, &sceneObject(), false);
            popup.Item = items[0];
            popup.sceneObject().setActive(true);
        }
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    if (const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr) {
        MultiGetItem& popup = ComponentExtension::Duplicate(*source, &sceneObject(), false);
        popup.sceneObject().setActive(true);
        popup.SetData(std::move(items), "", ReceivedTitle);
    }
}

void ShopWnd::LongPressShopItem(const ItemSetting* row) {
    if (!row) return;
    // A treasure gets its own information window, placed under the alert parent and not inside the
    // shop. Other items use the amount picker's information view.
    if (ItemExtensions::IsTreasure(*row)) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(TreasureInfoWnd::Path);
        Scene* current = Scene::current();
        if (!prefab || !current) return;
        SceneObject& copy = current->instantiate(prefab->root(), UIHost::AlertParent());
        copy.setActive(true);
        if (auto* info = copy.getComponent<TreasureInfoWnd>()) info->SetData(row);
        return;
    }
    ShopAmountPicker::OpenItemInfo(row);
}

// --- hero button and closing

void ShopWnd::ClickHeroBtn() {
    // A second click during the animation would start another routine and leave a second effect
    // copy, so it is dropped until the mask's callback clears the flag.
    if (ButtonIsAni) return;
    startRoutine(ClickHeroBtnRoutine());
}

Routine ShopWnd::ClickHeroBtnRoutine() {
    ButtonIsAni = true;
    // Blocks ClickBack while the animation runs, so the window is not closed halfway through. The
    // mask's callback clears it.
    ClickLock = true;
    m_HeroBtnLock.Hold();
    if (HeroBtnIcon) HeroBtnIcon->sceneObject().setActive(false);
    Animator* ani = nullptr;
    if (ClickHeroBtnAni && HeroBtnIcon) {
        // Duplicated under the icon's parent, so the effect is placed relative to the same object
        // as the icon it stands in for.
        ani = &ComponentExtension::Duplicate(*ClickHeroBtnAni, HeroBtnIcon->sceneObject().parent(),
                                             Vector3{-13.0f, 53.0f, 0.0f}, false);
        ani->sceneObject().setActive(true);
        ani->play("main_icon_hero");
    }
    // The callback runs later, when the copy may already be gone, so it holds a reference that can
    // be tested and not the bare pointer.
    Ref<Animator> aniRef(ani);
    co_await WaitForSeconds{0.5f};
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [aniRef](ShopWnd& w) {
                                              w.ClickLock = false;
                                              // Hidden and not destroyed, so the hero window's
                                              // back action can show the same shop again with its
                                              // tab and list.
                                              w.sceneObject().setActive(false);
                                              HeroWndInfo info;
                                              info.StartTabType = HeroWndInfo::TabType::ATTRIBUTE;
                                              info.BackAction = Kit::Bound(w, [](ShopWnd& shop) {
                                                  shop.sceneObject().setActive(true);
                                                  MainScreen::OutChangeMask();
                                              });
                                              info.StartBattleAction = Kit::Bound(w, &ShopWnd::SourceBattleCloseWnd);
                                              MainScreen::OpenHeroWnd(info);
                                              // The button's state is put back while the window is
                                              // hidden, so the shop is ready for clicks when it
                                              // returns. The lock released at the end is the one
                                              // taken before the animation.
                                              w.ButtonIsAni = false;
                                              if (w.HeroBtnIcon) w.HeroBtnIcon->sceneObject().setActive(true);
                                              if (aniRef) destroy(&aniRef->sceneObject());
                                              w.m_HeroBtnLock.Release();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void ShopWnd::ReleaseSprites() {
    for (const auto& path : LoadSpritePaths) UIHost::ReleaseAsset(path);
    // Emptied after the release, so a second call does not release the same paths twice.
    LoadSpritePaths.clear();
}

void ShopWnd::ClickBack() {
    if (ClickLock) return;
    // Left set on purpose for the rest of this window's life: the callback destroys it, and a
    // second press must not queue another close.
    ClickLock = true;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](ShopWnd& w) {
                                              // Copied out first because the member goes with the
                                              // window. It is called last, after the sprites are
                                              // released, and in ShopOverlay it leads to a new
                                              // list or out of the container.
                                              auto back = w.BackAction;
                                              destroy(&w.sceneObject());
                                              w.ReleaseSprites();
                                              UIHost::FreeUnusedAssets();
                                              if (back) back();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void ShopWnd::SourceBattleCloseWnd() {
    // Reached from the hero window when a battle starts, while the shop is hidden. BackAction is
    // not called, so no shop list is made; the container is told to close instead.
    if (StartBattleCloseAction) StartBattleCloseAction();
    ReleaseSprites();
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

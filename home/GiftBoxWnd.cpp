/*
 * Runs the gift box window from its template to its teardown. StartUp fills the view, loads the
 * hero picture and then listens to the protocol handler. A change of tab, view or sort order ends
 * in CreateGiftObj, which rebuilds GiftBoxDatas through ListedGifts and reloads the scroller;
 * cellCount and fillCell serve the scroller from that list. Claims go out through m_Claim and come
 * back as events raised after the stores have changed, so the window recounts, relists and shows
 * the rewards. CloseWnd drops the subscriptions and releases the loaded assets.
 */
#include "home/GiftBoxWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/ShowCardHeroInfo.h"
#include "home/GiftBoxManager.h"
#include "home/GiftBoxProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::GiftBoxSystem::Protocols::C2M_GetAllGift;
using GameCore::GiftBoxSystem::Protocols::C2M_GetGift;
using GameCore::GiftBoxSystem::Protocols::M2C_GetAllGift;
using GameCore::GiftBoxSystem::Protocols::M2C_GetGift;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;

const std::string GiftBoxWnd::Path = WindowPath::InBundles("GUI/GiftBox/GiftBoxWnd");

namespace {

// The checked cast lets a missing store read as null; the list is then empty and the count 0.
const GiftBoxManager* Store() { return dynamic_cast<const GiftBoxManager*>(GData::Find(StoreSlot::GiftBoxManager)); }

// A claim time above zero ticks is what marks a gift as claimed; both views and the count rely on
// it.
bool Claimed(const GiftBoxWnd::GiftBoxData& gift) { return gift.GetTime.Ticks() > 0; }

void BuildGiftBoxWnd(SceneObject& root) {
    using W = GiftBoxWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    W& w = b.window();
    b.image("HeroPic/HeroBody", &W::HeroBody).sceneObject().setActive(false);
    b.image("HeroPic/HeroFace", &W::HeroFace).sceneObject().setActive(false);
    static const char* const kinds[] = {"AllTab", "EquipTab", "ConsumeTab", "AnotherTab"};
    // Captions of the kind tabs, then of the claimable and record tabs.
    static constexpr uint32_t kindTexts[] = {9601, 9602, 9603, 9604};
    static constexpr uint32_t viewTexts[] = {9605, 9606};
    const auto caption = [&b](ButtonText& tab, const std::string& path, uint32_t text) {
        b.bind(tab, &ButtonText::Word, Kit::Text(b, path + "/Word", text));
        // This colour marks the selected tab, because SetViewControls makes the selected one
        // non-interactable.
        tab.DisableColor = ButtonText::Color{1.0f, 0.85f, 0.3f};
    };
    // ClickSelectBtn casts this index to BoxType and SetViewControls compares it with NowBoxType,
    // so kinds, kindTexts and the enum have to keep the same order.
    for (int32_t i = 0; i < 4; ++i) {
        const std::string path = std::string("Panel/Tabs/") + kinds[i];
        b.image(path, nullptr, "gift_box_tab");
        Button& button = b.button(path, nullptr);
        button.onClick.bind(w, [i](W& wnd) { wnd.ClickSelectBtn(i); });
        ButtonText& tab = b.add<ButtonText>(path);
        b.bind(tab, &ButtonText::Btn, button);
        caption(tab, path, kindTexts[i]);
        b.append(&W::Tabs, tab);
    }
    static const char* const views[] = {"CanGetTab", "RecordTab"};
    for (int32_t i = 0; i < 2; ++i) {
        const std::string path = std::string("Panel/GetTabs/") + views[i];
        b.image(path, nullptr, "gift_box_tab");
        Button& button = b.button(path, nullptr);
        // CanGetTab passes false and RecordTab true; SetViewControls counts on the same order in
        // GetTabs.
        button.onClick.bind(w, [i](W& wnd) { wnd.ClickRecordBtn(i == 1); });
        ButtonText& tab = b.add<ButtonText>(path);
        b.bind(tab, &ButtonText::Btn, button);
        caption(tab, path, viewTexts[i]);
        b.append(&W::GetTabs, tab);
    }
    RecyclingList& scroller = b.add<RecyclingList>("Panel/Scroller", &W::Scroller);
    scroller.vertical = true;
    scroller.cellSize = {600.0f, W::CellHeight};
    scroller.transform().setSize({600.0f, 400.0f});
    // Outside the list, whose children are then only its cells.
    GiftBoxObj& cell = b.bindTemplate("Panel/Templates/GiftBoxObj", BuildGiftBoxObj, &W::GiftBoxObjPrefab);
    scroller.cellTemplate = &cell.sceneObject();
    b.label("Panel/CanGetAmount", &W::CanGetAmount);
    b.image("Panel/GetAllBtn", &W::GetAllBtn, "gift_box_get_all_btn");
    b.button("Panel/GetAllBtn", &W::ClickGetAllBtn, &W::GetAllButton);
    b.image("Panel/SortBtn", nullptr, "gift_box_sort_btn");
    b.button("Panel/SortBtn", &W::ClickSelectSort);
    b.label("Panel/SortBtn/SortText", &W::SortText);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &W::FilterWndPrefab);
    root.setActive(false);
}

const AssetRegistration g_Registration(GiftBoxWnd::Path, BuildGiftBoxWnd);

// Copies a popup out of its asset under the parent. Null means the asset or its component is
// missing, and callers then show nothing; they activate the copy themselves.
template <class Popup>
Popup* CopyPopup(const char* path, SceneObject& parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const Popup* source = prefab ? prefab->component<Popup>() : nullptr;
    return source ? &ComponentExtension::Duplicate(*source, &parent, false) : nullptr;
}

}  // namespace

// Loads the window and moves the callbacks into it. The setup lambda is mutable because it moves
// its captures out, so it serves one window. The last callback holds the escape lock, which
// StartUp releases once the pictures are in.
Routine GiftBoxWnd::Create(SceneObject& parent, std::function<void()> closeAction, std::function<void()> refreshAmount,
                           std::function<void(bool)> openHeroItemWnd,
                           const GameCore::HeroSystem::HeroBookSetting* herobook) {
    Routine load = WindowLoader::Load<GiftBoxWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), refreshAmount = std::move(refreshAmount),
         openHeroItemWnd = std::move(openHeroItemWnd), herobook](GiftBoxWnd& w) mutable {
            w.HeroBook = herobook;
            w.CloseAction = std::move(closeAction);
            w.RefreshAmountAction = std::move(refreshAmount);
            w.OpenHeroItemWndAction = std::move(openHeroItemWnd);
        },
        [](GiftBoxWnd& w) { w.m_EscapeLock.Hold(); });
    co_await std::move(load);
}

void GiftBoxWnd::start() { startRoutine(StartUp()); }

// The list and the count are filled before the picture load suspends, and the change mask is
// lifted after it, so the window comes into view complete.
Routine GiftBoxWnd::StartUp() {
    m_Escape.Push(Kit::Bound(*this, &GiftBoxWnd::CloseWnd));
    NowBoxType = BoxType::All;
    if (Scroller) Scroller->setDataSource(*this);
    Options.clear();
    // The position of an option is its sort index: ListedGifts switches on 0, 1 and 2, so the
    // order of SortTexts decides which sort a text selects.
    for (uint32_t id : SortTexts) Options.push_back(UIHost::GetString(id));
    SortIndex = 0;
    if (SortText) SortText->setText(Options[0]);
    SetViewControls();
    CreateGiftObj();
    SetAmount();
    Routine pictures = LoadHeroPic();
    co_await std::move(pictures);
    MainScreen::OutChangeMask();
    m_EscapeLock.Release();
    m_Events.Listen(GiftBoxProtocolHandle::GetGiftAction, *this, &GiftBoxWnd::ShowItemTransHero);
    m_Events.Listen(GiftBoxProtocolHandle::GetAllGiftAction, *this, &GiftBoxWnd::MultiResult);
    m_Events.Listen(GiftBoxProtocolHandle::UpdateGiftAction, *this, &GiftBoxWnd::UpdateGiftBack);
}

Routine GiftBoxWnd::LoadHeroPic() {
    // The caller's book wins and the default steps in when none was passed. With neither, a
    // warning is logged and the window goes on without a picture.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    if (!HeroBook) {
        Velmo::Loggers::Logger::Instance().Warning("HeroBook is null.");
        co_return;
    }
    if (HeroBody) HeroBody->sceneObject().setActive(false);
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    const std::string bodyPath = HeroExtensions::GetBodyPath(*HeroBook);
    const std::string facePath = HeroExtensions::GetFacePath(*HeroBook, "01");
    // Both loads are started before the first wait, so they overlap instead of running one after
    // the other.
    auto body = UIHost::LoadAsync(bodyPath);
    auto face = UIHost::LoadAsync(facePath);
    WindowLoader::Waiting bodyWaiting(bodyPath), faceWaiting(facePath);
    co_await body;
    co_await face;
    bodyWaiting.Arrived();
    faceWaiting.Arrived();
    for (auto [image, request, path] : {std::tuple{HeroBody, body, bodyPath}, std::tuple{HeroFace, face, facePath}}) {
        auto sprite = request ? WindowLoader::Take<Sprite>(*request, path, static_cast<bool>(image)) : nullptr;
        // A picture that did not load stays hidden and is not added to LoadPaths, so CloseWnd
        // releases just the pictures shown here.
        if (!sprite) continue;
        image->sceneObject().setActive(true);
        image->sprite = sprite;
        image->setNativeSize();
        LoadPaths.push_back(path);
    }
    HeroExtensions::SetHeroPicPosition(*HeroBook, HeroBody.get(), HeroFace.get());
}

// The selected tab is made non-interactable and the others are opened: with NowBoxType at 1,
// Tabs[1] is off and the other three are on. In the record view the claim-all button also turns
// grey and stops responding.
void GiftBoxWnd::SetViewControls() {
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->SetInteractable(static_cast<int32_t>(i) != static_cast<int32_t>(NowBoxType));
    if (GetTabs.size() == 2) {
        if (GetTabs[0]) GetTabs[0]->SetInteractable(GetRecord);
        if (GetTabs[1]) GetTabs[1]->SetInteractable(!GetRecord);
    }
    if (GetAllBtn) GetAllBtn->material = GetRecord ? std::make_shared<Material>(GrayShader) : nullptr;
    if (GetAllButton) GetAllButton->setInteractable(!GetRecord);
}

// A rank for breaking ties, lower first: a missing row 0, ordinary items 1, badges and crystals 3,
// money 4, free points 6. Special items with another feature fall through to 1.
int32_t GiftBoxWnd::SortByItemType(const ItemSetting* row) {
    if (!row) return 0;
    if (row->ItemType == ItemType::Badge || row->ItemType == ItemType::Crystal) return 3;
    if (row->ItemType == ItemType::Special) {
        if (row->ItemFeature == ItemFeature::FreePoint) return 6;
        if (row->ItemFeature == ItemFeature::Money) return 4;
    }
    return 1;
}

// A type that no case names shows up under All alone.
bool GiftBoxWnd::InTab(BoxType tab, ItemType type) {
    switch (tab) {
    case BoxType::All: return true;
    case BoxType::EquipItem: return type == ItemType::Badge || type == ItemType::Crystal;
    case BoxType::ConsumeItem: return type == ItemType::Consumables || type == ItemType::ExceedMaterial;
    case BoxType::Another:
        return type == ItemType::MakeMaterial || type == ItemType::UpgradeMaterial || type == ItemType::Special;
    }
    return false;
}

std::vector<GiftBoxWnd::GiftPtr> GiftBoxWnd::ListedGifts() const {
    std::vector<GiftPtr> source;
    if (const GiftBoxManager* store = Store()) {
        for (const auto& gift : store->Datas()) source.push_back(gift);
        // System gifts join the claimable view only. They are turned into the personal form first,
        // so one filter and one sort handle both kinds.
        if (!GetRecord)
            for (const auto& gift : store->GetSystemGiftNotGet())
                source.push_back(GiftBoxExtensions::ToGiftBoxData(*gift));
    }
    // One reading of the server time serves the whole pass, so the gifts are judged at the same
    // moment.
    const Velmo::DateTime now = GData::ServerTime();
    std::vector<GiftPtr> shown;
    for (const auto& gift : source) {
        if (!gift) continue;
        // In the record view a gift needs a claim time and stays listed up to and including its
        // DeleteTime.
        if (!GetRecord) {
            if (Claimed(*gift) || !(gift->DeleteTime < now)) continue;
        } else if (!Claimed(*gift) || now > gift->DeleteTime) {
            continue;
        }
        // Zero ticks mean no expiry; a gift that expires exactly now already counts as expired.
        if (gift->ExpireTime.Ticks() > 0 && !(now < gift->ExpireTime)) continue;
        const ItemSetting* item = ItemKit::FindItem(gift->ItemId);
        // Dropping gifts without a row here is what lets typeOf below dereference the lookup
        // without a check.
        if (!item || !InTab(NowBoxType, item->ItemType)) continue;
        shown.push_back(gift);
    }
    // The tie-break is the rank, then the item id: a badge with id 5 gives (3, 5) and comes after
    // an ordinary item with id 900, which gives (1, 900).
    auto key = [](const GiftPtr& gift) {
        const ItemSetting* item = ItemKit::FindItem(gift->ItemId);
        return std::pair{SortByItemType(item), gift->ItemId};
    };
    auto typeOf = [](const GiftPtr& gift) { return static_cast<int32_t>(ItemKit::FindItem(gift->ItemId)->ItemType); };
    switch (SortIndex) {
    case 0:
        // Oldest first. The sort is stable, so gifts that compare equal keep the order of the
        // store from one rebuild to the next.
        std::stable_sort(shown.begin(), shown.end(), [&](const GiftPtr& a, const GiftPtr& b) {
            if (a->CreateTime != b->CreateTime) return a->CreateTime < b->CreateTime;
            return key(a) < key(b);
        });
        break;
    case 1:
        std::stable_sort(shown.begin(), shown.end(), [&](const GiftPtr& a, const GiftPtr& b) {
            if (typeOf(a) != typeOf(b)) return typeOf(a) < typeOf(b);
            return key(a) < key(b);
        });
        break;
    case 2:
        std::stable_sort(shown.begin(), shown.end(), [&](const GiftPtr& a, const GiftPtr& b) {
            // Gifts with an expiry come first, soonest at the top, and those without follow: ticks
            // of 0, 500 and 300 end up as 300, 500, 0. Without this flag the zero would sort to
            // the front.
            const int ea = a->ExpireTime.Ticks() > 0 ? 1 : 0, eb = b->ExpireTime.Ticks() > 0 ? 1 : 0;
            if (ea != eb) return ea > eb;
            if (a->ExpireTime != b->ExpireTime) return a->ExpireTime < b->ExpireTime;
            return key(a) < key(b);
        });
        break;
    // An index without a sort keeps the list last shown.
    default: return GiftBoxDatas;
    }
    return shown;
}

// GiftBoxDatas also feeds ClickGetAllBtn, so it is replaced even when there is no scroller. The
// offset returns to the top before the reload, because the new list may be shorter than the old
// position.
void GiftBoxWnd::CreateGiftObj() {
    GiftBoxDatas = ListedGifts();
    if (!Scroller) return;
    Scroller->setScrollOffset(0.0f);
    Scroller->reload();
}

// Counts over the whole store, whatever tab is open: two open system gifts and three unclaimed,
// unexpired personal ones give 5 even while the tab lists fewer.
int32_t GiftBoxWnd::ClaimableCount() {
    const GiftBoxManager* store = Store();
    if (!store) return 0;
    const Velmo::DateTime now = GData::ServerTime();
    auto count = static_cast<int32_t>(store->GetSystemGiftNotGet().size());
    for (const auto& gift : store->Datas())
        if (gift && !Claimed(*gift) && (gift->ExpireTime.Ticks() <= 0 || gift->ExpireTime > now)) ++count;
    return count;
}

void GiftBoxWnd::SetAmount() {
    if (CanGetAmount) CanGetAmount->setText(std::to_string(ClaimableCount()));
}

int GiftBoxWnd::cellCount() const { return static_cast<int>(GiftBoxDatas.size()); }

void GiftBoxWnd::fillCell(SceneObject& cell, int index) {
    if (auto* obj = cell.getComponent<GiftBoxObj>())
        obj->SetData(GiftBoxDatas, index, Kit::Bound(*this, &GiftBoxWnd::ClickGetBtn),
                     Kit::Bound(*this, &GiftBoxWnd::LongPressItem), !GetRecord);
}

void GiftBoxWnd::ClickSelectBtn(int32_t target) {
    // Checked before the cast, so NowBoxType stays within the enum; the test takes Another as its
    // highest value.
    if (target < 0 || target > static_cast<int32_t>(BoxType::Another)) return;
    NowBoxType = static_cast<BoxType>(target);
    SetViewControls();
    CreateGiftObj();
}

void GiftBoxWnd::ClickRecordBtn(bool isGetRecord) {
    GetRecord = isGetRecord;
    SetViewControls();
    CreateGiftObj();
}

void GiftBoxWnd::ClickSelectSort() {
    // An earlier sort popup is destroyed first, so a repeated press replaces it instead of
    // stacking a second one.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = ComponentExtension::Duplicate(*FilterWndPrefab, &sceneObject(), false);
    popup.sceneObject().setActive(true);
    popup.SetData(UIHost::GetString(SortTitleText), Options, SortIndex, Kit::Bound(*this, &GiftBoxWnd::SelectSortDown));
    m_FilterWnd = &popup;
}

void GiftBoxWnd::SelectSortDown(int index) {
    // Choosing the current order again returns here, which also spares the list its jump back to
    // the top.
    if (index == SortIndex || index < 0 || static_cast<size_t>(index) >= Options.size()) return;
    SortIndex = index;
    CreateGiftObj();
    if (SortText) SortText->setText(Options[static_cast<size_t>(index)]);
}

void GiftBoxWnd::ClickGetBtn(GiftBoxObj* obj) {
    if (!obj || !obj->Gift()) return;
    auto request = std::make_shared<C2M_GetGift>();
    // The claim names the gift by its id and changes nothing in the window; the list moves on when
    // the reply reaches ShowItemTransHero.
    request->Gift = obj->Gift()->UniqueId;
    m_Claim.Send<M2C_GetGift>(request, {.Blur = false, .WhenCovered = true});
}

void GiftBoxWnd::ClickGetAllBtn() {
    if (GetRecord) return;
    std::vector<Velmo::Guid> chosen;
    size_t heroGifts = 0;
    // Works on the list as shown, so the open tab and the sort order decide which gifts are taken.
    for (const auto& gift : GiftBoxDatas) {
        const ItemSetting* item = gift ? ItemKit::FindItem(gift->ItemId) : nullptr;
        if (!item) continue;
        // Hero gifts are left to the single claim, whose reply leads into the hero display; they
        // are counted for the alert below.
        if (item->ItemFeature == ItemFeature::GetHero) {
            ++heroGifts;
            continue;
        }
        chosen.push_back(gift->UniqueId);
        // The first GetAllLimit gifts go into this request and the rest wait for another press.
        if (chosen.size() >= GetAllLimit) break;
    }
    if (chosen.empty()) {
        // Three listed gifts that are all hero gifts give 3 == 3 and the hero text; an empty list
        // fails the first test and gives the no-gift text.
        const bool onlyHeroes = heroGifts > 0 && heroGifts == GiftBoxDatas.size();
        AlertWnd::Create(onlyHeroes ? OnlyHeroGiftsText : NoGiftText, AlertWnd::DefaultButtonId);
        return;
    }
    auto request = std::make_shared<C2M_GetAllGift>();
    request->Gifts = Velmo::Array<Velmo::Guid>(std::move(chosen));
    m_Claim.Send<M2C_GetAllGift>(request, {.Blur = false, .WhenCovered = true});
}

// With hero results the hero display comes first and SingleResult follows as its callback; without
// them SingleResult runs directly.
void GiftBoxWnd::ShowItemTransHero(const M2C_GetGift& protocol) {
    std::vector<GetItemPtr> items;
    for (const auto& item : protocol.GetItems)
        if (item) items.push_back(item);
    std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroes;
    for (const auto& result : protocol.ItemSwitchHeros)
        if (result) heroes.push_back(std::make_shared<ShowCardHeroInfo>(result));
    if (heroes.empty()) {
        SingleResult(std::move(items));
        return;
    }
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [heroes = std::move(heroes), items](GiftBoxWnd& w) mutable {
                                              if (w.OpenHeroItemWndAction) w.OpenHeroItemWndAction(true);
                                              SceneObject* canvas = GData::MainCanvas.get();
                                              // Even without a canvas the path has to pass through
                                              // SingleResult, which lifts the change mask and
                                              // takes back the true given to
                                              // OpenHeroItemWndAction.
                                              if (!canvas) {
                                                  w.SingleResult(std::move(items));
                                                  return;
                                              }
                                              MainScreen::OpenItemGetHero(*canvas, std::move(heroes), items,
                                                                          Kit::Bound(w, &GiftBoxWnd::SingleResult));
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// The common end of a single claim. The hero window action and the mask call also run when no hero
// was shown, so both must bear a call with nothing to undo. One item gets the single popup,
// several the multi popup, and none just the refresh.
void GiftBoxWnd::SingleResult(std::vector<GetItemPtr> getItems) {
    if (OpenHeroItemWndAction) OpenHeroItemWndAction(false);
    MainScreen::OutChangeMask();
    SetAmount();
    CreateGiftObj();
    if (RefreshAmountAction) RefreshAmountAction();
    std::erase(getItems, nullptr);
    if (getItems.empty()) return;
    if (getItems.size() > 1) {
        ShowMultiPopup(std::move(getItems));
        return;
    }
    if (auto* popup = CopyPopup<SingleGetItem>(SingleGetItem::Path, sceneObject())) {
        auto item = std::make_shared<SingleGetItem::GetItem>();
        item->ItemId = getItems[0]->ItemId;
        item->Amount = getItems[0]->Amount;
        popup->Item = std::move(item);
        popup->sceneObject().setActive(true);
    }
}

void GiftBoxWnd::MultiResult(const Velmo::Array<GetItemPtr>& getItems) {
    SetAmount();
    CreateGiftObj();
    if (RefreshAmountAction) RefreshAmountAction();
    // Copied out without the null entries, because the event lends the array by reference while
    // the popup takes its own list.
    std::vector<GetItemPtr> items;
    for (const auto& item : getItems)
        if (item) items.push_back(item);
    ShowMultiPopup(std::move(items));
}

void GiftBoxWnd::ShowMultiPopup(std::vector<GetItemPtr> getItems) {
    if (auto* popup = CopyPopup<MultiGetItem>(MultiGetItem::Path, sceneObject())) {
        popup->sceneObject().setActive(true);
        popup->SetData(std::move(getItems), UIHost::GetString(RewardTitleText), RewardHeadingText);
    }
}

// A push gives the player nothing to look at, so this refreshes the count, the list and the
// caller's amount without a popup.
void GiftBoxWnd::UpdateGiftBack() {
    SetAmount();
    CreateGiftObj();
    if (RefreshAmountAction) RefreshAmountAction();
}

void GiftBoxWnd::LongPressItem(const ItemSetting* itemXml) {
    if (!itemXml) return;
    if (itemXml->ItemFeature != ItemFeature::GetHero) {
        ItemInfoPopup::Open(itemXml);
        return;
    }
    const auto& heroes = GData::Settings().Hero;
    const auto* hero = heroes ? heroes->Find(static_cast<uint32_t>(itemXml->Parameter1)) : nullptr;
    if (!hero) return;
    // The id is copied and the callback captures neither the row nor the window, so it still works
    // if the window closes while the mask comes in.
    const uint32_t heroId = hero->Id;
    MainScreen::IntoChangeMask(
        [heroId] {
            if (SceneObject* canvas = UIHost::AlertParent())
                DrawCardHeroWnd::Open(*canvas, {heroId}, true, 1, 0, nullptr);
        },
        ChangeMask::MaskType::LOADING, true);
}

void GiftBoxWnd::CloseWnd() {
    if (Lock) return;
    // Set before anything else, so a second press, or a close called from CloseAction, returns at
    // once and no asset is released twice.
    Lock = true;
    m_Escape.Remove();
    // Cleared before CloseAction, so an event raised from there cannot redraw a window that is
    // closing.
    m_Events.Clear();
    if (CloseAction) CloseAction();
    UIHost::ReleaseAsset(Path);
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    // Comes after the releases, so that what they let go of can be freed.
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}

void GiftBoxWnd::onDestroy() {
    // Repeated for a destruction that bypasses CloseWnd; the asset releases and CloseAction belong
    // to CloseWnd alone.
    m_Escape.Remove();
    m_Events.Clear();
}

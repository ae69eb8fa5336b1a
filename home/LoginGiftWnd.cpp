/*
 * Shows login-gift calendars one page at a time, in one of two modes that Initialize picks. With
 * granted groups in the store it walks through those, with a reward popup on each page that has a
 * current day, and the OK button leads to the next; otherwise it lets the player browse the
 * running calendars with the arrows. NoShowGetGift tells the modes apart and also turns true on
 * the last granted page. LoginGiftIndex and LogingiftGroupID name the current page and change
 * together, after which SetLoginGiftObj redraws it from the settings rows and the stored record.
 * CloseWnd is the one way out for the buttons and the back key.
 */
#include "home/LoginGiftWnd.h"

#include <algorithm>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gamecore/GameSettingContext.h"
#include "home/LoginGiftManager.h"
#include "stages/TimeControlManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::LoginGiftSystem::LoginGiftSetting;
using ItemSetting = GameCore::ItemSystem::ItemSetting;

const std::string LoginGiftWnd::Path = WindowPath::InBundles("GUI/LoginGift/LoginGiftWnd");

namespace {

using RowPtr = std::shared_ptr<LoginGiftSetting>;

// Null until the store is installed, so callers test the result before use.
LoginGiftManager* Store() {
    return GData::IsInstalled(StoreSlot::LoginGiftManager) ? &GData::Get<LoginGiftManager>() : nullptr;
}

// The calendar's days in ascending day order; empty when the group has no rows.
std::vector<RowPtr> SortedRows(uint32_t groupId) {
    std::vector<RowPtr> rows;
    const auto& table = GData::Settings().LoginGift;
    const std::vector<RowPtr>* group = nullptr;
    if (!table || !table->TryFindGroup(groupId, group)) return rows;
    // Null rows are dropped here, which lets the sort and SetLoginGiftObj use each row without a
    // test.
    for (const auto& row : *group)
        if (row) rows.push_back(row);
    // Rows with the same GetOrder keep their table order, so a search for a day finds the earlier
    // one.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RowPtr& a, const RowPtr& b) { return a->GetOrder < b->GetOrder; });
    return rows;
}

// A badge from the badge atlas at three quarters, a crystal from the crystal atlas, else the item
// atlas.
template <class Owner>
void DrawItemIcon(Image& icon, const Owner& owner, const ItemSetting& item) {
    const std::string& name = Velmo::StrOrEmpty(item.Icon);
    if (ItemKit::IsBadge(item))
        ItemKit::DrawIcon(icon, owner.BadgeAtlas, name, 0.75f);
    else
        ItemKit::DrawIcon(icon, ItemKit::IsCrystal(item) ? owner.CrystalAtlas : owner.ItemAtlas, name, 1.0f);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void BuildDailyLoginGift(SceneObject& root) {
    WindowBuilder<DailyLoginGift> b(root);
    b.image("ItemPic", &DailyLoginGift::ItemPic);
    b.add<LongPressEvent>("ItemPic", &DailyLoginGift::LongPressEvent);
    b.label("Day", &DailyLoginGift::Day);
    b.label("Amount", &DailyLoginGift::Amount);
    // The mark must not take touches, or it could block the long press on the item picture it
    // belongs to.
    b.image("GetObj", nullptr, "login_gift_get_mark").raycastTarget = false;
    b.part("GetObj", &DailyLoginGift::GetObj).setActive(false);
}

void BuildCheckBox(SceneObject& root) {
    WindowBuilder<CheckBox> b(root);
    b.image("", nullptr, "login_gift_dot");
    b.image("OnPic", &CheckBox::OnPic, "login_gift_dot_on").sceneObject().setActive(false);
}

// The walking figure beside the gift.
void BuildSDAni(SceneObject& root) {
    root.addComponent<Image>().sprite = WindowBuilder<LoginGiftWnd>::spriteNamed("login_gift_sd");
    Animator& animator = root.addComponent<Animator>();
    // Initialize plays this state by its name, so the two strings must stay the same.
    animator.addState({"P1", 2.0f, true, {}});
}

void BuildLoginGiftWnd(SceneObject& root) {
    using W = LoginGiftWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Background", &W::Background, "login_gift_bg");
    b.object("Panel/Ani", &W::AniParent);
    b.label("Panel/Title", &W::Title);
    b.label("Panel/NowDay", &W::NowDay);
    b.label("Panel/Comment", &W::Comment);
    b.image("Panel/TodayReward", &W::TodayReward);
    b.add<LongPressEvent>("Panel/TodayReward", &W::LongPressEvent);
    b.label("Panel/RewardName", &W::RewardName);
    b.label("Panel/TodayRewardAmount", &W::TodayRewardAmount);
    b.object("Panel/DailyReward", &W::DailyRewardParent);
    b.object("Panel/ActivityReward", &W::ActivityRewardParent).setActive(false);
    b.object("Panel/CheckBoxes", &W::CheckBoxParent);
    b.object("Panel/Arrows", &W::Arrows).setActive(false);
    b.image("Panel/Arrows/LeftBtn", nullptr, "common_arrow_left");
    // Both arrows share ClickArrow and differ only in the direction passed, which is why they are
    // bound through lambdas and not by a method pointer as the OK button is.
    b.button("Panel/Arrows/LeftBtn", nullptr).onClick.bind(b.window(), [](W& w) { w.ClickArrow(false); });
    b.image("Panel/Arrows/RightBtn", nullptr, "common_arrow_right");
    b.button("Panel/Arrows/RightBtn", nullptr).onClick.bind(b.window(), [](W& w) { w.ClickArrow(true); });
    b.image("Panel/OKBtn", nullptr, "common_ok_btn");
    b.button("Panel/OKBtn", &W::ClickOKBtn);
    b.fill("Panel/GetItemPart");
    b.object("Panel/GetItemPart", &W::GetItemPart);
    b.bindTemplate("Templates/DailyLoginGift", BuildDailyLoginGift, &W::DailyLoginGiftPrefab);
    b.bindTemplate("Templates/CheckBox", BuildCheckBox, &W::CheckBoxPrefab);
    b.bindTemplate("Templates/SDAni", BuildSDAni, &W::SDAniPrafab);
    W& w = b.window();
    w.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    w.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    w.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    root.setActive(false);
}

// A namespace-scope object whose constructor ties the path to the builder, so that a load by
// LoginGiftWnd::Path can find it.
const AssetRegistration g_Registration(LoginGiftWnd::Path, BuildLoginGiftWnd);

}  // namespace

// Fills one day's cell from its row and its group's record. The owner must set the three atlases
// first, because the icon is drawn from them during this call. Without a row, a store or a record
// the cell keeps its template state.
void DailyLoginGift::SetData(RowPtr row) {
    LoginGiftXml = std::move(row);
    LoginGiftManager* store = Store();
    if (!LoginGiftXml || !store) return;
    const auto record = store->GetLoginGift(LoginGiftXml->GroupId);
    if (!record) return;
    ItemXml = ItemKit::FindItem(LoginGiftXml->ItemXid);
    // A row whose item is not in the settings hides its whole cell, so the calendar shows one day
    // fewer.
    if (!ItemXml) {
        sceneObject().setActive(false);
        return;
    }
    if (ItemPic) DrawItemIcon(*ItemPic, *this, *ItemXml);
    SetText(Day, std::to_string(LoginGiftXml->GetOrder));
    SetText(Amount, "X" + std::to_string(LoginGiftXml->Amount));
    // The count covers all days up to it: with a count of 3, days 1 to 3 carry the mark and day 4
    // does not.
    if (GetObj) GetObj->setActive(record->LoginGiftCount >= LoginGiftXml->GetOrder);
    if (LongPressEvent) LongPressEvent->LongPressAction = Kit::Bound(*this, &DailyLoginGift::LongPressItem);
}

void DailyLoginGift::LongPressItem() {
    if (LongPressItemAction && ItemXml) LongPressItemAction(ItemXml);
}

Routine LoginGiftWnd::Create(SceneObject& parent, std::function<void()> closeAction) {
    // The opener lets go of the back key as it asks for the window: held here while the asset
    // loads, then by the window until it stands.
    EscapeLock loading;
    loading.Hold();
    Routine load = WindowLoader::Load<LoginGiftWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction)](LoginGiftWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            // The window takes its own hold while the local one still exists, so the back key is
            // not free for a moment between them.
            w.m_EscapeLock.Hold();
        },
        [](LoginGiftWnd& w) { w.Initialize(); });
    // Awaiting the load keeps the local lock in the coroutine's frame until loading has ended,
    // with or without a window.
    co_await std::move(load);
}

// Picks the mode, builds the list of pages and shows the first. The list must be complete before
// the dots and the page are made, as both read it.
void LoginGiftWnd::Initialize() {
    if (Arrows) Arrows->setActive(false);
    if (SDAniPrafab && AniParent) {
        Animator& ani = ComponentExtension::Duplicate(*SDAniPrafab, AniParent.get(), false);
        ani.sceneObject().setActive(true);
        ani.play("P1");
    }
    if (LongPressEvent) LongPressEvent->LongPressAction = Kit::Bound(*this, &LoginGiftWnd::LongPressTodayItem);

    LoginGiftManager* store = Store();
    std::vector<TimeControlPtr> running;
    // Without the time-control store no calendar counts as running, and the window closes again
    // below.
    if (GData::IsInstalled(StoreSlot::TimeControlManager)) running = GData::Get<TimeControlManager>().GetLoginDatas();
    const bool claim = store && !store->m_GetGiftTargets.empty();
    LoginGiftOpenDatas.clear();
    if (claim) {
        // A copy is sorted, so the store's own list keeps its order and loses a group only when
        // its page has been dealt with.
        std::vector<uint32_t> granted = store->m_GetGiftTargets;
        // Highest group first, which puts group 0 last. Granted groups 0, 5 and 9 are shown as 9,
        // 5, 0; if 5 no longer runs, the search below finds nothing for it and the pages are 9, 0.
        std::stable_sort(granted.begin(), granted.end(), std::greater<>());
        for (uint32_t group : granted) {
            const auto it = std::find_if(running.begin(), running.end(),
                                         [group](const TimeControlPtr& c) { return c && c->Parameter == group; });
            if (it != running.end()) LoginGiftOpenDatas.push_back(*it);
        }
    } else {
        LoginGiftOpenDatas = running;
        std::stable_sort(LoginGiftOpenDatas.begin(), LoginGiftOpenDatas.end(),
                         [](const TimeControlPtr& a, const TimeControlPtr& b) { return a->Parameter > b->Parameter; });
        // Browsing grants nothing: this flag keeps the reward popup away and makes the OK button
        // close the window at once.
        NoShowGetGift = true;
    }
    // The handler is in place before the lock goes, so the first back key let through already
    // reaches this window. Both also come before the early close below, which takes the handler
    // off again.
    m_Escape.Push(Kit::Bound(*this, &LoginGiftWnd::ClickOKBtn));
    m_EscapeLock.Release();
    if (LoginGiftOpenDatas.empty()) {
        // Nothing to show: granted calendars that no longer run are dropped, so the home window
        // does not open this again for them.
        if (claim) store->SetLogiGiftTarget({});
        CloseWnd();
        return;
    }
    LogingiftGroupID = LoginGiftOpenDatas.front()->Parameter;
    LoginGiftIndex = 0;
    // Group 0 uses the daily layout, any other group the activity layout.
    IsActivity = LogingiftGroupID != 0;
    SetCheckBox();
    SetLoginGiftObj();
    UpdateCheckBox();
    // While gifts are being claimed the arrows stay hidden, so that pages are passed only with the
    // OK button, which strikes each group off the store's list.
    if (Arrows) Arrows->setActive(!claim);
}

// Makes one dot for each calendar. A single calendar needs none, and UpdateCheckBox has the same
// limit.
void LoginGiftWnd::SetCheckBox() {
    if (LoginGiftOpenDatas.size() < 2 || !CheckBoxParent || !CheckBoxPrefab) return;
    SceneObjectExtension::DestroyChildrenObjects(*CheckBoxParent);
    CheckBoxes.clear();
    for (size_t i = 0; i < LoginGiftOpenDatas.size(); ++i) {
        CheckBox& box = ComponentExtension::Duplicate(*CheckBoxPrefab, CheckBoxParent.get(), false);
        box.sceneObject().setActive(true);
        box.SetPic(static_cast<int32_t>(i) == LoginGiftIndex);
        CheckBoxes.emplace_back(&box);
    }
}

void LoginGiftWnd::UpdateCheckBox() {
    if (LoginGiftOpenDatas.size() < 2) return;
    for (size_t i = 0; i < CheckBoxes.size(); ++i)
        if (CheckBoxes[i]) CheckBoxes[i]->SetPic(static_cast<int32_t>(i) == LoginGiftIndex);
}

// Redraws the whole page for LogingiftGroupID. The header and the popup come from the one day that
// equals the record's count, while the cells come from all rows of the group. LogingiftGroupID and
// IsActivity must be set before the call.
void LoginGiftWnd::SetLoginGiftObj() {
    LoginGiftManager* store = Store();
    const std::vector<RowPtr> rows = SortedRows(LogingiftGroupID);
    const auto record = store ? store->GetLoginGift(LogingiftGroupID) : nullptr;
    if (rows.empty() || !record) return;
    // With a count of 4 the row whose GetOrder is 4 becomes the header's day. The rows are local
    // but share ownership of their settings, so the plain pointer taken next stays valid
    // throughout this method.
    const auto dayIt = std::find_if(rows.begin(), rows.end(),
                                    [&](const RowPtr& row) { return row->GetOrder == record->LoginGiftCount; });
    const LoginGiftSetting* day = dayIt != rows.end() ? dayIt->get() : nullptr;

    // Without a day just received (a count of 0) the header stays empty rather than showing a
    // template's text.
    SetText(Title, day ? Velmo::StrOrEmpty(day->Title) : std::string());
    SetText(NowDay, day ? ItemKit::Format(NowDayTextId, day->GetOrder) : std::string());
    SetText(TodayRewardAmount, day ? "X" + std::to_string(day->Amount) : std::string());
    SetText(Comment, day ? Velmo::StrOrEmpty(day->Comment) : std::string());
    // A day without a background name starts no picture change, so the panel keeps the image it
    // has.
    const std::string background = day ? Velmo::StrOrEmpty(day->Background) : std::string();
    if (Background && !background.empty())
        if (LoadTextureManager* pictures = GData::LoadTexture())
            (void)pictures->SetImage(Background.get(),
                                     std::string(LoadTextureManager::LOGINGIFT_PATH) + background + ".png");

    // Kept in the field because LongPressTodayItem reads it later; null makes a long press on the
    // header's reward do nothing.
    ItemXml = day ? ItemKit::FindItem(day->ItemXid) : nullptr;
    if (ItemXml) {
        SetText(RewardName, Velmo::StrOrEmpty(ItemXml->Name));
        if (TodayReward) {
            TodayReward->sceneObject().setActive(true);
            DrawItemIcon(*TodayReward, *this, *ItemXml);
        }
    } else {
        SetText(RewardName, {});
        if (TodayReward) TodayReward->sceneObject().setActive(false);
    }

    // The two layouts exclude each other, and the cells are put under the one that is switched on.
    if (ActivityRewardParent) ActivityRewardParent->setActive(IsActivity);
    if (DailyRewardParent) DailyRewardParent->setActive(!IsActivity);
    const Ref<SceneObject>& parent = IsActivity ? ActivityRewardParent : DailyRewardParent;
    if (parent && DailyLoginGiftPrefab) {
        // The former page's cells go before new ones are made, or each page change would add
        // another calendar to the same parent. The list is cleared with them.
        SceneObjectExtension::DestroyChildrenObjects(*parent);
        DailyLoginGifts.clear();
        for (const RowPtr& row : rows) {
            DailyLoginGift& cell = ComponentExtension::Duplicate(*DailyLoginGiftPrefab, parent.get(), false);
            cell.sceneObject().setName("Day" + std::to_string(row->GetOrder));
            cell.sceneObject().setActive(true);
            // The atlases are handed over before SetData, which draws the icon straight away.
            cell.ItemAtlas = ItemAtlas;
            cell.BadgeAtlas = BadgeAtlas;
            cell.CrystalAtlas = CrystalAtlas;
            cell.LongPressItemAction = Kit::Bound(*this, &LoginGiftWnd::LongPressItem);
            cell.SetData(row);
            DailyLoginGifts.emplace_back(&cell);
        }
    }

    // Runs for each page while gifts are being claimed, the last one included, since ClickOKBtn
    // sets the flag only after that page has been drawn. Without a current day there is no reward
    // to announce.
    if (day && !NoShowGetGift && GetItemPart) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        if (const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr) {
            SingleGetItem& popup = ComponentExtension::Duplicate(*source, GetItemPart.get(), false);
            auto item = std::make_shared<SingleGetItem::GetItem>();
            item->ItemId = day->ItemXid;
            item->Amount = day->Amount;
            // The item is set before the popup is switched on, so its data is there by then. A
            // missing popup asset skips only this step and leaves the page as drawn.
            popup.Item = std::move(item);
            popup.sceneObject().setActive(true);
        }
    }
}

// The index is not checked here: it must lie within LoginGiftOpenDatas, which ClickArrow ensures
// by wrapping and ClickOKBtn by comparing with the count.
void LoginGiftWnd::ShowCalendarAt(int32_t index) {
    LoginGiftIndex = index;
    LogingiftGroupID = LoginGiftOpenDatas[static_cast<size_t>(index)]->Parameter;
    IsActivity = LogingiftGroupID != 0;
    SetLoginGiftObj();
    UpdateCheckBox();
}

// Wraps at both ends. With three calendars, next from index 2 gives 3 and so 0, and back from
// index 0 gives -1 and so 2.
void LoginGiftWnd::ClickArrow(bool next) {
    const auto count = static_cast<int32_t>(LoginGiftOpenDatas.size());
    if (count == 0) return;
    int32_t index = LoginGiftIndex + (next ? 1 : -1);
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    ShowCalendarAt(index);
}

// Also serves the back key. With pages 9, 5, 0 the first click strikes off 9 and shows 5; the
// second strikes off 5, shows 0, brings up the arrows and strikes off 0 as well; the third closes
// the window. A single granted page is struck off and closed by the same click.
void LoginGiftWnd::ClickOKBtn() {
    if (IsClickClose) return;
    LoginGiftManager* store = Store();
    if (!NoShowGetGift) {
        if (store) store->RemoveTarget(LogingiftGroupID);
        const auto count = static_cast<int32_t>(LoginGiftOpenDatas.size());
        if (LoginGiftIndex + 1 < count) {
            ShowCalendarAt(LoginGiftIndex + 1);
            if (LoginGiftIndex == count - 1) {
                if (Arrows && count > 1) Arrows->setActive(true);
                NoShowGetGift = true;
                // The last group is struck off as soon as its page is shown, because NoShowGetGift
                // now makes the next click skip the removal above.
                if (store) store->RemoveTarget(LogingiftGroupID);
            }
            return;
        }
    }
    CloseWnd();
}

void LoginGiftWnd::LongPressTodayItem() {
    if (ItemXml) LongPressItem(ItemXml);
}

void LoginGiftWnd::LongPressItem(const ItemSetting* row) {
    if (!row) return;
    // The treasure test comes first, so a treasure opens the plain item popup even if it also
    // counts as a crystal or badge.
    if (!ItemInfoPopup::IsTreasure(*row) && (ItemKit::IsCrystal(*row) || ItemKit::IsBadge(*row))) {
        // These two windows take an item record, not a settings row, so one is made up for display
        // with a new id and the player's account; it is not put into a store here.
        auto record = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
            Velmo::Guid::NewGuid(), GData::Character().AccountId(), row->Id, 1);
        if (ItemKit::IsCrystal(*row))
            CrystalInfoWnd::Open(std::move(record));
        else
            BadgeInfoWnd::Open(std::move(record), UIHost::AlertParent());
        return;
    }
    ItemInfoPopup::Open(row);
}

void LoginGiftWnd::CloseWnd() {
    if (IsClickClose) return;
    // Set before CloseAction runs, so a second click or a call back into this method from the
    // action returns at once. The action runs while the window still exists, and destruction comes
    // last.
    IsClickClose = true;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    ReleaseResource();
    destroy(&sceneObject());
}

void LoginGiftWnd::ReleaseResource() {
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
}

// Covers a window destroyed without CloseWnd, whose back-key handler would otherwise stay
// registered; after CloseWnd this is a second removal.
void LoginGiftWnd::onDestroy() { m_Escape.Remove(); }

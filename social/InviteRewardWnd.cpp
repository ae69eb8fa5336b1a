/*
 * Fills the invitation reward list and runs its claims. The window holds the rows of one condition
 * in InviteRewardInfos; a tab change or a successful claim fetches them anew and reloads the
 * scroller, whose cells fillCell fills. A cell's claim button leads through its callback to
 * GetReward, which sends the row's id; the claim-all button sends the ids of the tab's claimable
 * rows the same way. One claim runs at a time, and GetRewardCallBack hands its reply to the
 * managers, shows what was got and rebuilds the list. Initialize has to run first, since it sets
 * the data source and subscribes to the replies.
 */
#include "social/InviteRewardWnd.h"

#include <cmath>
#include <span>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Kit/Caption.h"
#include "social/InviteRewardManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"
#include "ui/Widgets/LongPressEvent.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::FriendSystem::Protocols::C2M_GetInviteReward;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;

// ---- the cell -------------------------------------------------------------------------------------

namespace {

// The invitation cell's own rule: crusade points scale as well, which the other item cells leave
// at their count.
int64_t ShownAmount(const ItemSetting& row, uint32_t amount) {
    switch (row.ItemFeature) {
    case ItemFeature::Money:
    case ItemFeature::FreePoint:
    // Both factors are widened to 64 bits before the multiplication, so a large product does not
    // wrap: 50000 times a Parameter1 of 100000 gives 5000000000, more than 32 bits hold. An amount
    // of 3 with a Parameter1 of 100 shows as 300.
    case ItemFeature::CrusadePoint: return static_cast<int64_t>(amount) * static_cast<int64_t>(row.Parameter1);
    default: return amount;
    }
}

}  // namespace

// Cells are reused while the list scrolls, so a fill sets both states of whatever can differ
// between rows, such as the button's look and the claimed mark, and does not count on a fresh
// cell.
void InviteRewardObj::SetData(const InviteRewardInfo& info, std::function<void(const InviteRewardInfo&)> clickAction,
                              std::function<void(const ItemSetting*)> longPressAction) {
    ClickAction = std::move(clickAction);
    LongPressItemAction = std::move(longPressAction);
    Info = info;
    // Looked up before the early return, so ItemXml is null for an id without an item row and
    // LongPressShopItem then does nothing.
    ItemXml = ItemKit::FindItem(info.ItemId());
    if (!ItemXml) return;
    const ItemSetting& row = *ItemXml;
    ItemKit::DrawRank(RankObj.get(), Rank.get(), row.Rank);
    if (ItemPic) {
        const std::string& icon = Velmo::StrOrEmpty(row.Icon);
        // The first match decides both the atlas and the scale: crystals at 1.0, badges at 0.75,
        // heroes at 0.5, and the rest from the item atlas at 1.0.
        if (ItemKit::IsCrystal(row))
            ItemKit::DrawIcon(*ItemPic, CrystalAtlas, icon, 1.0f);
        else if (ItemKit::IsBadge(row))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.75f);
        else if (row.ItemFeature == ItemFeature::GetHero)
            ItemKit::DrawIcon(*ItemPic, HeroAtlas, icon, 0.5f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemAtlas, icon, 1.0f);
    }
    if (ItemAmount) ItemAmount->setText(std::to_string(ShownAmount(row, info.ItemAmount())));
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(row.Name));
    if (Comment) {
        using C = InviteRewardInfo::RewardCondition;
        // Both level conditions share one text, filled with the level from the row's parameter.
        // The Invitee text takes no number.
        switch (info.Condition()) {
        case C::InvitePeopleAmount: Comment->setText(ItemKit::Format(InvitePeopleTextId, info.Parameter())); break;
        case C::Invitee: Comment->setText(UIHost::GetString(InviteeTextId)); break;
        case C::InviteLevel:
        case C::InviteeLevel: Comment->setText(ItemKit::Format(LevelTextId, info.Parameter())); break;
        default: break;
        }
    }
    if (GetBtn) {
        // The button and the claimed mark exclude each other. A row not yet claimed keeps its
        // button, which is grey and dead until CanGetReward holds.
        GetBtn->sceneObject().setActive(!info.HaveGetReward);
        GetBtn->setInteractable(info.CanGetReward());
        // The null material matters as much as the grey one: without it a reused cell would stay
        // grey after showing a row that could not be claimed.
        if (Image* look = GetBtn->sceneObject().getComponent<Image>())
            look->material = info.CanGetReward() ? nullptr : std::make_shared<Material>(GrayShader);
    }
    if (HaveGetWord) HaveGetWord->setActive(info.HaveGetReward);
}

// Info is empty until the first SetData, so a press before that does nothing.
void InviteRewardObj::ClickGetReward() {
    if (ClickAction && Info) ClickAction(*Info);
}

void InviteRewardObj::LongPressShopItem() {
    if (LongPressItemAction && ItemXml) LongPressItemAction(ItemXml);
}

// The handler is bound to the cell and not to an item. It reads ItemXml when the press comes, so
// it need not be bound again when the cell gets another row.
void InviteRewardObj::start() {
    if (ItemLongPressEvent)
        ItemLongPressEvent->LongPressAction = Kit::Bound(*this, &InviteRewardObj::LongPressShopItem);
}

// Passes on each AssetRef field of the cell; the atlases are AssetFields and are not among them. A
// new AssetRef belongs in this list too.
void InviteRewardObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ItemLongPressEvent);
    v(ItemPic);
    v(ItemAmount);
    v(RankObj);
    v(Rank);
    v(ItemName);
    v(Comment);
    v(GetBtn);
    v(HaveGetWord);
}

void BuildInviteRewardObj(SceneObject& root) {
    WindowBuilder<InviteRewardObj> b(root);
    b.image("ItemPic", &InviteRewardObj::ItemPic);
    b.label("ItemAmount", &InviteRewardObj::ItemAmount);
    b.object("RankObj", &InviteRewardObj::RankObj);
    b.label("RankObj/Rank", &InviteRewardObj::Rank);
    b.label("ItemName", &InviteRewardObj::ItemName);
    b.label("Comment", &InviteRewardObj::Comment);
    // The image is put on GetBtn itself because SetData looks for an Image on the button's own
    // object to turn it grey.
    b.image("GetBtn", nullptr, "btn_orange_n");
    b.button("GetBtn", &InviteRewardObj::ClickGetReward, &InviteRewardObj::GetBtn);
    Kit::Caption(b, "GetBtn", InviteRewardObj::ClaimText);
    b.object("HaveGetWord", &InviteRewardObj::HaveGetWord).setActive(false);
    Kit::Text(b, "HaveGetWord", InviteRewardObj::ClaimedText);
    b.add<LongPressEvent>("ItemPic", &InviteRewardObj::ItemLongPressEvent);
    InviteRewardObj& cell = b.window();
    // The window's atlases are set on the built cell, and SetData picks among these four by the
    // kind of item.
    cell.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    cell.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    cell.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    cell.HeroAtlas = Atlases::HeroItemIcons("HeroAtlas");
}

// ---- the list -------------------------------------------------------------------------------------

void InviteRewardWnd::Initialize() {
    // The data source and the cell height are set before Rebuild, which reloads the scroller. The
    // cell's width stays as the list has it.
    if (Scroller) {
        Scroller->setDataSource(*this);
        Scroller->cellSize = {Scroller->cellSize.x, CellHeight};
    }
    UpdateTabs();
    Rebuild(false);
    // ClaimReplies may still be null; the list then shows its rows but hears no replies.
    if (ClaimReplies) m_Events.Listen(*ClaimReplies, *this, &InviteRewardWnd::GetRewardCallBack);
}

void InviteRewardWnd::SelectTab(RewardCondition condition) {
    // Choosing the current tab again changes nothing, so the list does not jump back from where
    // the player scrolled.
    if (condition == Condition) return;
    Condition = condition;
    UpdateTabs();
    Rebuild(false);
}

void InviteRewardWnd::UpdateTabs() {
    // The tab of the current condition is the one that cannot be pressed, which also marks it as
    // chosen. Condition therefore has to be set before this runs.
    const std::pair<Button*, RewardCondition> tabs[] = {{InvitePeopleTab.get(), RewardCondition::InvitePeopleAmount},
                                                        {InviteeTab.get(), RewardCondition::Invitee},
                                                        {InviteLevelTab.get(), RewardCondition::InviteLevel},
                                                        {InviteeLevelTab.get(), RewardCondition::InviteeLevel}};
    for (const auto& [tab, condition] : tabs)
        if (tab) tab->setInteractable(condition != Condition);
}

void InviteRewardWnd::Rebuild(bool keepPosition) {
    // The rows are replaced before the reload because cellCount and fillCell read this vector.
    InviteRewardInfos = InviteRewardInfo::ForCondition(Condition);
    if (Scroller) ListReload::Reload(*Scroller, keepPosition);
}

// SetData stores its own copy of the row, so a cell does not point into InviteRewardInfos when
// Rebuild replaces the vector.
void InviteRewardWnd::fillCell(SceneObject& cell, int index) {
    InviteRewardObj* row = cell.getComponent<InviteRewardObj>();
    if (!row || index < 0 || static_cast<size_t>(index) >= InviteRewardInfos.size()) return;
    row->SetData(InviteRewardInfos[static_cast<size_t>(index)],
                 Kit::Bound(*this, [](InviteRewardWnd& w, const InviteRewardInfo& info) { w.GetReward(&info); }),
                 Kit::Bound(*this, &InviteRewardWnd::LongPressItem));
}

// Takes claimable rows of the chosen tab only. If rows 4, 5 and 6 are listed and 5 is already
// claimed, the request carries 4 and 6. An empty list is answered with an alert and not sent.
void InviteRewardWnd::GetAllReward() {
    std::vector<uint32_t> ids;
    for (const InviteRewardInfo& info : InviteRewardInfos)
        if (info.CanGetReward()) ids.push_back(info.Id());
    if (ids.empty()) {
        AlertWnd::Create(NothingToClaimTextId, 0);
        return;
    }
    GetReward(std::move(ids));
}

void InviteRewardWnd::GetReward(const InviteRewardInfo* info) {
    if (!info) return;
    // Judged on the cell's copy of the row, before anything is sent. A single claim then goes out
    // as a list of one id, on the same path as claim-all.
    if (!info->CanGetReward()) {
        AlertWnd::Create(CannotClaimTextId, 0);
        return;
    }
    GetReward(std::vector<uint32_t>{info->Id()});
}

void InviteRewardWnd::GetReward(std::vector<uint32_t> inviteRewardIds) {
    // A second press while a claim is pending is dropped without a message.
    if (Lock()) return;
    auto request = std::make_shared<C2M_GetInviteReward>();
    request->InviteRewardIds = Velmo::Array<uint32_t>(std::move(inviteRewardIds));
    // The time-out lifts the mask with the request (the claim may still land later).
    if (!m_Claim.Send<Reply>(request, {.WhenCovered = true, .OnTimeout = Kit::Bound(*this, [](InviteRewardWnd& w) {
                                                                w.m_ClaimLock.Release();
                                                            })}))
        return;
    // Held only after Send has succeeded, since a request that was not sent brings neither a reply
    // nor a time-out to release the lock.
    m_ClaimLock.Hold();
}

void InviteRewardWnd::GetRewardCallBack(const Reply& protocol) {
    // Released before the result is looked at, so the refusals that return early free the back key
    // as well.
    m_ClaimLock.Release();
    switch (protocol.Result) {
    case Reply::ResultType::NoRewardCanGet: AlertWnd::Create(NothingToClaimTextId, 0); return;
    case Reply::ResultType::DataError: AlertWnd::Create(DataErrorTextId, 0); return;
    case Reply::ResultType::Success: break;
    default: return;
    }
    // The managers take the reply's data before Rebuild fetches the rows again.
    GData::Get<InviteRewardManager>().UpdateInviteReward(std::span(protocol.UpdateInviteRewardDatas.Items()));
    if (protocol.UpdateCoin) GData::CoinManager().UpdateCoinData(protocol.UpdateCoin);
    GData::Get<ItemManager>().UpdateItem(std::span(protocol.UpdateItems.Items()));
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    // dynamic_cast gives null for a null pointer as well as for a store of another type, so either
    // case skips the quest update.
    if (auto* quests = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager)))
        quests->UpdateQuest(std::span(protocol.UpdateQuests.Items()));
    ShowGot(protocol);
    // The position is kept, so the player stays at the row just claimed; a tab change starts over
    // instead.
    Rebuild(true);
}

// Null entries are dropped before counting, so a reply with one item and one null opens the single
// popup. With nothing left no popup opens. A prefab that does not load costs only the popup, as
// the managers have already been updated.
void InviteRewardWnd::ShowGot(const Reply& protocol) {
    std::vector<std::shared_ptr<MultiGetItem::GetItem>> items;
    for (const auto& item : protocol.GetItems.Items())
        if (item) items.push_back(item);
    if (items.empty()) return;
    SceneObject* parent = UIHost::AlertParent();
    if (!parent) return;
    if (items.size() == 1) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        if (const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr) {
            SingleGetItem& popup = ComponentExtension::Duplicate(*source, parent, false);
            // The item is in place before the popup is activated, so whatever runs on activation
            // finds it.
            popup.Item = items[0];
            popup.sceneObject().setActive(true);
        }
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    if (const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr) {
        MultiGetItem& popup = ComponentExtension::Duplicate(*source, parent, false);
        popup.sceneObject().setActive(true);
        popup.SetData(std::move(items), "", GotTitleTextId);
    }
}

void InviteRewardWnd::LongPressItem(const ItemSetting* itemXml) {
    if (!itemXml) return;
    if (itemXml->ItemFeature != ItemFeature::GetHero) {
        ItemInfoPopup::Open(itemXml);
        return;
    }
    const auto& heroes = GData::Settings().Hero;
    const auto heroId = static_cast<uint32_t>(itemXml->Parameter1);
    // An unknown hero has to be turned away before the mask goes up, because it is the hero popup
    // that takes the mask down.
    if (!heroes || !heroes->Find(heroId)) return;
    // The hero popup takes the loading mask away once it stands.
    UIHost* host = UIHost::Current();
    if (!host) return;
    // The action captures only the hero id and looks up its parent when it runs, so it does not
    // depend on this window still being there.
    host->IntoChangeMask(
        [heroId] {
            if (SceneObject* canvas = UIHost::AlertParent())
                DrawCardHeroWnd::Open(*canvas, {heroId}, true, 1, 0, nullptr, 0);
        },
        true, true);
}

void InviteRewardWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(InviteRewardObjTemplate);
    v(Scroller);
    v(InvitePeopleTab);
    v(InviteeTab);
    v(InviteLevelTab);
    v(InviteeLevelTab);
}

void BuildInviteRewardWnd(SceneObject& root) {
    WindowBuilder<InviteRewardWnd> b(root);
    using W = InviteRewardWnd;
    b.bind(&W::InvitePeopleTab,
           Kit::CaptionButton(b, "InvitePeopleTab", &W::ClickInvitePeopleTab, W::InvitePeopleTabText));
    b.bind(&W::InviteeTab, Kit::CaptionButton(b, "InviteeTab", &W::ClickInviteeTab, W::InviteeTabText));
    b.bind(&W::InviteLevelTab, Kit::CaptionButton(b, "InviteLevelTab", &W::ClickInviteLevelTab, W::InviteLevelTabText));
    b.bind(&W::InviteeLevelTab,
           Kit::CaptionButton(b, "InviteeLevelTab", &W::ClickInviteeLevelTab, W::InviteeLevelTabText));
    Kit::CaptionButton(b, "GetAllBtn", &W::GetAllReward, W::GetAllText, "btn_orange_n");
    RecyclingList& list = b.add<RecyclingList>("Scroller", &InviteRewardWnd::Scroller);
    // At a CellHeight of 120 the view's 480 units hold the height of four cells.
    list.transform().setSize({900.0f, 480.0f});
    InviteRewardObj& cell =
        b.bindTemplate("Scroller/InviteRewardObj", BuildInviteRewardObj, &InviteRewardWnd::InviteRewardObjTemplate);
    // The template is built under the Scroller path, so the list has to be added before it.
    list.cellTemplate = &cell.sceneObject();
}

/*
 * Runs the nine-grid board: Initialize picks a quest group and fills the window with quest and
 * reward cells, and each cell calls back into the window. A claim passes from the quest cell
 * through the animation of any reward it reaches to SendGetQuestReward. The reply opens an item
 * popup, and closing that popup ends the claim. IsSendProtocol and the NoneBg cover admit one
 * claim at a time, and EndClaim releases both after success, refusal or time-out.
 */
#include "home/JiugonggeWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/ParticleEffect.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ParameterDefine.h"
#include "home/JiugonggeHandle.h"
#include "home/JiugonggeManager.h"
#include "stages/StageManager.h"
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

using namespace Velmo::Engine;
using GameCore::JiugonggeSystem::JiugonggeType;
using GameCore::JiugonggeSystem::Protocols::C2M_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;

const std::string JiugonggeWnd::Path = WindowPath::InBundles("GUI/Jiugongge/JiugonggeWnd");

namespace {

// Returns null when the slot is empty or holds another type, so callers must test the result.
const JiugonggeManager* Store() {
    return dynamic_cast<const JiugonggeManager*>(GData::Find(StoreSlot::JiugonggeManager));
}

// A quest without a record counts as unclaimed, as does every quest while the store is missing.
bool Claimed(uint32_t questId) {
    const JiugonggeManager* store = Store();
    const auto record = store ? store->GetQuest(questId) : nullptr;
    return record && record->IsGetReward();
}

// Lays out the window and binds its parts to the members. The two cell kinds are bound as
// templates, which Initialize duplicates once per row.
void BuildJiugonggeWnd(SceneObject& root) {
    using W = JiugonggeWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.object("Panel/QuestPart", &W::QuestPart);
    b.object("Panel/RewardPart", &W::RewardPart);
    b.image("Panel/LastReward/ItemPic", nullptr, "jiugongge_last_reward");
    b.add<LongPressEvent>("Panel/LastReward/ItemPic", &W::LongPressItem);
    b.label("Panel/LastReward/Amount", &W::LastRewardAmount);
    b.image("Panel/LastReward/GetPic", &W::GetPic, "jiugongge_get_stamp").sceneObject().setActive(false);
    b.object("Panel/LastReward/ParticlePart", &W::ParticlePart);
    b.bindTemplate("Panel/LastReward/ParticlePart/GetParticle", Kit::AdditiveEffect, &W::GetParticle);
    b.label("Panel/FinishQuestAmount", &W::FinishQuestAmount);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    // Over the panel while a claim runs, so that no finger starts another.
    b.fill("NoneBg");
    // A clear cover that takes every touch while a claim plays.
    b.image("NoneBg", nullptr, "common_mask").color = Color::clear();
    // Starts hidden; OpenNoneBg raises it on a claim press and EndClaim lowers it.
    b.object("NoneBg", &W::NoneBg).setActive(false);
    b.fill("GetItemPart");
    // Parent of the popup that shows the items of a claim.
    b.object("GetItemPart", &W::GetItemPart);
    b.bindTemplate("Templates/JiugonggeQuestObj", BuildJiugonggeQuestObj, &W::JiugonggeQuestObjPrefab);
    b.bindTemplate("Templates/JiugonggeRewardObj", BuildJiugonggeRewardObj, &W::JiugonggeRewardObjPrefab);
    root.setActive(false);
}

// Ties the builder to the window's path during static initialization. Path is defined earlier in
// this file, so it already has its value here.
const AssetRegistration g_Registration(JiugonggeWnd::Path, BuildJiugonggeWnd);

// Loads the popup's prefab and puts a copy under parent. Null means that the asset, its Popup
// component or the parent is missing, and the caller then has to end the claim itself.
template <class Popup>
Popup* CopyPopup(const char* path, SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const Popup* source = prefab ? prefab->component<Popup>() : nullptr;
    if (!source || !parent) return nullptr;
    return &ComponentExtension::Duplicate(*source, parent, false);
}

}  // namespace

// Loads the window under parent, hands it the four callbacks and runs Initialize. The routine
// finishes when the load does, not when the window closes.
Routine JiugonggeWnd::Create(SceneObject& parent, std::function<void()> closeAction,
                             std::function<void()> updateJiugonggeAction,
                             std::function<void(const QuestSetting*)> jumpWndAction,
                             std::function<void(JiugonggeWnd*)> temporaryWndAction) {
    Routine load = WindowLoader::Load<JiugonggeWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), updateJiugonggeAction = std::move(updateJiugonggeAction),
         jumpWndAction = std::move(jumpWndAction),
         temporaryWndAction = std::move(temporaryWndAction)](JiugonggeWnd& w) mutable {
            // The lambda is mutable so that these moves really move; captures of a const lambda
            // would be copied instead.
            w.CloseAction = std::move(closeAction);
            w.UpdateJiugonggeAction = std::move(updateJiugonggeAction);
            w.JumpWndAction = std::move(jumpWndAction);
            w.TemporaryWndAction = std::move(temporaryWndAction);
        },
        [](JiugonggeWnd& w) { w.Initialize(); });
    co_await std::move(load);
}

void JiugonggeWnd::Initialize() {
    // The first group met in table order; the group index itself keeps no order.
    const auto& groups = QuestSetting::JiugonggeQuestGroups();
    const auto& table = GData::Settings().JiugonggeQuest;
    const std::vector<std::shared_ptr<QuestSetting>>* group = nullptr;
    if (table)
        for (const auto& row : *table) {
            if (!row) continue;
            // A row whose group is not in the index is passed over, and the search goes on with
            // the next row.
            if (const auto it = groups.find(row->GroupId); it != groups.end()) {
                JiugonggeGroup = it->first;
                group = &it->second;
                break;
            }
        }
    // Fallback for a table that led to no group: any indexed group is better than an empty board.
    if (!group && !groups.empty()) {
        JiugonggeGroup = groups.begin()->first;
        group = &groups.begin()->second;
    }
    // Without a board the window still closes by its button and the back key.
    m_Escape.Push(Kit::Bound(*this, &JiugonggeWnd::CloseWnd));
    if (!group || group->empty() || JiugonggeGroup == 0) return;

    // Works on a copy of the list, so removing nulls and sorting leave the shared group index
    // unchanged. The later code reads row->Id without a test and relies on the nulls being gone.
    JiugonggeQuestXmls.assign(group->begin(), group->end());
    std::erase(JiugonggeQuestXmls, nullptr);
    // Cells are created in this order, so the board runs by ascending quest id.
    std::stable_sort(JiugonggeQuestXmls.begin(), JiugonggeQuestXmls.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
    ShowFinishAmount();
    if (LongPressItem) LongPressItem->LongPressAction = Kit::Bound(*this, &JiugonggeWnd::LongPressLastItem);

    if (QuestPart && JiugonggeQuestObjPrefab) {
        // Clears whatever the part already holds, so the board shows just the cells made below.
        SceneObjectExtension::DestroyChildrenObjects(*QuestPart);
        JiugonggeQuestObjs.clear();
        for (const auto& row : JiugonggeQuestXmls) {
            JiugonggeQuestObj& cell = ComponentExtension::Duplicate(*JiugonggeQuestObjPrefab, QuestPart.get(), false);
            cell.sceneObject().setName("Quest" + std::to_string(row->Id));
            cell.sceneObject().setActive(true);
            // The callbacks are bound before SetData and lead to this window, which owns the claim
            // state; a cell does not send anything itself.
            cell.GetRewardAction = Kit::Bound(*this, &JiugonggeWnd::ClickQuestObjGetReward);
            cell.OpenNoneBgAction = Kit::Bound(*this, &JiugonggeWnd::OpenNoneBg);
            cell.JumpWndAction = Kit::Bound(*this, &JiugonggeWnd::JumpWnd);
            cell.SetData(row);
            JiugonggeQuestObjs.emplace_back(&cell);
        }
    }

    if (RewardPart && JiugonggeRewardObjPrefab) {
        SceneObjectExtension::DestroyChildrenObjects(*RewardPart);
        JiugonggeRewardObjs.clear();
        const auto& rewards = RewardSetting::JiugonggeRewardGroups();
        if (const auto it = rewards.find(JiugonggeGroup); it != rewards.end())
            for (const auto& row : it->second) {
                if (!row) continue;
                // The reward for this count has its own place in the window, so it is kept in
                // LastReward and gets no ordinary cell.
                if (row->FinishAmount == LastRewardFinishAmount) {
                    LastReward = row;
                    if (LastRewardAmount) LastRewardAmount->setText("x" + std::to_string(row->ItemAmount));
                    continue;
                }
                JiugonggeRewardObj& cell =
                    ComponentExtension::Duplicate(*JiugonggeRewardObjPrefab, RewardPart.get(), false);
                cell.sceneObject().setName("Reward" + std::to_string(row->Id));
                cell.sceneObject().setActive(true);
                cell.LongPressAction = Kit::Bound(*this, &JiugonggeWnd::LongPressRewardItem);
                // The cell's animation ends in the request, so the server is asked only after the
                // effect has played.
                cell.GetAniFinish = Kit::Bound(*this, &JiugonggeWnd::SendGetQuestReward);
                cell.SetData(row);
                JiugonggeRewardObjs.emplace_back(&cell);
            }
    }
    // The last reward already granted shows as obtained when the window opens.
    const JiugonggeManager* store = Store();
    // Needs LastReward from the loop above; without such a row the stamp stays hidden.
    if (GetPic) GetPic->sceneObject().setActive(LastReward && store && store->GetReward(LastReward->Id));

    m_Events.Listen(JiugonggeHandle::GetJigonggeQuestRewardAction, *this, &JiugonggeWnd::GetJigonggeRewardCallBack);
    // A refusal goes straight to EndClaim, which unlocks the window without opening a popup.
    m_Events.Listen(JiugonggeHandle::GetJigonggeQuestRewardRefused, *this, &JiugonggeWnd::EndClaim);
}

// Counts from the store on each call, so the number follows a claim as soon as its reply has been
// applied.
int32_t JiugonggeWnd::ClaimedCount() const {
    return static_cast<int32_t>(std::count_if(JiugonggeQuestXmls.begin(), JiugonggeQuestXmls.end(),
                                              [](const auto& row) { return Claimed(row->Id); }));
}

void JiugonggeWnd::ShowFinishAmount() {
    if (FinishQuestAmount) FinishQuestAmount->setText(std::to_string(ClaimedCount()));
}

void JiugonggeWnd::OpenNoneBg() {
    if (NoneBg) NoneBg->setActive(true);
}

// Starts a claim after the cell's own animation. It works out which reward the claim will reach,
// because that decides which animation plays before the request: the last reward's, a reward
// cell's or none.
void JiugonggeWnd::ClickQuestObjGetReward(JiugonggeQuestObj* cell) {
    // A claim is already running and its EndClaim will lower the cover, so nothing is reset here.
    if (IsSendProtocol) return;
    const auto* row = cell ? cell->JiugonggeQuestXml().get() : nullptr;
    if (!row || Claimed(row->Id)) {
        // Nothing is claimed: the cell's stamp and the blocker its press raised go again.
        EndClaim();
        return;
    }
    // Set before any animation starts, which closes the gap between the press and the request.
    IsSendProtocol = true;
    SelectQuestObj = cell;

    // The reward this claim reaches: the first not yet granted among those the new count covers.
    std::vector<std::shared_ptr<const RewardSetting>> rewards;
    const auto& groups = RewardSetting::JiugonggeRewardGroups();
    if (const auto it = groups.find(row->GroupId); it != groups.end())
        for (const auto& reward : it->second)
            if (reward) rewards.push_back(reward);
    // The search below stops at the first reward that is too high, which works only in ascending
    // order of FinishAmount.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& a, const auto& b) { return a->FinishAmount < b->FinishAmount; });
    // Counts the quest being claimed as well. With 2 quests claimed this gives 3; for rewards at
    // 1, 3 and 6 with the first granted, the loop skips 1 and picks 3.
    const int32_t claimedAfter = ClaimedCount() + 1;
    const JiugonggeManager* store = Store();
    std::shared_ptr<const RewardSetting> reached;
    for (const auto& reward : rewards) {
        if (reward->FinishAmount > claimedAfter) break;
        // Without a store no reward counts as granted, so the lowest one covered is taken.
        if (!store || !store->GetReward(reward->Id)) {
            reached = reward;
            break;
        }
    }

    // No reward is due, so there is nothing to animate and the request goes out at once.
    if (!reached) {
        SendGetQuestReward();
        return;
    }
    if (reached->FinishAmount == LastRewardFinishAmount) {
        // Drops the particle copy of an earlier attempt before LastRewardAni makes a new one.
        if (NewParticle) destroy(&NewParticle->sceneObject());
        NewParticle = nullptr;
        startRoutine(LastRewardAni());
        return;
    }
    const auto cellOf = std::find_if(JiugonggeRewardObjs.begin(), JiugonggeRewardObjs.end(), [&](const auto& r) {
        return r && r->JiugonggeRewardXml() && r->JiugonggeRewardXml()->Id == reached->Id;
    });
    // The reached reward has no cell to play in. Sending directly keeps the claim from waiting for
    // a GetAniFinish that would not come.
    if (cellOf == JiugonggeRewardObjs.end()) {
        SendGetQuestReward();
        return;
    }
    (*cellOf)->ShowGetAni();
}

// The last reward's counterpart to the reward cell's animation: particle, wait, stamp, then the
// request.
Routine JiugonggeWnd::LastRewardAni() {
    if (GetParticle && ParticlePart) {
        ParticleSystem& particle = ComponentExtension::Duplicate(*GetParticle, ParticlePart.get(), false);
        particle.sceneObject().setActive(true);
        particle.play();
        NewParticle = &particle;
    }
    // Waits even if no particle was made, so the request follows after the same delay.
    co_await WaitForSeconds{GetAniSecs};
    if (GetPic) GetPic->sceneObject().setActive(true);
    SendGetQuestReward();
}

// Common end of every animation path. It claims the quest held in SelectQuestObj, which is why
// that is set before an animation begins.
void JiugonggeWnd::SendGetQuestReward() {
    const auto* row = SelectQuestObj ? SelectQuestObj->JiugonggeQuestXml().get() : nullptr;
    // With the selected cell gone there is no quest id to send, so the claim is ended to unlock
    // the window.
    if (!row) {
        EndClaim();
        return;
    }
    auto request = std::make_shared<C2M_GetJigonggeQuestReward>();
    request->JigonggeQuestId = row->Id;
    IsSendProtocol = true;
    // A time-out runs EndClaim, so a lost reply does not leave the cover up and further claims
    // blocked.
    m_Claim.Send<M2C_GetJigonggeQuestReward>(request, {.OnTimeout = Kit::Bound(*this, &JiugonggeWnd::EndClaim)});
}

// Shows what a successful claim brought. The claim stays open while a popup is up and ends in
// CloseGetItemWnd; every path without a popup calls that directly.
void JiugonggeWnd::GetJigonggeRewardCallBack(const Reply& reply) {
    std::vector<std::shared_ptr<SingleGetItem::GetItem>> items;
    for (const auto& item : reply.GetItems)
        if (item) items.push_back(item);
    if (items.empty()) {
        // Nothing to show: the window must not stay blocked waiting for a popup.
        CloseGetItemWnd();
        return;
    }
    // One item uses the single popup, two or more use the list popup. If the chosen popup cannot
    // be copied, control falls through to the close at the end.
    if (items.size() == 1) {
        if (auto* popup = CopyPopup<SingleGetItem>(SingleGetItem::Path, GetItemPart.get())) {
            // The item and the close action are in place before the popup becomes active.
            popup->Item = items.front();
            popup->CloseAction = Kit::Bound(*this, &JiugonggeWnd::CloseGetItemWnd);
            popup->sceneObject().setActive(true);
            return;
        }
    } else if (auto* popup = CopyPopup<MultiGetItem>(MultiGetItem::Path, GetItemPart.get())) {
        popup->CloseAction = Kit::Bound(*this, &JiugonggeWnd::CloseGetItemWnd);
        popup->sceneObject().setActive(true);
        popup->SetData(std::move(items), UIHost::GetString(RewardTitleText), RewardHeadingText);
        return;
    }
    // A popup whose asset is missing leaves nothing to close.
    CloseGetItemWnd();
}

void JiugonggeWnd::CloseGetItemWnd() {
    // The window's own state is reset before the callback, so UpdateJiugonggeAction finds it ready
    // for another claim.
    EndClaim();
    if (UpdateJiugonggeAction) UpdateJiugonggeAction();
}

// Returns the window to rest after any outcome. It can be called when no claim is running, since
// it only clears state and redraws from the store.
void JiugonggeWnd::EndClaim() {
    SelectQuestObj = nullptr;
    IsSendProtocol = false;
    if (NoneBg) NoneBg->setActive(false);
    // The cells showed their stamps before the reply. Reading the store again keeps those of a
    // granted claim and hides those of a failed one.
    for (const auto& cell : JiugonggeQuestObjs)
        if (cell) cell->ResetIsGet();
    for (const auto& cell : JiugonggeRewardObjs)
        if (cell) cell->ResetIsGet();
    // Recounted here so that the number changes together with the stamps.
    ShowFinishAmount();
}

void JiugonggeWnd::LongPressRewardItem(JiugonggeRewardObj* cell) {
    if (cell && cell->JiugonggeRewardXml()) ItemInfoPopup::Open(ItemKit::FindItem(cell->JiugonggeRewardXml()->GetItem));
}

void JiugonggeWnd::LongPressLastItem() {
    if (LastReward) ItemInfoPopup::Open(ItemKit::FindItem(LastReward->GetItem));
}

// Leads from a quest to the screen where it is done. Most types close this window behind a loading
// mask first; CLICK_DAYOFWEEK_BTN leaves it alive for the home window to close.
void JiugonggeWnd::JumpWnd(const QuestSetting* row) {
    // A closed window must not start a jump, since its callbacks have already been used to leave.
    if (!row || m_Closed) return;
    const auto type = row->QuestType;
    // A type no jump exists for would leave the loading mask up over a closed window.
    if (type == JiugonggeType::NONE ||
        static_cast<uint8_t>(type) > static_cast<uint8_t>(JiugonggeType::SECOND_LOGIN_GIFT))
        return;
    if (type == JiugonggeType::ENTER_GUILD) {
        const auto* stages = dynamic_cast<const StageManager*>(GData::Find(StoreSlot::StageManager));
        // The guild jump needs its stage to be open. A missing stage store counts as locked, and
        // the player gets the text while the window stays open.
        if (!stages || !stages->SystemIsOpen(GameCore::ParameterDefine::Open_Guild_Stage_Id)) {
            AlertWnd::Create(GuildLockedText, AlertWnd::DefaultButtonId);
            return;
        }
    }
    if (type != JiugonggeType::CLICK_DAYOFWEEK_BTN) {
        // Held before the mask begins, so the back key cannot interfere while the jump is under
        // way.
        m_EscapeLock.Hold();
        MainScreen::IntoChangeMask(Kit::Bound(*this,
                                              [row](JiugonggeWnd& w) {
                                                  // Copied out first because CloseWnd destroys the
                                                  // window that owns JumpWndAction; the copy can still
                                                  // be called afterwards.
                                                  auto jump = w.JumpWndAction;
                                                  w.CloseWnd();
                                                  if (jump) jump(row);
                                              }),
                                   ChangeMask::MaskType::LOADING, true);
        return;
    }
    // The home window keeps this window under its cloud and closes it once the map is reached.
    if (TemporaryWndAction) TemporaryWndAction(this);
    if (JumpWndAction) JumpWndAction(row);
    // The window lives on behind the map, so it gives up the back key and stops reacting to claim
    // replies. CloseWnd is still to come and repeats both steps.
    m_Escape.Remove();
    m_Events.Clear();
    m_EscapeLock.Hold();
}

void JiugonggeWnd::CloseWnd() {
    if (m_Closed) return;
    // Set before CloseAction runs, so a callback that closes the window again returns at the test
    // above instead of closing it twice.
    m_Closed = true;
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
    m_Events.Clear();
    // Comes last, because the steps before it still use the window's members.
    destroy(&sceneObject());
}

// Covers a window destroyed without CloseWnd, for example together with its parent. After a normal
// close the same two calls simply run again.
void JiugonggeWnd::onDestroy() {
    m_Escape.Remove();
    m_Events.Clear();
}

/*
 * Fills the request page from the friend store and sends the cancel or reject of a single request.
 * SetData prepares the page and takes the player's own invite id, which decides both the red dot
 * and which requests belong to a tab. BeInvited is the shared switch: true shows received
 * requests, false sent ones. SetFriendObj rebuilds the list from SortedRequests whenever the tab
 * changes, and each entry calls back into the page for deletion or support.
 */
#include "social/InviteManagerWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/UI/Button.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Kit/Caption.h"
#include "social/FriendExtensions.h"
#include "social/FriendManager.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::FriendSystem::Protocols;

namespace {

// Null when the store is absent or of another type; the callers then show no requests and no red
// dot.
const FriendManager* Store() { return dynamic_cast<const FriendManager*>(GData::Find(StoreSlot::FriendManager)); }

}  // namespace

void InviteManagerWnd::SetData() {
    PrepareSortAndSlot({3286, 3287, 3288});
    UpdateTabs();
    // Has to come before the two calls below, which compare requests with this id.
    m_InviteId = FriendManager::OwnInviteId();
    UpdatePrompt();
    SetFriendObj();
}

void InviteManagerWnd::UpdateTabs() {
    // The tab that is not current is the one that can be pressed.
    for (size_t i = 0; i < InvitedTabs.size(); ++i) {
        if (!InvitedTabs[i]) continue;
        // For the received tab (i = 0) with BeInvited true, true != true gives false, so it is
        // disabled; for i = 1, false != true gives true and it can be pressed.
        if (auto* button = InvitedTabs[i]->getComponent<Button>()) button->setInteractable((i == 0) != BeInvited);
    }
}

void InviteManagerWnd::UpdatePrompt() {
    const auto* store = Store();
    // Counts received requests whichever tab is open, since the dot sits on the received tab.
    if (Prompt) Prompt->setActive(store && store->ReceivedRequestCount(m_InviteId) > 0);
}

std::vector<InviteManagerWnd::FriendPtr> InviteManagerWnd::SortedRequests() const {
    const auto* store = Store();
    if (!store) return {};
    std::vector<std::pair<int64_t, FriendPtr>> keyed;
    for (const auto& data : store->Datas()) {
        if (!data || data->IsFriend()) continue;
        const auto& side = BeInvited ? data->BeInvitedId : data->InviteId;
        // On the received tab the player must be the invited side of the request, on the sent tab
        // the inviting side.
        if (Velmo::StrOrEmpty(side) != m_InviteId) continue;
        const std::string other = Velmo::StrOrEmpty(data->GetFriendInviteId(m_InviteId));
        int64_t key = 0;
        // An index outside 0 to 2 leaves every key at 0, and the stable sort then keeps the
        // store's order.
        switch (SortIndex) {
        case 0: key = store->GetFriendLoginTime(other); break;
        case 1: key = store->GetFriendLevel(other); break;
        case 2: key = data->CreateTime.Ticks(); break;
        default: break;
        }
        keyed.emplace_back(key, data);
    }
    const bool reverse = IsReverse;
    // Keys 10, 30, 20 become 10, 20, 30, or 30, 20, 10 when reversed. Both comparisons are strict,
    // as the sort requires, so equal keys keep the store's order in either direction.
    std::stable_sort(keyed.begin(), keyed.end(), [reverse](const auto& a, const auto& b) {
        return reverse ? a.first > b.first : a.first < b.first;
    });
    std::vector<FriendPtr> out;
    for (auto& [key, data] : keyed) out.push_back(std::move(data));
    return out;
}

void InviteManagerWnd::SetFriendObj() {
    const auto* store = Store();
    if (FriendAmount) FriendAmount->setText(FriendExtensions::FriendAmountText(store ? store->FriendAmount() : 0));
    // Old entries go before the empty check, so a tab without requests shows only its message.
    DestroyEntries();
    const auto requests = SortedRequests();
    if (requests.empty()) {
        if (m_NoInviteText) m_NoInviteText->setText(UIHost::GetString(BeInvited ? 3238 : 3239));
        return;
    }
    if (m_NoInviteText) m_NoInviteText->setText("");
    SizeContent(requests.size(), 303.0f, 2);
    for (size_t i = 0; i < requests.size(); ++i) {
        FriendObj& entry = AddEntry(i);
        entry.ClickDeleteAction = Kit::Bound(*this, &InviteManagerWnd::StartDeleteFriend);
        entry.ClickSupportAction = Kit::Bound(static_cast<FriendPage&>(*this), &FriendPage::OpenFriendSupport);
        entry.SetDataByFriendData(requests[i], m_AttributeTarget, SortIndex == 2);
    }
}

void InviteManagerWnd::ClickInviteBtn(bool beInvited) {
    // Set first, because both calls below read it.
    BeInvited = beInvited;
    UpdateTabs();
    SetFriendObj();
}

void InviteManagerWnd::StartDeleteFriend(FriendObj& entry) {
    if (!entry.Info || !entry.Data) return;
    auto request = std::make_shared<C2M_DeleteFriend>();
    // The direction comes from the request itself, not from the open tab: if the player's own id
    // is the inviting side the request is cancelled, otherwise it is rejected.
    const bool sent = Velmo::StrOrEmpty(entry.Data->InviteId) == FriendManager::OwnInviteId();
    request->RemoveType =
        sent ? C2M_DeleteFriend::DeleteType::CANCEL_INVITE : C2M_DeleteFriend::DeleteType::REJECT_INVITE;
    request->FriendUID = entry.Data->UniqueId;
    m_Delete.Send<M2C_DeleteFriend>(request);
}

void BuildInviteManagerWnd(SceneObject& root) {
    WindowBuilder<InviteManagerWnd> b(root);
    BuildFriendPageParts(b);
    b.label("NoInviteText", &InviteManagerWnd::m_NoInviteText);
    b.label("FriendAmount", &InviteManagerWnd::FriendAmount);
    InviteManagerWnd& page = b.window();
    b.button("InvitedTabs/Received", nullptr).onClick.bind(page, [](InviteManagerWnd& w) { w.ClickInviteBtn(true); });
    Kit::Caption(b, "InvitedTabs/Received", InviteManagerWnd::ReceivedTabText);
    b.button("InvitedTabs/Sent", nullptr).onClick.bind(page, [](InviteManagerWnd& w) { w.ClickInviteBtn(false); });
    Kit::Caption(b, "InvitedTabs/Sent", InviteManagerWnd::SentTabText);
    // Received has to be appended first: UpdateTabs takes index 0 for the received tab.
    b.append(&InviteManagerWnd::InvitedTabs, b.part("InvitedTabs/Received"));
    b.append(&InviteManagerWnd::InvitedTabs, b.part("InvitedTabs/Sent"));
    b.image("InvitedTabs/Received/Prompt", nullptr, "common_red_dot");
    b.object("InvitedTabs/Received/Prompt", &InviteManagerWnd::Prompt).setActive(false);
}

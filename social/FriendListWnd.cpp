/*
 * Builds the friend list from the store and rebuilds it whole on a change of sort or direction.
 * SetData prepares the sort and the hero slot, then SetFriendObj sorts the relations, destroys the
 * old entries and fills new ones. An entry's delete click opens a card, and only the card's OK
 * sends the request to the server. Both the list and the delete take the relation from the store,
 * not from the widgets.
 */
#include "social/FriendListWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Kit/Caption.h"
#include "social/FriendExtensions.h"
#include "social/FriendManager.h"
#include "social/PlayerCard.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::FriendSystem::Protocols;

namespace {

FriendManager* Store() { return dynamic_cast<FriendManager*>(GData::Find(StoreSlot::FriendManager)); }

}  // namespace

std::vector<FriendListWnd::FriendPtr> FriendListWnd::SortedFriends(SortType sort, bool reverse) {
    std::vector<std::pair<int64_t, FriendPtr>> keyed;
    const FriendManager* store = Store();
    if (!store) return {};
    const std::string own = FriendManager::OwnInviteId();
    for (const auto& data : store->Datas()) {
        if (!data || !data->IsFriend()) continue;
        const std::string other = Velmo::StrOrEmpty(data->GetFriendInviteId(own));
        // Each sort reduces to one signed number, so a single comparison serves all three. A
        // friend whose summary is missing gets 0 for login time and level, and so comes before any
        // positive key in ascending order.
        int64_t key = 0;
        switch (sort) {
        case SortType::LoginTime: key = store->GetFriendLoginTime(other); break;
        case SortType::PlayerLevel: key = store->GetFriendLevel(other); break;
        case SortType::AddFriendTime: key = data->BecomeFriendTime.Ticks(); break;
        }
        keyed.emplace_back(key, data);
    }
    // Reversing swaps the comparison instead of turning the finished list round, which would also
    // flip friends with equal keys.
    std::stable_sort(keyed.begin(), keyed.end(), [reverse](const auto& a, const auto& b) {
        return reverse ? a.first > b.first : a.first < b.first;
    });
    std::vector<FriendPtr> out;
    for (auto& [key, data] : keyed) out.push_back(std::move(data));
    return out;
}

void FriendListWnd::SetData() {
    // This must run first, as it sets the sort index and the slot that SetFriendObj reads. The
    // captions stand in the order of SortType, because the chosen index is cast to it: index 1
    // shows 3287 and sorts by PlayerLevel.
    PrepareSortAndSlot({3286, 3287, 3288});
    SetFriendObj();
}

void FriendListWnd::SetFriendObj() {
    // The old entries go before the empty check, so a list that has lost its last friend is
    // cleared too.
    DestroyEntries();
    const auto friends = SortedFriends(static_cast<SortType>(SortIndex), IsReverse);
    if (m_FriendNum) m_FriendNum->setText(FriendExtensions::FriendAmountText(static_cast<int32_t>(friends.size())));
    if (NoFriendWord) NoFriendWord->setActive(friends.empty());
    if (friends.empty()) return;
    // Three entries fit in the base height of 470; five friends add two entry steps.
    SizeContent(friends.size(), 470.0f, 3);
    // Sorted by friendship time, the entries show that date in place of the last login, so the
    // order can be read from them.
    const bool since = SortIndex == static_cast<int32_t>(SortType::AddFriendTime);
    for (size_t i = 0; i < friends.size(); ++i) {
        FriendObj& entry = AddEntry(i);
        entry.ClickDeleteAction = Kit::Bound(*this, &FriendListWnd::ClickDeleteFriend);
        entry.ClickSupportAction = Kit::Bound(static_cast<FriendPage&>(*this), &FriendPage::OpenFriendSupport);
        entry.SetDataByFriendData(friends[i], m_AttributeTarget, since);
    }
}

void FriendListWnd::ClickDeleteFriend(FriendObj& entry) {
    if (!entry.Info || !DeleteFriendWndTemplate) return;
    DeleteFriendWnd& card = sceneObject().scene()->instantiate(*DeleteFriendWndTemplate, &sceneObject());
    card.sceneObject().setActive(true);
    card.ClickSupportAction = Kit::Bound(static_cast<FriendPage&>(*this), &FriendPage::OpenFriendSupport);
    card.ClickOKAction = Kit::Bound(*this, &FriendListWnd::StartDeleteFriend);
    card.SetData(entry.Info, m_AttributeTarget);
}

// Runs from the card's OK. The relation is looked up again at that moment, so one that has gone
// from the store meanwhile sends nothing.
void FriendListWnd::StartDeleteFriend(const SimpleInfoPtr& info) {
    const FriendManager* store = Store();
    if (!info || !store) return;
    // The first relation naming the player, whatever its state.
    const auto relation = store->FirstRelationWith(Velmo::StrOrEmpty(info->InviteId));
    if (!relation) return;
    auto request = std::make_shared<C2M_DeleteFriend>();
    request->RemoveType = C2M_DeleteFriend::DeleteType::DELETE_FRIEND;
    // The server is told the relation's own id, not the player's invite id.
    request->FriendUID = relation->UniqueId;
    m_Delete.Send<M2C_DeleteFriend>(request);
}

void BuildFriendListWnd(SceneObject& root) {
    WindowBuilder<FriendListWnd> b(root);
    BuildFriendPageParts(b);
    b.bindTemplate("Templates/DeleteFriendWnd", BuildDeleteFriendWnd, &FriendListWnd::DeleteFriendWndTemplate);
    b.label("FriendNum", &FriendListWnd::m_FriendNum);
    b.object("NoFriendWord", &FriendListWnd::NoFriendWord).setActive(false);
    Kit::Text(b, "NoFriendWord", FriendListWnd::NoFriendText);
}

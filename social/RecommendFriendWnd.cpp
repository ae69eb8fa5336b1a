/*
 * Fills the recommended players' page from the friend store and sends friend requests from its
 * entries. SetData prepares the page's sort and slot, then SetFriendObj rebuilds the entry list;
 * RefreshCallBack runs the same rebuild, so it must work any number of times. A tap on an entry's
 * apply button comes back to ClickApplyBtn, which checks the request locally before sending it.
 */
#include "social/RecommendFriendWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "social/AddFriendWnd.h"
#include "ui/Kit/Caption.h"
#include "social/FriendExtensions.h"
#include "social/FriendManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using namespace GameCore::FriendSystem::Protocols;

void RecommendFriendWnd::SetData() {
    PrepareSortAndSlot({3286, 3287});
    SetFriendObj();
}

void RecommendFriendWnd::SetFriendObj() {
    // The cast of a missing store gives null, which shows an amount of 0 and an empty list.
    const auto* store = dynamic_cast<const FriendManager*>(GData::Find(StoreSlot::FriendManager));
    if (FriendAmount) FriendAmount->setText(FriendExtensions::FriendAmountText(store ? store->FriendAmount() : 0));
    DestroyEntries();
    RecomendFriends = store ? store->GetRecommendFriend() : std::vector<SimpleInfoPtr>{};
    auto key = [this](const SimpleInfoPtr& info) -> int64_t {
        return SortIndex == 1 ? info->PlayerLevel : info->LoginTime.Ticks();
    };
    // Sort index 1 compares levels, any other the last login. With index 1, levels 10, 30, 20
    // become 30, 20, 10 when IsReverse is set and 10, 20, 30 otherwise; players with equal keys
    // keep the store's order.
    std::stable_sort(RecomendFriends.begin(), RecomendFriends.end(),
                     [&](const auto& a, const auto& b) { return IsReverse ? key(a) > key(b) : key(a) < key(b); });
    if (NoReCommendWord) NoReCommendWord->setActive(RecomendFriends.empty());
    if (RecomendFriends.empty()) return;
    SizeContent(RecomendFriends.size(), 470.0f, 3);
    for (size_t i = 0; i < RecomendFriends.size(); ++i) {
        FriendObj& entry = AddEntry(i);
        entry.ClickApplyAction = Kit::Bound(*this, &RecommendFriendWnd::ClickApplyBtn);
        entry.ClickSupportAction = Kit::Bound(static_cast<FriendPage&>(*this), &FriendPage::OpenFriendSupport);
        entry.SetDataByFriendInfo(RecomendFriends[i], m_AttributeTarget);
    }
}

void RecommendFriendWnd::ApplyFriendCallBack() {
    for (const auto& entry : m_FriendObjLists)
        if (entry) entry->RecommendFriendCallBack();
}

void RecommendFriendWnd::ClickRefresh() {
    if (RefreshRecommendAction) RefreshRecommendAction();
}

void RecommendFriendWnd::ClickApplyBtn(const SimpleInfoPtr& info) {
    if (!info) return;
    // A refusal holds the text to show; the player sees it and nothing goes to the server.
    if (const auto refusal = AddFriendWnd::CheckApply(*info)) {
        AlertWnd::Create(*refusal, 0);
        return;
    }
    auto request = std::make_shared<C2M_ApplyFriend>();
    request->FriendInviteId = info->InviteId;
    request->FriendLevel = info->PlayerLevel;
    request->NeedShowErrorMessage = true;
    m_Apply.Send<M2C_ApplyFriend>(request);
}

void BuildRecommendFriendWnd(SceneObject& root) {
    WindowBuilder<RecommendFriendWnd> b(root);
    BuildFriendPageParts(b);
    b.label("FriendAmount", &RecommendFriendWnd::FriendAmount);
    b.object("NoReCommendWord", &RecommendFriendWnd::NoReCommendWord).setActive(false);
    Kit::Text(b, "NoReCommendWord", RecommendFriendWnd::NoReCommendText);
    b.image("RefreshBtn", nullptr, "btn_blue_n");
    b.button("RefreshBtn", &RecommendFriendWnd::ClickRefresh);
    Kit::Caption(b, "RefreshBtn", RecommendFriendWnd::RefreshText);
}

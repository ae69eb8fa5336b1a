/*
 * Works out whether the account has claimed a reward or met its condition, and builds the sorted
 * list for one condition. The constructor reads the stores once, so infos have to be built again
 * after a claim or a level change.
 */
#include "social/InviteRewardInfo.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "gamecore/GameSettingContext.h"
#include "social/InviteRewardManager.h"

namespace {

bool HasInviter() {
    const auto& account = GData::Character().Data();
    return account && !Velmo::StrOrEmpty(account->InviterId).empty();
}

}  // namespace

InviteRewardInfo::InviteRewardInfo(const Setting* row) : InviteRewardXml(row) {
    const auto& store = GData::Get<InviteRewardManager>();
    HaveGetReward = store.HaveGetReward(Id());
    // A claimed row keeps ConditionFinished false, so that flag alone does not show that the
    // condition was missed.
    if (HaveGetReward) return;
    const auto parameter = static_cast<int64_t>(Parameter());
    switch (Condition()) {
    case RewardCondition::InvitePeopleAmount: ConditionFinished = store.InvitePeopleAmount() >= parameter; break;
    case RewardCondition::Invitee: ConditionFinished = HasInviter(); break;
    case RewardCondition::InviteLevel: ConditionFinished = store.InviteeMaxLevel() >= parameter; break;
    case RewardCondition::InviteeLevel:
        // With a parameter of 20, an account at level 25 without an inviter still does not
        // qualify; both parts must hold.
        ConditionFinished = HasInviter() && GData::Character().Level() >= parameter;
        break;
    // A condition without a case above counts as met, so its unclaimed reward can be claimed.
    default: ConditionFinished = true; break;
    }
}

std::vector<InviteRewardInfo> InviteRewardInfo::ForCondition(RewardCondition condition) {
    std::vector<InviteRewardInfo> infos;
    const auto& table = GData::Settings().InviteReward;
    if (!table) return infos;
    for (const auto& row : *table)
        if (row && row->Condition == condition) infos.emplace_back(row.get());
    // A claimable row, an unreached one and claimed ids 7 and 3 get the orders 0, 1, 7 and 3, and
    // so end up as claimable, unreached, 3, 7.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const InviteRewardInfo& a, const InviteRewardInfo& b) { return a.Order() < b.Order(); });
    return infos;
}

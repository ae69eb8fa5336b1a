/*
 * Judges invitation progress from the invitee list, counting just those with HavePassStage set.
 * Rewards merge by id, while loading invitees drops the earlier list, so a partial invitee list
 * would lose the rest.
 */
#include "gamecore/FriendSystem/FriendBase/CharacterInviteRewardManagerBase.h"

#include <algorithm>

namespace GameCore::FriendSystem::FriendBase {

int32_t CharacterInviteRewardManagerBase::InvitePeopleAmount() const {
    return static_cast<int32_t>(
        std::count_if(InviteeDatas.begin(), InviteeDatas.end(), [](const auto& i) { return i && i->HavePassStage; }));
}

int32_t CharacterInviteRewardManagerBase::InviteeMaxLevel() const {
    bool any = false;
    int32_t level = 0;
    for (const auto& invitee : InviteeDatas) {
        if (!invitee || !invitee->HavePassStage) continue;
        // The first counted invitee sets the level outright instead of competing with a starting
        // value: a lone invitee of level 0 gives 0, while no invitee gives 1.
        level = any ? std::max(level, invitee->Level) : invitee->Level;
        any = true;
    }
    return any ? level : 1;
}

void CharacterInviteRewardManagerBase::UpdateInviteReward(std::span<const std::shared_ptr<InviteRewardData>> rewards) {
    for (const auto& reward : rewards) UpdateInviteReward(reward);
}

void CharacterInviteRewardManagerBase::UpdateInviteReward(std::shared_ptr<InviteRewardData> reward) {
    if (!reward) return;
    const uint32_t id = reward->InviteRewardId;
    InviteRewards.Set(id, std::move(reward));
}

void CharacterInviteRewardManagerBase::LoadInviteeData(std::span<const std::shared_ptr<InviteeData>> invitees) {
    InviteeDatas.clear();
    for (const auto& invitee : invitees)
        if (invitee) InviteeDatas.push_back(invitee);
}

}  // namespace GameCore::FriendSystem::FriendBase

// One invitation reward row with the account's state of it, fixed when built: claimed, its
// condition met, and the order the reward list shows it in.
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/FriendSystem/InviteRewardSetting.h"

class InviteRewardInfo {
public:
    using Setting = GameCore::FriendSystem::InviteRewardSetting;
    using RewardCondition = GameCore::FriendSystem::RewardCondition;

    // From the invite store, the account's inviter and level at the time of the call.
    explicit InviteRewardInfo(const Setting* row);

    bool HaveGetReward = false;
    const Setting* InviteRewardXml = nullptr;
    bool ConditionFinished = false;

    uint32_t Id() const { return InviteRewardXml ? InviteRewardXml->Id : 0; }
    uint32_t ItemId() const { return InviteRewardXml ? InviteRewardXml->ItemId : 0; }
    uint32_t ItemAmount() const { return InviteRewardXml ? InviteRewardXml->ItemAmount : 0; }
    RewardCondition Condition() const { return InviteRewardXml ? InviteRewardXml->Condition : RewardCondition::None; }
    uint32_t Parameter() const { return InviteRewardXml ? InviteRewardXml->Parameter : 0; }
    bool CanGetReward() const { return !HaveGetReward && ConditionFinished; }
    // Claimable first, then not yet reached, then claimed ones by id.
    uint32_t Order() const {
        if (CanGetReward()) return 0;
        return HaveGetReward ? Id() : 1;
    }

    // The table rows of one condition, in list order (a stable sort: ties keep table order).
    static std::vector<InviteRewardInfo> ForCondition(RewardCondition condition);
};

/*
 * Sets the loaded flag last, so it turns true only once the base class has taken the data.
 */
#include "social/InviteRewardManager.h"

void InviteRewardManager::LoadInviteReward(
    std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::InviteRewardData>> datas) {
    CharacterInviteRewardManagerBase::LoadInviteReward(datas);
    IsLoad = true;
}

// The friend system's messages between game and world servers, its result enumerations and its
// invitation rows, in known-type order (they follow the records and client messages,
// FriendTypeInfo.cpp).
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FriendSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddWorldTypes, M2W_GetFriendInfo, W2M_GetFriendInfo, M2W_AddFriendInfo, M2W_UpdateFriendInfo,
                   M2W_SelectFriend, W2M_SelectFriend, M2W_ApplyFriend, W2M_ApplyFriend, M2W_ArgeeFriend,
                   W2M_ArgeeFriend, M2W_DeleteFriend, W2M_DeleteFriend, W2M_UpdateFriend, W2M_RemoveFriend,
                   M2W_RefreshRecommendFriend, W2M_RefreshRecommendFriend, enum M2C_SelectFriend::ResultType,
                   enum M2C_ApplyFriend::ResultType, enum M2C_ArgeeFriend::ResultType, enum C2M_DeleteFriend::DeleteType,
                   enum M2C_DeleteFriend::ResultType, enum M2C_RefreshRecommendFriend::ResultType,
                   enum M2C_GetDetailFriendInfo::ResultType, enum M2C_GetNotFriend::ResultType,
                   enum M2C_GetInviteReward::ResultType, enum W2M_SelectFriend::ResultType,
                   enum W2M_ApplyFriend::ResultType, enum RewardCondition, InviteRewardSetting)

}  // namespace GameCore::FriendSystem

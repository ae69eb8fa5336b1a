// The one list of the messages, records, rows and enumerations of the friend system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FriendSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::FriendInfo, Structure::SupportHero, Structure::FriendData,
                   Structure::ShowSupportHero, Structure::FriendSimpleInfo, Structure::InviteeData,
                   Structure::InviteRewardData, M2C_LoadFriend, C2M_LoadFriendInfo, C2M_RefreshRecommendFriend,
                   C2M_LoadInviteeData, C2M_GetNotFriend, M2C_LoadFriendInfo, C2M_SelectFriend, M2C_SelectFriend,
                   C2M_ApplyFriend, M2C_ApplyFriend, C2M_ArgeeFriend, M2C_ArgeeFriend, C2M_DeleteFriend, M2C_DeleteFriend,
                   M2C_UpdateFriend, M2C_RemoveFriend, M2C_RefreshRecommendFriend, C2M_GetDetailFriendInfo,
                   M2C_GetDetailFriendInfo, M2C_GetNotFriend, M2C_LoadInviteeData, C2M_GetInviteReward,
                   M2C_GetInviteReward, M2W_GetFriendInfo, W2M_GetFriendInfo, M2W_AddFriendInfo, M2W_UpdateFriendInfo,
                   M2W_SelectFriend, W2M_SelectFriend, M2W_ApplyFriend, W2M_ApplyFriend, M2W_ArgeeFriend,
                   W2M_ArgeeFriend, M2W_DeleteFriend, W2M_DeleteFriend, W2M_UpdateFriend, W2M_RemoveFriend,
                   M2W_RefreshRecommendFriend, W2M_RefreshRecommendFriend, enum M2C_SelectFriend::ResultType,
                   enum M2C_ApplyFriend::ResultType, enum M2C_ArgeeFriend::ResultType, enum C2M_DeleteFriend::DeleteType,
                   enum M2C_DeleteFriend::ResultType, enum M2C_RefreshRecommendFriend::ResultType,
                   enum M2C_GetDetailFriendInfo::ResultType, enum M2C_GetNotFriend::ResultType,
                   enum M2C_GetInviteReward::ResultType, enum W2M_SelectFriend::ResultType,
                   enum W2M_ApplyFriend::ResultType, enum RewardCondition, InviteRewardSetting)

}  // namespace GameCore::FriendSystem

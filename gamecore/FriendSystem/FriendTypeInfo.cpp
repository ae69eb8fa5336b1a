// The one definition of every friend record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/FriendSystem/InviteRewardSetting.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"

namespace GameCore::FriendSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::SupportHero,
    Protocols::Structure::FriendInfo,
    Protocols::Structure::FriendData,
    Protocols::Structure::ShowSupportHero,
    Protocols::Structure::FriendSimpleInfo,
    Protocols::Structure::InviteeData,
    Protocols::Structure::InviteRewardData,
    Protocols::M2C_LoadFriend,
    Protocols::C2M_LoadFriendInfo,
    Protocols::C2M_RefreshRecommendFriend,
    Protocols::C2M_LoadInviteeData,
    Protocols::C2M_GetNotFriend,
    Protocols::M2C_LoadFriendInfo,
    Protocols::C2M_SelectFriend,
    Protocols::M2C_SelectFriend,
    Protocols::C2M_ApplyFriend,
    Protocols::M2C_ApplyFriend,
    Protocols::C2M_ArgeeFriend,
    Protocols::M2C_ArgeeFriend,
    Protocols::C2M_DeleteFriend,
    Protocols::M2C_DeleteFriend,
    Protocols::M2C_UpdateFriend,
    Protocols::M2C_RemoveFriend,
    Protocols::M2C_RefreshRecommendFriend,
    Protocols::C2M_GetDetailFriendInfo,
    Protocols::M2C_GetDetailFriendInfo,
    Protocols::M2C_GetNotFriend,
    Protocols::M2C_LoadInviteeData,
    Protocols::C2M_GetInviteReward,
    Protocols::M2C_GetInviteReward,
    Protocols::M2W_GetFriendInfo,
    Protocols::W2M_GetFriendInfo,
    Protocols::M2W_AddFriendInfo,
    Protocols::M2W_UpdateFriendInfo,
    Protocols::M2W_SelectFriend,
    Protocols::W2M_SelectFriend,
    Protocols::M2W_ApplyFriend,
    Protocols::W2M_ApplyFriend,
    Protocols::M2W_ArgeeFriend,
    Protocols::W2M_ArgeeFriend,
    Protocols::M2W_DeleteFriend,
    Protocols::W2M_DeleteFriend,
    Protocols::W2M_UpdateFriend,
    Protocols::W2M_RemoveFriend,
    Protocols::M2W_RefreshRecommendFriend,
    Protocols::W2M_RefreshRecommendFriend,
    InviteRewardSetting)

}  // namespace GameCore::FriendSystem

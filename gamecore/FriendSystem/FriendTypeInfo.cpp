// The friend system's records and client messages, in known-type order (the messages between game
// and world servers, the enumerations and the rows follow, from FriendWorldTypeInfo.cpp): each
// list defines its records' type descriptions and appends the types to the game core's module.
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FriendSystem {

using namespace Protocols;

void AddWorldTypes(Velmo::Serialization::TypeModule& module);

VELMO_DEFINE_TYPES(AddClientTypes, Structure::FriendInfo, Structure::SupportHero, Structure::FriendData,
                   Structure::ShowSupportHero, Structure::FriendSimpleInfo, Structure::InviteeData,
                   Structure::InviteRewardData, M2C_LoadFriend, C2M_LoadFriendInfo, C2M_RefreshRecommendFriend,
                   C2M_LoadInviteeData, C2M_GetNotFriend, M2C_LoadFriendInfo, C2M_SelectFriend, M2C_SelectFriend,
                   C2M_ApplyFriend, M2C_ApplyFriend, C2M_ArgeeFriend, M2C_ArgeeFriend, C2M_DeleteFriend,
                   M2C_DeleteFriend, M2C_UpdateFriend, M2C_RemoveFriend, M2C_RefreshRecommendFriend,
                   C2M_GetDetailFriendInfo, M2C_GetDetailFriendInfo, M2C_GetNotFriend, M2C_LoadInviteeData,
                   C2M_GetInviteReward, M2C_GetInviteReward)

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    AddClientTypes(module);
    AddWorldTypes(module);
}

}  // namespace GameCore::FriendSystem

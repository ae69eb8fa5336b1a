// The relayed guild changes in their three forms (to the client, to and from the world server)
// and the raid messages between game and world servers, in known-type order.
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddRelayTypes, M2C_LoadGuild, M2C_LeaveGuild, M2C_DissolveGuild, M2C_UpdateGuildBulletin,
                   M2C_UpdateGuildRecruitRule, M2C_UpdateGuildMembers, M2C_UpdateGuildJoinRequest,
                   M2C_NotifyUpdateGuildCharacterJoinRequest, M2C_AddGuildMessage, M2C_AddInviteCharacter,
                   M2C_CancelInviteCharacter, M2W_LoadGuild, M2W_LeaveGuild, M2W_DissolveGuild, M2W_UpdateGuildBulletin,
                   M2W_UpdateGuildRecruitRule, M2W_UpdateGuildMembers, M2W_UpdateGuildJoinRequest,
                   M2W_NotifyUpdateGuildCharacterJoinRequest, M2W_AddGuildMessage, M2W_AddInviteCharacter,
                   M2W_CancelInviteCharacter, M2W_LoadCrusadeData, M2W_GetCrusadeRankData, W2M_LoadGuild,
                   W2M_LeaveGuild, W2M_DissolveGuild, W2M_UpdateGuildBulletin, W2M_UpdateGuildRecruitRule,
                   W2M_UpdateGuildMembers, W2M_UpdateGuildJoinRequest, W2M_NotifyUpdateGuildCharacterJoinRequest,
                   W2M_AddGuildMessage, W2M_AddInviteCharacter, W2M_CancelInviteCharacter, W2M_LoadCrusadeData,
                   W2M_GetCrusadeRankData, W2M_LoadGuildCrusadeOpenData)

}  // namespace GameCore::Guilds

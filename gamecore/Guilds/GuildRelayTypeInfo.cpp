// The one definition of the type descriptions of the relayed guild changes in their three forms,
// and of the raid messages between game and world servers.
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds::Protocols {

VELMO_DEFINE_RECORDS(
    M2C_LoadGuild, M2W_LoadGuild, W2M_LoadGuild,
    M2C_LeaveGuild, M2W_LeaveGuild, W2M_LeaveGuild,
    M2C_DissolveGuild, M2W_DissolveGuild, W2M_DissolveGuild,
    M2C_UpdateGuildBulletin, M2W_UpdateGuildBulletin, W2M_UpdateGuildBulletin,
    M2C_UpdateGuildRecruitRule, M2W_UpdateGuildRecruitRule, W2M_UpdateGuildRecruitRule,
    M2C_UpdateGuildMembers, M2W_UpdateGuildMembers, W2M_UpdateGuildMembers,
    M2C_UpdateGuildJoinRequest, M2W_UpdateGuildJoinRequest, W2M_UpdateGuildJoinRequest,
    M2C_NotifyUpdateGuildCharacterJoinRequest, M2W_NotifyUpdateGuildCharacterJoinRequest,
    W2M_NotifyUpdateGuildCharacterJoinRequest,
    M2C_AddGuildMessage, M2W_AddGuildMessage, W2M_AddGuildMessage,
    M2C_AddInviteCharacter, M2W_AddInviteCharacter, W2M_AddInviteCharacter,
    M2C_CancelInviteCharacter, M2W_CancelInviteCharacter, W2M_CancelInviteCharacter,
    M2W_LoadCrusadeData,
    W2M_LoadCrusadeData,
    M2W_GetCrusadeRankData,
    W2M_GetCrusadeRankData,
    W2M_LoadGuildCrusadeOpenData)

}  // namespace GameCore::Guilds::Protocols

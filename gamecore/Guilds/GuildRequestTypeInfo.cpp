// The one definition of the type descriptions of the guild requests and of the answers that are
// not relayed changes.
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds::Protocols {

// The names stand in the order GuildProtocols.h declares them, requests before answers, so the two
// can be compared top to bottom. The first seven are the requests without fields that
// VELMO_GUILD_EMPTY_REQUEST declares. M2C_GuildOperateResponse precedes the four answers derived
// from it. A message whose base is one of the InterWorldDataUpdateProtocol templates does not
// belong here, nor do the M2W_ and W2M_ raid messages.
VELMO_DEFINE_RECORDS(
    C2M_RequestGuildData,
    C2M_QueryGuildSummary,
    C2M_LeaveGuild,
    C2M_DissolveGuild,
    C2M_ConfirmGuildLeaveNotify,
    C2M_GetGuildSupportAP,
    C2M_LoadCrusadeData,
    C2M_CreateGuild,
    C2M_JoinGuild,
    C2M_CancelJoinGuild,
    C2M_EditBulletin,
    C2M_EditRecruitRule,
    C2M_QueryGuildCharacter,
    C2M_ConfirmJoin,
    C2M_KickOutGuildMember,
    C2M_AppointGuildMember,
    C2M_GetGuildMessage,
    C2M_AddGuildMessage,
    C2M_SupportGuildMember,
    C2M_InviteGuildMember,
    C2M_GetInviteCharacter,
    C2M_AddInviteCharacter,
    C2M_CancelInviteCharacter,
    C2M_FindInviteCharacter,
    C2M_GetCrusadeRankData,
    C2M_GetGuildCrusadeWeekGift,
    M2C_GuildOperateResponse,
    M2C_CreateGuild,
    M2C_QueryGuildSummary,
    M2C_QueryGuildCharacter,
    M2C_InviteGuildMember,
    M2C_GetInviteCharacter,
    M2C_FindInviteCharacter,
    M2C_GetGuildMessage,
    M2C_SupportGuildMember,
    M2C_LoadCrusadeOpenData,
    M2C_LoadCrusadeData,
    M2C_GetCrusadeRankData,
    M2C_GetGuildCrusadeWeekGift)

}  // namespace GameCore::Guilds::Protocols

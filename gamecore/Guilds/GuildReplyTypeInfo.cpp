// The guild system's support, invitation and raid requests, its replies, and its result
// enumerations and raid rows, in known-type order: the requests and replies follow the guild's
// records and first requests (GuildTypeInfo.cpp), the results follow the relayed changes.
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddRequestReplyTypes, C2M_SupportGuildMember, C2M_InviteGuildMember, C2M_GetInviteCharacter,
                   C2M_AddInviteCharacter, C2M_CancelInviteCharacter, C2M_FindInviteCharacter, C2M_GetCrusadeRankData,
                   C2M_GetGuildCrusadeWeekGift, M2C_GuildOperateResponse, M2C_CreateGuild, M2C_QueryGuildSummary,
                   M2C_QueryGuildCharacter, M2C_InviteGuildMember, M2C_GetInviteCharacter, M2C_FindInviteCharacter,
                   M2C_GetGuildMessage, M2C_SupportGuildMember, M2C_LoadCrusadeOpenData, M2C_LoadCrusadeData,
                   M2C_GetCrusadeRankData, M2C_GetGuildCrusadeWeekGift)

VELMO_DEFINE_TYPES(AddResultTypes, enum M2C_FindInviteCharacter::ResultType,
                   enum M2C_SupportGuildMember::GuildSupportError, enum M2C_LoadCrusadeData::ErrorType,
                   enum M2C_GetCrusadeRankData::ErrorType, enum M2C_GetGuildCrusadeWeekGift::ErrorType,
                   enum M2C_AddInviteCharacter::GuildInviteError, enum M2C_CancelInviteCharacter::GuildInviteError,
                   enum W2M_LoadCrusadeData::LoadCrusadeError, CrusadeStageSetting, CrusadeRewardSetting)

}  // namespace GameCore::Guilds

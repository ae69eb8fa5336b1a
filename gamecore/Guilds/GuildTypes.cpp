/*
 * Registers the guild system's enumerations, records, messages and raid table rows with a type
 * module, in one function that makes a fixed sequence of calls. The sequence runs from the shared
 * enumerations and data records through requests, replies, relayed changes and server raid
 * messages to the nested result enumerations and the setting rows. It is the known-type order that
 * the TypeInfo lists of this directory also follow, so a type moved or inserted here has to take
 * the same place there.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/GuildOperateError.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    // Enumerations go through Add and records through AddRecords, so a type of the other kind
    // needs a call of its own even when it is its neighbour in the order.
    module.Add<GuildLeaveReason, PolicyType, GuildMemberPermission, GuildOperateError, QueryGuildCharacterOptions,
               Structure::GuildMessageType>();
    // GuildDataCommon is left out on purpose: it only holds members the guild records share and is
    // never a known type.
    module.AddRecords<Structure::GuildSummaryData, Structure::GuildData, Structure::GuildRecruitRule,
                      Structure::GuildCharacterData, Structure::GuildCharacterSupportHeroData,
                      Structure::GuildSupportCharacter, Structure::GuildMessage, Structure::GuildInvite>();
    module.AddRecords<Structure::GuildCrusadeOpenData, Structure::GuildCrusadeData, Structure::GuildCrusadeRecord,
                      Structure::GuildCrusadePersonalRecord, Structure::GuildCrusadeRankData>();
    module.AddRecords<C2M_RequestGuildData, C2M_QueryGuildSummary, C2M_LeaveGuild, C2M_DissolveGuild,
                      C2M_ConfirmGuildLeaveNotify, C2M_GetGuildSupportAP, C2M_LoadCrusadeData, C2M_CreateGuild,
                      C2M_JoinGuild, C2M_CancelJoinGuild, C2M_EditBulletin, C2M_EditRecruitRule, C2M_QueryGuildCharacter,
                      C2M_ConfirmJoin, C2M_KickOutGuildMember, C2M_AppointGuildMember, C2M_GetGuildMessage,
                      C2M_AddGuildMessage, C2M_SupportGuildMember, C2M_InviteGuildMember, C2M_GetInviteCharacter,
                      C2M_AddInviteCharacter, C2M_CancelInviteCharacter, C2M_FindInviteCharacter,
                      C2M_GetCrusadeRankData, C2M_GetGuildCrusadeWeekGift>();
    module.AddRecords<M2C_GuildOperateResponse, M2C_CreateGuild, M2C_QueryGuildSummary, M2C_QueryGuildCharacter,
                      M2C_InviteGuildMember, M2C_GetInviteCharacter, M2C_FindInviteCharacter, M2C_GetGuildMessage,
                      M2C_SupportGuildMember, M2C_LoadCrusadeOpenData, M2C_LoadCrusadeData, M2C_GetCrusadeRankData,
                      M2C_GetGuildCrusadeWeekGift>();
    module.AddRecords<M2C_LoadGuild, M2C_LeaveGuild, M2C_DissolveGuild, M2C_UpdateGuildBulletin,
                      M2C_UpdateGuildRecruitRule, M2C_UpdateGuildMembers, M2C_UpdateGuildJoinRequest,
                      M2C_NotifyUpdateGuildCharacterJoinRequest, M2C_AddGuildMessage, M2C_AddInviteCharacter,
                      M2C_CancelInviteCharacter>();
    // The eleven relayed changes keep the sequence of their client forms; the two raid requests
    // follow them.
    module.AddRecords<M2W_LoadGuild, M2W_LeaveGuild, M2W_DissolveGuild, M2W_UpdateGuildBulletin,
                      M2W_UpdateGuildRecruitRule, M2W_UpdateGuildMembers, M2W_UpdateGuildJoinRequest,
                      M2W_NotifyUpdateGuildCharacterJoinRequest, M2W_AddGuildMessage, M2W_AddInviteCharacter,
                      M2W_CancelInviteCharacter, M2W_LoadCrusadeData, M2W_GetCrusadeRankData>();
    // One entry longer than the game-to-world list: W2M_LoadGuildCrusadeOpenData has no M2W_
    // partner.
    module.AddRecords<W2M_LoadGuild, W2M_LeaveGuild, W2M_DissolveGuild, W2M_UpdateGuildBulletin,
                      W2M_UpdateGuildRecruitRule, W2M_UpdateGuildMembers, W2M_UpdateGuildJoinRequest,
                      W2M_NotifyUpdateGuildCharacterJoinRequest, W2M_AddGuildMessage, W2M_AddInviteCharacter,
                      W2M_CancelInviteCharacter, W2M_LoadCrusadeData, W2M_GetCrusadeRankData,
                      W2M_LoadGuildCrusadeOpenData>();
    // The result enumerations come after all messages, not beside the classes that hold them. Both
    // GuildInviteError types are separate entries, told apart by their outer class.
    module.Add<M2C_FindInviteCharacter::ResultType, M2C_SupportGuildMember::GuildSupportError,
               M2C_LoadCrusadeData::ErrorType, M2C_GetCrusadeRankData::ErrorType, M2C_GetGuildCrusadeWeekGift::ErrorType,
               M2C_AddInviteCharacter::GuildInviteError, M2C_CancelInviteCharacter::GuildInviteError,
               W2M_LoadCrusadeData::LoadCrusadeError>();
    // Table rows rather than messages; they close the sequence.
    module.AddRecords<CrusadeStageSetting, CrusadeRewardSetting>();
}

}  // namespace GameCore::Guilds

// The guild system's messages, records, rows and enumerations, in known-type order (the later
// requests, the replies and the result enumerations are listed in GuildReplyTypeInfo.cpp, the relayed changes in their three
// forms in GuildRelayTypeInfo.cpp): each list defines its records' type descriptions and appends
// its types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/GuildOperateError.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds {

using namespace Protocols;

void AddRequestReplyTypes(Velmo::Serialization::TypeModule& module);
void AddRelayTypes(Velmo::Serialization::TypeModule& module);
void AddResultTypes(Velmo::Serialization::TypeModule& module);

// The members shared by the guild records; never a known type itself.
VELMO_DEFINE_RECORDS(Protocols::Structure::GuildDataCommon)

VELMO_DEFINE_TYPES(AddGuildTypes, enum GuildLeaveReason, enum PolicyType, enum GuildMemberPermission,
                   enum GuildOperateError, enum QueryGuildCharacterOptions, enum Structure::GuildMessageType,
                   Structure::GuildSummaryData, Structure::GuildData, Structure::GuildRecruitRule,
                   Structure::GuildCharacterData, Structure::GuildCharacterSupportHeroData,
                   Structure::GuildSupportCharacter, Structure::GuildMessage, Structure::GuildInvite,
                   Structure::GuildCrusadeOpenData, Structure::GuildCrusadeData, Structure::GuildCrusadeRecord,
                   Structure::GuildCrusadePersonalRecord, Structure::GuildCrusadeRankData, C2M_RequestGuildData,
                   C2M_QueryGuildSummary, C2M_LeaveGuild, C2M_DissolveGuild, C2M_ConfirmGuildLeaveNotify,
                   C2M_GetGuildSupportAP, C2M_LoadCrusadeData, C2M_CreateGuild, C2M_JoinGuild, C2M_CancelJoinGuild,
                   C2M_EditBulletin, C2M_EditRecruitRule, C2M_QueryGuildCharacter, C2M_ConfirmJoin,
                   C2M_KickOutGuildMember, C2M_AppointGuildMember, C2M_GetGuildMessage, C2M_AddGuildMessage)

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    AddGuildTypes(module);
    AddRequestReplyTypes(module);
    AddRelayTypes(module);
    AddResultTypes(module);
}

}  // namespace GameCore::Guilds

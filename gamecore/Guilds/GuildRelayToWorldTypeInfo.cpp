// The relayed guild changes and raid messages from the game server to the world server, in
// known-type order (they follow the client forms, GuildRelayTypeInfo.cpp).
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddGameToWorldRelayTypes, M2W_LoadGuild, M2W_LeaveGuild, M2W_DissolveGuild, M2W_UpdateGuildBulletin,
                   M2W_UpdateGuildRecruitRule, M2W_UpdateGuildMembers, M2W_UpdateGuildJoinRequest,
                   M2W_NotifyUpdateGuildCharacterJoinRequest, M2W_AddGuildMessage, M2W_AddInviteCharacter,
                   M2W_CancelInviteCharacter, M2W_LoadCrusadeData, M2W_GetCrusadeRankData)

}  // namespace GameCore::Guilds

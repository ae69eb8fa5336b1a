// The relayed guild changes and raid messages from the world server to the game server, in
// known-type order (they follow the game-to-world forms, GuildRelayToWorldTypeInfo.cpp).
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddWorldToGameRelayTypes, W2M_LoadGuild, W2M_LeaveGuild, W2M_DissolveGuild, W2M_UpdateGuildBulletin,
                   W2M_UpdateGuildRecruitRule, W2M_UpdateGuildMembers, W2M_UpdateGuildJoinRequest,
                   W2M_NotifyUpdateGuildCharacterJoinRequest, W2M_AddGuildMessage, W2M_AddInviteCharacter,
                   W2M_CancelInviteCharacter, W2M_LoadCrusadeData, W2M_GetCrusadeRankData, W2M_LoadGuildCrusadeOpenData)

}  // namespace GameCore::Guilds

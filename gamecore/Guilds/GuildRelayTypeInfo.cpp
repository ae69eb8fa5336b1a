// The relayed guild changes in their three forms (to the client, to and from the world server)
// and the raid messages between game and world servers, in known-type order. The forms to and from
// the world server are listed in GuildRelayToWorldTypeInfo.cpp and GuildRelayFromWorldTypeInfo.cpp,
// so that no one file builds every description.
#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

namespace GameCore::Guilds {

using namespace Protocols;

void AddGameToWorldRelayTypes(Velmo::Serialization::TypeModule& module);
void AddWorldToGameRelayTypes(Velmo::Serialization::TypeModule& module);

VELMO_DEFINE_TYPES(AddClientRelayTypes, M2C_LoadGuild, M2C_LeaveGuild, M2C_DissolveGuild, M2C_UpdateGuildBulletin,
                   M2C_UpdateGuildRecruitRule, M2C_UpdateGuildMembers, M2C_UpdateGuildJoinRequest,
                   M2C_NotifyUpdateGuildCharacterJoinRequest, M2C_AddGuildMessage, M2C_AddInviteCharacter,
                   M2C_CancelInviteCharacter)

void AddRelayTypes(Velmo::Serialization::TypeModule& module) {
    AddClientRelayTypes(module);
    AddGameToWorldRelayTypes(module);
    AddWorldToGameRelayTypes(module);
}

}  // namespace GameCore::Guilds

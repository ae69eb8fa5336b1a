// The one definition of every guild record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::GuildCrusadeOpenData,
    Protocols::Structure::GuildCrusadeData,
    Protocols::Structure::GuildCrusadeRecord,
    Protocols::Structure::GuildCrusadePersonalRecord,
    Protocols::Structure::GuildCrusadeRankData,
    Protocols::Structure::GuildMessage,
    Protocols::Structure::GuildInvite)

}  // namespace GameCore::Guilds

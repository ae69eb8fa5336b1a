// The one definition of every guild record's type description; a record missing here fails
// to link (undefined StaticType / GetType). The guild messages are defined in
// GuildRequestTypeInfo.cpp and GuildRelayTypeInfo.cpp, so that no unit grows too large to compile.
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::GuildCrusadeOpenData,
    Protocols::Structure::GuildCrusadeData,
    Protocols::Structure::GuildCrusadeRecord,
    Protocols::Structure::GuildCrusadePersonalRecord,
    Protocols::Structure::GuildCrusadeRankData,
    Protocols::Structure::GuildMessage,
    Protocols::Structure::GuildInvite,
    Protocols::Structure::GuildDataCommon,
    Protocols::Structure::GuildSummaryData,
    Protocols::Structure::GuildRecruitRule,
    Protocols::Structure::GuildData,
    Protocols::Structure::GuildCharacterSupportHeroData,
    Protocols::Structure::GuildSupportCharacter,
    Protocols::Structure::GuildCharacterData,
    CrusadeStageSetting,
    CrusadeRewardSetting)

}  // namespace GameCore::Guilds

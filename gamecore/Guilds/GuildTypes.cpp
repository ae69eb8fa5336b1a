#include "gamecore/GameCoreModule.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"

namespace GameCore::Guilds {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::GuildCrusadeOpenData, Structure::GuildCrusadeData, Structure::GuildCrusadeRecord,
                      Structure::GuildCrusadePersonalRecord, Structure::GuildCrusadeRankData>();
}

}  // namespace GameCore::Guilds

#include "social/GuildExtensions.h"

#include "battle/GuildCrusadeBattleTip.h"

namespace GuildExtensions {

// The battle report's reminder is the same rule; one place keeps them from drifting apart.
bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& data) {
    return GuildCrusadeBattleTip::NeedShowGuildCrusadeBattleTip(data);
}

}  // namespace GuildExtensions

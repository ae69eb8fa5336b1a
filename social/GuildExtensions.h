// The guild raid reminder after a stage battle or a fast pass: at most once per refresh day and
// raid group for the same number of possible challenges.
#pragma once

#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

namespace GuildExtensions {

// Whether to remind the player that today's material allows raid challenges; a yes is recorded in
// the stored reminder at once, so asking again for as many challenges the same day says no.
bool NeedShowGuildCrusadeBattleTip(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& data);

}  // namespace GuildExtensions

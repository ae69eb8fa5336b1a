// Treasures: what a treasure can yield, and opening treasures into items. The battle opens the
// treasures that monsters drop on the battle's generator and the server replays the opening, so
// every draw here is made exactly where and as often as the shared rule makes it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/ItemSystem/ItemSetting.h"

namespace Velmo::Utilities {
class MersenneTwister;
class Random;
}  // namespace Velmo::Utilities

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem {

class SettingContextExtendions {
public:
    // Item id -> count, in the order the ids were first added.
    using Counts = Velmo::Collections::Dictionary<uint32_t, uint32_t>;
    using IntCounts = Velmo::Collections::Dictionary<uint32_t, int32_t>;

    // The item ids a treasure can yield, treasures inside it expanded (a non-treasure yields
    // itself); empty when its contents row is missing or inconsistent. A treasure reached again
    // while it is being expanded (contents that list themselves or each other) is not expanded
    // again.
    static std::vector<uint32_t> GetTreasure(const GameSettingContext& settings, const ItemSetting& itemSetting);

    // Opens `amount` copies of a treasure and adds the items they yield to oldItems (treasures
    // drawn from it are opened in turn, depth first); returns oldItems. Anything that is not an
    // openable treasure with consistent contents leaves oldItems unchanged. A treasure drawn again
    // while it is being opened (contents that lead back to it) is logged and not opened again.
    // This form draws from a fresh, clock-seeded generator.
    static Counts& OpenTreasure(const ItemSetting& itemXml, const GameSettingContext& settings, uint32_t amount,
                                Counts& oldItems);
    // The same on the given generator: the form the battle uses.
    static Counts& OpenTreasure(const ItemSetting& itemXml, const GameSettingContext& settings, uint32_t amount,
                                Velmo::Utilities::Random& seed, Counts& oldItems);
    // The signed-count form: at least one draw per copy, nothing for a non-positive amount, and an
    // all-in treasure gives `amount` of every listed id whatever its weight.
    static IntCounts& OpenTreasure(const ItemSetting& itemXml, const GameSettingContext& settings, int32_t amount,
                                   Velmo::Utilities::MersenneTwister& seed, IntCounts& oldItems);
};

}  // namespace GameCore::ItemSystem

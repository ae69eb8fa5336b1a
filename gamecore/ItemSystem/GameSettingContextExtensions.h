// Look-ups on the badge table.
#pragma once

#include <cstdint>

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem {

class GameSettingContextExtensions {
public:
    // The Level of the last row reached by following LevelupId from the badge's row; 1 without
    // the row. A link to a missing row, or back into the chain, ends it at the last row found.
    static int32_t GetBadgeMaxLevel(const GameSettingContext& context, uint32_t badgeId);
};

}  // namespace GameCore::ItemSystem

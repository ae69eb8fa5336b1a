/*
 * Finds the highest level a badge can reach by walking its level-up links through the badge table.
 */
#include "gamecore/ItemSystem/GameSettingContextExtensions.h"

#include <algorithm>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"

namespace GameCore::ItemSystem {

int32_t GameSettingContextExtensions::GetBadgeMaxLevel(const GameSettingContext& context, uint32_t badgeId) {
    const BadgeSetting* row = context.Badge ? context.Badge->Find(badgeId) : nullptr;
    if (!row) return 1;
    // A chain that loops would never end; each row is visited once.
    std::vector<uint32_t> visited{row->Id};
    while (row->LevelupId != 0) {
        const BadgeSetting* next = context.Badge->Find(row->LevelupId);
        // With links 101 to 102 to 103 and back to 102, the walk stops at 103 and its Level is the
        // answer.
        if (!next || std::find(visited.begin(), visited.end(), next->Id) != visited.end()) break;
        visited.push_back(next->Id);
        row = next;
    }
    return row->Level;
}

}  // namespace GameCore::ItemSystem

// What a decided battle earned, as the server's check computes it after replaying the orders:
// the outcome, money and experience, the opened drops, the first-clear reward and, in a guild
// raid, the damage dealt to the boss. A plain record, not a message.
#pragma once

#include <cstdint>
#include <vector>

#include "core/System/Guid.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"

namespace GameCore::BattleSystem::Structure {

// The values of the battle-end reply's result.
enum class BattleEndResultType : int32_t { WIN = 0, LOSE = 1 };

struct BattleEndReslutData {
    BattleEndResultType Result = BattleEndResultType::WIN;
    uint32_t AddMoney = 0;
    uint32_t CharacterExp = 0;
    uint32_t HeroExp = 0;
    std::vector<Protocols::Structure::DropItemData> DropItems;
    std::vector<Velmo::Guid> UpdateHeros;
    std::vector<Protocols::Structure::DropItemData> FirstPassItems;
    int64_t AccumulationDamage = 0;
};

}  // namespace GameCore::BattleSystem::Structure

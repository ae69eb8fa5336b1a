// The battle system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"

namespace GameCore {

void GameSettingContext::RegisterBattleTables(TableRegistry& tables) {
    tables.Add("BattleStyle", BattleStyle);
    tables.Add("Buff", Buff);
    tables.Add("ElementCounter", ElementCounter);
    tables.Add("MonsterElementCounter", MonsterElementCounter);
    tables.Add("Skill", Skill);
}

}  // namespace GameCore

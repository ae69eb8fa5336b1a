// The hero system's tables in the game-data context.
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"

namespace GameCore {

// Pairs each table name with the context member that holds the table, so a new hero table needs
// both here. The Exp table is registered with them although its row type is declared outside the
// HeroSystem folder.
void GameSettingContext::RegisterHeroTables(TableRegistry& tables) {
    tables.Add("DemandMaterial", DemandMaterial);
    tables.Add("DrawCard", DrawCard);
    tables.Add("Exceed", Exceed);
    tables.Add("ExceedItem", ExceedItem);
    tables.Add("Exp", Exp);
    tables.Add("Hero", Hero);
    tables.Add("HeroGrowthCurve", HeroGrowthCurve);
    tables.Add("Monster", Monster);
}

}  // namespace GameCore

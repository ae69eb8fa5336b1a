// The hero book's tables in the game-data context: the book, features, favourability buffs, faces
// and voices.
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/FeatureSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

namespace GameCore {

void GameSettingContext::RegisterHeroBookTables(TableRegistry& tables) {
    tables.Add("FavorabilityBuff", FavorabilityBuff);
    tables.Add("Feature", Feature);
    tables.Add("HeroBook", HeroBook);
    tables.Add("SpineFace", SpineFace);
    tables.Add("Voice", Voice);
}

}  // namespace GameCore

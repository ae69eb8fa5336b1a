// The expedition system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"

namespace GameCore {

void GameSettingContext::RegisterExploreTables(TableRegistry& tables) { tables.Add("Explore", Explore); }

}  // namespace GameCore

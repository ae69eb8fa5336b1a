// The item system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"

namespace GameCore {

// Adds the item system's seven tables to the registry, pairing each name with the context member
// of the same name. Record look-ups read those members directly, as in settings.Item, and test
// them for null first.
void GameSettingContext::RegisterItemTables(TableRegistry& tables) {
    tables.Add("Badge", Badge);
    tables.Add("Crystal", Crystal);
    tables.Add("CrystalCombine", CrystalCombine);
    tables.Add("Item", Item);
    tables.Add("ItemSource", ItemSource);
    tables.Add("SpecialItem", SpecialItem);
    // Spelled without the "en" of its row class, StrengthenCombineSetting.
    tables.Add("StrengthCombine", StrengthCombine);
}

}  // namespace GameCore

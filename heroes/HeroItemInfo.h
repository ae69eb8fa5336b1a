// The information popup a long press on a cost slot opens: the treasure popup for treasure rows,
// the item popup for every other row.
#pragma once

#include "gamecore/ItemSystem/ItemSetting.h"

namespace HeroItemInfo {

// Copies the popup's asset onto the alert canvas and fills it; nothing for a null row or a
// missing asset.
void Open(const GameCore::ItemSystem::ItemSetting* row);

}  // namespace HeroItemInfo

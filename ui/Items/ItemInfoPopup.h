// The long-press popup of an item row: the treasure popup (with its contents) for a treasure, the
// item popup for anything else, opened on the alert canvas.
#pragma once

#include "gamecore/ItemSystem/ItemSetting.h"

namespace ItemInfoPopup {

bool IsTreasure(const GameCore::ItemSystem::ItemSetting& row);
// Nothing opens without a row or when the popup's asset is missing.
void Open(const GameCore::ItemSystem::ItemSetting* row);
// The item popup whatever the row is: a treasure shows its own row, never its contents.
void OpenItemInfoWnd(const GameCore::ItemSystem::ItemSetting* row);

}  // namespace ItemInfoPopup

// Reloading a recycling list after its data changed, either from its start or where the player
// left it. Where the player left it is the normalised position: the fraction of the distance the
// old content could scroll, applied to the new content, so a list at its end stays at its end.
#pragma once

#include "engine/UI/RecyclingList.h"

namespace ListReload {

// `keepPosition` keeps the normalised scroll position; a position that is not a number (the old
// content all fitted), or `keepPosition` false, reloads from the start.
void Reload(Velmo::Engine::RecyclingList& list, bool keepPosition);

}  // namespace ListReload

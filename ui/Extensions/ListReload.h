// Reloading a recycling list after its data changed, either from its start or where the player
// left it. The list measures its content from the data source, so the offset kept is measured
// against the new content: a list that shrank below it ends at its last line.
#pragma once

#include "engine/UI/RecyclingList.h"

namespace ListReload {

// `keepPosition` keeps the scroll offset (clamped to the new content); an offset that is not a
// number, or `keepPosition` false, reloads from the start.
void Reload(Velmo::Engine::RecyclingList& list, bool keepPosition);

}  // namespace ListReload

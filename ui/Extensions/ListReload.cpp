#include "ui/Extensions/ListReload.h"

#include <cmath>

namespace ListReload {

void Reload(Velmo::Engine::RecyclingList& list, bool keepPosition) {
    // Set before the reload: laying out at an offset that is not a number picks no line.
    if (!keepPosition || !std::isfinite(list.scrollOffset())) list.setScrollOffset(0.0f);
    list.reload();
}

}  // namespace ListReload

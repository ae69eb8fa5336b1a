#include "ui/Extensions/ListReload.h"

#include <cmath>

namespace ListReload {

void Reload(Velmo::Engine::RecyclingList& list, bool keepPosition) {
    const float range = list.scrollRange();
    const float offset = list.scrollOffset();
    // Old content that all fitted has no position to keep; an offset that is not a number is set
    // to the start before the reload, since laying out at it picks no line.
    if (!keepPosition || !(range > 0.0f) || !std::isfinite(offset)) {
        list.setScrollOffset(0.0f);
        list.reload();
        return;
    }
    const float position = offset / range;
    list.reload();
    // The same distance keeps the offset exactly; only a distance that changed takes the fraction.
    if (list.scrollRange() != range) list.setScrollOffset(position * list.scrollRange());
}

}  // namespace ListReload

// One line of a treasure draw: an item and how many of it were drawn.
#pragma once

#include <cstdint>

namespace GameCore::ItemSystem::Structure {

struct DrawItem {
    uint32_t ItemId = 0;
    int32_t Amount = 0;
    bool operator==(const DrawItem&) const = default;
};

}  // namespace GameCore::ItemSystem::Structure

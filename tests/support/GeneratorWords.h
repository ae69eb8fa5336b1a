#pragma once

#include <cstdint>

#include "core/Utilities/MersenneTwister.h"

namespace Velmo::Testing {

// The 32-bit words `used` has drawn since it was seeded with `seed` (at most `limit`; -1 beyond):
// a fresh generator of the same seed is stepped until the next eight words of both agree.
inline int WordsDrawn(const Utilities::MersenneTwister& used, int32_t seed, int limit = 4096) {
    Utilities::MersenneTwister fresh(seed);
    for (int words = 0; words <= limit; ++words) {
        Utilities::MersenneTwister a = used;
        Utilities::MersenneTwister b = fresh;
        bool same = true;
        for (int i = 0; i < 8 && same; ++i) same = a.NextUInt32() == b.NextUInt32();
        if (same) return words;
        fresh.NextUInt32();
    }
    return -1;
}

}  // namespace Velmo::Testing

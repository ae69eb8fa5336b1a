#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/Settings/RowArena.h"

namespace {

using Velmo::Settings::RowArena;

TEST(RowArenaTest, HandsOutAlignedDisjointStoragePastItsFirstBlock) {
    RowArena arena(300);
    // Sizes and alignments mixed, more in all than the first block holds, one larger than any block.
    const std::pair<size_t, size_t> asks[] = {{1, 1}, {24, 8}, {3, 2}, {64, 16}, {200, 8}, {5, 1}, {48, 16}, {3000000, 16}, {8, 8}, {100, 4}};
    std::vector<std::pair<uintptr_t, size_t>> given;
    for (auto [size, align] : asks) {
        void* p = arena.Allocate(size, align);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u) << size;
        std::memset(p, 0xAB, size);  // the whole size is usable
        given.emplace_back(reinterpret_cast<uintptr_t>(p), size);
    }
    std::sort(given.begin(), given.end());
    for (size_t i = 1; i < given.size(); ++i) EXPECT_LE(given[i - 1].first + given[i - 1].second, given[i].first);
}

}  // namespace

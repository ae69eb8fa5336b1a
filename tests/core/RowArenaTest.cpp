#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings/RowArena.h"

namespace {

using Velmo::Settings::CountedRowArena;
using Velmo::Settings::RowArena;

TEST(RowArenaTest, HandsOutAlignedDisjointStoragePastItsFirstBlock) {
    RowArena arena(300);
    // Sizes and alignments mixed, more in all than the first block holds, one larger than any block.
    const std::pair<size_t, size_t> asks[] = {{1, 1}, {24, 8},  {3, 2},        {64, 16}, {200, 8},
                                              {5, 1}, {48, 16}, {3000000, 16}, {8, 8},   {100, 4}};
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

struct Row : std::enable_shared_from_this<Row> {
    std::string Text = std::string(40, 'r');  // on the heap: its destructor must run
    int Value = 0;
};

// The rows hold their arena without a shared pointer each: whichever goes last, the maker's hold,
// a row or a weak pointer's control block, the storage stays until then (the sanitizer build
// reports a read after the arena went, or an arena never freed).
TEST(RowArenaTest, CountedArenaLastsAsLongAsAnyRowOrControlBlock) {
    std::vector<std::shared_ptr<Row>> rows;
    std::weak_ptr<Row> watched;
    {
        CountedRowArena::Hold arena = CountedRowArena::Make(1000);
        // More rows than one batch of the count, so the maker takes the count more than once.
        for (int i = 0; i < 5000; ++i) {
            std::shared_ptr<Row> row = Velmo::Settings::MakeArenaRow<Row>(*arena);
            row->Value = i;
            if (i % 2 == 0) rows.push_back(std::move(row));  // every odd row is dropped at once
        }
        watched = rows[7];
    }
    EXPECT_EQ(rows.back()->shared_from_this()->Value, 4998);
    std::shared_ptr<Row> kept = rows[7];
    rows.clear();
    EXPECT_EQ(kept->Value, 14);
    EXPECT_EQ(kept->Text, std::string(40, 'r'));
    kept.reset();
    EXPECT_TRUE(watched.expired());  // the control block outlives the row, still in the arena
}

}  // namespace

// What breaking a badge or crystal down gives: the resolve column read as (item, amount) pairs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace GameCore::ItemSystem {

struct ResolveGetItem {
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    bool operator==(const ResolveGetItem&) const = default;

    // The text split at "#" and "/" alike and read in pairs; a pair with a piece that is not an
    // unsigned number is skipped, an odd last piece ignored.
    static std::vector<ResolveGetItem> Parse(std::string_view text);
};

}  // namespace GameCore::ItemSystem

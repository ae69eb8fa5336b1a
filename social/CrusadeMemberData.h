// One member's line in a guild raid's member ranking; the ranking window fills, orders and ranks
// these.
#pragma once

#include <cstdint>
#include <string>

#include "core/System/Guid.h"

struct CrusadeMemberData {
    Velmo::Guid AccountId;
    int32_t Level = 0;
    // Damage summed over the weeks of the raid group.
    int64_t TotalPoint = 0;
    std::string Name;
    // Place in the ranking, 0 until assigned.
    int32_t Rank = 0;
    // Hero id of the member's portrait, 0 for none.
    uint32_t HeroXID = 0;
};

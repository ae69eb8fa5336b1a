// The hero list's filters and sort order as the preferences store keeps them (JSON).
#pragma once

#include <cstdint>
#include <vector>

class HeroSelectInfo {
public:
    enum class SortType : int32_t {
        GetTime = 0,
        Element = 1,
        Level = 2,
        Rank = 3,
        Favorability = 4,
        Cost = 5,
        Attack = 6,
        Defense = 7,
        HP = 8,
        Speed = 9,
    };

    std::vector<int32_t> ElementSelect;
    std::vector<int32_t> RankSelect;
    std::vector<int32_t> StyleSelect;
    SortType SortTarget = SortType::Element;
    bool IsReverse = false;

    bool operator==(const HeroSelectInfo&) const = default;
};

// The filter and order of a crystal list, kept by the window that shows the list while it is open
// and changed by its filter and sort buttons.
#pragma once

#include <cstdint>
#include <vector>

struct CrystalSelectSortInfo {
    enum class SortType : int32_t {
        GetTime = 0,
        Rank = 1,
        HP = 2,
        Atk = 3,
        Speed = 4,
        Def = 5,
        Crit = 6,
        CritDamage = 7,
        AntiCrit = 8,
        Negative_Buff_Hit = 9,
        Anti_Negative_Buff = 10,
        Another = 11,
    };

    // Crystal ranks to show; empty shows every rank.
    std::vector<int32_t> RankSelect;
    SortType NowSortType = SortType::GetTime;
    // The order's keys descend, except the item id that ends every order.
    bool IsReverse = false;
    // Hides crystals worn anywhere but in the current style of the current hero.
    bool IsSelectEquipping = false;
};

/*
 * Computes a value at a level from a start value and a gain per level that rows of a curve may
 * change. Rows are walked by rising LevelInterval, each adding the sum of its stretch, and levels
 * beyond the last row keep the gain reached by then.
 */
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"

#include <algorithm>

#include "core/Utilities/Arithmetic.h"

namespace GameCore::HeroSystem {

int64_t HeroGrowthCurveSetting::GetGrowthValue(const std::vector<std::shared_ptr<HeroGrowthCurveSetting>>* growthCurves,
                                               int64_t initialValue, float coefficient, int32_t level) {
    using Velmo::Utilities::WrapAdd;
    auto toLong = [](float v) { return Velmo::Utilities::TruncateTo<int64_t>(v); };
    if (level < 2) return initialValue;
    // Without rows the gain is constant: 100 with coefficient 2.5 at level 4 gives 100 + 7, as 7.5
    // is truncated.
    if (!growthCurves || growthCurves->empty())
        return WrapAdd(initialValue, toLong(static_cast<float>(level - 1) * coefficient));

    // Tables list a curve's rows by level already; only rows out of order need a sorted copy.
    auto byLevel = [](const HeroGrowthCurveSetting* x, const HeroGrowthCurveSetting* y) {
        return x->LevelInterval < y->LevelInterval;
    };
    bool sorted = true;
    const HeroGrowthCurveSetting* previous = nullptr;
    for (const auto& row : *growthCurves) {
        if (!row) continue;
        if (previous && byLevel(row.get(), previous)) sorted = false;
        previous = row.get();
    }
    std::vector<const HeroGrowthCurveSetting*> rows;
    if (!sorted) {
        rows.reserve(growthCurves->size());
        for (const auto& row : *growthCurves)
            if (row) rows.push_back(row.get());
        // Stable, so among rows with equal LevelInterval the first listed stays first and is the
        // one that counts.
        std::stable_sort(rows.begin(), rows.end(), byLevel);
    }
    auto rowAt = [&](size_t i) { return sorted ? (*growthCurves)[i].get() : rows[i]; };
    const size_t count = sorted ? growthCurves->size() : rows.size();

    int32_t a = 1;
    int64_t sum = 0;
    float c = coefficient;
    for (size_t i = 0; i < count; ++i) {
        const HeroGrowthCurveSetting* row = rowAt(i);
        if (!row) continue;
        if (a > level) break;
        // Widened before adding 1, so the largest int32_t does not overflow.
        const int64_t end = static_cast<int64_t>(row->LevelInterval) + 1;
        // The stretch is already covered, as with a repeated LevelInterval.
        if (end <= a) continue;
        const int32_t e = static_cast<int32_t>(std::min<int64_t>(end, level));
        const int32_t n = e - a;
        const float steps = static_cast<float>(n - 1) * row->CoefficientChange;
        const float b = c + steps;
        const float first = static_cast<float>(n) * (c + b);
        // Sum of an evenly changing gain: coefficient 10, change 2 and interval 3 give 10 + 12 +
        // 14 = 36, and the next gain is 16.
        sum = WrapAdd(sum, toLong(first * 0.5f));
        c = row->CoefficientChange + b;
        a = e;
    }
    if (a < level) sum = WrapAdd(sum, toLong(c * static_cast<float>(level - a)));
    return WrapAdd(initialValue, sum);
}

}  // namespace GameCore::HeroSystem

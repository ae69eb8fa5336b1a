/*
 * Pads a treasure's contents at load and makes the draws that need nothing but this row.
 * OnLoadFinished has to run first, as it rejects rows with a missing list and brings both lists to
 * a common minimum length. The draws then use a weight's index to find its item id.
 */
#include "gamecore/ItemSystem/SpecialItemSetting.h"

#include <algorithm>

#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"

namespace GameCore::ItemSystem {
namespace {

// A list already longer than the target is left whole, so the padded length is a minimum, not a
// cap.
template <class T>
void PadTo(Velmo::Array<T>& list, size_t length) {
    while (list.size() < length) list.push_back(T{});
}

}  // namespace

bool SpecialItemSetting::OnLoadFinished() {
    if (Id == 0 || ItemXids.IsNull() || ItemProbs.IsNull()) return false;
    PadTo(ItemXids, PaddedLength);
    PadTo(ItemProbs, PaddedLength);
    return true;
}

int32_t SpecialItemSetting::GetTotalAmount() const {
    int32_t total = 0;
    for (int32_t prob : ItemProbs)
        if (prob > 0) total = Velmo::Utilities::WrapAdd(total, prob);
    return total;
}

std::vector<Structure::DrawItem> SpecialItemSetting::GetDrawItems(int32_t drawTimes) const {
    std::vector<Structure::DrawItem> items;
    const std::vector<int32_t> probs(ItemProbs.begin(), ItemProbs.end());
    for (int32_t i = 0; i < drawTimes; ++i) {
        const int32_t index = Velmo::Utilities::Probability::CumulativeDistribution(probs);
        if (index < 0 || static_cast<size_t>(index) >= ItemXids.size()) continue;
        const uint32_t id = ItemXids[static_cast<size_t>(index)];
        // Lines are merged by item id, not by index, so two entries with the same id share one
        // line.
        auto held =
            std::find_if(items.begin(), items.end(), [id](const Structure::DrawItem& d) { return d.ItemId == id; });
        if (held != items.end())
            ++held->Amount;
        else
            items.push_back({id, 1});
    }
    return items;
}

std::vector<uint32_t> SpecialItemSetting::OpenWargoodBox() const {
    Velmo::Utilities::MersenneTwister random;
    std::vector<int32_t> weights(ItemProbs.begin(), ItemProbs.end());
    int32_t total = 0;
    for (int32_t prob : weights) total = Velmo::Utilities::WrapAdd(total, prob);
    std::vector<uint32_t> ids(total > 0 ? static_cast<size_t>(total) : 0, 0);
    // With weights {2, 1} there are three steps, and the remaining weight falls 3, 2, 1. A step
    // without a valid index leaves 0 in its slot.
    for (size_t step = 0; step < ids.size(); ++step) {
        const int32_t index = Velmo::Utilities::Probability::CumulativeDistribution(random, weights);
        if (index < 0 || static_cast<size_t>(index) >= weights.size()) continue;
        ids[step] = index < static_cast<int32_t>(ItemXids.size()) ? ItemXids[static_cast<size_t>(index)] : 0;
        // Taking one unit off the drawn weight is what makes this a draw without replacement.
        weights[static_cast<size_t>(index)] -= 1;
    }
    return ids;
}

}  // namespace GameCore::ItemSystem

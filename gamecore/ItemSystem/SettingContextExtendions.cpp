/*
 * Opens treasures into counted items, and lists what a treasure can yield. Each Open form fills a
 * local result from the contents row, then Collect walks that result: plain items are added to the
 * caller's oldItems, and treasures go back into Open with the drawn count. One generator and one
 * stack of treasure ids are handed by reference down the whole recursion, so the order of the
 * steps decides which numbers each treasure gets. Expand walks the same contents without drawing.
 */
#include "gamecore/ItemSystem/SettingContextExtendions.h"

#include <algorithm>
#include <span>

#include "core/Loggers/Logger.h"
#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"

namespace GameCore::ItemSystem {
namespace {

using Velmo::Utilities::Probability;

const ItemSetting* FindItem(const GameSettingContext& settings, uint32_t id) {
    return settings.Item ? settings.Item->Find(id) : nullptr;
}

// The contents row of an openable treasure when both its lists have the same length.
const SpecialItemSetting* Contents(const ItemSetting& item, const GameSettingContext& settings) {
    // Parameter1 is the id of the contents row, so several treasures can share one row.
    if (!item.CanOpenTreasure() || !settings.SpecialItem) return nullptr;
    const SpecialItemSetting* special = settings.SpecialItem->Find(static_cast<uint32_t>(item.Parameter1));
    // An id and its weight share an index. Loading pads both lists to at least 50 entries, so 3
    // ids with 2 weights still pass; the lengths differ only when a list is longer than 50.
    if (!special || special->ItemXids.size() != special->ItemProbs.size()) return nullptr;
    return special;
}

// The id at a drawn index; 0 for no index.
uint32_t IdAt(const std::vector<uint32_t>& ids, int32_t index) {
    // Padding entries also hold id 0, so callers can treat 0 as "nothing drawn" in both cases.
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
}

template <class C>
void AddTo(Velmo::Collections::Dictionary<uint32_t, C>& counts, uint32_t id, C count) {
    // Find gives a pointer to the stored count, so a repeated id is changed in place and keeps its
    // position in the order.
    C* held = counts.Find(id);
    if (held)
        *held = Velmo::Utilities::WrapAdd(*held, count);
    else
        counts.Set(id, count);
}

// One draw of the weighted pick over the remaining weights, then that entry leaves both lists.
template <class C>
void DrawWithoutRepeat(Velmo::Utilities::Random& seed, std::vector<uint32_t>& ids, std::vector<int32_t>& probs,
                       Velmo::Collections::Dictionary<uint32_t, C>& result) {
    const int32_t index = Probability::CumulativeDistribution(seed, probs);
    const uint32_t id = IdAt(ids, index);
    // Returning before the erases means an entry with id 0 stays in the lists and can be drawn
    // again.
    if (id == 0) return;
    AddTo(result, id, C{1});
    // Both lists must lose the same index to stay paired: ids {7, 8, 9} with weights {1, 2, 3} and
    // index 1 become {7, 9} and {1, 3}.
    ids.erase(ids.begin() + index);
    probs.erase(probs.begin() + index);
}

// Step 4 of the opening: drawn treasures are opened in turn, other items reach oldItems.
// `opening` holds the treasures on the way down: game data whose contents list each other would
// otherwise open them for ever, so a treasure met again there is left unopened.
template <class C, class Reopen>
void Collect(const ItemSetting& itemXml, const GameSettingContext& settings,
             const Velmo::Collections::Dictionary<uint32_t, C>& result,
             Velmo::Collections::Dictionary<uint32_t, C>& oldItems, const std::vector<uint32_t>& opening, Reopen reopen) {
    // The treasure being collected is already on the stack here, because Open pushes it before
    // calling Collect.
    auto open = [&](const ItemSetting& treasure, C count) {
        if (std::find(opening.begin(), opening.end(), treasure.Id) != opening.end()) {
            Velmo::Loggers::Logger::Instance().Warning(
                "Open Treasure Error! Treasure {0} leads back to treasure {1}, which is being opened: not opened again",
                itemXml.Id, treasure.Id);
            return;
        }
        reopen(treasure, count);
    };
    // The result belongs to one Open call, so nested openings that add to oldItems do not disturb
    // this loop.
    for (const auto& [id, count] : result) {
        if (id == itemXml.Id) {
            // Contents that list the treasure itself are a data error. The shared rule then looks
            // at the row of the next id: a treasure there is opened with the drawn count, anything
            // else gives the drawn count of this treasure's own id.
            Velmo::Loggers::Logger::Instance().Warning("Open Treasure Error! ItemXid = {0}", id);
            // For treasure 500 the row looked at is 501; if that is missing or no treasure, the
            // count still goes under 500.
            const ItemSetting* next = FindItem(settings, id + 1);
            if (next && next->CanOpenTreasure())
                open(*next, count);
            else
                AddTo(oldItems, id, count);
            continue;
        }
        const ItemSetting* row = FindItem(settings, id);
        // An id without an item row is dropped without a log line; this also covers padding when
        // no row has id 0.
        if (!row) continue;
        if (row->CanOpenTreasure())
            open(*row, count);
        else
            AddTo(oldItems, id, count);
    }
}

// Keeps a treasure on the way down for as long as it is being opened.
class Opening {
public:
    Opening(std::vector<uint32_t>& opening, uint32_t id) : m_Opening(opening) { m_Opening.push_back(id); }
    // The destructor pops on an exception as well, so the stack always matches the treasures still
    // being opened.
    ~Opening() { m_Opening.pop_back(); }
    // A copy would pop a second time and remove an outer treasure's entry.
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    std::vector<uint32_t>& m_Opening;
};

using Counts = SettingContextExtendions::Counts;
using IntCounts = SettingContextExtendions::IntCounts;

Counts& Open(const ItemSetting& itemXml, const GameSettingContext& settings, uint32_t amount,
             Velmo::Utilities::Random& seed, Counts& oldItems, std::vector<uint32_t>& opening) {
    const SpecialItemSetting* special = Contents(itemXml, settings);
    if (!special) return oldItems;
    const std::vector<uint32_t> ids(special->ItemXids.begin(), special->ItemXids.end());
    const std::vector<int32_t> probs(special->ItemProbs.begin(), special->ItemProbs.end());
    // Three copies with Parameter2 of 2 make 6 draws, and Parameter2 of 0 means one draw per copy.
    // The product is taken in 64 bits because it can exceed 32; a negative Parameter2 gives a
    // negative count, and the draw loops do not run.
    const int64_t draws = itemXml.Parameter2 != 0 ? static_cast<int64_t>(amount) * itemXml.Parameter2 : amount;

    Counts result;
    switch (itemXml.ItemFeature) {
    case ItemFeature::RepeatTeasure:
        // The weights are never changed here, so each draw has the same chances; one that lands on
        // id 0 uses up its turn and adds nothing.
        for (int64_t i = 0; i < draws; ++i) {
            const uint32_t id = IdAt(ids, Probability::CumulativeDistribution(seed, probs));
            if (id != 0) AddTo(result, id, 1u);
        }
        break;
    case ItemFeature::NotRepeatTeasure:
        // Parameter2 alone is compared with the padded length, not the number of draws: with 50
        // entries, 3 draws from the list and 50 gives everything.
        if (static_cast<int64_t>(itemXml.Parameter2) < static_cast<int64_t>(ids.size())) {
            // One shrinking copy serves all copies of the treasure: amount 2 with Parameter2 of 3
            // makes six draws from the same list.
            std::vector<uint32_t> leftIds = ids;
            std::vector<int32_t> leftProbs = probs;
            for (int64_t i = 0; i < draws; ++i) DrawWithoutRepeat(seed, leftIds, leftProbs, result);
        } else {
            for (uint32_t id : ids) result.Set(id, amount);
        }
        break;
    case ItemFeature::AllGetTeasure:
        // The weight acts as a quantity: amount 2 and weight 3 give 6. The product is unsigned and
        // wraps on overflow.
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] != 0 && probs[i] > 0) AddTo(result, ids[i], amount * static_cast<uint32_t>(probs[i]));
        break;
    default: break;
    }
    // This needs a name: an unnamed temporary would be destroyed at the end of the statement,
    // popping the id before Collect runs.
    const Opening held(opening, itemXml.Id);
    // An inner treasure finishes all its draws before Collect moves to the next entry, so
    // reordering this walk would change what later treasures draw.
    Collect(itemXml, settings, result, oldItems, opening, [&](const ItemSetting& treasure, uint32_t count) {
        Open(treasure, settings, count, seed, oldItems, opening);
    });
    return oldItems;
}

IntCounts& Open(const ItemSetting& itemXml, const GameSettingContext& settings, int32_t amount,
                Velmo::Utilities::MersenneTwister& seed, IntCounts& oldItems, std::vector<uint32_t>& opening) {
    const SpecialItemSetting* special = Contents(itemXml, settings);
    if (!special) return oldItems;
    const std::vector<uint32_t> ids(special->ItemXids.begin(), special->ItemXids.end());
    const std::vector<int32_t> probs(special->ItemProbs.begin(), special->ItemProbs.end());
    // Raising Parameter2 to at least 1 gives one draw per copy even when it is negative, unlike
    // the unsigned form. An amount of 0 or less makes no draws.
    const int64_t draws = static_cast<int64_t>(amount) * std::max(itemXml.Parameter2, 1);

    IntCounts result;
    switch (itemXml.ItemFeature) {
    case ItemFeature::RepeatTeasure:
        for (int64_t i = 0; i < draws; ++i) {
            const uint32_t id = IdAt(ids, Probability::CumulativeDistribution(seed, probs));
            if (id != 0) AddTo(result, id, 1);
        }
        break;
    case ItemFeature::NotRepeatTeasure:
        // The raw Parameter2 is used here, not the raised one, so 0 or less takes the drawing
        // branch for a padded list.
        if (static_cast<int64_t>(itemXml.Parameter2) < static_cast<int64_t>(ids.size())) {
            std::vector<uint32_t> leftIds = ids;
            std::vector<int32_t> leftProbs = probs;
            for (int64_t i = 0; i < draws; ++i) DrawWithoutRepeat(seed, leftIds, leftProbs, result);
        } else {
            for (uint32_t id : ids) result.Set(id, amount);
        }
        break;
    case ItemFeature::AllGetTeasure:
        // Weights play no part in this form, and an id listed twice still counts `amount` once.
        for (uint32_t id : ids) result.Set(id, amount);
        break;
    default: break;
    }
    const Opening held(opening, itemXml.Id);
    Collect(itemXml, settings, result, oldItems, opening, [&](const ItemSetting& treasure, int32_t count) {
        Open(treasure, settings, count, seed, oldItems, opening);
    });
    return oldItems;
}

// The contents of one item; each treasure inside is expanded into its own list, which is then
// appended (so an id may come twice). `expanding` holds the treasures on the way down.
std::vector<uint32_t> Expand(const GameSettingContext& settings, const ItemSetting& item,
                             std::vector<uint32_t>& expanding) {
    if (!item.CanOpenTreasure()) return {item.Id};
    const SpecialItemSetting* special = Contents(item, settings);
    // A treasure without usable contents yields nothing, not its own id.
    if (!special) return {};
    std::vector<uint32_t> list;
    expanding.push_back(item.Id);
    for (uint32_t id : special->ItemXids) {
        // Only ids already in the list are skipped. Contents {5, 900, 5}, where treasure 900
        // yields {5, 6}, give {5, 5, 6}: the inner 5 is appended unchecked, the last 5 is skipped.
        if (std::find(list.begin(), list.end(), id) != list.end()) continue;
        if (std::find(expanding.begin(), expanding.end(), id) != expanding.end()) continue;
        if (const ItemSetting* row = FindItem(settings, id)) {
            std::vector<uint32_t> inner = Expand(settings, *row, expanding);
            list.insert(list.end(), inner.begin(), inner.end());
        }
    }
    // Popping here lets a sibling branch expand the same treasure again; only a treasure on the
    // current path is blocked.
    expanding.pop_back();
    return list;
}

}  // namespace

std::vector<uint32_t> SettingContextExtendions::GetTreasure(const GameSettingContext& settings,
                                                            const ItemSetting& itemSetting) {
    std::vector<uint32_t> expanding;
    return Expand(settings, itemSetting, expanding);
}

SettingContextExtendions::Counts& SettingContextExtendions::OpenTreasure(const ItemSetting& itemXml,
                                                                         const GameSettingContext& settings,
                                                                         uint32_t amount, Counts& oldItems) {
    // This generator also fits the signed overload; the type of oldItems is what selects the
    // unsigned one.
    Velmo::Utilities::MersenneTwister seed;
    return OpenTreasure(itemXml, settings, amount, seed, oldItems);
}

SettingContextExtendions::Counts& SettingContextExtendions::OpenTreasure(const ItemSetting& itemXml,
                                                                         const GameSettingContext& settings,
                                                                         uint32_t amount, Velmo::Utilities::Random& seed,
                                                                         Counts& oldItems) {
    // Each outside call starts with an empty stack, so the loop check covers one opening only.
    std::vector<uint32_t> opening;
    return Open(itemXml, settings, amount, seed, oldItems, opening);
}

SettingContextExtendions::IntCounts&
SettingContextExtendions::OpenTreasure(const ItemSetting& itemXml, const GameSettingContext& settings, int32_t amount,
                                       Velmo::Utilities::MersenneTwister& seed, IntCounts& oldItems) {
    std::vector<uint32_t> opening;
    return Open(itemXml, settings, amount, seed, oldItems, opening);
}

}  // namespace GameCore::ItemSystem

/*
 * Finds the level row that an experience total reaches, and takes experience away level by level,
 * over either a setting table or a dictionary. The public overloads reduce their container to a
 * common form, a vector of row pointers or a find-by-level callback, so the rules live once in the
 * private helpers. FindLevel filters and sorts the rows again on each call. The returned pointers
 * are borrowed and stay valid only as long as the container's rows do.
 */
#include "gamecore/ExpSettingDictionaryExtensions.h"

#include <algorithm>

#include "core/Utilities/Arithmetic.h"

namespace GameCore {
namespace {

using Rows = std::vector<const ExpSetting*>;
using FieldSelector = ExpSettingDictionaryExtensions::FieldSelector;

Rows TableRows(const ExpSettingDictionaryExtensions::Table& collect) {
    Rows rows;
    for (const auto& row : collect) rows.push_back(row.get());
    return rows;
}

// Null entries are dropped because Range and Find dereference the rows without a check.
Rows MapRows(const ExpSettingDictionaryExtensions::Map& collect) {
    Rows rows;
    for (const auto& [level, row] : collect)
        if (row) rows.push_back(row.get());
    return rows;
}

Rows Range(Rows rows, const FieldSelector& fieldSelector) {
    // Level 1 stays even when its value is 0, so that a total of 0 still finds a row. With values
    // 0, 100, 0, 300 for levels 1 to 4, levels 1, 2 and 4 remain.
    std::erase_if(rows, [&](const ExpSetting* row) { return !(row->Level == 1 || fieldSelector(*row) > 0); });
    // Stability matters for equal values: they keep container order, and Find takes the last
    // match.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const ExpSetting* a, const ExpSetting* b) { return fieldSelector(*a) < fieldSelector(*b); });
    return rows;
}

// With levels 1, 2, 3 at 0, 100, 300, a total of 150 finds level 2 with level 3 as next; 300 finds
// level 3 and leaves next null.
const ExpSetting* Find(const Rows& range, int64_t exp, const FieldSelector& fieldSelector, const ExpSetting** next) {
    // Cleared before any return, so the caller never reads a stale pointer.
    if (next) *next = nullptr;
    const ExpSetting* found = nullptr;
    for (const ExpSetting* row : range)
        if (fieldSelector(*row) <= exp) found = row;
    if (!found) return range.empty() ? nullptr : range.back();
    if (next) {
        auto it =
            std::find_if(range.begin(), range.end(), [&](const ExpSetting* row) { return row->Level > found->Level; });
        if (it != range.end()) *next = *it;
    }
    return found;
}

// Example: level 3 holding 50, taking 120, where level 2 is worth 100. The 50 is used up, the
// level drops to 2 with 100 held, and the remaining 70 leaves 30. An addExp of 0 or less changes
// nothing.
template <class FindRow>
void Reverse(FindRow findRow, const FieldSelector& fieldSelector, uint32_t& nowlevel, int64_t& nowExp, int64_t addExp) {
    while (addExp > 0) {
        if (nowExp >= addExp) {
            nowExp -= addExp;
            return;
        }
        // Kept aside because nowExp is overwritten before addExp is reduced.
        const int64_t held = nowExp;
        nowExp = 0;
        const ExpSetting* lower = findRow(nowlevel - 1);
        // No row below: the level stays, the experience remains 0 and the rest of addExp is
        // dropped.
        if (!lower) return;
        nowlevel -= 1;
        nowExp = fieldSelector(*lower);
        addExp = Velmo::Utilities::WrapSub(addExp, held);
    }
}

// An absent level and a stored null both come back as null, so Reverse stops the same way for
// either.
const ExpSetting* MapFind(const ExpSettingDictionaryExtensions::Map& collect, uint32_t level) {
    const std::shared_ptr<const ExpSetting>* row = collect.Find(level);
    return row ? row->get() : nullptr;
}

}  // namespace

std::vector<const ExpSetting*> ExpSettingDictionaryExtensions::EffectiveRange(const Table& collect,
                                                                              const FieldSelector& fieldSelector) {
    return Range(TableRows(collect), fieldSelector);
}

std::vector<const ExpSetting*> ExpSettingDictionaryExtensions::EffectiveRange(const Map& collect,
                                                                              const FieldSelector& fieldSelector) {
    return Range(MapRows(collect), fieldSelector);
}

const ExpSetting* ExpSettingDictionaryExtensions::FindLevel(const Table& collect, uint32_t exp,
                                                            const FieldSelector& fieldSelector) {
    return Find(EffectiveRange(collect, fieldSelector), exp, fieldSelector, nullptr);
}

const ExpSetting* ExpSettingDictionaryExtensions::FindLevel(const Map& collect, int64_t exp,
                                                            const FieldSelector& fieldSelector) {
    return Find(EffectiveRange(collect, fieldSelector), exp, fieldSelector, nullptr);
}

const ExpSetting* ExpSettingDictionaryExtensions::FindLevel(const Table& collect, uint32_t exp,
                                                            const FieldSelector& fieldSelector, const ExpSetting*& next) {
    return Find(EffectiveRange(collect, fieldSelector), exp, fieldSelector, &next);
}

const ExpSetting* ExpSettingDictionaryExtensions::FindLevel(const Map& collect, int64_t exp,
                                                            const FieldSelector& fieldSelector, const ExpSetting*& next) {
    return Find(EffectiveRange(collect, fieldSelector), exp, fieldSelector, &next);
}

void ExpSettingDictionaryExtensions::ReverseLevelAndExp(const Table& collect, const FieldSelector& fieldSelector,
                                                        uint32_t& nowlevel, int64_t& nowExp, int64_t addExp) {
    Reverse([&](uint32_t level) { return collect.Find(level); }, fieldSelector, nowlevel, nowExp, addExp);
}

void ExpSettingDictionaryExtensions::ReverseLevelAndExp(const Map& collect, const FieldSelector& fieldSelector,
                                                        uint32_t& nowlevel, int64_t& nowExp, int64_t addExp) {
    Reverse([&](uint32_t level) { return MapFind(collect, level); }, fieldSelector, nowlevel, nowExp, addExp);
}

}  // namespace GameCore

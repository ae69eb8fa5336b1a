// Level look-ups over the level table for the server's rules (the client calls none of them): the
// levels that count for one experience column, the level an experience total reaches, and taking
// experience away level by level. The column is chosen by a selector (PlayerExp, HeroExp, ...).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/Settings/SettingDictionary.h"
#include "gamecore/ExpSetting.h"

namespace GameCore {

class ExpSettingDictionaryExtensions {
public:
    using FieldSelector = std::function<int64_t(const ExpSetting&)>;
    using Table = Velmo::Settings::SettingDictionary<uint32_t, ExpSetting>;
    // Any dictionary of level to row, enumerated in insertion order.
    using Map = Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<const ExpSetting>>;

    // Level 1 and every row whose selected value is positive, by that value ascending (stable).
    static std::vector<const ExpSetting*> EffectiveRange(const Table& collect, const FieldSelector& fieldSelector);
    static std::vector<const ExpSetting*> EffectiveRange(const Map& collect, const FieldSelector& fieldSelector);

    // The last row of the range whose value is at most `exp`; without one, the last row of the
    // range (null for an empty table).
    static const ExpSetting* FindLevel(const Table& collect, uint32_t exp, const FieldSelector& fieldSelector);
    static const ExpSetting* FindLevel(const Map& collect, int64_t exp, const FieldSelector& fieldSelector);
    // As above; `next` is the first row of the range past the leading rows whose level is at most
    // the found one's (null when there is none, and when no row matched).
    static const ExpSetting* FindLevel(const Table& collect, uint32_t exp, const FieldSelector& fieldSelector,
                                       const ExpSetting*& next);
    static const ExpSetting* FindLevel(const Map& collect, int64_t exp, const FieldSelector& fieldSelector,
                                       const ExpSetting*& next);

    // Takes addExp away from the experience held inside nowlevel, stepping down a level (to the
    // full value of the level below) while more is to be taken; without a lower row it stops at
    // experience 0.
    static void ReverseLevelAndExp(const Table& collect, const FieldSelector& fieldSelector, uint32_t& nowlevel,
                                   int64_t& nowExp, int64_t addExp);
    static void ReverseLevelAndExp(const Map& collect, const FieldSelector& fieldSelector, uint32_t& nowlevel,
                                   int64_t& nowExp, int64_t addExp);
};

}  // namespace GameCore

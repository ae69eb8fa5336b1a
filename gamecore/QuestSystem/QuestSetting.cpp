/*
 * Prepares quest rows when they are loaded and answers questions about them afterwards.
 * OnLoadFinished turns a row's text columns into times and item rewards and files the row under
 * its keys in the indexes handed out for the load check. The static accessors later return those
 * lists from a given context or from the one in use. IsOpen and IsNext work on one row's fields
 * alone, so IsOpen needs the parsed times and must come after the load check.
 */
#include "gamecore/QuestSystem/QuestSetting.h"

#include <charconv>

#include "core/System/DateTimeParse.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingRowIndexes.h"

namespace GameCore::QuestSystem {
namespace {

using Row = std::shared_ptr<const QuestSetting>;

// Rows under one key keep the order in which they were filed; nothing here looks for duplicates,
// so filing a row twice lists it twice.
template <class K>
void Append(QuestSetting::RowIndex<K>& index, K key, Row row) {
    if (auto* list = index.Find(key))
        list->push_back(std::move(row));
    else
        index.Set(key, {std::move(row)});
}

// A local date-time text; anything else fails the row's load.
Velmo::DateTime ParseLocal(const std::string& text) {
    auto parsed = Velmo::TryParse(text);
    if (!parsed) throw Velmo::FormatException("String '" + text + "' was not recognized as a valid DateTime.");
    return *parsed;
}

// An unsigned decimal number as the system's integer parse reads it: white space around, an
// optional sign ("-" only before zero).
std::optional<uint32_t> ParseUInt(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, and so does 4294967296, one past the 32-bit
    // range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative && value != 0) return std::nullopt;
    return value;
}

bool IsSet(Velmo::DateTime time) { return time.Ticks() != 0; }

}  // namespace

std::vector<QuestGetItem> QuestSetting::ParseQuestGetItems(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs one step past the last character so that the final part, which has no
    // separator after it, is stored too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '#' || text[i] == '/') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::vector<QuestGetItem> items;
    // Both separators count the same, so only position tells id from amount: "101#5/102#3" gives
    // parts 101, 5, 102, 3 and the items {101, 5} and {102, 3}. Empty parts keep their place in
    // the pairing.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        auto id = ParseUInt(parts[i]);
        auto amount = ParseUInt(parts[i + 1]);
        if (id && amount) items.push_back({*id, *amount});
    }
    return items;
}

bool QuestSetting::OnLoadFinished() {
    // The times come before the filing: a bad text throws here, while the row is not yet in any
    // index.
    if (StartTimeInfo && !StartTimeInfo->empty()) StartTime = ParseLocal(*StartTimeInfo);
    if (EndTimeInfo && !EndTimeInfo->empty()) EndTime = ParseLocal(*EndTimeInfo);
    if (Id != 0) {
        // The row must already be owned by a shared_ptr, otherwise shared_from_this throws. The
        // indexes share this one row rather than copies of it.
        Row self = shared_from_this();
        GameSettingContext::RowIndexes& indexes = GameSettingContext::IndexesForLoadCheck();
        Append(indexes.QuestTypeGroups, QuestType, self);
        Append(indexes.QuestPlaceGroups, QuestPlace, self);
        if (QuestGroupId != 0) Append(indexes.GroupsDatas, QuestGroupId, self);
    }
    if (QuestGetItemInfo && !QuestGetItemInfo->empty()) QuestGetItems = ParseQuestGetItems(*QuestGetItemInfo);
    return Id != 0;
}

// nowTime is compared as UTC. On a device at UTC+8, an end time of 20:00 closes the quest at 12:00
// UTC, and that instant itself is already closed. A time with zero ticks sets no bound on its
// side.
bool QuestSetting::IsOpen(Velmo::DateTime nowTime) const {
    if (Open != Solution::YES) return false;
    if (IsSet(StartTime) && nowTime < StartTime.ToUniversalTime()) return false;
    if (!IsSet(EndTime)) return true;
    return nowTime < EndTime.ToUniversalTime();
}

// Group 0 means no group and never forms a chain. Ids need not be adjacent: with otherwise
// matching rows 10, 11 and 12, both 11 and 12 answer true for 10.
bool QuestSetting::IsNext(const QuestSetting& preQuest) const {
    return Open == Solution::YES && IsAccumulationQuest == Solution::YES && preQuest.QuestGroupId != 0 &&
           preQuest.QuestGroupId == QuestGroupId && preQuest.QuestType == QuestType &&
           preQuest.FinishTarget == FinishTarget && Id > preQuest.Id;
}

const QuestSetting::RowIndex<QuestType>& QuestSetting::QuestTypeGroups(const GameSettingContext& context) {
    return context.Indexes().QuestTypeGroups;
}
const QuestSetting::RowIndex<QuestType>& QuestSetting::QuestTypeGroups() {
    return GameSettingContext::IndexesInUse().QuestTypeGroups;
}
const QuestSetting::RowIndex<QuestPlace>& QuestSetting::QuestPlaceGroups(const GameSettingContext& context) {
    return context.Indexes().QuestPlaceGroups;
}
const QuestSetting::RowIndex<QuestPlace>& QuestSetting::QuestPlaceGroups() {
    return GameSettingContext::IndexesInUse().QuestPlaceGroups;
}
const QuestSetting::RowIndex<uint32_t>& QuestSetting::GroupsDatas(const GameSettingContext& context) {
    return context.Indexes().GroupsDatas;
}
const QuestSetting::RowIndex<uint32_t>& QuestSetting::GroupsDatas() {
    return GameSettingContext::IndexesInUse().GroupsDatas;
}

// Clears the dictionaries that the accessors without an argument return by reference, so lists
// obtained from them earlier must not be used afterwards.
void QuestSetting::StaticDataClear() {
    GameSettingContext::RowIndexes& indexes = GameSettingContext::IndexesInUse();
    indexes.QuestTypeGroups.Clear();
    indexes.QuestPlaceGroups.Clear();
    indexes.GroupsDatas.Clear();
}

}  // namespace GameCore::QuestSystem

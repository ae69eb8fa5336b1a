/*
 * Checks task and reward rows as they load and files each under its group. Both load checks write
 * to the index of the context being loaded, while the static readers without an argument and the
 * clears work on the index in use. For tasks, the load check also turns the two time texts into
 * the values that IsOpen compares.
 */
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

#include "core/System/DateTimeParse.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingRowIndexes.h"

namespace GameCore::JiugonggeSystem {
namespace {

// An empty or absent text is no time.
Velmo::DateTime ParseLocalTime(const Velmo::String& text, const char* column) {
    // The null test must precede the dereference. The default time returned has zero ticks, which
    // IsOpen reads as no limit.
    if (!text || text->empty()) return Velmo::DateTime();
    auto value = Velmo::TryParse(*text);
    if (!value)
        throw Velmo::FormatException("jiugongge_quest " + std::string(column) + " is not a date: '" + *text + "'");
    return *value;
}

}  // namespace

bool JiugonggeQuestSetting::OnLoadFinished() {
    // Parsing comes before the row joins its group, so a text that throws leaves no entry in the
    // index.
    StartTime = ParseLocalTime(StartTimeInfo, "start_time");
    m_EndTime = ParseLocalTime(EndTimeInfo, "end_time");
    // Rows are always owned by a shared pointer (tables and the snapshot reader make them so).
    if (GroupId != 0)
        GameSettingContext::IndexesForLoadCheck().JiugonggeQuestGroups[GroupId].push_back(shared_from_this());
    return Id != 0;
}

bool JiugonggeQuestSetting::IsOpen(Velmo::DateTime nowTime) const {
    // Both limits are converted to universal time, so nowTime must be universal too. With an end
    // of 10:00, 9:59 is open and 10:00 is closed.
    if (StartTime.Ticks() != 0 && nowTime < StartTime.ToUniversalTime()) return false;
    if (m_EndTime.Ticks() == 0) return true;
    return nowTime < m_EndTime.ToUniversalTime();
}

const JiugonggeQuestSetting::GroupIndex& JiugonggeQuestSetting::JiugonggeQuestGroups(const GameSettingContext& context) {
    return context.Indexes().JiugonggeQuestGroups;
}

const JiugonggeQuestSetting::GroupIndex& JiugonggeQuestSetting::JiugonggeQuestGroups() {
    return GameSettingContext::IndexesInUse().JiugonggeQuestGroups;
}

// Drops the index's shared pointers only; a row lives on while something else owns it.
void JiugonggeQuestSetting::StaticDataClear() { GameSettingContext::IndexesInUse().JiugonggeQuestGroups.clear(); }

bool JiugonggeRewardSetting::OnLoadFinished() {
    if (GroupId != 0)
        GameSettingContext::IndexesForLoadCheck().JiugonggeRewardGroups[GroupId].push_back(shared_from_this());
    return Id != 0;
}

const JiugonggeRewardSetting::GroupIndex& JiugonggeRewardSetting::JiugonggeRewardGroups(const GameSettingContext& context) {
    return context.Indexes().JiugonggeRewardGroups;
}

const JiugonggeRewardSetting::GroupIndex& JiugonggeRewardSetting::JiugonggeRewardGroups() {
    return GameSettingContext::IndexesInUse().JiugonggeRewardGroups;
}

// Clears the reward groups alone; the task groups have their own clear.
void JiugonggeRewardSetting::StaticDataClear() { GameSettingContext::IndexesInUse().JiugonggeRewardGroups.clear(); }

}  // namespace GameCore::JiugonggeSystem

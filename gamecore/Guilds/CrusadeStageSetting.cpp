/*
 * Groups the crusade stage and reward rows by GroupId as they load, and answers lookups from those
 * groups. Each row adds itself to the index in OnLoadFinished, so lookups find nothing until the
 * tables have been loaded. The lookups come in pairs: one reads the indexes of a given context,
 * the other the indexes in use. A stage row also converts a damage rate into money.
 */
#include "gamecore/Guilds/CrusadeStageSetting.h"

#include <algorithm>

#include "gamecore/GameSettingRowIndexes.h"

namespace GameCore::Guilds {
namespace {

// Picks the group's row for a week, or null for an unknown or empty group. Weeks past the last one
// reuse the last row. With rows for weeks 1, 2 and 4, week 9 becomes 4 and finds a row, while week
// 3 or week 0 matches none and gives null.
std::shared_ptr<const CrusadeStageSetting> FindStage(const CrusadeStageSetting::GroupIndex& groups, uint32_t groupId,
                                                     int32_t week) {
    const auto group = groups.find(groupId);
    if (group == groups.end() || group->second.empty()) return nullptr;
    const auto& rows = group->second;
    // The rows are in load order, not sorted by week, so the last week has to be searched for. The
    // empty group was ruled out above; without that, this would dereference the end iterator.
    const int32_t lastWeek = (*std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                                 return a->Week < b->Week;
                             }))->Week;
    if (week > lastWeek) week = lastWeek;
    for (const auto& row : rows)
        if (row->Week == week) return row;
    return nullptr;
}

}  // namespace

bool CrusadeStageSetting::OnLoadFinished() {
    // Rows are always owned by a shared pointer (tables and the snapshot reader make them so).
    if (GroupId != 0)
        GameSettingContext::IndexesForLoadCheck().CrusadeStageGroups[GroupId].push_back(shared_from_this());
    return Id != 0;
}

uint32_t CrusadeStageSetting::GetChangeMoney(float damageRate) const {
    // Written as a negated test so that NaN is refused too, along with zero, which would divide by
    // zero below.
    if (!(ChangeValue > 0)) return 0;
    const float money = static_cast<float>(ChangeMoney) * damageRate;
    const float value = money / ChangeValue;
    // A negative share, or a result the integer cannot hold, would be undefined to convert.
    if (!(value > 0)) return 0;
    // 2^32 is exact as a float while UINT32_MAX is not, so the bound is tested with the former and
    // the result capped at the latter.
    if (value >= 4294967296.0f) return UINT32_MAX;
    // Drops the fraction: ChangeMoney 100, damageRate 0.5 and ChangeValue 20 give 50 / 20 = 2.5,
    // so 2.
    return static_cast<uint32_t>(value);
}

std::shared_ptr<const CrusadeStageSetting> CrusadeStageSetting::GetCrusadeStage(const GameSettingContext& context,
                                                                                uint32_t groupId, int32_t week) {
    return FindStage(context.Indexes().CrusadeStageGroups, groupId, week);
}

std::shared_ptr<const CrusadeStageSetting> CrusadeStageSetting::GetCrusadeStage(uint32_t groupId, int32_t week) {
    return FindStage(GameSettingContext::IndexesInUse().CrusadeStageGroups, groupId, week);
}

const CrusadeStageSetting::GroupIndex& CrusadeStageSetting::CrusadeStageGroups(const GameSettingContext& context) {
    return context.Indexes().CrusadeStageGroups;
}

const CrusadeStageSetting::GroupIndex& CrusadeStageSetting::CrusadeStageGroups() {
    return GameSettingContext::IndexesInUse().CrusadeStageGroups;
}

// Empties only the stage groups; the reward groups have their own StaticDataClear. A reference
// from CrusadeStageGroups() to the same indexes then sees an empty map.
void CrusadeStageSetting::StaticDataClear() { GameSettingContext::IndexesInUse().CrusadeStageGroups.clear(); }

bool CrusadeRewardSetting::OnLoadFinished() {
    // Group 0 means no group: such a row is left out of the index.
    if (GroupId != 0)
        GameSettingContext::IndexesForLoadCheck().CrusadeRewardGroups[GroupId].push_back(shared_from_this());
    return Id != 0;
}

const CrusadeRewardSetting::GroupIndex& CrusadeRewardSetting::CrusadeRewardGroups(const GameSettingContext& context) {
    return context.Indexes().CrusadeRewardGroups;
}

const CrusadeRewardSetting::GroupIndex& CrusadeRewardSetting::CrusadeRewardGroups() {
    return GameSettingContext::IndexesInUse().CrusadeRewardGroups;
}

void CrusadeRewardSetting::StaticDataClear() { GameSettingContext::IndexesInUse().CrusadeRewardGroups.clear(); }

}  // namespace GameCore::Guilds

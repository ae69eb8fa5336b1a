#include "gamecore/Guilds/CrusadeStageSetting.h"

#include <algorithm>

namespace GameCore::Guilds {
namespace {

std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeStageSetting>>>& StageGroups() {
    static std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeStageSetting>>> groups;
    return groups;
}

std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeRewardSetting>>>& RewardGroups() {
    static std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeRewardSetting>>> groups;
    return groups;
}

}  // namespace

bool CrusadeStageSetting::OnLoadFinished() {
    // Rows are always owned by a shared pointer (tables and the snapshot reader make them so).
    if (GroupId != 0) StageGroups()[GroupId].push_back(shared_from_this());
    return Id != 0;
}

uint32_t CrusadeStageSetting::GetChangeMoney(float damageRate) const {
    if (!(ChangeValue > 0)) return 0;
    const float money = static_cast<float>(ChangeMoney) * damageRate;
    const float value = money / ChangeValue;
    // A negative share, or a result the integer cannot hold, would be undefined to convert.
    if (!(value > 0)) return 0;
    if (value >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

std::shared_ptr<const CrusadeStageSetting> CrusadeStageSetting::GetCrusadeStage(uint32_t groupId, int32_t week) {
    const auto group = StageGroups().find(groupId);
    if (group == StageGroups().end() || group->second.empty()) return nullptr;
    const auto& rows = group->second;
    const int32_t lastWeek = (*std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                                 return a->Week < b->Week;
                             }))->Week;
    if (week > lastWeek) week = lastWeek;
    for (const auto& row : rows)
        if (row->Week == week) return row;
    return nullptr;
}

const std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeStageSetting>>>& CrusadeStageSetting::CrusadeStageGroups() {
    return StageGroups();
}

void CrusadeStageSetting::StaticDataClear() { StageGroups().clear(); }

bool CrusadeRewardSetting::OnLoadFinished() {
    if (GroupId != 0) RewardGroups()[GroupId].push_back(shared_from_this());
    return Id != 0;
}

const std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeRewardSetting>>>& CrusadeRewardSetting::CrusadeRewardGroups() {
    return RewardGroups();
}

void CrusadeRewardSetting::StaticDataClear() { RewardGroups().clear(); }

}  // namespace GameCore::Guilds

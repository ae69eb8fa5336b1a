#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

#include "core/System/DateTimeParse.h"
#include "core/System/Errors.h"

namespace GameCore::JiugonggeSystem {
namespace {

std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeQuestSetting>>>& QuestGroups() {
    static std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeQuestSetting>>> groups;
    return groups;
}

std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeRewardSetting>>>& RewardGroups() {
    static std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeRewardSetting>>> groups;
    return groups;
}

// An empty or absent text is no time.
Velmo::DateTime ParseLocalTime(const Velmo::String& text, const char* column) {
    if (!text || text->empty()) return Velmo::DateTime();
    auto value = Velmo::TryParse(*text);
    if (!value) throw Velmo::FormatException("jiugongge_quest " + std::string(column) + " is not a date: '" + *text + "'");
    return *value;
}

}  // namespace

bool JiugonggeQuestSetting::OnLoadFinished() {
    StartTime = ParseLocalTime(StartTimeInfo, "start_time");
    m_EndTime = ParseLocalTime(EndTimeInfo, "end_time");
    // Rows are always owned by a shared pointer (tables and the snapshot reader make them so).
    if (GroupId != 0) QuestGroups()[GroupId].push_back(shared_from_this());
    return Id != 0;
}

bool JiugonggeQuestSetting::IsOpen(Velmo::DateTime nowTime) const {
    if (StartTime.Ticks() != 0 && nowTime < StartTime.ToUniversalTime()) return false;
    if (m_EndTime.Ticks() == 0) return true;
    return nowTime < m_EndTime.ToUniversalTime();
}

const std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeQuestSetting>>>&
JiugonggeQuestSetting::JiugonggeQuestGroups() {
    return QuestGroups();
}

void JiugonggeQuestSetting::StaticDataClear() { QuestGroups().clear(); }

bool JiugonggeRewardSetting::OnLoadFinished() {
    if (GroupId != 0) RewardGroups()[GroupId].push_back(shared_from_this());
    return Id != 0;
}

const std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeRewardSetting>>>&
JiugonggeRewardSetting::JiugonggeRewardGroups() {
    return RewardGroups();
}

void JiugonggeRewardSetting::StaticDataClear() { RewardGroups().clear(); }

}  // namespace GameCore::JiugonggeSystem

#include "gamecore/BattleSystem/SkillSetting.h"

namespace GameCore::BattleSystem {
namespace {

std::unordered_map<uint32_t, std::map<int32_t, std::shared_ptr<const SkillSetting>>>& GroupIndex() {
    static std::unordered_map<uint32_t, std::map<int32_t, std::shared_ptr<const SkillSetting>>> index;
    return index;
}

}  // namespace

bool SkillSetting::OnLoadFinished() {
    if (Id == 0) return false;
    if (GroupId != 0 && Level > 0) {
        // Rows are always owned by a shared pointer (tables and the snapshot reader make them so).
        GroupIndex()[GroupId][Level] = shared_from_this();
    }
    return true;
}

const SkillSetting* SkillSetting::GetSetting(uint32_t group, int32_t level) {
    auto g = GroupIndex().find(group);
    if (g == GroupIndex().end()) return nullptr;
    auto l = g->second.find(level);
    return l == g->second.end() ? nullptr : l->second.get();
}

const std::unordered_map<uint32_t, std::map<int32_t, std::shared_ptr<const SkillSetting>>>& SkillSetting::GroupSkills() { return GroupIndex(); }

void SkillSetting::StaticDataClear() { GroupIndex().clear(); }

}  // namespace GameCore::BattleSystem

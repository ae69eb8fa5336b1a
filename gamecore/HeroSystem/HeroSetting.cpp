/*
 * Reads a hero row's skill columns and maintains the index from sub group to rows. The load check
 * parses both columns into the row's cached lists and files the row in the index being loaded,
 * while the lookups read the index of a given context or the one in use. SkillA, SkillB and
 * GetAllSkills parse the column text again on each call, so they do not depend on the load check
 * having run.
 */
#include "gamecore/HeroSystem/HeroSetting.h"

#include <algorithm>
#include <string>

#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/SettingText.h"

namespace GameCore::HeroSystem {
namespace {

// Looks up without inserting, so asking for an unknown group leaves the index unchanged. The
// result points into the map and dangles once the index is cleared.
const std::vector<std::shared_ptr<const HeroSetting>>* Find(const HeroSetting::SubGroupIndex& index, uint32_t subGroupId) {
    auto it = index.find(subGroupId);
    return it == index.end() ? nullptr : &it->second;
}

}  // namespace

bool HeroSetting::OnLoadFinished() {
    m_SkillA.Parse(
        Velmo::StrOrEmpty(SkillAInfo), "#", [this] { return "Hero " + std::to_string(Id) + " skill_a"; }, "hero.xml");
    m_SkillB.Parse(
        Velmo::StrOrEmpty(SkillBInfo), "#", [this] { return "Hero " + std::to_string(Id) + " skill_b"; }, "hero.xml");
    // Sub group 0 means none and is not filed. There is no check for duplicates, so running the
    // load check twice on a row lists it twice.
    if (SubGroupID != 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock())
            GameSettingContext::IndexesForLoadCheck().SubGroupHeros[SubGroupID].push_back(std::move(self));
    }
    return Id != 0;
}

std::vector<uint32_t> HeroSetting::SkillA() const {
    return SettingText::ParseUInt32List(Velmo::StrOrEmpty(SkillAInfo), "#", "Hero " + std::to_string(Id) + " skill_a");
}

std::vector<uint32_t> HeroSetting::SkillB() const {
    return SettingText::ParseUInt32List(Velmo::StrOrEmpty(SkillBInfo), "#", "Hero " + std::to_string(Id) + " skill_b");
}

std::vector<uint32_t> HeroSetting::GetAllSkills() const {
    std::vector<uint32_t> skills;
    // With skills 11#12 and 12#13 and ultimates 11 and 14, the result is 11, 12, 13, 14.
    auto add = [&skills](uint32_t id) {
        if (std::find(skills.begin(), skills.end(), id) == skills.end()) skills.push_back(id);
    };
    for (uint32_t id : SkillA()) add(id);
    for (uint32_t id : SkillB()) add(id);
    // Zero marks an unset ultimate and has to be tested here, since add would accept it.
    if (ChangeUpanishadsA != 0) add(ChangeUpanishadsA);
    if (ChangeUpanishadsB != 0) add(ChangeUpanishadsB);
    return skills;
}

const HeroSetting::SubGroupIndex& HeroSetting::SubGroupHeros(const GameSettingContext& context) {
    return context.Indexes().SubGroupHeros;
}

const HeroSetting::SubGroupIndex& HeroSetting::SubGroupHeros() {
    return GameSettingContext::IndexesInUse().SubGroupHeros;
}

const std::vector<std::shared_ptr<const HeroSetting>>* HeroSetting::GetSubGroupHeros(const GameSettingContext& context,
                                                                                     uint32_t subGroupId) {
    return Find(context.Indexes().SubGroupHeros, subGroupId);
}

const std::vector<std::shared_ptr<const HeroSetting>>* HeroSetting::GetSubGroupHeros(uint32_t subGroupId) {
    return Find(GameSettingContext::IndexesInUse().SubGroupHeros, subGroupId);
}

void HeroSetting::StaticDataClear() { GameSettingContext::IndexesInUse().SubGroupHeros.clear(); }

}  // namespace GameCore::HeroSystem

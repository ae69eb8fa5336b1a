/*
 * Prepares each skill row as it loads and then answers questions about it. The load check files
 * the row under its group and level and gathers its flat A to D columns into m_EffectInfos, so
 * MainTarget and HaveNegativeBuff give real answers only after it has run. The other queries parse
 * a text column on demand or join the row with the level or buff table of a context. Lookups by
 * group and level read either a given context's index or the one in use.
 */
#include "gamecore/BattleSystem/SkillSetting.h"

#include <string_view>

#include "core/System/Errors.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/SettingText.h"

namespace GameCore::BattleSystem {

namespace {

// Both steps use find, so asking for an unknown group or level adds nothing to the index. The
// pointer is borrowed: the index holds the shared ownership, and clearing it can end the row's
// life.
const SkillSetting* Find(const SkillSetting::GroupIndex& index, uint32_t skillGroup, int32_t level) {
    auto group = index.find(skillGroup);
    if (group == index.end()) return nullptr;
    auto row = group->second.find(level);
    return row == group->second.end() ? nullptr : row->second.get();
}

}  // namespace

// A row with Id 0 is refused before the index is touched, so it leaves no entry behind.
bool SkillSetting::OnLoadFinished() {
    if (Id == 0) return false;
    // A row without a group or with a level below 1 still loads, but GetSetting cannot find it.
    // When two rows share a group and level, the later one replaces the earlier.
    if (GroupId != 0 && Level > 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock())
            GameSettingContext::IndexesForLoadCheck().GroupSkills[GroupId][Level] = std::move(self);
    }
    // Slot order matters: MainTarget reads slot 0, which must stay effect A.
    m_EffectInfos[0] = {EffectA,     TargetA,     TargetJudgeA, TargetParameterA, ParameterA1,
                        ParameterA2, ParameterA3, ParameterA4,  ParameterA5};
    m_EffectInfos[1] = {EffectB,     TargetB,     TargetJudgeB, TargetParameterB, ParameterB1,
                        ParameterB2, ParameterB3, ParameterB4,  ParameterB5};
    m_EffectInfos[2] = {EffectC,     TargetC,     TargetJudgeC, TargetParameterC, ParameterC1,
                        ParameterC2, ParameterC3, ParameterC4,  ParameterC5};
    m_EffectInfos[3] = {EffectD,     TargetD,     TargetJudgeD, TargetParameterD, ParameterD1,
                        ParameterD2, ParameterD3, ParameterD4,  ParameterD5};
    return true;
}

SkillAddEffectInfo SkillSetting::AddEffectInfo() const {
    return {AddEffect, AddEffectParameter1, AddEffectParameter2, AddEffectParameter3, AddEffectParameter4};
}

std::vector<uint32_t> SkillSetting::TriggerHeros() const {
    std::vector<uint32_t> ids;
    const std::string& text = Velmo::StrOrEmpty(TriggerHeroGroupId);
    if (text.empty()) return ids;
    // "11#12" gives {11, 12}; order and duplicates are kept. The pieces are views into the row's
    // own string, so no copy of it is needed.
    for (std::string_view piece : SettingText::Split(text, "#")) {
        std::optional<uint32_t> id = SettingText::TryParseUInt32(piece);
        // One bad piece fails the whole call, and the ids read so far are discarded.
        if (!id)
            throw Velmo::FormatException("Skill " + std::to_string(Id) + " trigger_hero '" + text + "': '" +
                                         std::string(piece) + "' is not an unsigned number.");
        ids.push_back(*id);
    }
    return ids;
}

std::vector<LevelUpMaterial> SkillSetting::LevelUpMaterials() const {
    std::vector<LevelUpMaterial> materials;
    const std::string& text = Velmo::StrOrEmpty(LevelUpMaterialInfo);
    if (text.empty()) return materials;
    std::vector<std::string_view> pieces = SettingText::Split(text, "#/");
    // "11#5/12#3" gives {11, 5} and {12, 3}. Testing i + 1 rather than size() - 1 avoids unsigned
    // wraparound when there are no pieces.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        std::optional<uint32_t> item = SettingText::TryParseUInt32(pieces[i]);
        std::optional<uint32_t> amount = SettingText::TryParseUInt32(pieces[i + 1]);
        // The step of two keeps later pairs aligned after a bad one: "11#x/12#3" still gives {12,
        // 3}.
        if (item && amount) materials.push_back({*item, *amount});
    }
    return materials;
}

uint32_t SkillSetting::LevelUpCostMoney(const GameSettingContext* context) const {
    // The level table is keyed by unsigned levels: a negative level reads as a very large one.
    const ExpSetting* row = context && context->Exp ? context->Exp->Find(static_cast<uint32_t>(Level)) : nullptr;
    // A caller cannot tell this 0 from a level row whose price is 0.
    if (!row) return 0;
    return SkillType == SkillTypeEnum::UPANISHADS ? row->UpanishadsLevelUpMoney : row->SkillLevelUpMoney;
}

bool SkillSetting::HaveNegativeBuff(const GameSettingContext& context) const {
    if (!context.Buff) return false;
    for (const SkillEffectInfo& effect : m_EffectInfos) {
        // Only ADD_BUFF keeps a buff id in Parameter2; for other effects the number must not be
        // looked up as one.
        if (effect.Effect != SkillEffectEnum::ADD_BUFF) continue;
        const BuffSetting* buff = context.Buff->Find(static_cast<uint32_t>(effect.Parameter2));
        // An id without a buff row is passed over and the search goes on.
        if (buff && buff->Type == BuffType::NEGATIVE) return true;
    }
    return false;
}

const SkillSetting* SkillSetting::GetSetting(const GameSettingContext& context, uint32_t skillGroup, int32_t level) {
    return Find(context.Indexes().GroupSkills, skillGroup, level);
}

const SkillSetting* SkillSetting::GetSetting(uint32_t skillGroup, int32_t level) {
    return Find(GameSettingContext::IndexesInUse().GroupSkills, skillGroup, level);
}

// Rows that nothing else owns are destroyed here, so pointers obtained from GetSetting must not be
// kept across this call.
void SkillSetting::StaticDataClear() { GameSettingContext::IndexesInUse().GroupSkills.clear(); }

const SkillSetting::GroupIndex& SkillSetting::GroupSkills(const GameSettingContext& context) {
    return context.Indexes().GroupSkills;
}

const SkillSetting::GroupIndex& SkillSetting::GroupSkills() { return GameSettingContext::IndexesInUse().GroupSkills; }

}  // namespace GameCore::BattleSystem

// A row of the skill table: every skill of heroes, monsters and badges at one level, with its
// trigger, its four effects, its attack modifier and its costs. The load check files each row in
// its context's index by skill group and level, which the context's clear step empties.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/BattleSystem/SkillEffectInfo.h"
#include "gamecore/BattleSystem/SkillEnums.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem {

class SkillSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                     public std::enable_shared_from_this<SkillSetting> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    int32_t Level = 0;
    Velmo::String Name;
    Velmo::String Icon;
    Velmo::String SkillPic;
    Velmo::String RecoverPic;
    SkillElementEnum Element = SkillElementEnum::HeroElement;
    SkillTypeEnum SkillType = SkillTypeEnum::NONE;
    Velmo::String UpanishadsNamePic;
    Velmo::String TriggerHeroGroupId;
    TriggerConditionEnum TriggerCondition = TriggerConditionEnum::NONE;
    float TriggerRate = 1.0f;
    TriggerReferEnum TriggerRefer = TriggerReferEnum::NONE;
    int32_t TriggerTimes = 0;
    int32_t TriggerParameter1 = 0;
    int32_t TriggerParameter2 = 0;
    SkillEffectEnum EffectA = SkillEffectEnum::NONE;
    SkillTargetEnum TargetA = SkillTargetEnum::NONE;
    SkillTargetJudgeEnum TargetJudgeA = SkillTargetJudgeEnum::NONE;
    int32_t TargetParameterA = 0;
    float ParameterA1 = 0;
    int32_t ParameterA2 = 0;
    float ParameterA3 = 0;
    int32_t ParameterA4 = 0;
    int32_t ParameterA5 = 0;
    SkillEffectEnum EffectB = SkillEffectEnum::NONE;
    SkillTargetEnum TargetB = SkillTargetEnum::NONE;
    SkillTargetJudgeEnum TargetJudgeB = SkillTargetJudgeEnum::NONE;
    int32_t TargetParameterB = 0;
    float ParameterB1 = 0;
    int32_t ParameterB2 = 0;
    float ParameterB3 = 0;
    int32_t ParameterB4 = 0;
    int32_t ParameterB5 = 0;
    SkillEffectEnum EffectC = SkillEffectEnum::NONE;
    SkillTargetEnum TargetC = SkillTargetEnum::NONE;
    SkillTargetJudgeEnum TargetJudgeC = SkillTargetJudgeEnum::NONE;
    int32_t TargetParameterC = 0;
    float ParameterC1 = 0;
    int32_t ParameterC2 = 0;
    float ParameterC3 = 0;
    int32_t ParameterC4 = 0;
    int32_t ParameterC5 = 0;
    SkillEffectEnum EffectD = SkillEffectEnum::NONE;
    SkillTargetEnum TargetD = SkillTargetEnum::NONE;
    SkillTargetJudgeEnum TargetJudgeD = SkillTargetJudgeEnum::NONE;
    int32_t TargetParameterD = 0;
    float ParameterD1 = 0;
    int32_t ParameterD2 = 0;
    float ParameterD3 = 0;
    int32_t ParameterD4 = 0;
    int32_t ParameterD5 = 0;
    SkillAddEffectEnum AddEffect = SkillAddEffectEnum::NONE;
    float AddEffectParameter1 = 0;
    int32_t AddEffectParameter2 = 0;
    float AddEffectParameter3 = 0;
    int32_t AddEffectParameter4 = 0;
    float CostHP = 0;
    int32_t CostZOL = 0;
    int32_t UseTimes = 0;
    int32_t CooldownRound = 0;
    int32_t AddZOL = 0;
    Velmo::String LevelUpMaterialInfo;
    Velmo::String Comment;

    uint32_t Index() const override { return Id; }
    // Drops a row with Id 0; files the row under its group and level; builds the four effects.
    bool OnLoadFinished() override;

    // The effects A, B, C and D, built by the load check (all NONE before it ran).
    const std::array<SkillEffectInfo, 4>& EffectInfos() const { return m_EffectInfos; }
    // The first effect's target.
    SkillTargetEnum MainTarget() const { return m_EffectInfos[0].Target; }
    SkillAddEffectInfo AddEffectInfo() const;
    // TriggerHeroGroupId split at "#"; a piece that is not an unsigned number throws FormatException
    // (or OverflowException) naming the row.
    std::vector<uint32_t> TriggerHeros() const;
    // LevelUpMaterialInfo split at "#" and "/", read in (item id, amount) pairs; a pair with a piece
    // that is not an unsigned number is skipped, an odd last piece ignored.
    std::vector<LevelUpMaterial> LevelUpMaterials() const;
    // The money to raise the skill to this row's level: the level row's ultimate money for an
    // UPANISHADS skill, its skill money for any other; 0 without a level row.
    uint32_t LevelUpCostMoney(const GameSettingContext* context) const;
    // Some ADD_BUFF effect adds a buff row of type NEGATIVE.
    bool HaveNegativeBuff(const GameSettingContext& context) const;

    // The row of a skill group at a level in the context's index, or null.
    static const SkillSetting* GetSetting(const GameSettingContext& context, uint32_t skillGroup, int32_t level);
    // The same in the indexes in use (GameSettingContext::IndexesInUse).
    static const SkillSetting* GetSetting(uint32_t skillGroup, int32_t level);
    // Empties the group index in use.
    static void StaticDataClear();
    // The group index: skill group -> level -> row.
    using GroupIndex = std::unordered_map<uint32_t, std::map<int32_t, std::shared_ptr<const SkillSetting>>>;
    static const GroupIndex& GroupSkills(const GameSettingContext& context);
    static const GroupIndex& GroupSkills();

    VELMO_RECORD(SkillSetting, "GameCore.BattleSystem.SkillSetting", ::Velmo::Serialization::Object, Id, GroupId, Level,
                 Name, Icon, SkillPic, RecoverPic, Element, SkillType, UpanishadsNamePic, TriggerHeroGroupId,
                 TriggerCondition, TriggerRate, TriggerRefer, TriggerTimes, TriggerParameter1, TriggerParameter2,
                 EffectA, TargetA, TargetJudgeA, TargetParameterA, ParameterA1, ParameterA2, ParameterA3, ParameterA4,
                 ParameterA5, EffectB, TargetB, TargetJudgeB, TargetParameterB, ParameterB1, ParameterB2, ParameterB3,
                 ParameterB4, ParameterB5, EffectC, TargetC, TargetJudgeC, TargetParameterC, ParameterC1, ParameterC2,
                 ParameterC3, ParameterC4, ParameterC5, EffectD, TargetD, TargetJudgeD, TargetParameterD, ParameterD1,
                 ParameterD2, ParameterD3, ParameterD4, ParameterD5, AddEffect, AddEffectParameter1,
                 AddEffectParameter2, AddEffectParameter3, AddEffectParameter4, CostHP, CostZOL, UseTimes,
                 CooldownRound, AddZOL, LevelUpMaterialInfo, Comment)
    VELMO_SETTING(SkillSetting, VELMO_FILES("skill_monster.xml", "skill_character.xml", "skill_badge.xml"), (Id, "id"),
                  (GroupId, "group_id"), (Level, "level"), (Name, "name"), (Icon, "icon"), (SkillPic, "skill_pic"),
                  (RecoverPic, "recover_pic"), (Element, "element"), (SkillType, "skill_type"),
                  (UpanishadsNamePic, "upanishads_name_pic"), (TriggerHeroGroupId, "trigger_hero"),
                  (TriggerCondition, "trigger_condition"), (TriggerRate, "trigger_rate"),
                  (TriggerRefer, "trigger_target"), (TriggerTimes, "trigger_times"),
                  (TriggerParameter1, "trigger_paramater_1"), (TriggerParameter2, "trigger_paramater_2"),
                  (EffectA, "effect_a"), (TargetA, "target_a"), (TargetJudgeA, "target_judge_a"),
                  (TargetParameterA, "target_parameter_a"), (ParameterA1, "parameter_a_1"),
                  (ParameterA2, "parameter_a_2"), (ParameterA3, "parameter_a_3"), (ParameterA4, "parameter_a_4"),
                  (ParameterA5, "parameter_a_5"), (EffectB, "effect_b"), (TargetB, "target_b"),
                  (TargetJudgeB, "target_judge_b"), (TargetParameterB, "target_parameter_b"),
                  (ParameterB1, "parameter_b_1"), (ParameterB2, "parameter_b_2"), (ParameterB3, "parameter_b_3"),
                  (ParameterB4, "parameter_b_4"), (ParameterB5, "parameter_b_5"), (EffectC, "effect_c"),
                  (TargetC, "target_c"), (TargetJudgeC, "target_judge_c"), (TargetParameterC, "target_parameter_c"),
                  (ParameterC1, "parameter_c_1"), (ParameterC2, "parameter_c_2"), (ParameterC3, "parameter_c_3"),
                  (ParameterC4, "parameter_c_4"), (ParameterC5, "parameter_c_5"), (EffectD, "effect_d"),
                  (TargetD, "target_d"), (TargetJudgeD, "target_judge_d"), (TargetParameterD, "target_parameter_d"),
                  (ParameterD1, "parameter_d_1"), (ParameterD2, "parameter_d_2"), (ParameterD3, "parameter_d_3"),
                  (ParameterD4, "parameter_d_4"), (ParameterD5, "parameter_d_5"), (AddEffect, "add_effect"),
                  (AddEffectParameter1, "add_effect_parameter_1"), (AddEffectParameter2, "add_effect_parameter_2"),
                  (AddEffectParameter3, "add_effect_parameter_3"), (AddEffectParameter4, "add_effect_parameter_4"),
                  (CostHP, "cost_hp"), (CostZOL, "cost_zol"), (UseTimes, "use_times"), (CooldownRound, "cooldown_round"),
                  (AddZOL, "add_zol"), (LevelUpMaterialInfo, "level_up_material"), (Comment, "comment"))

private:
    std::array<SkillEffectInfo, 4> m_EffectInfos{};
};

}  // namespace GameCore::BattleSystem

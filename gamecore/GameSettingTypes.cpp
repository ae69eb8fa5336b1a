/*
 * Adds the game-data types to the serializer module it is given, in one pass: first the
 * enumerations, then the row records. It holds no state, and the result depends on the sequence of
 * the two lists.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/GameSettingContext.h"

namespace GameCore::GameSettings {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    // Enumerations use Add and rows use AddRecords, so a new type goes in the list for its kind.
    module.Add<Solution, HeroSystem::Element,
               BattleSystem::SkillTypeEnum, BattleSystem::SkillElementEnum, BattleSystem::SkillEffectEnum,
               BattleSystem::SkillAddEffectEnum, BattleSystem::SkillTargetEnum, BattleSystem::SkillTargetJudgeEnum,
               BattleSystem::TriggerConditionEnum, BattleSystem::TriggerReferEnum, BattleSystem::StyleType,
               BattleSystem::BuffType, BattleSystem::CostTimingPoint, BattleSystem::BuffEffect, ParameterDefine, EnvironmentVariableDefine, NameType, HeroPos, HeroFacing, HeroMaterial,
               HeroDebut, HeroExit, HeroShock, Transitions, SceneIn, SceneOut, SceneShock, SceneEffect, SceneMask, Situation,
               SceneParticle, SceneAlign, SceneMirror, FacialType, FacialPos, FrameEffect>();
    // The four text row classes lead, followed by parameters, environment variables, dialogs and
    // the battle rows.
    module.AddRecords<StringSetting, ReservedSetting, FilterSetting, LoadingCommentSetting, ParameterSetting, EnvironmentVariableSetting,
                      DialogSetting, BattleSystem::SkillSetting, BattleSystem::BuffSetting, BattleSystem::BattleStyleSetting,
                      BattleSystem::ElementCounterSetting, BattleSystem::MonsterElementCounterSetting>();
}

}  // namespace GameCore::GameSettings

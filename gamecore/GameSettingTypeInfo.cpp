// The one list of the game-data rows and their enumerations, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/BattleSystem/Protocols/Structure/BattleOrder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/BattleSystem/Protocols/Structure/CrusadeBattleEndData.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/GameCoreModule.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/StringSettingBase.h"

namespace GameCore {

template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::StaticType() {
    VELMO_RECORD_STATIC_TYPE_BODY(StringSettingBase)
}
template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::StaticArrayType() {
    return Velmo::Serialization::Detail::MakeArrayType<std::shared_ptr<StringSettingBase>>();
}
template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::GetType() const {
    return StaticType();
}
template class StringSettingBase<StringSetting>;
template class StringSettingBase<ReservedSetting>;
template class StringSettingBase<FilterSetting>;
template class StringSettingBase<LoadingCommentSetting>;

VELMO_DEFINE_TYPES(GameSettings::AddSerializableTypes, enum Solution, enum HeroSystem::Element,
                   enum BattleSystem::SkillTypeEnum, enum BattleSystem::SkillElementEnum,
                   enum BattleSystem::SkillEffectEnum, enum BattleSystem::SkillAddEffectEnum,
                   enum BattleSystem::SkillTargetEnum, enum BattleSystem::SkillTargetJudgeEnum,
                   enum BattleSystem::TriggerConditionEnum, enum BattleSystem::TriggerReferEnum,
                   enum BattleSystem::StyleType, enum BattleSystem::BuffType, enum BattleSystem::CostTimingPoint,
                   enum BattleSystem::BuffEffect, enum ParameterDefine, enum EnvironmentVariableDefine, enum NameType,
                   enum HeroPos, enum HeroFacing, enum HeroMaterial, enum HeroDebut, enum HeroExit, enum HeroShock,
                   enum Transitions, enum SceneIn, enum SceneOut, enum SceneShock, enum SceneEffect, enum SceneMask,
                   enum Situation, enum SceneParticle, enum SceneAlign, enum SceneMirror, enum FacialType,
                   enum FacialPos, enum FrameEffect, StringSetting, ReservedSetting, FilterSetting,
                   LoadingCommentSetting, ParameterSetting, EnvironmentVariableSetting, DialogSetting,
                   BattleSystem::SkillSetting, BattleSystem::BuffSetting, BattleSystem::BattleStyleSetting,
                   BattleSystem::ElementCounterSetting, BattleSystem::MonsterElementCounterSetting)

}  // namespace GameCore

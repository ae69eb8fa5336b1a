// The enumerations of the game-data rows, in known-type order (the rows follow, from
// GameSettingTypeInfo.cpp). Enumerations have nothing to define: the list only appends them.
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

namespace GameSettings {
// Declared first because a namespace member can be defined by its qualified name, as in the list
// below, only after a declaration inside that namespace. GameSettingTypeInfo.cpp repeats this
// declaration by hand to call the function, so the name and parameter type must stay the same in
// both places.
void AddEnumTypes(Velmo::Serialization::TypeModule& module);
}

// The sequence is significant: it sets the known-type order, so inserting or moving an entry
// shifts the position of the ones after it and of the rows that follow. Each entry carries the
// enum keyword, which names an enumeration already declared by the headers above; a class name
// written that way does not compile. HeroSystem::Element, ParameterDefine and
// EnvironmentVariableDefine also serve as table keys in GameSettingContext.
VELMO_DEFINE_TYPES(GameSettings::AddEnumTypes, enum Solution, enum HeroSystem::Element, enum BattleSystem::SkillTypeEnum,
                   enum BattleSystem::SkillElementEnum, enum BattleSystem::SkillEffectEnum,
                   enum BattleSystem::SkillAddEffectEnum, enum BattleSystem::SkillTargetEnum,
                   enum BattleSystem::SkillTargetJudgeEnum, enum BattleSystem::TriggerConditionEnum,
                   enum BattleSystem::TriggerReferEnum, enum BattleSystem::StyleType, enum BattleSystem::BuffType,
                   enum BattleSystem::CostTimingPoint, enum BattleSystem::BuffEffect, enum ParameterDefine,
                   enum EnvironmentVariableDefine, enum NameType, enum HeroPos, enum HeroFacing, enum HeroMaterial,
                   enum HeroDebut, enum HeroExit, enum HeroShock, enum Transitions, enum SceneIn, enum SceneOut,
                   enum SceneShock, enum SceneEffect, enum SceneMask, enum Situation, enum SceneParticle,
                   enum SceneAlign, enum SceneMirror, enum FacialType, enum FacialPos, enum FrameEffect)

}  // namespace GameCore

// The game-data rows, in known-type order after their enumerations (GameSettingEnumTypeInfo.cpp):
// the list defines each row's type description and appends the types to the game core's module.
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

// The base is a template over its row class, so each of the text row classes gets a separate base
// type with its own description.
template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::StaticType() {
    VELMO_RECORD_STATIC_TYPE_BODY(StringSettingBase)
}
template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::StaticArrayType() {
    // Elements are shared pointers to this base instantiation, not to the derived row.
    return Velmo::Serialization::Detail::MakeArrayType<std::shared_ptr<StringSettingBase>>();
}
template <class Derived>
const Velmo::Serialization::TypeInfo& StringSettingBase<Derived>::GetType() const {
    // The unqualified call binds to the base's own StaticType(), so this body reports the base's
    // description, not that of Derived.
    return StaticType();
}
// The three member bodies above are visible in this file only, so other files link against these
// instantiations. A new row class deriving from StringSettingBase needs its own line here, or its
// use of these members is left undefined at link time.
template class StringSettingBase<StringSetting>;
template class StringSettingBase<ReservedSetting>;
template class StringSettingBase<FilterSetting>;
template class StringSettingBase<LoadingCommentSetting>;

namespace GameSettings {
void AddEnumTypes(Velmo::Serialization::TypeModule& module);
void AddRowTypes(Velmo::Serialization::TypeModule& module);
}  // namespace GameSettings

// Position matters here as it does for the enumerations: moving a row changes its place in the
// known-type order.
VELMO_DEFINE_TYPES(GameSettings::AddRowTypes, StringSetting, ReservedSetting, FilterSetting, LoadingCommentSetting,
                   ParameterSetting, EnvironmentVariableSetting, DialogSetting, BattleSystem::SkillSetting,
                   BattleSystem::BuffSetting, BattleSystem::BattleStyleSetting, BattleSystem::ElementCounterSetting,
                   BattleSystem::MonsterElementCounterSetting)

void GameSettings::AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    // Enumerations go in before rows; swapping the calls would change the order of the whole set.
    // With this order StringSetting comes directly after FrameEffect, the last enumeration.
    AddEnumTypes(module);
    AddRowTypes(module);
}

}  // namespace GameCore

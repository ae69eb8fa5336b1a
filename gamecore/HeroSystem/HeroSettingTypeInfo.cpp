// The hero system's table rows and their enumerations, in known-type order, after its messages:
// the list defines each row's type description and appends the types to the game core's module.
#include "gamecore/ExpSetting.h"
#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/FeatureSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

namespace GameCore {

using namespace HeroSystem;

namespace HeroSystem {
void AddSettingTypes(Velmo::Serialization::TypeModule& module);
}

VELMO_DEFINE_TYPES(HeroSystem::AddSettingTypes, enum RankType, enum Feature, enum FeatureEffect, enum ExceedEffect,
                   enum ExceedStyle, enum ExceedStyleEffect, enum FavorabilityBuffEffect, enum HeroType, enum Filter,
                   enum Gender, enum OpenCondition, enum MonsterTypeEnum, enum SpineFaceType, enum VoiceShow,
                   enum VoiceUse, HeroSetting, HeroGrowthCurveSetting, HeroBookSetting, ExceedSetting,
                   ExceedItemSetting, FavorabilityBuffSetting, FeatureSetting, VoiceSetting, SpineFaceSetting,
                   DemandMaterialSetting, DrawCardSetting, MonsterSetting, ExpSetting)

}  // namespace GameCore

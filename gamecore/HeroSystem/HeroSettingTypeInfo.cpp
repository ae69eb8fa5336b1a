// The one definition of every hero-system row's type description (the messages and records are in
// HeroTypeInfo.cpp); a row missing here fails to link (undefined StaticType / GetType).
#include "gamecore/ExpSetting.h"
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

VELMO_DEFINE_RECORDS(
    ExpSetting,
    HeroSystem::HeroSetting,
    HeroSystem::HeroGrowthCurveSetting,
    HeroSystem::HeroBookSetting,
    HeroSystem::ExceedSetting,
    HeroSystem::ExceedItemSetting,
    HeroSystem::FavorabilityBuffSetting,
    HeroSystem::FeatureSetting,
    HeroSystem::VoiceSetting,
    HeroSystem::SpineFaceSetting,
    HeroSystem::DemandMaterialSetting,
    HeroSystem::DrawCardSetting,
    HeroSystem::MonsterSetting)

}  // namespace GameCore

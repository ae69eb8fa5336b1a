// The hero system's tables in the game-data context, and its row types and their enumerations in
// the game core's type list (for the snapshot).
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/FeatureSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/HeroTypes.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

namespace GameCore {

void GameSettingContext::RegisterHeroTables(TableRegistry& tables) {
    tables.Add("DemandMaterial", DemandMaterial);
    tables.Add("DrawCard", DrawCard);
    tables.Add("Exceed", Exceed);
    tables.Add("ExceedItem", ExceedItem);
    tables.Add("Exp", Exp);
    tables.Add("FavorabilityBuff", FavorabilityBuff);
    tables.Add("Feature", Feature);
    tables.Add("Hero", Hero);
    tables.Add("HeroBook", HeroBook);
    tables.Add("HeroGrowthCurve", HeroGrowthCurve);
    tables.Add("Monster", Monster);
    tables.Add("SpineFace", SpineFace);
    tables.Add("Voice", Voice);
}

}  // namespace GameCore

namespace GameCore::HeroSystem {

void AddSettingTypes(Velmo::Serialization::TypeModule& module) {
    module.Add<RankType, Feature, FeatureEffect, ExceedEffect, ExceedStyle, ExceedStyleEffect, FavorabilityBuffEffect,
               HeroType, Filter, Gender, OpenCondition, MonsterTypeEnum, SpineFaceType, VoiceShow, VoiceUse>();
    module.AddRecords<HeroSetting, HeroGrowthCurveSetting, HeroBookSetting, ExceedSetting, ExceedItemSetting,
                      FavorabilityBuffSetting, FeatureSetting, VoiceSetting, SpineFaceSetting, DemandMaterialSetting,
                      DrawCardSetting, MonsterSetting, ExpSetting>();
}

}  // namespace GameCore::HeroSystem

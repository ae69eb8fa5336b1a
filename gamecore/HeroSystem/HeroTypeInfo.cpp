// The one list of the messages, records, rows and enumerations of the hero system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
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
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

namespace GameCore {

using namespace HeroSystem;
using namespace HeroSystem::Protocols;

VELMO_DEFINE_TYPES(HeroSystem::AddSerializableTypes,
    enum Structure::NowBattleStyle,
    enum Structure::HeroData::HeroFlag,
    enum Structure::DrawCardType,
    enum Structure::HeroAddExpType,
    Structure::HeroData,
    Structure::HeroSkill,
    Structure::DrawGuaranteedData,
    Structure::DrawCardData,
    Structure::DrawCardResultData,
    Structure::DrawCardTransformItem,
    AddExpCostItem,
    M2C_LoadHero,
    M2C_UpdateHero,
    M2C_LoadDrawCard,
    M2C_ReloadDrawCard,
    C2M_DrawCard,
    M2C_DrawCard,
    C2M_GuaranteedPointExchangeHero,
    M2C_GuaranteedPointExchangeHero,
    C2M_GuaranteedPointTransItem,
    M2C_GuaranteedPointTransItem,
    enum M2C_DrawCard::DrawCardResultType,
    enum M2C_GuaranteedPointExchangeHero::ResultType,
    enum M2C_GuaranteedPointTransItem::ResultType,
    C2M_AddHeroExp,
    M2C_AddHeroExp,
    C2M_HeroRankup,
    M2C_HeroRankup,
    C2M_HeroSkillLevelUp,
    M2C_HeroSkillLevelUp,
    C2M_AddFavorability,
    M2C_AddFavorability,
    C2M_HeroUseItemExceed,
    M2C_HeroUseItemExceed,
    C2M_SetMainHero,
    M2C_SetMainHero,
    C2M_HeroChangeNowStyle,
    M2C_HeroChangeNowStyle,
    enum M2C_AddHeroExp::ResultType,
    enum M2C_HeroRankup::ResultType,
    enum M2C_HeroSkillLevelUp::ResultType,
    enum C2M_AddFavorability::AddFavorabilityKind,
    enum M2C_AddFavorability::ResultType,
    enum M2C_HeroUseItemExceed::ResultType,
    enum M2C_SetMainHero::ResultType,
    C2M_HeroChangeBadge,
    M2C_HeroChangeBadge,
    C2M_UnloadBadge,
    M2C_UnloadBadge,
    C2M_UpdateCrystal,
    M2C_UpdateCrystal,
    C2M_HeroAutoEquip,
    M2C_HeroAutoEquip,
    C2M_HeroUnloadAllEquip,
    M2C_HeroUnloadAllEquip,
    enum M2C_HeroChangeBadge::ResultType,
    enum M2C_UnloadBadge::ResultType,
    enum M2C_UpdateCrystal::ResultType,
    enum M2C_HeroAutoEquip::ResultType,
    enum M2C_HeroUnloadAllEquip::ResultType,
    enum RankType,
    enum Feature,
    enum FeatureEffect,
    enum ExceedEffect,
    enum ExceedStyle,
    enum ExceedStyleEffect,
    enum FavorabilityBuffEffect,
    enum HeroType,
    enum Filter,
    enum Gender,
    enum OpenCondition,
    enum MonsterTypeEnum,
    enum SpineFaceType,
    enum VoiceShow,
    enum VoiceUse,
    HeroSetting,
    HeroGrowthCurveSetting,
    HeroBookSetting,
    ExceedSetting,
    ExceedItemSetting,
    FavorabilityBuffSetting,
    FeatureSetting,
    VoiceSetting,
    SpineFaceSetting,
    DemandMaterialSetting,
    DrawCardSetting,
    MonsterSetting,
    ExpSetting)

}  // namespace GameCore

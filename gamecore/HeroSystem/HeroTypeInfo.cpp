// The hero system's messages, records and their enumerations, in known-type order (its table rows
// follow, from HeroSettingTypeInfo.cpp): the list defines each record's type description and appends
// the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::HeroSystem {

using namespace Protocols;

void AddSettingTypes(Velmo::Serialization::TypeModule& module);

VELMO_DEFINE_TYPES(AddProtocolTypes, enum Structure::NowBattleStyle, enum Structure::HeroData::HeroFlag,
                   enum Structure::DrawCardType, enum Structure::HeroAddExpType, Structure::HeroData,
                   Structure::HeroSkill, Structure::DrawGuaranteedData, Structure::DrawCardData,
                   Structure::DrawCardResultData, Structure::DrawCardTransformItem, AddExpCostItem, M2C_LoadHero,
                   M2C_UpdateHero, M2C_LoadDrawCard, M2C_ReloadDrawCard, C2M_DrawCard, M2C_DrawCard,
                   C2M_GuaranteedPointExchangeHero, M2C_GuaranteedPointExchangeHero, C2M_GuaranteedPointTransItem,
                   M2C_GuaranteedPointTransItem, enum M2C_DrawCard::DrawCardResultType,
                   enum M2C_GuaranteedPointExchangeHero::ResultType, enum M2C_GuaranteedPointTransItem::ResultType,
                   C2M_AddHeroExp, M2C_AddHeroExp, C2M_HeroRankup, M2C_HeroRankup, C2M_HeroSkillLevelUp,
                   M2C_HeroSkillLevelUp, C2M_AddFavorability, M2C_AddFavorability, C2M_HeroUseItemExceed,
                   M2C_HeroUseItemExceed, C2M_SetMainHero, M2C_SetMainHero, C2M_HeroChangeNowStyle,
                   M2C_HeroChangeNowStyle, enum M2C_AddHeroExp::ResultType, enum M2C_HeroRankup::ResultType,
                   enum M2C_HeroSkillLevelUp::ResultType, enum C2M_AddFavorability::AddFavorabilityKind,
                   enum M2C_AddFavorability::ResultType, enum M2C_HeroUseItemExceed::ResultType,
                   enum M2C_SetMainHero::ResultType, C2M_HeroChangeBadge, M2C_HeroChangeBadge, C2M_UnloadBadge,
                   M2C_UnloadBadge, C2M_UpdateCrystal, M2C_UpdateCrystal, C2M_HeroAutoEquip, M2C_HeroAutoEquip,
                   C2M_HeroUnloadAllEquip, M2C_HeroUnloadAllEquip, enum M2C_HeroChangeBadge::ResultType,
                   enum M2C_UnloadBadge::ResultType, enum M2C_UpdateCrystal::ResultType,
                   enum M2C_HeroAutoEquip::ResultType, enum M2C_HeroUnloadAllEquip::ResultType)

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    AddProtocolTypes(module);
    AddSettingTypes(module);
}

}  // namespace GameCore::HeroSystem

#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::NowBattleStyle, Structure::HeroData::HeroFlag, Structure::DrawCardType,
               Structure::HeroAddExpType>();
    module.AddRecords<Structure::HeroData, Structure::HeroSkill, Structure::DrawGuaranteedData, Structure::DrawCardData,
                      Structure::DrawCardResultData, Structure::DrawCardTransformItem, AddExpCostItem>();
    module.AddRecords<M2C_LoadHero, M2C_UpdateHero, M2C_LoadDrawCard, M2C_ReloadDrawCard, C2M_DrawCard, M2C_DrawCard,
                      C2M_GuaranteedPointExchangeHero, M2C_GuaranteedPointExchangeHero, C2M_GuaranteedPointTransItem,
                      M2C_GuaranteedPointTransItem, C2M_AddHeroExp, M2C_AddHeroExp, C2M_HeroRankup, M2C_HeroRankup,
                      C2M_HeroSkillLevelUp, M2C_HeroSkillLevelUp, C2M_AddFavorability, M2C_AddFavorability,
                      C2M_HeroUseItemExceed, M2C_HeroUseItemExceed, C2M_SetMainHero, M2C_SetMainHero,
                      C2M_HeroChangeNowStyle, M2C_HeroChangeNowStyle, C2M_HeroChangeBadge, M2C_HeroChangeBadge,
                      C2M_UnloadBadge, M2C_UnloadBadge, C2M_UpdateCrystal, M2C_UpdateCrystal, C2M_HeroAutoEquip,
                      M2C_HeroAutoEquip, C2M_HeroUnloadAllEquip, M2C_HeroUnloadAllEquip>();
    module.Add<M2C_DrawCard::DrawCardResultType, M2C_GuaranteedPointExchangeHero::ResultType,
               M2C_GuaranteedPointTransItem::ResultType, M2C_AddHeroExp::ResultType, M2C_HeroRankup::ResultType,
               M2C_HeroSkillLevelUp::ResultType, C2M_AddFavorability::AddFavorabilityKind,
               M2C_AddFavorability::ResultType, M2C_HeroUseItemExceed::ResultType, M2C_SetMainHero::ResultType,
               M2C_HeroChangeBadge::ResultType, M2C_UnloadBadge::ResultType, M2C_UpdateCrystal::ResultType,
               M2C_HeroAutoEquip::ResultType, M2C_HeroUnloadAllEquip::ResultType>();
}

}  // namespace GameCore::HeroSystem

// The one definition of every hero record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::HeroSystem {

VELMO_DEFINE_RECORDS(
    Protocols::AddExpCostItem,
    Protocols::M2C_LoadHero,
    Protocols::M2C_UpdateHero,
    Protocols::M2C_LoadDrawCard,
    Protocols::M2C_ReloadDrawCard,
    Protocols::C2M_DrawCard,
    Protocols::M2C_DrawCard,
    Protocols::C2M_GuaranteedPointExchangeHero,
    Protocols::M2C_GuaranteedPointExchangeHero,
    Protocols::C2M_GuaranteedPointTransItem,
    Protocols::M2C_GuaranteedPointTransItem,
    Protocols::C2M_AddHeroExp,
    Protocols::M2C_AddHeroExp,
    Protocols::C2M_HeroRankup,
    Protocols::M2C_HeroRankup,
    Protocols::C2M_HeroSkillLevelUp,
    Protocols::M2C_HeroSkillLevelUp,
    Protocols::C2M_AddFavorability,
    Protocols::M2C_AddFavorability,
    Protocols::C2M_HeroUseItemExceed,
    Protocols::M2C_HeroUseItemExceed,
    Protocols::C2M_SetMainHero,
    Protocols::M2C_SetMainHero,
    Protocols::C2M_HeroChangeNowStyle,
    Protocols::M2C_HeroChangeNowStyle,
    Protocols::C2M_HeroChangeBadge,
    Protocols::M2C_HeroChangeBadge,
    Protocols::C2M_UnloadBadge,
    Protocols::M2C_UnloadBadge,
    Protocols::C2M_UpdateCrystal,
    Protocols::M2C_UpdateCrystal,
    Protocols::C2M_HeroAutoEquip,
    Protocols::M2C_HeroAutoEquip,
    Protocols::C2M_HeroUnloadAllEquip,
    Protocols::M2C_HeroUnloadAllEquip,
    Protocols::Structure::DrawGuaranteedData,
    Protocols::Structure::DrawCardData,
    Protocols::Structure::DrawCardTransformItem,
    Protocols::Structure::DrawCardResultData,
    Protocols::Structure::HeroSkill,
    Protocols::Structure::HeroData)

}  // namespace GameCore::HeroSystem

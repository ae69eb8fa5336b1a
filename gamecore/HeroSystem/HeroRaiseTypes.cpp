/*
 * Adds the messages for raising a hero, and the enumerations nested in them, to a type module.
 * AddSerializableTypes in HeroTypes.cpp calls it after the draw types and before the equipment
 * types.
 */
#include "gamecore/HeroSystem/HeroTypes.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

void AddRaiseTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<C2M_AddHeroExp, M2C_AddHeroExp, C2M_HeroRankup, M2C_HeroRankup, C2M_HeroSkillLevelUp,
                      M2C_HeroSkillLevelUp, C2M_AddFavorability, M2C_AddFavorability, C2M_HeroUseItemExceed,
                      M2C_HeroUseItemExceed, C2M_SetMainHero, M2C_SetMainHero, C2M_HeroChangeNowStyle,
                      M2C_HeroChangeNowStyle>();
    // Enumerations go through Add, not AddRecords; the style change pair contributes none.
    module.Add<M2C_AddHeroExp::ResultType, M2C_HeroRankup::ResultType, M2C_HeroSkillLevelUp::ResultType,
               C2M_AddFavorability::AddFavorabilityKind, M2C_AddFavorability::ResultType,
               M2C_HeroUseItemExceed::ResultType, M2C_SetMainHero::ResultType>();
}

}  // namespace GameCore::HeroSystem

// The hero system's growth and equipment messages and their enumerations, in known-type order
// (they follow the hero records and draw messages, HeroTypeInfo.cpp).
#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

using namespace Protocols;

// Generates AddGrowthTypes, which AddSerializableTypes in HeroTypeInfo.cpp calls between the
// protocol types and the table rows. The list runs in two batches: fourteen raising messages
// followed by their seven enumerations, then ten badge, crystal and equipment messages followed by
// their five. Position matters, because an entry inserted or moved here shifts the place of those
// after it, including the table rows. Enumerations are marked with the enum keyword, unlike the
// messages.
VELMO_DEFINE_TYPES(AddGrowthTypes, C2M_AddHeroExp, M2C_AddHeroExp, C2M_HeroRankup, M2C_HeroRankup, C2M_HeroSkillLevelUp,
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

}  // namespace GameCore::HeroSystem

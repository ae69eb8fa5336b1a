/*
 * Adds the badge, crystal and equipment messages to a serialization module: five C2M records,
 * their five M2C counterparts and the result enumeration nested in each counterpart. A new pair
 * needs its entries in both calls.
 */
#include "gamecore/HeroSystem/HeroTypes.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem {

void AddEquipTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<C2M_HeroChangeBadge, M2C_HeroChangeBadge, C2M_UnloadBadge, M2C_UnloadBadge, C2M_UpdateCrystal,
                      M2C_UpdateCrystal, C2M_HeroAutoEquip, M2C_HeroAutoEquip, C2M_HeroUnloadAllEquip,
                      M2C_HeroUnloadAllEquip>();
    module.Add<M2C_HeroChangeBadge::ResultType, M2C_UnloadBadge::ResultType, M2C_UpdateCrystal::ResultType,
               M2C_HeroAutoEquip::ResultType, M2C_HeroUnloadAllEquip::ResultType>();
}

}  // namespace GameCore::HeroSystem

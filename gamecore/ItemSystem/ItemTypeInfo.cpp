// The one definition of every item record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemRecords.h"

namespace GameCore::ItemSystem {

VELMO_DEFINE_RECORDS(
    Protocols::M2C_LoadItem,
    Protocols::M2C_UpdateItem,
    Protocols::M2C_DeleteItem,
    Protocols::C2M_BadgeLevelUp,
    Protocols::M2C_BadgeLevelUp,
    Protocols::C2M_SellItem,
    Protocols::M2C_SellItem,
    Protocols::C2M_ResolveCrystal,
    Protocols::M2C_ResolveCrystal,
    Protocols::C2M_CombineCrystal,
    Protocols::M2C_CombineCrystal,
    Protocols::Structure::EquipBadgeInfo,
    Protocols::Structure::EquipCrystalInfo,
    Protocols::Structure::ItemData,
    Protocols::Structure::SellItemInfo,
    Protocols::Structure::CombinCrystalRecord)

}  // namespace GameCore::ItemSystem

// The one list of the messages, records, rows and enumerations of the item system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemRecords.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"

namespace GameCore::ItemSystem {

using namespace Protocols;

// Entries marked enum are enumerations and the unmarked ones are records, so a new type must be
// written in the matching form. The sequence is the known-type order: adding an entry in the
// middle moves each one after it, while adding at the end leaves the earlier places alone. It runs
// from the structures with their enumerations to the messages, then the messages' result codes,
// the enumerations of the table rows, and the rows themselves. Messages need no prefix because of
// the using directive above; the structures are still written with theirs.
VELMO_DEFINE_TYPES(AddSerializableTypes, enum Protocols::Structure::ItemData::ItemFlag,
                   enum Protocols::Structure::UseItemResult, Protocols::Structure::ItemData,
                   Protocols::Structure::EquipBadgeInfo, Protocols::Structure::EquipCrystalInfo,
                   Protocols::Structure::SellItemInfo, Protocols::Structure::CombinCrystalRecord, M2C_LoadItem,
                   M2C_UpdateItem, M2C_DeleteItem, C2M_BadgeLevelUp, M2C_BadgeLevelUp, C2M_SellItem, M2C_SellItem,
                   C2M_ResolveCrystal, M2C_ResolveCrystal, C2M_CombineCrystal, M2C_CombineCrystal,
                   enum M2C_BadgeLevelUp::ResultType, enum M2C_SellItem::ResultType,
                   enum M2C_ResolveCrystal::ResultType, enum M2C_CombineCrystal::ResultType, enum ItemType,
                   enum ItemFeature, enum StyleFit, enum StrengthenType, ItemSetting, BadgeSetting, CrystalSetting,
                   CrystalCombineSetting, StrengthenCombineSetting, SpecialItemSetting, ItemSourceSetting)

}  // namespace GameCore::ItemSystem

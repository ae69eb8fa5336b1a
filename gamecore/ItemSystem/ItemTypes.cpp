/*
 * Adds the item system's types to a serialization module group by group: shared enumerations,
 * structures, messages, the messages' result codes, and last the table rows.
 */
#include "gamecore/ItemSystem/ItemTypes.h"

#include "gamecore/GameCoreModule.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"

namespace GameCore::ItemSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    // Enumerations go through Add and record classes through AddRecords, so a new type belongs in
    // the call of its kind.
    module.Add<Structure::ItemData::ItemFlag, Structure::UseItemResult>();
    module.AddRecords<Structure::ItemData, Structure::EquipBadgeInfo, Structure::EquipCrystalInfo,
                      Structure::SellItemInfo, Structure::CombinCrystalRecord>();
    module.AddRecords<M2C_LoadItem, M2C_UpdateItem, M2C_DeleteItem, C2M_BadgeLevelUp, M2C_BadgeLevelUp, C2M_SellItem,
                      M2C_SellItem, C2M_ResolveCrystal, M2C_ResolveCrystal, C2M_CombineCrystal, M2C_CombineCrystal>();
    module.Add<M2C_BadgeLevelUp::ResultType, M2C_SellItem::ResultType, M2C_ResolveCrystal::ResultType,
               M2C_CombineCrystal::ResultType>();
    // Called last, which places the row types after the messages in the module.
    AddSettingTypes(module);
}

}  // namespace GameCore::ItemSystem

/*
 * Adds the paid-product records and enumerations to a serialization module: the counter record
 * first, then the messages, their nested result enumerations, the table's enumerations and the
 * table row.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/IAPSystem/IAPSetting.h"

namespace GameCore::IAPSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Structure::IAPShopData>();
    module.AddRecords<M2C_LoadIAPShop, C2M_CheckIAPShop, M2C_CheckIAPShop, C2M_IAPResult, M2C_IAPResult>();
    module.Add<M2C_CheckIAPShop::ResultType, M2C_IAPResult::ResultType>();
    module.Add<Platform, ProductType, LimitType>();
    module.AddRecords<IAPSetting>();
}

}  // namespace GameCore::IAPSystem

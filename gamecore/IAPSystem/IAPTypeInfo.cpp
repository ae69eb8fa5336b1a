// The one list of the messages, records, rows and enumerations of the i a p system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/IAPSystem/IAPSetting.h"

namespace GameCore::IAPSystem {

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::IAPShopData, M2C_LoadIAPShop, C2M_CheckIAPShop, M2C_CheckIAPShop,
                   C2M_IAPResult, M2C_IAPResult, enum M2C_CheckIAPShop::ResultType, enum M2C_IAPResult::ResultType,
                   enum Platform, enum ProductType, enum LimitType, IAPSetting)

}  // namespace GameCore::IAPSystem

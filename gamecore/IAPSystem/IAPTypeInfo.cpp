// The one definition of every paid-product record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/IAPSystem/IAPSetting.h"

namespace GameCore::IAPSystem {

VELMO_DEFINE_RECORDS(
    Structure::IAPShopData,
    M2C_LoadIAPShop,
    C2M_CheckIAPShop,
    M2C_CheckIAPShop,
    C2M_IAPResult,
    M2C_IAPResult,
    IAPSetting)

}  // namespace GameCore::IAPSystem

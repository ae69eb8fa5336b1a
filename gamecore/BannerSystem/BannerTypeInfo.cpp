// The one definition of every banner record's type description; a record missing here fails to
// link (undefined StaticType / GetType).
#include "gamecore/BannerSystem/BannerProtocols.h"

namespace GameCore::BannerSystem {

VELMO_DEFINE_RECORDS(
    Structure::BannerData,
    M2C_LoadBanner,
    W2M_LoadBanner)

}  // namespace GameCore::BannerSystem

// The one list of the messages, records, rows and enumerations of the banner system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/BannerSystem/BannerProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BannerSystem {

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::BannerData::BannerConnect,
                   enum Structure::BannerData::MarkType, Structure::BannerData, M2C_LoadBanner, W2M_LoadBanner)

}  // namespace GameCore::BannerSystem

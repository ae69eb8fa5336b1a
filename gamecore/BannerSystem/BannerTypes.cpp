/*
 * Appends the two banner enumerations, then the banner record and the two messages that carry
 * arrays of it.
 */
#include "gamecore/BannerSystem/BannerProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BannerSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.Add<Structure::BannerData::BannerConnect, Structure::BannerData::MarkType>();
    module.AddRecords<Structure::BannerData, M2C_LoadBanner, W2M_LoadBanner>();
}

}  // namespace GameCore::BannerSystem

// The banners the world server gives the game servers and they push to clients.
#pragma once

#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/BannerSystem/Structure/BannerData.h"

namespace GameCore::BannerSystem {

using Velmo::Network::Protocols::ProtocolBase;

class M2C_LoadBanner : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::BannerData>> BannerDatas;
    VELMO_RECORD(M2C_LoadBanner, "GameCore.BannerSystem.M2C_LoadBanner", ProtocolBase, BannerDatas)
};

class W2M_LoadBanner : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::BannerData>> BannerDatas;
    VELMO_RECORD(W2M_LoadBanner, "GameCore.BannerSystem.W2M_LoadBanner", ProtocolBase, BannerDatas)
};

}  // namespace GameCore::BannerSystem

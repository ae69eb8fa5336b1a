// The banners the server pushes at login, for the home screen's banner window.
#pragma once

#include <memory>
#include <vector>

#include "app/GData.h"
#include "gamecore/BannerSystem/Structure/BannerData.h"

class BannerManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::BannerManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;
    std::vector<std::shared_ptr<GameCore::BannerSystem::Structure::BannerData>> BannerDatas;
};

// The banners the server pushes at login, for the home screen's banner window.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/BannerSystem/Structure/BannerData.h"

class BannerManager {
public:
    bool IsLoad = false;
    std::vector<std::shared_ptr<GameCore::BannerSystem::Structure::BannerData>> BannerDatas;
};

// The expedition row of an expedition record.
#pragma once

#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/Structure/ExploreData.h"
#include "gamecore/GameSettingContext.h"

namespace GameCore::ExploreSystem::Protocols {

class GameSettingContextExtensionsToProtocol {
public:
    // None when the row is missing or the table is not loaded.
    static const ExploreSetting* GetSetting(const Structure::ExploreData& data, const GameSettingContext& settings) {
        return settings.Explore ? settings.Explore->Find(data.ExploreId) : nullptr;
    }
};

}  // namespace GameCore::ExploreSystem::Protocols

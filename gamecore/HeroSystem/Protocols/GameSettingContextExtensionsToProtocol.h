// Look-ups from a hero record to its rows: the hero row of its HeroId and what the screens read
// of it, with a neutral answer when the row is missing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::HeroSystem::Protocols {

class GameSettingContextExtensionsToProtocol {
public:
    // The hero row of the record's HeroId, or null.
    static const HeroSetting* GetSetting(const Structure::HeroData& data, const GameSettingContext& settings);
    // then(row) when the row exists, else inNotFound.
    template <class T>
    static T GetSettingTo(const Structure::HeroData& data, const GameSettingContext& settings,
                          const std::function<T(const HeroSetting&)>& then, T inNotFound) {
        const HeroSetting* row = GetSetting(data, settings);
        return row ? then(*row) : inNotFound;
    }
    // 0, "" and NONE without a row.
    static uint32_t GetBaseGroupId(const Structure::HeroData& data, const GameSettingContext& settings);
    static uint32_t GetSubGroupID(const Structure::HeroData& data, const GameSettingContext& settings);
    static std::string GetName(const Structure::HeroData& data, const GameSettingContext& settings);
    static Element GetHeroElement(const Structure::HeroData& data, const GameSettingContext& settings);
    // The hero-book row of the hero row's sub group; null when either is missing.
    static const HeroBookSetting* GetHeroBookSetting(const Structure::HeroData& data, const GameSettingContext& settings);
};

}  // namespace GameCore::HeroSystem::Protocols

// The hero pictures the shell shows (the options window's figure), as the heroes subsystem gives
// their paths and places them. Filled once when the program is composed; without them the shell
// shows no figure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/UI/Image.h"

namespace GameCore::HeroSystem {
class HeroBookSetting;
}

struct HeroPictureHooks {
    using HeroBook = GameCore::HeroSystem::HeroBookSetting;

    static inline std::function<std::string(const HeroBook&)> GetBodyPath;
    static inline std::function<std::string(const HeroBook&, std::string_view face)> GetFacePath;
    static inline std::function<void(const HeroBook&, Velmo::Engine::Image& body, Velmo::Engine::Image& face)> SetHeroPicPosition;
};

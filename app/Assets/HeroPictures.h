// The hero picture beside a window's panels: a hero book's body and face, loaded from the bundle
// into the window's two images.
#pragma once

#include <functional>
#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"

namespace HeroPictures {

// Hides both images, then loads the book's body and face and shows each one that loads, placed by
// the book's offsets; `loaded` hears each loaded path (for the window to release). The window may
// close while a picture loads: once `owner` is gone nothing more is touched.
Velmo::Engine::Routine LoadBodyAndFace(Velmo::Engine::Ref<Velmo::Engine::Component> owner,
                                       Velmo::Engine::Ref<Velmo::Engine::Image> body,
                                       Velmo::Engine::Ref<Velmo::Engine::Image> face,
                                       const GameCore::HeroSystem::HeroBookSetting* book,
                                       std::function<void(const std::string&)> loaded);

}  // namespace HeroPictures

// The touch blocker of a window that stands over another: a picture covering the whole screen
// wherever the window is placed (a window opened inside a page its host has moved aside covers
// more than that page), under all of the window's own parts and over whatever the window is
// opened over, so that a touch outside the window's controls reaches nothing below it.
//
//     WindowBuilder<GiftBoxWnd> b(root);
//     Kit::Blocker(root);
#pragma once

#include <string>
#include <string_view>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"

namespace Kit {

// What a blocker is called among the window's parts.
inline constexpr std::string_view BlockerName = "Blocker";

// How many times its window's rectangle a blocker spans, about the window's centre: enough to
// reach past every edge of the screen from any window with room for a control.
inline constexpr float BlockerSpan = 1000.0f;

// Puts the blocker first among the parts of the window's root (`window`), so that it lies under
// every one of them, also those made before it.
inline Velmo::Engine::Image& Blocker(Velmo::Engine::SceneObject& window) {
    using namespace Velmo::Engine;
    SceneObject* o = window.find(BlockerName);
    if (!o) o = &window.createChild(std::string(BlockerName));
    Transform& t = o->transform();
    t.setRectMode(Transform::RectMode::Fill);
    t.setLocalPosition({});
    t.setLocalScale({BlockerSpan, BlockerSpan, 1.0f});
    o->setSiblingIndex(0);
    Image* image = o->getComponent<Image>();
    return image ? *image : o->addComponent<Image>();
}

}  // namespace Kit

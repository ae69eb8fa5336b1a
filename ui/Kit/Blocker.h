// The touch blocker of a window that stands over another: a picture covering the window's
// rectangle, under all of the window's own parts and over whatever the window is opened over, so
// that a touch outside the window's controls reaches nothing below it.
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

// Puts the blocker first among the parts of the window's root (`window`), so that it lies under
// every one of them, also those made before it.
inline Velmo::Engine::Image& Blocker(Velmo::Engine::SceneObject& window) {
    using namespace Velmo::Engine;
    SceneObject* o = window.find(BlockerName);
    if (!o) o = &window.createChild(std::string(BlockerName));
    o->transform().setRectMode(Transform::RectMode::Fill);
    o->setSiblingIndex(0);
    Image* image = o->getComponent<Image>();
    return image ? *image : o->addComponent<Image>();
}

}  // namespace Kit

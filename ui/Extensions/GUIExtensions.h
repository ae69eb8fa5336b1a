// Interface helpers for pictures and labels: alpha, drawing order, text measures, hex colours and
// drawing layers.
#pragma once

#include <string_view>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

class GUIExtensions {
public:
    // Replaces the alpha, keeping red, green and blue.
    static void SetAlpha(Velmo::Engine::Image& image, float value);
    static void SetAlpha(Velmo::Engine::Label& label, float value);
    // Moves the object by delta places among its siblings (kept within the first and last place).
    static void MoveInHierarchy(Velmo::Engine::SceneObject& object, int delta);
    // The preferred height or width of the label's current text for its rectangle's size.
    static float GetTextRealHight(const Velmo::Engine::Label& label);
    static float GetTextRealWidth(const Velmo::Engine::Label& label);
    // Six hex digits RRGGBB, each pair divided by 255, alpha 1. Any other text is refused with a
    // FormatException naming it.
    static void SetHexColor(Velmo::Engine::Label& label, std::string_view hex);
    static void SetHexColor(Velmo::Engine::Image& image, std::string_view hex);
    // The object's drawing layer and, recursively, that of every object below it.
    static void SetLayer(Velmo::Engine::SceneObject& object, int layer);
};

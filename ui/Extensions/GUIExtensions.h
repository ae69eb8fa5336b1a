// Interface helpers for pictures and labels: alpha, drawing order, text measures, hex colours,
// drawing layers, optional parts, and sprites loaded by path into pictures and sprite renderers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"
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
    // For the optional parts of an asset: nothing when the part is not there.
    static void SetText(Velmo::Engine::Label* label, std::string text) {
        if (label) label->setText(std::move(text));
    }
    static void SetShown(Velmo::Engine::SceneObject* object, bool shown) {
        if (object) object->setActive(shown);
    }

    // LoadAsync started on the shared routine host; an empty handle when there is no host. The
    // load finishes on its own; a caller may wait on the handle.
    static Velmo::Engine::RoutineHandle Load(Velmo::Engine::Image* image, std::string path, bool isResize, bool activate,
                                             std::optional<Velmo::Engine::Vector3> position = std::nullopt);
    // Loads the sprite at `path` through the shell's asset loader into the image: sized to the
    // sprite when `isResize`, shown when `activate`, placed at the local `position` when given. A
    // sprite that does not come clears the image's; an image destroyed meanwhile is left alone.
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string path,
                                            bool isResize, bool activate,
                                            std::optional<Velmo::Engine::Vector3> position = std::nullopt);
    static Velmo::Engine::RoutineHandle Load(Velmo::Engine::SpriteRenderer* render, std::string path);
    // Clears the renderer's sprite, then sets the one loaded from `path` (none when it does not come).
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> render, std::string path);
    // As above, then draws it `width` wide, keeping the drawn height.
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> render, std::string path,
                                            float width);
};

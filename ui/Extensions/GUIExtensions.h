// Interface helpers for pictures and labels: alpha, drawing order, text measures, hex colours,
// drawing layers, optional parts, and sprites loaded by path into pictures and sprite renderers.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

// The bundle references of the sprites a window loads by path into its pictures through the loads
// below that are given it: one per path shown, given back when the holder goes with its window (or
// at Release). A copy (a window copied from its asset) holds none.
class HeldPictures {
public:
    HeldPictures() = default;
    HeldPictures(const HeldPictures&) {}
    HeldPictures& operator=(const HeldPictures&) { return *this; }
    ~HeldPictures() { Release(); }

    // Gives back every reference held.
    void Release();
    bool Holds(const std::string& path) const { return m_Paths->contains(path); }

private:
    friend class GUIExtensions;
    using Paths = std::set<std::string>;
    // Shared with the loads under way: one that ends after the holder has gone gives its reference back.
    std::shared_ptr<Paths> m_Paths = std::make_shared<Paths>();
};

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
    // The load's bundle reference, taken whether or not the sprite comes, is the caller's to give back.
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string path,
                                            bool isResize, bool activate,
                                            std::optional<Velmo::Engine::Vector3> position = std::nullopt);
    // As the two above, the reference going to `held` when the sprite is shown and back at once when
    // nothing keeps it: the sprite did not come, the image or the holder has gone, or the routine
    // was stopped before the load ended.
    static Velmo::Engine::RoutineHandle Load(HeldPictures& held, Velmo::Engine::Image* image, std::string path,
                                             bool isResize, bool activate);
    static Velmo::Engine::Routine LoadAsync(HeldPictures& held, Velmo::Engine::Ref<Velmo::Engine::Image> image,
                                            std::string path, bool isResize, bool activate);
    static Velmo::Engine::RoutineHandle Load(Velmo::Engine::SpriteRenderer* render, std::string path);
    // As Load into an image, `held` keeping the renderer's reference.
    static Velmo::Engine::RoutineHandle Load(HeldPictures& held, Velmo::Engine::SpriteRenderer* render, std::string path);
    // Clears the renderer's sprite, then sets the one loaded from `path` (none when it does not come).
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> render, std::string path);
    // As above, then draws it `width` wide, keeping the drawn height.
    static Velmo::Engine::Routine LoadAsync(Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> render, std::string path,
                                            float width);

private:
    // Where a finished load's reference goes: the caller's (none), or the holder's.
    using Holder = std::optional<std::weak_ptr<HeldPictures::Paths>>;
    static Velmo::Engine::Routine LoadImage(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string path,
                                            bool isResize, bool activate,
                                            std::optional<Velmo::Engine::Vector3> position, Holder holder);
    static Velmo::Engine::Routine LoadRenderer(Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer> render,
                                               std::string path, Holder holder);
    static Velmo::Engine::RoutineHandle Start(Velmo::Engine::Routine routine);
};

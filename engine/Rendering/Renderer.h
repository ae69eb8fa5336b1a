// Renderers of the world (not the interface canvas): a material and a drawing order; the sprite
// renderer adds its sprite, tint and drawn size.
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Component.h"

#include <memory>

namespace Velmo::Engine {

class Renderer : public Component {
public:
    // Shared between the copies of a template unless one replaces it.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    bool drawsSomething() const override { return material != nullptr; }
};

// How a sprite renderer shows against sprite masks.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    Vector2 size;
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    bool drawsSomething() const override { return sprite != nullptr; }
};

class Light final : public Component {
public:
    Color color = Color::white();
};

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float aspect = 16.0f / 9.0f;

    // A screen point (pixels from the bottom left, z = distance in front of the camera) in world
    // space, for a camera looking along its forward axis without rotation.
    Vector3 screenToWorldPoint(Vector3 screenPoint) const;
    // Its inverse: the screen point of a world point, z its distance in front of the camera
    // (0 or less when it lies behind a perspective camera, which shows nothing there).
    Vector3 worldToScreenPoint(Vector3 worldPoint) const;
};

// The camera's post-processing effect; its enabled flag is the switch.
class PostProcessing final : public Component {};

}  // namespace Velmo::Engine

// An interface picture: sprite, tint, fill amount and material.
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Math/Color.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <memory>

namespace Velmo::Engine {

class Image final : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    // Null draws with the default material.
    std::shared_ptr<Material> material;
    bool raycastTarget = true;

    // The sprite's name, empty without a sprite.
    std::string spriteName() const { return sprite ? sprite->name() : std::string(); }
    float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float f) { m_FillAmount = std::clamp(f, 0.0f, 1.0f); }
    // A sprite, or a touch area: a picture that takes touches for a handler on its part.
    bool drawsSomething() const override;
    // Sizes the rectangle to the sprite's native size; nothing without a sprite.
    void setNativeSize() {
        if (sprite) transform().setSize(sprite->nativeSize());
    }

private:
    float m_FillAmount = 1.0f;
};

}  // namespace Velmo::Engine

// A sprite: a named picture with its native size in pixels.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Texture.h"
#include "engine/Math/Vector2.h"

#include <memory>
#include <string>

namespace Velmo::Engine {

class Sprite final : public Asset {
public:
    // The native size of a sprite that stands in for art not loaded here (one made by name, by a
    // builder line or an atlas): the size of the art cell it stands for, so that an image sized to
    // its sprite keeps an area a finger can touch. An atlas whose cells have another size gives
    // it where the atlas is made (`SpriteAtlas::setPlaceholderSize`, `Atlases::Named`).
    static constexpr Vector2 PlaceholderSize{64.0f, 64.0f};
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vector2 size = PlaceholderSize) {
        return std::make_shared<Sprite>(std::move(name), size);
    }

    // A sprite made by name alone is such a placeholder.
    explicit Sprite(std::string name, Vector2 nativeSize = PlaceholderSize)
        : Asset(std::move(name)), m_NativeSize(nativeSize) {}
    // A sprite over a whole texture (a screen capture), sharing the texture.
    explicit Sprite(std::shared_ptr<Texture> texture)
        : Asset(texture ? texture->name : std::string()),
          m_NativeSize(texture ? Vector2(static_cast<float>(texture->width), static_cast<float>(texture->height))
                               : Vector2()),
          m_Texture(std::move(texture)) {}
    Vector2 nativeSize() const { return m_NativeSize; }
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }

private:
    Vector2 m_NativeSize;
    std::shared_ptr<Texture> m_Texture;
};

}  // namespace Velmo::Engine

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
    // builder line or an atlas): none unless its atlas gives the size of the art cell it stands
    // for (`SpriteAtlas::setPlaceholderSize`), so that an image a finger taps that is sized to its
    // sprite keeps an area. Parts the layout sizes keep the sizes their builders give.
    static constexpr Vector2 PlaceholderSize{};
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vector2 size = PlaceholderSize) {
        return std::make_shared<Sprite>(std::move(name), size);
    }

    explicit Sprite(std::string name, Vector2 nativeSize = {}) : Asset(std::move(name)), m_NativeSize(nativeSize) {}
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

// A sprite atlas: sprites packed together, found by name.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), m_Sprites(std::move(sprites)) {}

    // None when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> getSprite(std::string_view name) const {
        for (const auto& sprite : m_Sprites)
            if (sprite->name() == name) return sprite;
        return nullptr;
    }
    std::size_t spriteCount() const { return m_Sprites.size(); }
    // Every sprite, in packing order: a frame set is handed over all at once.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_Sprites; }

private:
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

}  // namespace Velmo::Engine

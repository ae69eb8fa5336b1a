#include "engine/Assets/SpriteAtlas.h"

#include "engine/Assets/AssetAudit.h"

namespace Velmo::Engine {

std::shared_ptr<Sprite> SpriteAtlas::find(std::string_view name) const {
    for (const auto& sprite : m_Sprites)
        if (sprite->name() == name) return sprite;
    if (!m_Holds || !m_Holds(name)) return nullptr;
    std::lock_guard lock(m_Mutex);
    auto it = m_Made.find(name);
    if (it == m_Made.end())
        it = m_Made.emplace(std::string(name), std::make_shared<Sprite>(std::string(name), m_PlaceholderSize)).first;
    return it->second;
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    auto sprite = find(name);
    // An empty name asks for no picture (a table row without one), not for a sprite the atlas lacks.
    if (!sprite && !name.empty()) {
        std::string gap = "atlas '";
        gap.append(this->name()).append("' has no sprite '").append(name).append("'");
        AssetAudit::Report(gap);
    }
    return sprite;
}

bool SpriteAtlas::hasSprite(std::string_view name) const { return find(name) != nullptr; }

}  // namespace Velmo::Engine

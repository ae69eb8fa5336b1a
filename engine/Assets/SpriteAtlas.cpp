#include "engine/Assets/SpriteAtlas.h"

#include "engine/Assets/AssetAudit.h"

namespace Velmo::Engine {

std::shared_ptr<Sprite> SpriteAtlas::find(std::string_view name, bool& known) const {
    known = true;
    for (const auto& sprite : m_Sprites)
        if (sprite->name() == name) return sprite;
    if (!m_Holds) return nullptr;
    // The lookup is asked every time (the names it gives may change); a name keeps one sprite.
    const std::optional<bool> holds = m_Holds(name);
    if (!holds) known = false;
    if (!holds.value_or(false)) return nullptr;
    std::lock_guard lock(m_Mutex);
    auto it = m_Made.find(name);
    if (it == m_Made.end())
        it = m_Made.emplace(std::string(name), Sprite::Placeholder(std::string(name), m_PlaceholderSize)).first;
    return it->second;
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    bool known = true;
    auto sprite = find(name, known);
    // An empty name asks for no picture (a table row without one), not for a sprite the atlas lacks.
    if (!sprite && known && !name.empty()) {
        std::string gap = "atlas '";
        gap.append(this->name()).append("' has no sprite '").append(name).append("'");
        AssetAudit::Report(gap);
    }
    return sprite;
}

}  // namespace Velmo::Engine

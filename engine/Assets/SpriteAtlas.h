// A sprite atlas: sprites packed together, found by name. An atlas is either a fixed list of
// sprites or a lookup that says which names it holds (the names the loaded game data gives),
// whose sprites are made once per name. Asking for a name the atlas lacks is reported to the
// asset audit.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class SpriteAtlas final : public Asset {
public:
    // Whether the atlas holds a sprite of that name, or none while it cannot tell yet (the game
    // data it reads is not loaded): such a name is no picture for now, and no gap.
    using Lookup = std::function<std::optional<bool>(std::string_view)>;

    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), m_Sprites(std::move(sprites)) {}
    SpriteAtlas(std::string name, Lookup holds) : Asset(std::move(name)), m_Holds(std::move(holds)) {}

    // None when the atlas has no sprite of that name (reported once per name; an empty name is no
    // picture and is not reported).
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    // The native size of the sprites a lookup atlas makes (Sprite::PlaceholderSize unless set): the
    // size of the art cell they stand for.
    void setPlaceholderSize(Vector2 size) { m_PlaceholderSize = size; }
    // The fixed sprites' count (a lookup atlas has none fixed).
    std::size_t spriteCount() const { return m_Sprites.size(); }
    // Every fixed sprite, in packing order: a frame set is handed over all at once.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_Sprites; }

private:
    // The sprite, or none; `known` false when the lookup cannot tell yet.
    std::shared_ptr<Sprite> find(std::string_view name, bool& known) const;

    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    Lookup m_Holds;
    Vector2 m_PlaceholderSize = Sprite::PlaceholderSize;
    mutable std::mutex m_Mutex;
    mutable std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Made;
};

}  // namespace Velmo::Engine

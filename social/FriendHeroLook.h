// A player's support hero on the friend entries and cards: the hero table row of an id, and its
// pictures set from the atlases.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/HeroSetting.h"

namespace FriendHeroLook {

using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

const GameCore::HeroSystem::HeroSetting* HeroRow(uint32_t heroId);
// The atlas sprite `name` at its native size; nothing without image or atlas.
void SetSprite(Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view name);
void Show(Velmo::Engine::Image* image, bool shown);

}  // namespace FriendHeroLook

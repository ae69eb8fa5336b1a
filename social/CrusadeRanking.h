// What the guild raid's ranking lists share: competition ranks over values ordered highest first,
// the rank badge with its outline colour, and the portrait of a member's first lent hero.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/Outline.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

namespace CrusadeRanking {

using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

// One rank per value, the values taken highest first: a value equal to the one before keeps that
// one's rank, any other gets its position from 1 (1, 2, 2, 4). The walk starts from a previous
// value of 0, so leading zeros rank 0.
std::vector<int32_t> CompetitionRanks(std::span<const int64_t> ordered);

struct Badge {
    std::string Sprite;
    Velmo::Engine::Color Outline;
};
// Ranks 1 to 3 have their own badge; every other rank (0 included) the fourth.
Badge BadgeOf(int32_t rank);
// The badge sprite on `background` and its colour on `outline`; either may be missing.
void DrawBadge(Velmo::Engine::Image* background, const AtlasPtr& atlas, Velmo::Engine::Outline* outline, int32_t rank);

// The hero id of the member's first lent hero that has a hero row; 0 for none.
uint32_t PortraitHeroId(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& member);
// The portrait of `heroId` (named by its row's BaseGroupID); hidden without a row or a sprite.
void DrawPortrait(Velmo::Engine::Image* picture, const AtlasPtr& atlas, uint32_t heroId);

}  // namespace CrusadeRanking

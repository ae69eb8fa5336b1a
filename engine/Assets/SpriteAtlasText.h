// The text form of a sprite atlas, as a bundle entry ending in ".spriteatlas" holds it. Nothing is
// drawn here, so an atlas is only its sprites' names and native sizes, one line each in packing
// order after a header line:
//
//     VelmoSpriteAtlas 1
//     wa_01 96 128
//     wa_02 96 128
//
// Fields are separated by one space; a name is non-empty, has no spaces or control characters and
// appears once; sizes are positive decimal integers. Lines end with "\n" (or "\r\n"); the last
// may lack it. Anything else (blank lines, extra fields, signs, a missing header) is refused.
#pragma once

#include "engine/Assets/PictureHeader.h"
#include "engine/Assets/SpriteAtlas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

struct AtlasSprite {
    std::string name;
    PictureSize size;
};

// Throws std::invalid_argument naming the line and what was wrong.
std::shared_ptr<SpriteAtlas> ParseSpriteAtlas(std::string name, std::string_view text);
std::string WriteSpriteAtlas(const std::vector<AtlasSprite>& sprites);

}  // namespace Velmo::Engine

// The hero presentation functions most windows share: element and rank marks, the placement of a
// hero picture, and the asset paths of a hero's pictures, sprites and voices.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/SpriteAtlas.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

namespace HeroExtensions {

using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

// "Land" ... "Deity" for the elements 1 to 7, "None" for every other value.
std::string_view ElementWord(GameCore::HeroSystem::Element element);
// "R", "SR", "SSR", "UR"; "N" for every other value.
std::string_view RankWord(GameCore::HeroSystem::RankType rank);

// The atlas sprite named by `format` with the element word for {0}; an image is then sized to the
// sprite. Nothing when the target or the atlas is missing; no sprite when the atlas lacks the name.
void SetElement(GameCore::HeroSystem::Element element, Velmo::Engine::Image* image, const AtlasPtr& atlas,
                std::string_view format);
void SetElement(GameCore::HeroSystem::Element element, Velmo::Engine::SpriteRenderer* renderer,
                const AtlasPtr& atlas, std::string_view format);
void SetRankPic(GameCore::HeroSystem::RankType rank, Velmo::Engine::Image* image, const AtlasPtr& atlas,
                std::string_view prefix);

// Body at (-BodyX, BodyY), face at (FaceX, -FaceY): the two pictures' axes are opposite.
void SetHeroPicPosition(const GameCore::HeroSystem::HeroBookSetting& setting, Velmo::Engine::Image* body,
                        Velmo::Engine::Image* face);

// Paths under the bundle root. Names that come from game data are used only as plain name tokens;
// any other yields the empty path, which callers treat as no picture or no sound, with a log line.
std::string GetBodyPath(const GameCore::HeroSystem::HeroBookSetting& setting);
std::string GetFacePath(const GameCore::HeroSystem::HeroBookSetting& setting, std::string_view face);
std::string GetBodyPath(const GameCore::HeroSystem::HeroSetting& hero);
std::string GetFacePath(const GameCore::HeroSystem::HeroSetting& hero, std::string_view face);
std::string GetSpinePath(const GameCore::HeroSystem::HeroBookSetting& setting);
std::string GetSPPath(const GameCore::HeroSystem::HeroBookSetting& heroBook);
std::string GetSDPath(const GameCore::HeroSystem::HeroSetting& hero);
// Empty when the row has no file name.
std::string VoicePath(const GameCore::HeroSystem::VoiceSetting& setting);
// The face a voice line shows; empty when the row has no first parameter.
std::string FacePath(const GameCore::HeroSystem::VoiceSetting& setting);

}  // namespace HeroExtensions

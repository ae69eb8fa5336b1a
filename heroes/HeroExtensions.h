// The hero presentation functions most windows share: element and rank marks, the placement of a
// hero picture, and the asset paths of a hero's pictures, sprites and voices.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/SpriteAtlas.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "ui/Atlases/SpriteWords.h"

namespace GameCore {
class GameSettingContext;
}
class CostItemObj;

namespace HeroExtensions {

using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

// The words element, rank and style pictures are named by ("Land", "SSR", "Attack").
using Atlases::ElementWord;
using Atlases::RankWord;
using Atlases::StyleWord;

// The atlas sprite named by `format` with the element word for {0}; an image is then sized to the
// sprite. Nothing when the target or the atlas is missing; no sprite when the atlas lacks the name.
void SetElement(GameCore::HeroSystem::Element element, Velmo::Engine::Image* image, const AtlasPtr& atlas,
                std::string_view format);
void SetElement(GameCore::HeroSystem::Element element, Velmo::Engine::SpriteRenderer* renderer, const AtlasPtr& atlas,
                std::string_view format);
void SetRankPic(GameCore::HeroSystem::RankType rank, Velmo::Engine::Image* image, const AtlasPtr& atlas,
                std::string_view prefix);
// The atlas sprite named by `format` with the style's word for {0}, the image then sized to it; no
// sprite for a missing row or a style without a word. Nothing when the target or the atlas is missing.
void SetStylePic(const GameCore::BattleSystem::BattleStyleSetting* style, Velmo::Engine::Image* image,
                 const AtlasPtr& atlas, std::string_view format);

// A material slot: the shared item cell's atlases, and its own tap sound.
void GiveCostSlot(CostItemObj& slot);

// Body at (-BodyX, BodyY), face at (FaceX, -FaceY): the two pictures' axes are opposite.
void SetHeroPicPosition(const GameCore::HeroSystem::HeroBookSetting& setting, Velmo::Engine::Image* body,
                        Velmo::Engine::Image* face);

// Paths under the bundle root. Names that come from game data are used only as plain name tokens;
// any other yields the empty path, which callers treat as no picture or no sound, with a log line.
std::string GetBodyPath(const GameCore::HeroSystem::HeroBookSetting& setting);
std::string GetFacePath(const GameCore::HeroSystem::HeroBookSetting& setting, std::string_view face);
std::string GetBodyPath(const GameCore::HeroSystem::HeroSetting& hero);
std::string GetFacePath(const GameCore::HeroSystem::HeroSetting& hero, std::string_view face);
// The same by a hero's picture group (a book row's id, a hero row's sub-group) where a caller
// holds only the number.
std::string GetBodyPath(uint32_t group);
std::string GetFacePath(uint32_t group, std::string_view face);
// The folders of a group's pictures ("HeroPic/<group>/"), skill words ("HeroSkill/<group>/") and
// small figures ("HeroSD/<group>").
std::string GetPicFolder(uint32_t group);
std::string GetSkillFolder(uint32_t group);
std::string GetSDPath(uint32_t group);
std::string GetSpinePath(const GameCore::HeroSystem::HeroBookSetting& setting);
std::string GetSPPath(const GameCore::HeroSystem::HeroBookSetting& heroBook);
std::string GetSDPath(const GameCore::HeroSystem::HeroSetting& hero);
// Empty when the row has no file name.
std::string VoicePath(const GameCore::HeroSystem::VoiceSetting& setting);
// The face a voice line shows; empty when the row has no first parameter.
std::string FacePath(const GameCore::HeroSystem::VoiceSetting& setting);

// Empty below SR or without a background name.
std::string GetDrawCardBackgroundPath(const GameCore::HeroSystem::HeroBookSetting& heroBook,
                                      GameCore::HeroSystem::RankType rank);
// "DrawCard/" + the pool's banner, without root or extension.
std::string BannerPath(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);

// The sub-group of the record's hero row, 0 without the row.
uint32_t SubGroupId(const GameCore::HeroSystem::Protocols::Structure::HeroData* data);
bool IsSameSubGroup(const GameCore::HeroSystem::Protocols::Structure::DrawCardResultData* data, uint32_t subGroupID);
// The record's name, or text 3015 + team.
std::string GetTeamName(const GameCore::EditTeamSystem::Protocols::Structure::EditTeamData& data);

// One favorability bonus: a sign, then the whole number or the rate in percent.
std::string GetFavorabilityComment(GameCore::HeroSystem::FavorabilityBuffEffect effect, int32_t IntValue,
                                   float FloatValue);
// Both bonuses of a row, joined by the ideographic comma when both have a text.
std::string GetComment(const GameCore::HeroSystem::FavorabilityBuffSetting& setting);
std::string GetExceedEffectComment(GameCore::HeroSystem::ExceedEffect effect, int32_t pararmeter);
std::string GetExceedStyleWord(GameCore::BattleSystem::StyleType style);
std::string GetExceedStyleEffectWord(GameCore::HeroSystem::ExceedStyleEffect effect);
// One exceed step: its effects, then the style bonus of the style the row names.
std::string GetEffectComment(const GameCore::HeroSystem::ExceedSetting& xml, GameCore::BattleSystem::StyleType styleA,
                             GameCore::BattleSystem::StyleType styleB);

// The entry a list of shop ids offers now: a lifetime entry with purchases left at once, else the
// available entry of the longest period (first in list order), else the first unlimited one.
const GameCore::ShopSystem::ShopItemSetting* GetDrawShop(std::span<const uint32_t> shopIds);
const GameCore::ShopSystem::ShopItemSetting*
GetOneDrawShop(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);
const GameCore::ShopSystem::ShopItemSetting*
GetTenDrawShop(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);
const GameCore::ShopSystem::ShopItemSetting*
GetExtraOneDrawShop(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);
bool HaveDrawShop(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);
// Whether an offered entry is paid with an item the player holds enough of and can be bought now.
bool TicketDrawCanDraw(const GameCore::HeroSystem::Protocols::Structure::DrawCardData& data);

}  // namespace HeroExtensions

// What the team screens share: the battle hero a slot or card shows (its record with its worn
// badges and crystals), table costs, the player's cost limit, and the sign-and-percent texts of a
// style's secondary values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AssetRef.h"
#include "app/Assets/AssetLoader.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"

#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

namespace TeamHeroes {

using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
using BattleHeroPtr = std::shared_ptr<GameCore::BattleSystem::Model::BattleHero>;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;

// None when the hero has no table row.
BattleHeroPtr Build(const HeroPtr& hero, NowBattleStyle style);
bool HasRow(const HeroPtr& hero);
// The hero's team-editing voice line, when its book has one.
void PlayEditTeamVoice(const HeroPtr& hero);
// The table Cost, 0 without a row.
int32_t Cost(const HeroPtr& hero);
// PartyCostLimit of the player level's row; none without a row.
std::optional<int32_t> CostLimit();

// The emblems a team screen's style atlas holds: each style's word ("Attack" to "Special") for the
// style shown, and the word with "_Dark" for the other one.
std::vector<std::string> StyleSprites();
// The team screens' style atlas: their style emblems are buttons, so each has a size to tap.
std::shared_ptr<Velmo::Engine::SpriteAtlas> StyleAtlas();
// The hero's two style emblems from the atlas at native size, the shown style's plain and the
// other's dark; a missing row or a style outside 1 to 7 clears its picture.
void SetStylePics(const GameCore::BattleSystem::Model::BattleHero& hero, bool styleAShown, Velmo::Engine::Image* styleA,
                  Velmo::Engine::Image* styleB, const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas);

// The sign text (3154 for 0 or more, 3155 below) and floor(|value × 100|).
struct Percent {
    uint32_t SignText;
    int64_t Whole;
};
Percent PercentOf(float value);
// The format text with the sign text and the whole percent as its two arguments.
std::string PercentText(uint32_t formatText, float value);

// A mode switch's normal and pressed looks, asset fields of the window that shows the switch.
using SwitchSprites = std::array<Velmo::Engine::AssetField<Velmo::Engine::Sprite>, 2>;
inline SwitchSprites SwitchLooks(const char* field) {
    return {Velmo::Engine::AssetField<Velmo::Engine::Sprite>{field},
            Velmo::Engine::AssetField<Velmo::Engine::Sprite>{field}};
}
// Fills a window's blue and orange switch looks as its asset holds them.
template <class W>
void BuildSwitchLooks(W& window) {
    using B = Velmo::Engine::WindowBuilder<W>;
    window.BlueBtns[0] = B::spriteNamed("btn_blue_n");
    window.BlueBtns[1] = B::spriteNamed("btn_blue_c");
    window.OrangeBtns[0] = B::spriteNamed("btn_orange_n");
    window.OrangeBtns[1] = B::spriteNamed("btn_orange_c");
}
// The orange pair while the mode is on, the blue one while off: the first as the picture and the
// disabled look, the second as the highlighted and pressed ones.
void SetSwitchLook(Velmo::Engine::Button* button, bool on, const SwitchSprites& orange, const SwitchSprites& blue);

}  // namespace TeamHeroes

// What the team slot and the support card both show: the texts of a hero's cost and secondary
// values, their portrait, the switch between their compact and detail blocks, and parts and labels
// their asset may leave unbound.
namespace TeamHeroes::Cells {

using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
using PictureLoad = std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>;

// Loads one portrait picture; the shell's asset loader unless a test replaces it.
inline std::function<PictureLoad(const std::string&)> PictureLoader = [](const std::string& path) {
    return AssetLoader::LoadAsync<Velmo::Engine::Sprite>(path);
};
// Ends once the picture at `path` has loaded into `into`, or is found missing (none).
Velmo::Engine::Routine LoadPicture(std::string path, SpritePtr& into);

// The compact block and the detail block of a card, with their tweens; the detail block shrinks
// away, the compact one only fades and slides.
struct Blocks {
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Compact;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Detail;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> CompactA;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> DetailA;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> CompactP;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> DetailP;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> CompactS;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> DetailS;
};
// Where the blocks rest: each block's height shown and hidden, and the detail block's scale while
// hidden.
struct BlockLayout {
    float CompactShownY, CompactHiddenY, DetailShownY, DetailHiddenY;
    Velmo::Engine::Vector3 DetailHiddenScale;
};
// The team slot's and the support card's.
inline const BlockLayout CardLayout{-105.0f, -280.0f, -50.0f, -395.0f, {0.85f, 0.85f, 1.0f}};
// The resting state of both blocks for a view: alpha, height and scale.
void RestBlocks(const Blocks& blocks, bool detail, const BlockLayout& layout = CardLayout);
// The animated switch to a view; both blocks stay shown.
Velmo::Engine::Routine SwitchBlocks(Blocks blocks, bool toDetail, BlockLayout layout = CardLayout);

inline constexpr uint32_t CostText = 3152;
inline constexpr uint32_t CritText = 3147;
inline constexpr uint32_t AntiCritText = 3148;
inline constexpr uint32_t AntiDamageText = 3149;
inline constexpr uint32_t NegativeBuffHitText = 3150;
inline constexpr uint32_t AntiNegativeBuffText = 3151;
inline constexpr uint32_t HPRecoveryText = 3162;
inline constexpr uint32_t SkillAtkText = 3163;

inline void Show(const Velmo::Engine::Ref<Velmo::Engine::SceneObject>& part, bool show) {
    if (part) part->setActive(show);
}
inline void Text(const Velmo::Engine::Ref<Velmo::Engine::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
// A block's tween as the builders add it: stopped until a switch plays it, bound to its field.
template <class Builder, class Tween, class Owner>
void BindStopped(Builder& b, Tween& tween, Velmo::Engine::AssetRef<Tween> Owner::*field) {
    tween.setEnabled(false);
    b.bind(field, tween);
}

}  // namespace TeamHeroes::Cells

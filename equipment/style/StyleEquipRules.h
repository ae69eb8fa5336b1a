// The numbers of a hero's style equipment: where a style's badge and crystals sit on the hero, the
// layout of the badge and crystal grids, the summed stats of a style with their rate rows, and the
// choice that automatic equipping sends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace StyleEquip {

using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

// Style A's badge sits at 0 and its crystals at 1-4; style B's at 5 and 6-9.
constexpr int32_t BasePosition(bool isStyleA) { return isStyleA ? 0 : 5; }
constexpr int32_t EquipPosition(int32_t slot, bool isStyleA) { return slot + BasePosition(isStyleA); }
// The number a picker shows for a crystal sitting at `position`: 1-4 for either style.
constexpr int32_t SlotNumber(int32_t position) { return position % 5; }

// Grid rows: the badge list's rows of five, the crystal list's rows of five and the crystal
// picker's rows of four.
constexpr float BadgeRowHeight = 115.0f;
constexpr float BadgeCellX(int32_t i) { return static_cast<float>(i * 148 - 246); }
constexpr float CrystalRowHeight = 128.0f;
constexpr float CrystalCellX(int32_t i) { return static_cast<float>(i * 152 - 291); }
constexpr float PickerCrystalRowHeight = 104.0f;
constexpr float PickerCrystalCellX(int32_t i) { return static_cast<float>(i * 116 - 171); }
// Rows needed for `count` cells at `perRow` a row.
// The pickers' sort labels: the badge picker's four orders, the crystal picker's twelve.
constexpr uint32_t BadgePickerSortText(int32_t index) {
    constexpr uint32_t texts[] = {5273, 5274, 5275, 5378};
    return texts[index];
}
constexpr uint32_t CrystalPickerSortText(int32_t type) { return 5380u + static_cast<uint32_t>(type); }

constexpr int32_t RowCount(size_t count, int32_t perRow) {
    return static_cast<int32_t>((count + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
}

// The got-skill popup's background for that many skill lines.
inline Velmo::Engine::Vector2 GotSkillPopupSize(int32_t lines) {
    return lines < 2 ? Velmo::Engine::Vector2{706.0f, 255.0f} : Velmo::Engine::Vector2{706.0f, 422.0f};
}

// What a style's badge and crystals add to the hero.
struct EquipInfo {
    int64_t HPAdd = 0;
    int32_t AtkAdd = 0;
    float HPRate = 0, AtkRate = 0, DefRate = 0, CritRate = 0, CritDamageRate = 0, AntiCritRate = 0;
    int32_t SpeedAdd = 0;
    float NegativeBuffHitRate = 0, AntiNegativeBuffRate = 0;
    int32_t HateAdd = 0;
    float DamageRate = 0;
    std::map<int32_t, const GameCore::BattleSystem::SkillSetting*> BadgeSkills, CrystalSkills;
};

// Sums the badge's row (none: nothing) and each crystal's row (empty entries and crystals
// without a row are skipped).
EquipInfo GetEquipInfo(const GameCore::GameSettingContext& settings, const ItemPtr& badge,
                       std::span<const ItemPtr> crystals);

// One rate row of the summary: its format text with one argument and its picture.
struct EquipEffectRow {
    uint32_t TextId = 0;
    float Rate = 0;    // the rate × 100; the argument unless the row is the hate row
    int32_t Hate = 0;  // the hate row's argument
    bool IsHate = false;
    std::string Sprite;
};
// The text of the anti-critical row, which takes the rate × 100 like the others.
constexpr uint32_t AntiCritRateText = 3041;
// The rows a summary shows, in their fixed order; zero and negative rates give none.
std::vector<EquipEffectRow> RateRows(const EquipInfo& info);
// Every picture a rate row can show.
std::vector<std::string> RateSprites();
// The row's text from the game's format texts.
std::string RowText(const GameCore::GameSettingContext& settings, const EquipEffectRow& row);
// The granted skills the summary shows: the badge's then the crystals', at most six.
std::vector<const GameCore::BattleSystem::SkillSetting*> ShownSkills(const EquipInfo& info);

// The options of automatic equipping.
struct HeroAutoEquipInfo {
    int32_t Focus = 0;                // 0 balanced, 1 HP, 2 attack, 3 speed
    std::vector<int32_t> RankSelect;  // empty: every rank
    int32_t SetType = 0;              // 0 badge and crystals, 1 badge only, 2 crystals only
};

// The stats automatic equipping reads from a badge or crystal row.
struct AutoStats {
    int64_t HPAdd = 0;
    float HPRate = 0;
    int32_t AtkAdd = 0;
    float AtkRate = 0;
    int32_t SpeedAdd = 0;
};
// Whether a row with these stats matches the focus; none for a focus outside 0-3 (neither group).
std::optional<bool> FocusMatches(int32_t focus, const AutoStats& stats);

struct AutoCandidate {
    ItemPtr Item;
    AutoStats Stats;
};
// Splits candidates by the focus into matching and rest, each sorted stably by AtkRate, AtkAdd,
// HPRate and HPAdd, all descending.
struct AutoGroups {
    std::vector<AutoCandidate> Matching, Rest;
};
AutoGroups SplitByFocus(int32_t focus, std::vector<AutoCandidate> candidates);
// Up to four crystals: the matching ones first, then the rest, in their order.
std::vector<ItemPtr> ArrangeCrystals(const AutoGroups& groups);
// The first matching badge, else the first of the rest, else none.
ItemPtr ChooseBadge(const AutoGroups& groups);

// The badge and crystal candidates of a style: single items worn by nobody, or by `hero` in
// this style's badge (or crystal) positions, whose rows exist, of the rank filter; badges only of
// the style's fit.
std::vector<AutoCandidate> BadgeCandidates(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items,
                                           const Velmo::Guid& hero, bool isStyleA, GameCore::ItemSystem::StyleFit style,
                                           const std::vector<int32_t>& ranks);
std::vector<AutoCandidate> CrystalCandidates(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items,
                                             const Velmo::Guid& hero, bool isStyleA, const std::vector<int32_t>& ranks);

// The automatic equipping request of a style; none when there is neither a badge nor a crystal
// to choose from (whatever the set type asks for).
std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_HeroAutoEquip>
BuildAutoEquip(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items, const Velmo::Guid& hero,
               bool isStyleA, GameCore::ItemSystem::StyleFit style, const HeroAutoEquipInfo& info);

// The crystal picker's request: every one of the style's four positions in ascending order, the
// empty id for an empty one.
std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_UpdateCrystal>
BuildUpdateCrystal(const Velmo::Guid& hero, bool isStyleA, const std::map<int32_t, ItemPtr>& slots);

}  // namespace StyleEquip

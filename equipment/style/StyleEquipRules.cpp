/*
 * Sums the stats a badge and crystals grant, turns the sums into summary rows, and builds the two
 * equip requests for a hero's style. For the summary, GetEquipInfo fills an EquipInfo that
 * RateRows and ShownSkills read, and RowText formats each row. For automatic equipping,
 * BuildAutoEquip gathers candidates, SplitByFocus groups and sorts them, and ChooseBadge and
 * ArrangeCrystals take from the front of those groups, so they rely on that sorting. The functions
 * keep no state between calls; game rows come from the settings passed in, whose tables may be
 * absent.
 */
#include "equipment/style/StyleEquipRules.h"

#include <algorithm>

#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"

namespace StyleEquip {

using GameCore::BattleSystem::SkillSetting;
using GameCore::ItemSystem::BadgeSetting;
using GameCore::ItemSystem::CrystalSetting;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::StyleFit;
using GameCore::ItemSystem::Protocols::Structure::EquipBadgeInfo;
using GameCore::ItemSystem::Protocols::Structure::EquipCrystalInfo;

namespace {

// Id 0 means no skill and is never looked up, so unused skill columns of a row give null just as
// unknown ids do.
const SkillSetting* FindSkill(const GameCore::GameSettingContext& settings, uint32_t id) {
    return settings.Skill && id != 0 ? settings.Skill->Find(id) : nullptr;
}

const ItemSetting* FindItem(const GameCore::GameSettingContext& settings, uint32_t id) {
    return settings.Item ? settings.Item->Find(id) : nullptr;
}

bool RankPasses(const std::vector<int32_t>& ranks, int32_t rank) {
    return ranks.empty() || std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

// Serves both badge and crystal rows, which share these field names. The values are matched by
// position, so their order must follow the declaration order of AutoStats.
template <class Row>
AutoStats StatsOf(const Row& row) {
    return AutoStats{row.HPAdd, row.HPRate, row.AtkAdd, row.AtkRate, row.SpeedAdd};
}

}  // namespace

// Starts from zeros and adds one row at a time. The skill maps hold the raw pointers that the
// skill table returns, so the result must not be used after those rows are gone.
EquipInfo GetEquipInfo(const GameCore::GameSettingContext& settings, const ItemPtr& badge,
                       std::span<const ItemPtr> crystals) {
    EquipInfo info;
    if (const BadgeSetting* row = badge && settings.Badge ? settings.Badge->Find(badge->ItemId) : nullptr) {
        info.HPAdd += row->HPAdd;
        info.AtkAdd += row->AtkAdd;
        info.HPRate += row->HPRate;
        info.AtkRate += row->AtkRate;
        info.DefRate += row->DefRate;
        info.CritRate += row->CritRate;
        info.CritDamageRate += row->CritDamageRate;
        info.SpeedAdd += row->SpeedAdd;
        info.NegativeBuffHitRate += row->NegativeBuffHitRate;
        info.AntiNegativeBuffRate += row->AntiNegativeBuffRate;
        info.HateAdd += row->HateAdd;
        // The map's current size is the next key, so keys run 0, 1, 2 without gaps even when a
        // skill is not found: with Skill1 and Skill3 set and the others 0, the keys are 0 and 1.
        for (uint32_t id : {row->Skill1, row->Skill2, row->Skill3, row->Skill4})
            if (const SkillSetting* skill = FindSkill(settings, id))
                info.BadgeSkills.emplace(static_cast<int32_t>(info.BadgeSkills.size()), skill);
    }
    // Crystals also add AntiCritRate and DamageRate, which the badge part leaves alone, while
    // HateAdd comes from the badge only. Nothing checks for duplicates: a crystal listed twice
    // counts twice.
    for (const ItemPtr& crystal : crystals) {
        const CrystalSetting* row = crystal && settings.Crystal ? settings.Crystal->Find(crystal->ItemId) : nullptr;
        if (!row) continue;
        info.HPAdd += row->HPAdd;
        info.AtkAdd += row->AtkAdd;
        info.HPRate += row->HPRate;
        info.AtkRate += row->AtkRate;
        info.DefRate += row->DefRate;
        info.CritRate += row->CritRate;
        info.CritDamageRate += row->CritDamageRate;
        info.AntiCritRate += row->AntiCritRate;
        info.SpeedAdd += row->SpeedAdd;
        info.NegativeBuffHitRate += row->NegativeBuffHitRate;
        info.AntiNegativeBuffRate += row->AntiNegativeBuffRate;
        info.DamageRate += row->DamageRate;
        if (const SkillSetting* skill = FindSkill(settings, row->Skill))
            info.CrystalSkills.emplace(static_cast<int32_t>(info.CrystalSkills.size()), skill);
    }
    return info;
}

namespace {

constexpr const char* HateUpSprite = "Hit_Up";
constexpr const char* HateDownSprite = "Hit_Down";
// RateRows picks these by index, so the order here must match its table; moving a name puts the
// wrong picture beside a rate.
constexpr const char* RateSpriteNames[] = {"HP_Recover",   "Atk_Up",    "Def_Up",          "Crit_Up",
                                           "Critbouns_Up", "Uncrit_Up", "Status_Curse_Up", "Status_Curse_Def_Up",
                                           "Atkbouns_Up"};

}  // namespace

std::vector<std::string> RateSprites() {
    std::vector<std::string> names(std::begin(RateSpriteNames), std::end(RateSpriteNames));
    names.emplace_back(HateUpSprite);
    names.emplace_back(HateDownSprite);
    return names;
}

// Rates are fractions and rows carry percentages, so a CritRate of 0.25 gives a row with Rate 25.
// The table's order is the order on screen, with hate last.
std::vector<EquipEffectRow> RateRows(const EquipInfo& info) {
    const std::pair<float, std::pair<uint32_t, const char*>> rates[] = {
        {info.HPRate, {3036, RateSpriteNames[0]}},
        {info.AtkRate, {3037, RateSpriteNames[1]}},
        {info.DefRate, {3038, RateSpriteNames[2]}},
        {info.CritRate, {3039, RateSpriteNames[3]}},
        {info.CritDamageRate, {3040, RateSpriteNames[4]}},
        {info.AntiCritRate, {AntiCritRateText, RateSpriteNames[5]}},
        {info.NegativeBuffHitRate, {3044, RateSpriteNames[6]}},
        {info.AntiNegativeBuffRate, {3045, RateSpriteNames[7]}},
        {info.DamageRate, {3047, RateSpriteNames[8]}},
    };
    std::vector<EquipEffectRow> rows;
    for (const auto& [rate, text] : rates)
        if (rate > 0) rows.push_back(EquipEffectRow{text.first, rate * 100.0f, 0, false, text.second});
    // Hate is a whole number and is not scaled. It is the one value that also gets a row when
    // negative: -20 gives the down picture with -20, sign kept, as its argument. At most one of
    // these two rows appears.
    if (info.HateAdd > 0) rows.push_back(EquipEffectRow{3113, 0, info.HateAdd, true, HateUpSprite});
    if (info.HateAdd < 0) rows.push_back(EquipEffectRow{3046, 0, info.HateAdd, true, HateDownSprite});
    return rows;
}

// The hate argument goes in as an integer and the others as a float, so the format text behind
// each TextId has to suit that type.
std::string RowText(const GameCore::GameSettingContext& settings, const EquipEffectRow& row) {
    if (row.IsHate) return GameCore::GameSettingContextExtensions::Format(settings, row.TextId, row.Hate);
    return GameCore::GameSettingContextExtensions::Format(settings, row.TextId, row.Rate);
}

// The maps iterate by ascending key, which is the order GetEquipInfo added the skills. Four badge
// skills leave room for two crystal skills.
std::vector<const SkillSetting*> ShownSkills(const EquipInfo& info) {
    std::vector<const SkillSetting*> skills;
    for (const auto* map : {&info.BadgeSkills, &info.CrystalSkills})
        for (const auto& [key, skill] : *map)
            if (skills.size() < 6) skills.push_back(skill);
    return skills;
}

// A flat bonus or a rate is enough to count for attack or HP. Focus 0 needs both, so a row with
// AtkAdd 50 and no HP bonus matches focus 2 but not 0.
std::optional<bool> FocusMatches(int32_t focus, const AutoStats& s) {
    const bool atk = s.AtkAdd > 0 || s.AtkRate > 0;
    const bool hp = s.HPAdd > 0 || s.HPRate > 0;
    switch (focus) {
    case 0: return atk && hp;
    case 1: return hp;
    case 2: return atk;
    case 3: return s.SpeedAdd >= 1;
    default: return std::nullopt;
    }
}

AutoGroups SplitByFocus(int32_t focus, std::vector<AutoCandidate> candidates) {
    AutoGroups groups;
    for (AutoCandidate& c : candidates) {
        const auto match = FocusMatches(focus, c.Stats);
        // This tests whether there is an answer, not the answer itself: a false match still goes
        // to Rest, while an unknown focus drops every candidate and leaves both groups empty.
        if (!match) continue;
        (*match ? groups.Matching : groups.Rest).push_back(std::move(c));
    }
    // A later key counts only when all earlier ones are equal: AtkRate 0.10 with AtkAdd 0 goes
    // before AtkRate 0.05 with AtkAdd 500. Full ties compare false both ways, as the sort
    // requires, and keep their input order. Speed is not a key, even for focus 3.
    const auto order = [](const AutoCandidate& a, const AutoCandidate& b) {
        if (a.Stats.AtkRate != b.Stats.AtkRate) return a.Stats.AtkRate > b.Stats.AtkRate;
        if (a.Stats.AtkAdd != b.Stats.AtkAdd) return a.Stats.AtkAdd > b.Stats.AtkAdd;
        if (a.Stats.HPRate != b.Stats.HPRate) return a.Stats.HPRate > b.Stats.HPRate;
        return a.Stats.HPAdd > b.Stats.HPAdd;
    };
    std::stable_sort(groups.Matching.begin(), groups.Matching.end(), order);
    std::stable_sort(groups.Rest.begin(), groups.Rest.end(), order);
    return groups;
}

// With three matching crystals and five others, the result is the three followed by the best of
// the others. Fewer than four candidates give a shorter list without null padding.
std::vector<ItemPtr> ArrangeCrystals(const AutoGroups& groups) {
    std::vector<ItemPtr> chosen;
    for (const auto* group : {&groups.Matching, &groups.Rest})
        for (const AutoCandidate& c : *group)
            if (chosen.size() < 4) chosen.push_back(c.Item);
    return chosen;
}

ItemPtr ChooseBadge(const AutoGroups& groups) {
    if (!groups.Matching.empty()) return groups.Matching.front().Item;
    if (!groups.Rest.empty()) return groups.Rest.front().Item;
    return nullptr;
}

std::vector<AutoCandidate> BadgeCandidates(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items,
                                           const Velmo::Guid& hero, bool isStyleA, StyleFit style,
                                           const std::vector<int32_t>& ranks) {
    std::vector<AutoCandidate> candidates;
    const int32_t base = BasePosition(isStyleA);
    for (const ItemPtr& item : items) {
        if (!item || item->Amount != 1) continue;
        // The hero's current badge in this style stays in the running, so it can be chosen again.
        // A badge the same hero wears in the other style is left out, as its position is not this
        // base.
        if (!item->EquipHero.IsEmpty() && !(item->EquipHero == hero && item->EquipPosition == base)) continue;
        const ItemSetting* row = FindItem(settings, item->ItemId);
        if (!row || row->ItemType != ItemType::Badge) continue;
        const BadgeSetting* badge = settings.Badge ? settings.Badge->Find(item->ItemId) : nullptr;
        if (!badge || badge->StyleFit != style || !RankPasses(ranks, badge->Rank)) continue;
        candidates.push_back(AutoCandidate{item, StatsOf(*badge)});
    }
    return candidates;
}

std::vector<AutoCandidate> CrystalCandidates(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items,
                                             const Velmo::Guid& hero, bool isStyleA, const std::vector<int32_t>& ranks) {
    std::vector<AutoCandidate> candidates;
    const int32_t base = BasePosition(isStyleA);
    for (const ItemPtr& item : items) {
        if (!item || item->Amount != 1) continue;
        // Crystal positions start one past the base, since the base itself is the badge's: for
        // style B the base is 5 and positions 6 to 9 pass.
        if (!item->EquipHero.IsEmpty() &&
            !(item->EquipHero == hero && item->EquipPosition > base && item->EquipPosition <= base + 4))
            continue;
        const ItemSetting* row = FindItem(settings, item->ItemId);
        if (!row || row->ItemType != ItemType::Crystal) continue;
        const CrystalSetting* crystal = settings.Crystal ? settings.Crystal->Find(item->ItemId) : nullptr;
        if (!crystal || !RankPasses(ranks, crystal->Rank)) continue;
        candidates.push_back(AutoCandidate{item, StatsOf(*crystal)});
    }
    return candidates;
}

std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_HeroAutoEquip>
BuildAutoEquip(const GameCore::GameSettingContext& settings, std::span<const ItemPtr> items, const Velmo::Guid& hero,
               bool isStyleA, StyleFit style, const HeroAutoEquipInfo& info) {
    auto badges = BadgeCandidates(settings, items, hero, isStyleA, style, info.RankSelect);
    auto crystals = CrystalCandidates(settings, items, hero, isStyleA, info.RankSelect);
    // Tested before SetType is applied, so a request can come back with no entries, for example
    // when SetType is 1 and only crystals were found. Callers must not take a non-null result to
    // mean that something was chosen.
    if (badges.empty() && crystals.empty()) return nullptr;
    auto request = std::make_shared<GameCore::HeroSystem::Protocols::C2M_HeroAutoEquip>();
    request->HeroUniqueId = hero;
    const int32_t base = BasePosition(isStyleA);
    if (info.SetType != 2)
        if (ItemPtr badge = ChooseBadge(SplitByFocus(info.Focus, std::move(badges)))) {
            auto entry = std::make_shared<EquipBadgeInfo>();
            entry->Badge = badge->UniqueId;
            entry->Position = base;
            request->EquipBadges.push_back(entry);
        }
    if (info.SetType != 1) {
        const auto chosen = ArrangeCrystals(SplitByFocus(info.Focus, std::move(crystals)));
        // Positions are filled from the first one up, in order of preference: the third crystal of
        // style B goes to 5 + 2 + 1 = 8. Positions beyond the chosen count get no entry, unlike in
        // BuildUpdateCrystal.
        for (size_t n = 0; n < chosen.size(); ++n) {
            auto entry = std::make_shared<EquipCrystalInfo>();
            entry->Position = base + static_cast<int32_t>(n) + 1;
            entry->Crystal = chosen[n]->UniqueId;
            request->EquipCrystals.push_back(entry);
        }
    }
    return request;
}

// The keys of slots are positions on the hero, not slot numbers: 1 to 4 for style A and 6 to 9 for
// style B. Other keys are ignored.
std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_UpdateCrystal>
BuildUpdateCrystal(const Velmo::Guid& hero, bool isStyleA, const std::map<int32_t, ItemPtr>& slots) {
    auto request = std::make_shared<GameCore::HeroSystem::Protocols::C2M_UpdateCrystal>();
    request->HeroUniqueId = hero;
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t position = EquipPosition(slot, isStyleA);
        auto entry = std::make_shared<EquipCrystalInfo>();
        entry->Position = position;
        const auto it = slots.find(position);
        // A missing key and a null crystal are treated alike: the entry is still sent, with its
        // Crystal id left at the default.
        if (it != slots.end() && it->second) entry->Crystal = it->second->UniqueId;
        request->Crystals.push_back(entry);
    }
    return request;
}

}  // namespace StyleEquip

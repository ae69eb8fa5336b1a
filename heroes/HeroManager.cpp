/*
 * Chooses the voice lines a hero speaks, works out which upgrade marks it shows, rolls the guide
 * draw locally, and adds experience and exceed steps. The voice getters filter one group's rows,
 * and those that return a single line leave the choice to a random pick. Both prompt queries share
 * one check and differ only in whether it stops early. The guide draw passes its results so far
 * into each new one, so a repeated hero builds on the record made earlier in that draw. Gains
 * change the shared hero record in place, so every holder sees them.
 */
#include "heroes/HeroManager.h"

#include <charconv>
#include <string_view>

#include <algorithm>

#include "core/System/DateTimeParse.h"
#include "app/Managers/CoinManager.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "core/Utilities/Probability.h"
#include "app/Managers/Character.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/SettingText.h"

using namespace GameCore::HeroSystem;
using GameCore::HeroSystem::Protocols::Structure::DrawCardData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::HeroSystem::Protocols::Structure::HeroSkill;
using HeroRules = GameCore::HeroSystem::GameSettingContextExtensions;

namespace {

// An integer as the game data writes it: blanks around, an optional sign, digits.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" gives 12, while "12a", a blank text or a number too
    // large for 32 bits gives no value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Parameter2 is the lowest and Parameter3 the highest level, both included. A bound that is empty,
// unreadable or not above 0 does not limit: "3" and "5" admit levels 3 to 5, "0" and "5" admit
// everything up to 5.
bool InFavorability(const VoiceSetting& row, int32_t level) {
    auto low = ParseInt(Velmo::StrOrEmpty(row.Parameter2));
    if (low && *low > 0 && level < *low) return false;
    auto high = ParseInt(Velmo::StrOrEmpty(row.Parameter3));
    if (high && *high > 0 && level > *high) return false;
    return true;
}

// Compares whole days with both ends included, so the time of day in a bound or in the current
// time has no effect. A bound that is empty or cannot be parsed leaves that side open.
bool InDates(const VoiceSetting& row, Velmo::DateTime now) {
    const Velmo::DateTime day = now.Date();
    const std::string& first = Velmo::StrOrEmpty(row.Parameter4);
    if (!first.empty())
        if (auto from = Velmo::TryParse(first); from && day.Ticks() < from->Date().Ticks()) return false;
    const std::string& last = Velmo::StrOrEmpty(row.Parameter5);
    if (!last.empty())
        if (auto to = Velmo::TryParse(last); to && day.Ticks() > to->Date().Ticks()) return false;
    return true;
}

HeroManager::Voice Pick(const std::vector<HeroManager::Voice>& voices) {
    // An empty list has to leave here, as the random range below would otherwise run from 0 to -1.
    if (voices.empty()) return nullptr;
    return voices[static_cast<size_t>(
        Velmo::Utilities::Probability::GetRandomInt(0, static_cast<int32_t>(voices.size()) - 1))];
}

}  // namespace

void HeroManager::LoadHero(std::span<const HeroPtr> heros) {
    CharacterHeroManagerBase::LoadHero(heros);
    // Set after the base class has taken the heroes, so the flag does not announce a list that is
    // still being loaded.
    IsLoad = true;
}

// Null when the voice table or the group is missing. The voices handed out by the getters are
// plain pointers into these rows and do not keep them alive.
const std::vector<std::shared_ptr<VoiceSetting>>* HeroManager::Group(uint32_t groupId) const {
    return Settings.Voice ? Settings.Voice->Find(groupId) : nullptr;
}

std::optional<std::vector<HeroManager::Voice>> HeroManager::GetShowHeroVoices(uint32_t heroGroupId) const {
    const auto* rows = Group(heroGroupId);
    // Tells a group that does not exist (no value) from one that exists but has no row to show (an
    // empty list).
    if (!rows) return std::nullopt;
    std::vector<Voice> out;
    for (const auto& row : *rows)
        if (row->IsShow()) out.push_back(row.get());
    return out;
}

std::vector<HeroManager::Voice> HeroManager::GetVoices(uint32_t heroId, VoiceUse use) const {
    std::vector<Voice> out;
    if (const auto* rows = Group(heroId))
        for (const auto& row : *rows)
            if (row->Use == use) out.push_back(row.get());
    return out;
}

HeroManager::Voice HeroManager::GetVoice(uint32_t heroId, VoiceUse use) const { return Pick(GetVoices(heroId, use)); }

HeroManager::Voice HeroManager::GetExceedVoice(uint32_t heroId, int32_t times) const {
    const std::string count = std::to_string(times);
    std::vector<Voice> kept;
    // For exceed lines Parameter2 holds the exceed count, not a level bound. It is compared as
    // text, so a count of 3 matches "3" but not "03".
    for (Voice row : GetVoices(heroId, VoiceUse::Exceed))
        if (Velmo::StrOrEmpty(row->Parameter2) == count) kept.push_back(row);
    return Pick(kept);
}

HeroManager::Voice HeroManager::GetGreetVoice(const HeroPtr& hero, const HeroBookSetting* heroBook,
                                              Velmo::DateTime nowTime) const {
    if (!hero || !heroBook) return nullptr;
    std::vector<Voice> kept;
    if (const auto* rows = Group(heroBook->Id))
        for (const auto& row : *rows) {
            // Dated greetings join the same pool as the ordinary ones on their days instead of
            // replacing them; only the dated kind has its date fields checked.
            const bool use = row->Use == VoiceUse::Greet || (row->Use == VoiceUse::Date_Greet && InDates(*row, nowTime));
            if (use && InFavorability(*row, hero->FavorabilityLevel)) kept.push_back(row.get());
        }
    return Pick(kept);
}

HeroManager::Voice HeroManager::GetBackToMainWndVoice(const HeroPtr& hero, const HeroBookSetting* heroBook) const {
    if (!hero || !heroBook) return nullptr;
    std::vector<Voice> kept;
    for (Voice row : GetVoices(heroBook->Id, VoiceUse::Back_To_MainWnd))
        if (InFavorability(*row, hero->FavorabilityLevel)) kept.push_back(row);
    return Pick(kept);
}

// Returns the whole pool, so a caller can choose from it itself; GetHeroClickVoice draws one from
// the same list. Without a hero, a book row or a voice group the list is empty.
std::vector<HeroManager::Voice> HeroManager::GetHeroClickVoices(const HeroPtr& hero, const HeroBookSetting* heroBook,
                                                                Velmo::DateTime nowTime) const {
    std::vector<Voice> kept;
    if (!hero || !heroBook) return kept;
    if (const auto* rows = Group(heroBook->Id))
        for (const auto& row : *rows) {
            const bool use = row->Use == VoiceUse::Click || (row->Use == VoiceUse::Date_Click && InDates(*row, nowTime));
            if (use && InFavorability(*row, hero->FavorabilityLevel)) kept.push_back(row.get());
        }
    return kept;
}

HeroManager::Voice HeroManager::GetHeroClickVoice(const HeroPtr& hero, const HeroBookSetting* heroBook,
                                                  Velmo::DateTime nowTime) const {
    return Pick(GetHeroClickVoices(hero, heroBook, nowTime));
}

namespace {

using Items = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;

bool ItemIsEnough(const Items& items, uint32_t itemId, uint32_t amount) {
    // A need of zero is met even when the player has no record of the item.
    if (amount == 0) return true;
    auto item = items.GetItem(itemId);
    return item && item->Amount >= amount;
}

}  // namespace

bool HeroManager::HeroPrompt(const HeroPtr& hero) const { return Prompts(hero, true).Any(); }

HeroManager::PromptMarks HeroManager::HeroPrompts(const HeroPtr& hero) const { return Prompts(hero, false); }

// With firstOnly the check returns after the first stage that sets a mark, so the result then
// answers only whether there is any mark; the single flags are complete only without it. The
// stages run in the order level, rank, skill, equipment.
HeroManager::PromptMarks HeroManager::Prompts(const HeroPtr& hero, bool firstOnly) const {
    PromptMarks marks;
    if (!hero || !Settings.Hero) return marks;
    const HeroSetting* row = Settings.Hero->Find(hero->HeroId);
    if (!row) return marks;
    const auto* items = dynamic_cast<const Items*>(GData::Find(StoreSlot::ItemManager));
    const auto* stages = dynamic_cast<const GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
        GData::Find(StoreSlot::StageManager));
    // The item store is required for every mark, while a missing stage store only closes the
    // features that are tied to a stage.
    if (!items) return marks;
    const int32_t max = HeroRules::GetMaxLevel(*row, Settings);
    const uint32_t money = GData::CoinManager().Money();
    // A parameter of 0 means the feature has no stage condition; any other value is the id of a
    // stage that has to be passed.
    auto open = [&](GameCore::ParameterDefine define) {
        const auto stage = GameCore::GameSettingContextExtensions::GetParameter<int32_t>(Settings, define);
        return stage == 0 || (stages && stages->StageIsPass(static_cast<uint32_t>(stage)));
    };

    // One held item that gives hero experience is enough for the level mark; how far it would
    // raise the hero is not considered. A row whose Parameter1 is 0 does not count.
    if (max > 0 && hero->Level < max && Settings.Item) {
        for (const auto& item : *Settings.Item) {
            if (item->ItemFeature != GameCore::ItemSystem::ItemFeature::AddHeroExp || item->Parameter1 == 0) continue;
            if (auto owned = items->GetItem(item->Id); owned && owned->Amount != 0) {
                marks.Level = true;
                break;
            }
        }
    }
    if (firstOnly && marks.Any()) return marks;
    // Ranking up is only offered at the level cap, so the level mark and the rank mark exclude
    // each other.
    if (open(GameCore::ParameterDefine::Open_Hero_Rank_Up_Stage_Id) && hero->Level >= max && Settings.DemandMaterial) {
        if (const auto* demand = Settings.DemandMaterial->Find(row->RankUpMaterialId)) {
            const std::pair<uint32_t, uint32_t> needs[] = {{demand->NeedItemA, demand->Item_A_Amount},
                                                           {demand->NeedItemB, demand->Item_B_Amount},
                                                           {demand->NeedItemC, demand->Item_C_Amount},
                                                           {demand->NeedItemD, demand->Item_D_Amount}};
            const bool enough = std::all_of(std::begin(needs), std::end(needs), [&](const auto& need) {
                // A slot without an item or without an amount counts as met, so a row that fills
                // only slot A depends on that one item and the money.
                return need.first == 0 || need.second == 0 || ItemIsEnough(*items, need.first, need.second);
            });
            if (enough && money >= demand->CostMoney) marks.Rankup = true;
        }
    }
    if (firstOnly && marks.Any()) return marks;
    if (open(GameCore::ParameterDefine::Open_Skill_Level_Up_Stage_Id)) {
        for (const auto& skill : hero->Skills.Items()) {
            // Only skills up to level 9 can still rise here; one at level 10 is passed over.
            if (!skill || skill->Level > 9) continue;
            const auto* setting = GameCore::BattleSystem::SkillSetting::GetSetting(skill->SkillId, skill->Level);
            if (!setting) continue;
            const auto materials = setting->LevelUpMaterials();
            // Needed because all_of is true for an empty list: a skill row without materials would
            // otherwise be marked whenever the money suffices.
            if (materials.empty()) continue;
            const bool enough = std::all_of(materials.begin(), materials.end(),
                                            [&](const auto& m) { return ItemIsEnough(*items, m.ItemId, m.Amount); });
            if (enough && money >= setting->LevelUpCostMoney(&Settings)) {
                marks.Skill = true;
                break;
            }
        }
    }
    // The battle model is the costly part, and the red dot is asked for every hero card shown.
    if (firstOnly && marks.Any()) return marks;

    std::vector<GameCore::StageSystem::StageBase::StagePtr> records;
    if (stages)
        for (const auto& stage : stages->Datas()) records.push_back(stage);
    GameCore::BattleSystem::Model::BattleHero battle(Settings, hero, records,
                                                     GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    if (!battle.StyleA() || !battle.StyleB()) return marks;
    GameCore::ItemSystem::ItemBase::ItemPtr badgeA, badgeB;
    int crystals = 0;
    for (const auto& item : items->GetHeroEquipBadge(hero->UniqueId)) {
        // Position 0 holds the badge of style A and position 5 that of style B; the two are
        // checked apart because each accepts only badges of its own style.
        if (item->EquipPosition == 0 && !badgeA) badgeA = item;
        if (item->EquipPosition == 5 && !badgeB) badgeB = item;
    }
    for ([[maybe_unused]] const auto& item : items->GetHeroEquipCrystal(hero->UniqueId)) ++crystals;
    // With both badges and eight crystals in place nothing more can be put on, so the walk through
    // the whole item store is spared.
    if (badgeA && badgeB && crystals > 7) return marks;
    for (const auto& item : items->Datas()) {
        // Only a record with amount 1 that no hero wears is a candidate, so equipment worn by
        // another hero does not raise the mark.
        if (!item || item->Amount != 1 || !item->EquipHero.IsEmpty() || !Settings.Item) continue;
        const auto* itemRow = Settings.Item->Find(item->ItemId);
        if (!itemRow) continue;
        if (itemRow->ItemType == GameCore::ItemSystem::ItemType::Crystal && crystals < 8) marks.Equip = true;
        if (itemRow->ItemType != GameCore::ItemSystem::ItemType::Badge || !Settings.Badge) continue;
        const auto* badge = Settings.Badge->Find(item->ItemId);
        if (!badge) continue;
        // The two styles are different enum types, hence the comparison by number. A free badge
        // counts only for the style whose place is empty: with A filled and B empty, a spare badge
        // for A marks nothing.
        if (!badgeA && static_cast<int>(badge->StyleFit) == static_cast<int>(battle.StyleA()->Style))
            marks.Equip = true;
        if (!badgeB && static_cast<int>(badge->StyleFit) == static_cast<int>(battle.StyleB()->Style))
            marks.Equip = true;
    }
    return marks;
}

std::vector<HeroManager::ResultPtr> HeroManager::GuideDraw(Velmo::Utilities::MersenneTwister& seed,
                                                           const DrawCardData* drawCardData) const {
    std::vector<ResultPtr> results;
    if (!drawCardData || !Settings.DrawCard) return results;
    auto drawFrom = [&](uint32_t groupId, int32_t times) {
        const auto* rows = Settings.DrawCard->Find(groupId);
        if (!rows || rows->empty()) return;
        std::vector<int32_t> weights;
        // Weights are taken in row order, one for each row, because the drawn index is used to
        // pick the row again.
        for (const auto& row : *rows) weights.push_back(row->Probability);
        for (int32_t i = 0; i < times; ++i) {
            const int32_t index = Velmo::Utilities::Probability::CumulativeDistribution(seed, weights);
            // A draw without a valid index, or one whose hero has no row, is left out, so the list
            // can be shorter than the number of draws.
            if (index < 0 || index >= static_cast<int32_t>(rows->size())) continue;
            const auto& row = (*rows)[static_cast<size_t>(index)];
            const HeroSetting* hero = Settings.Hero ? Settings.Hero->Find(row->HeroId) : nullptr;
            // The list so far goes in before the new result is added, which is how a repeat within
            // this draw is noticed.
            if (hero) results.push_back(GetGuideDrawResult(results, *hero));
        }
    };
    // Both groups use the same generator and result list. Swapping the calls would change the
    // numbers drawn for each, and with them which copy of a hero counts as the new one.
    drawFrom(drawCardData->GroupId, drawCardData->Times);
    drawFrom(drawCardData->AddGroupId, drawCardData->AddTimes);
    return results;
}

HeroManager::ResultPtr HeroManager::GetGuideDrawResult(std::span<const ResultPtr> datas,
                                                       const HeroSetting& heroXml) const {
    auto result = std::make_shared<DrawCardResultData>();
    result->HeroId = heroXml.Id;
    const ResultPtr* earlier = nullptr;
    for (const ResultPtr& data : datas) {
        const HeroSetting* row = data && Settings.Hero ? Settings.Hero->Find(data->HeroId) : nullptr;
        // The match is by sub group, not by hero id, so two different hero rows of one sub group
        // count as the same hero.
        if (row && row->SubGroupID == heroXml.SubGroupID) {
            earlier = &data;
            break;
        }
    }
    if (earlier && (*earlier)->Hero) {
        // The repeat shares the record of the earlier result instead of copying it. The old counts
        // therefore have to be saved before the step below and the new ones read after it; the
        // record itself keeps only the latest state.
        HeroPtr record = (*earlier)->Hero;
        result->Hero = record;
        result->OldExceedTimes = record->ExceedTimes;
        result->OldExceedAccumulationTimes = record->ExceedAccumulationTimes;
        if (record->ExceedTimes < static_cast<int32_t>(HeroRules::GetMaxExceedTimes(heroXml, Settings))) {
            AddHeroExceedAccumulationTime(record, &heroXml, 1);
            result->AddExceedAccumnlationTimes = 1;
        } else {
            // At the exceed cap a further copy is turned into the repeat item, and the old and new
            // counts stay equal.
            result->TransformItems.Items().push_back(std::make_shared<DrawCardTransformItem>(
                HeroRules::GetRepeateItemId(heroXml, Settings), HeroRules::GetRepeateItemAmount(heroXml, Settings)));
        }
        result->NowExceedTimes = record->ExceedTimes;
        result->NowExceedAccumulationTimes = record->ExceedAccumulationTimes;
        return result;
    }
    result->IsNew = true;
    // The first copy gets a fresh id, every skill of its row at level 1, and the GUIDE flag. It is
    // not added to the manager here; it lives in the result.
    auto hero = std::make_shared<HeroData>(Velmo::Guid::NewGuid(), GData::Character().AccountId(), heroXml.Id);
    for (uint32_t skillId : GameCore::SettingText::ListOrEmpty("hero.xml", [&] { return heroXml.GetAllSkills(); }))
        hero->Skills.Items().push_back(std::make_shared<HeroSkill>(skillId, 1));
    hero->SetFlag(HeroData::HeroFlag::GUIDE, true);
    result->Hero = hero;
    return result;
}

// Spends the times step by step on the need of the next exceed row. With 1 exceed and 1
// accumulated, 4 times and needs of 3 and then 5: 2 fill the first step, the other 2 stay
// accumulated at 2 exceeds. When the rows end or a need is 0, the remaining times are dropped. The
// hero's exceed cap is not checked here, so the caller has to.
HeroManager::HeroPtr HeroManager::AddHeroExceedAccumulationTime(const HeroPtr& hero, const HeroSetting*,
                                                                int32_t times) const {
    if (times <= 0 || !hero || !Settings.Exp) return hero;
    while (true) {
        const auto* row = Settings.Exp->Find(static_cast<uint32_t>(hero->ExceedTimes + 1));
        if (!row || row->HeroExceedNeedTimes == 0) break;
        const int32_t need = row->HeroExceedNeedTimes - hero->ExceedAccumulationTimes;
        // The stored count alone already covers this step. It moves up without spending any times
        // and keeps the surplus: 5 stored against a need of 3 leaves 2.
        if (need < 1) {
            hero->ExceedTimes += 1;
            hero->ExceedAccumulationTimes = -need;
            continue;
        }
        if (times < need) {
            hero->ExceedAccumulationTimes += times;
            break;
        }
        hero->ExceedTimes += 1;
        hero->ExceedAccumulationTimes = 0;
        times -= need;
        if (times < 1) break;
    }
    return hero;
}

// HeroExp is the need of a single level, as Exp starts again at 0 after each one. Level 3 with 40
// experience gains 150, with needs of 100 and then 200: 60 complete level 4 and the other 90 stay
// as its experience. A hero already at the cap is returned unchanged and without an update.
HeroManager::HeroPtr HeroManager::AddHeroExp(const HeroPtr& hero, int64_t exp) {
    if (!hero || exp <= 0 || !Settings.Hero) return hero;
    const HeroSetting* row = Settings.Hero->Find(hero->HeroId);
    if (!row) return hero;
    const int32_t max = HeroRules::GetMaxLevel(*row, Settings);
    if (hero->Level >= max) return hero;
    while (exp > 0) {
        const auto* next = Settings.Exp ? Settings.Exp->Find(static_cast<uint32_t>(hero->Level + 1)) : nullptr;
        // The cap is tested again after each level gained, as one large gain can reach it midway;
        // experience not yet spent is then dropped.
        if (hero->Level >= max || !next) break;
        const int64_t diff = next->HeroExp - hero->Exp;
        // Stored experience already covers the next level, so the hero rises on it alone; the
        // surplus is carried over and the gain stays untouched for the next round.
        if (diff <= 0) {
            hero->Exp = -diff;
            hero->Level += 1;
            hero->LevelUpTime = Velmo::DateTime::Now();
            continue;
        }
        if (exp < diff) {
            hero->Exp += exp;
            break;
        }
        hero->Exp = 0;
        hero->Level += 1;
        hero->LevelUpTime = Velmo::DateTime::Now();
        exp -= diff;
    }
    // Called once after the loop, so the update carries the final level and experience and not
    // each level in between.
    UpdateHero(hero);
    return hero;
}

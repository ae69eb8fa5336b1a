/*
 * Answers questions about heroes and destinations from the stores and settings rows, keeping no
 * state of its own. CanExplore joins the two availability checks, while the single-hero and
 * whole-choice previews are built from the same level and rank parts, so a change to either part
 * moves both.
 */
#include "stages/ExploreExtensions.h"

#include <algorithm>

#include "app/GData.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "core/Loggers/Logger.h"
#include "ui/Items/ItemKit.h"

using GameCore::HeroSystem::RankType;

std::string ExploreExtensions::ExploreBackgroundPath(const GameCore::ExploreSystem::ExploreSetting& setting) {
    const std::string name = Velmo::StrOrEmpty(setting.Background);
    if (!ItemKit::IsNameToken(name)) {
        Velmo::Loggers::Logger::Instance().Warning("Explore {0}: background \"{1}\" is not a plain name.", setting.Id,
                                                   name);
        return {};
    }
    return GData::AssetBundlePath + "ExploreAreaPic/" + name + ".png";
}

bool ExploreExtensions::InTeam(const HeroData& hero) {
    auto* teams = dynamic_cast<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase*>(
        GData::Find(StoreSlot::EditTeamManager));
    // A store that is missing or of another type counts as having no teams, so the hero passes as
    // free.
    return teams && !teams->GetTeamDatas(hero.UniqueId).empty();
}

bool ExploreExtensions::IsAway(const HeroData& hero) {
    return hero.ExploreId != 0 || hero.GetFlag(HeroData::HeroFlag::EXPLORE);
}

bool ExploreExtensions::CanExplore(const HeroData& hero) { return !IsAway(hero) && !InTeam(hero); }

// Halves the level, rounding down, within 1 to 15: level 7 gives 3, and 31 and 32 both give 15.
// Three heroes at the top reach MaxLevelPart exactly.
int ExploreExtensions::LevelPart(int32_t level) {
    if (level <= 1) return 1;
    if (level >= 32) return 15;
    return level / 2;
}

int ExploreExtensions::RankPart(RankType rank) {
    switch (rank) {
    case RankType::N: return 1;
    case RankType::R: return 2;
    case RankType::SR: return 3;
    case RankType::SSR: return 6;
    case RankType::UR: return 10;
    default: return 0;
    }
}

namespace {

int RankPartOf(const ExploreExtensions::HeroData& hero) {
    const auto& rows = GData::Settings().Hero;
    const auto* row = rows ? rows->Find(hero.HeroId) : nullptr;
    return row ? ExploreExtensions::RankPart(row->Rank) : 0;
}

}  // namespace

int ExploreExtensions::HeroBigSuccessPart(const HeroData& hero) { return LevelPart(hero.Level) + RankPartOf(hero); }

int ExploreExtensions::BigSuccessProb(std::span<const HeroPtr> heros) {
    int level = 0, rank = 0;
    for (const HeroPtr& hero : heros) {
        if (!hero) continue;
        level += LevelPart(hero->Level);
        rank += RankPartOf(*hero);
    }
    // The sums are capped separately, so spare rank points cannot make up for low levels. Three UR
    // heroes at level 10 give 15 + 30 = 45.
    return std::min(level, MaxLevelPart) + std::min(rank, MaxRankPart);
}

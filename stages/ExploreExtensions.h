// Expedition rules that several windows share: the background picture of a destination, which
// heroes may go, and the big-success preview of a choice of heroes. The server rolls the outcome;
// the preview only shows the player how a choice leans.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

struct ExploreExtensions {
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
    using HeroPtr = std::shared_ptr<HeroData>;

    static constexpr int MaxHeros = 3;
    static constexpr int MaxLevelPart = 45;
    static constexpr int MaxRankPart = 30;

    // The bundle path of the row's picture; empty when its name is not a plain file name.
    static std::string ExploreBackgroundPath(const GameCore::ExploreSystem::ExploreSetting& setting);

    // Whether the hero stands in any of the account's teams.
    static bool InTeam(const HeroData& hero);
    // Away on an expedition by either mark.
    static bool IsAway(const HeroData& hero);
    // Free and in no team.
    static bool CanExplore(const HeroData& hero);

    static int LevelPart(int32_t level);
    static int RankPart(GameCore::HeroSystem::RankType rank);
    // The hero's own share, without the caps; a hero without a row adds its level only.
    static int HeroBigSuccessPart(const HeroData& hero);
    // The capped sum over the chosen heroes; 0 for none.
    static int BigSuccessProb(std::span<const HeroPtr> heros);
};

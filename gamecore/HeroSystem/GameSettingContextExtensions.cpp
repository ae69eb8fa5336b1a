/*
 * Turns a hero row's rank or exceed group into a number from the game tables. The three rank
 * questions share ForRank, which picks the parameters to read, and then use the parameter reader
 * of the outer namespace. The exceed question walks the rows of one group instead. Nothing is
 * stored between calls, so each answer follows the tables passed in.
 */
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"

#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/ExceedSetting.h"

namespace GameCore::HeroSystem {
namespace {

using P = ParameterDefine;

struct RankParameters {
    P MaxLevel;
    int32_t MaxLevelFallback;
    P RepeatItemId;
    P RepeatItemAmount;
};

// None and values outside the enumeration share the N set through the default branch. For an SR
// row without its level parameter, the cap is the 40 given here.
RankParameters ForRank(RankType rank) {
    switch (rank) {
    case RankType::R: return {P::R_Hero_Max_Level, 30, P::R_RepeatHero_ItemID, P::R_RepeatHero_ItemAmount};
    case RankType::SR: return {P::SR_Hero_Max_Level, 40, P::SR_RepeatHero_ItemID, P::SR_RepeatHero_ItemAmount};
    case RankType::SSR: return {P::SSR_Hero_Max_Level, 50, P::SSR_RepeatHero_ItemID, P::SSR_RepeatHero_ItemAmount};
    case RankType::UR: return {P::UR_Hero_Max_Level, 60, P::UR_RepeatHero_ItemID, P::UR_RepeatHero_ItemAmount};
    default: return {P::N_Hero_Max_Level, 20, P::N_RepeatHero_ItemID, P::N_RepeatHero_ItemAmount};
    }
}

}  // namespace

int32_t GameSettingContextExtensions::GetMaxLevel(const HeroSetting& setting, const GameSettingContext& settings) {
    const RankParameters p = ForRank(setting.Rank);
    // The GameCore:: prefix is needed: inside this class the bare name means the class itself, not
    // the one in the outer namespace.
    return GameCore::GameSettingContextExtensions::GetIntParameter(settings, p.MaxLevel, p.MaxLevelFallback);
}

uint32_t GameSettingContextExtensions::GetRepeateItemId(const HeroSetting& setting, const GameSettingContext& settings) {
    return GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(settings, ForRank(setting.Rank).RepeatItemId);
}

uint32_t GameSettingContextExtensions::GetRepeateItemAmount(const HeroSetting& setting,
                                                            const GameSettingContext& settings) {
    return GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(settings,
                                                                          ForRank(setting.Rank).RepeatItemAmount);
}

uint32_t GameSettingContextExtensions::GetMaxExceedTimes(const HeroSetting& setting, const GameSettingContext& settings) {
    // A missing table and an unknown group both end as null, which leaves the result at 0.
    const auto* steps = settings.Exceed ? settings.Exceed->Find(setting.Exceed) : nullptr;
    // Takes the maximum and not the row count or last row, so order and gaps do not matter: steps
    // 1, 4, 2 give 4.
    uint32_t most = 0;
    if (steps)
        for (const auto& step : *steps) most = std::max(most, step->ExceedTimes);
    return most;
}

}  // namespace GameCore::HeroSystem

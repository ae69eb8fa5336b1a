// Look-ups from a hero row into the parameter and exceed tables: the level cap of its rank, the
// item given instead of a hero already owned, and its highest exceed step.
#pragma once

#include <cstdint>

#include "gamecore/HeroSystem/HeroSetting.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::HeroSystem {

class GameSettingContextExtensions {
public:
    // The level cap of the row's rank (parameters 11 to 15); 20, 30, 40, 50 or 60 without the
    // parameter row. Rank None and unknown ranks take the N cap.
    static int32_t GetMaxLevel(const HeroSetting& setting, const GameSettingContext& settings);
    // The duplicate-hero compensation of the row's rank (parameters 901 to 910, 0 without a row).
    static uint32_t GetRepeateItemId(const HeroSetting& setting, const GameSettingContext& settings);
    static uint32_t GetRepeateItemAmount(const HeroSetting& setting, const GameSettingContext& settings);
    // The largest ExceedTimes of the row's exceed group; 0 without the group.
    static uint32_t GetMaxExceedTimes(const HeroSetting& setting, const GameSettingContext& settings);
};

}  // namespace GameCore::HeroSystem

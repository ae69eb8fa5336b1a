// The HP and attack a hero gains from its exceed (limit break) steps.
#pragma once

#include <cstdint>

#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class ExceedAttribute {
public:
    int64_t HP = 0;
    int32_t Atk = 0;

    // Both effect pairs of every step of the group that the exceed count has reached, in group
    // order.
    void Initialize(const GameSettingContext& context, uint32_t exceedGroupId, int32_t exceedTimes);
    // ATTACK adds to Atk, HP to HP, anything else nothing.
    void AddEffect(HeroSystem::ExceedEffect effect, int32_t parameter);
};

}  // namespace GameCore::BattleSystem::Model

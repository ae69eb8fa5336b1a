/*
 * Answers questions about one buff row: whether it matches an effect or group, how much HP or ZOL
 * it changes, and whether its chance comes up. The amounts share one formula, a share of the
 * maximum plus a fixed part, cut by RecoverCalculation.
 */
#include "gamecore/BattleSystem/BuffSetting.h"

#include <algorithm>

#include "core/System/Errors.h"
#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"

namespace GameCore::BattleSystem {

using Velmo::Utilities::TruncateTo;

// POSITIVE and NEGATIVE match by Type, so a RESIDENT buff is found only through ALL or its own
// effect.
bool BuffSetting::IsSameEffect(BuffEffect effect) const {
    switch (effect) {
    case BuffEffect::NONE: return false;
    case BuffEffect::POSITIVE: return Type == BuffType::POSITIVE;
    case BuffEffect::NEGATIVE: return Type == BuffType::NEGATIVE;
    case BuffEffect::ALL: return true;
    default: return effect == Effect;
    }
}

bool BuffSetting::IsSameBuff(BuffEffect effect, uint32_t groupId) const {
    // Group 0 means no group and never matches here; a shared group is enough even if the effects
    // differ.
    if (groupId != 0 && groupId == GroupId) return true;
    return IsSameEffect(effect);
}

// A limit below 1 counts as absent, and the smaller of two present limits applies.
int64_t BuffSetting::RecoverCalculation(int64_t rateLimit, int64_t addLimit, int64_t addValue) {
    int64_t limit = 0;
    if (addLimit >= 1 && rateLimit >= 1)
        limit = std::min(addLimit, rateLimit);
    else if (addLimit >= 1)
        limit = addLimit;
    else if (rateLimit >= 1)
        limit = rateLimit;
    return limit > 0 && limit < addValue ? limit : addValue;
}

// With maxHP 1000 and parameters 0.25, 50, 0.5 and 200, the base is 300 and the limits are 500 and
// 200, so the result is 200.
int64_t BuffSetting::Amount(int64_t maxHP) const {
    const float m = static_cast<float>(maxHP);
    const float scaled = m * Parameter1;
    const int64_t base = TruncateTo<int64_t>(scaled + static_cast<float>(Parameter2));
    const float limitScaled = m * Parameter3;
    const int64_t rateLimit = TruncateTo<int64_t>(limitScaled);
    return RecoverCalculation(rateLimit, Parameter4, base);
}

int64_t BuffSetting::HPRecover(BuffEffect effect, int64_t maxHP) const { return effect == Effect ? Amount(maxHP) : 0; }

// The loss is returned as computed, not negated.
int64_t BuffSetting::DecHP(BuffEffect effect, int64_t maxHP) const { return effect == Effect ? Amount(maxHP) : 0; }

int32_t BuffSetting::ZOLRecover(int32_t maxZOL) const {
    if (Effect != BuffEffect::ZOL_RECOVER) return 0;
    const float m = static_cast<float>(maxZOL);
    const float scaled = m * Parameter1;
    const int32_t base = TruncateTo<int32_t>(scaled + static_cast<float>(Parameter2));
    const float limitScaled = m * Parameter3;
    const int32_t rateLimit = TruncateTo<int32_t>(limitScaled);
    // The cast loses nothing: the result is the 32-bit base or a positive limit below it.
    return static_cast<int32_t>(RecoverCalculation(rateLimit, Parameter4, base));
}

// A different effect or a chance not above 0 returns before the seed is checked or a number drawn.
bool BuffSetting::EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const {
    if (effect != Effect || !(Parameter1 > 0)) return false;
    if (!seed) throw Velmo::ArgumentNullException("seed");
    return Velmo::Utilities::Probability::GetRandomFloat(*seed) <= Parameter1;
}

}  // namespace GameCore::BattleSystem

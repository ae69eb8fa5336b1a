// The static battle formulas shared with the server: damage, critical hits, evasion, element and
// feature rates, healing and gauge recovery, and the choice of a single target. Every rate is a
// float and every step is rounded to float in the written order; every conversion to a whole
// number truncates toward zero. Each formula draws from the battle's generator exactly where its
// comment says, and nowhere else.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gamecore/BattleSystem/SkillEffectInfo.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem::Protocols::Structure {
class HeroData;
}
namespace GameCore::StageSystem {
struct SupportNPC;
}
namespace Velmo::Utilities {
class MersenneTwister;
}

namespace GameCore::BattleSystem::Model {

class BattleUnit;

class BattleCalculation {
public:
    BattleCalculation() = delete;

    // ---- Damage --------------------------------------------------------------------------------

    // One hit before the critical multiplier; at least 1. One draw (the damage spread) when both
    // units are present, none otherwise (result 0). A product past the 64-bit range saturates.
    static int64_t CalculateDamage(const GameSettingContext& settings, Velmo::Utilities::MersenneTwister* seed,
                                   const BattleUnit* attacker, const BattleUnit* defender,
                                   SkillElementEnum skillElement, SkillTypeEnum skillType,
                                   const SkillEffectInfo& effect, const SkillAddEffectInfo* addeffect);
    // No draw at crit <= 0 (false) or >= 1 (true); otherwise one draw u and u <= crit.
    static bool CalculateCrit(Velmo::Utilities::MersenneTwister* seed, float crit);
    // True is evaded. d = hitRate - fleeRate: no draw at d <= 0 (true) or >= 1 (false); else u > d.
    static bool CalculateFlee(Velmo::Utilities::MersenneTwister* seed, float hitRate, float fleeRate);
    // The defender's counter row (heroes' table for a hero attacker, monsters' otherwise) read at
    // the attack element; 0 without a row.
    static float GetElementCounterRate(const GameSettingContext& settings, SkillElementEnum element,
                                       const BattleUnit* attacker, const BattleUnit* defender);
    // `element` itself, or the attacker's element for HeroElement.
    static HeroSystem::Element GetAttackElement(SkillElementEnum element, const BattleUnit* attacker);
    // The skill's extra attack rates against `unit` (ATTACK_ADD_EFFECT only).
    static float GetFeatureAddDamageRate(const BattleUnit* unit, const SkillAddEffectInfo* info);
    static float GetElementAddDamageRate(const BattleUnit* unit, const SkillAddEffectInfo* info);

    // ---- Healing and gauge ---------------------------------------------------------------------

    // 0 for a missing or cursed target or one with no maximum HP; no draw.
    static int64_t CalculateHPRecovery(const BattleUnit* attacker, const BattleUnit* target,
                                       const SkillEffectInfo& effect);
    // 0 when maxPower is below 1; no draw.
    static int32_t CalculatePowerRecovery(int32_t maxPower, const SkillEffectInfo& effect);

    // ---- Targets -------------------------------------------------------------------------------
    // `targets` keep the caller's order throughout; "first" is first in it.

    // Provocation, then ridicule (one-enemy effects only), then the selection, then the judge and
    // hate (one enemy) or the effect's own rule (one ally). A single candidate is the answer at
    // once, with no draw.
    static BattleUnit* FindTarget(Velmo::Utilities::MersenneTwister* seed, const BattleUnit* attacker,
                                  BattleUnit* selectTarget, std::span<BattleUnit* const> targets,
                                  const SkillEffectInfo* info);
    // The living target that applied the attacker's first provocation; no draw.
    static BattleUnit* FindProvocativeTarget(const BattleUnit* attacker, std::span<BattleUnit* const> targets);
    // Each living target's ridicule buffs draw in turn; two or more successes draw one Next(count).
    static BattleUnit* FindRidiculeTarget(Velmo::Utilities::MersenneTwister* seed, std::span<BattleUnit* const> targets);
    // The candidates the judge keeps (every living target when it keeps none); no draw.
    static std::vector<BattleUnit*> FindTargetWithJudge(const BattleUnit* attacker, std::span<BattleUnit* const> targets,
                                                        SkillTargetJudgeEnum judge, int32_t parameter);
    // One weighted draw by hate when two or more targets have a positive hate sum.
    static BattleUnit* FindTargetWithHate(Velmo::Utilities::MersenneTwister* seed, std::span<BattleUnit* const> targets);
    // The lowest gauge (RECOVER_ZOL) or the most hurt (RECOVER_HP), then a random pick.
    static BattleUnit* FindTargetWithSkillEffect(Velmo::Utilities::MersenneTwister* seed, const BattleUnit* attacker,
                                                 std::span<BattleUnit* const> targets, SkillEffectEnum effect);
    // One GetRandomInt draw for two or more targets.
    static BattleUnit* GetRandomTarget(Velmo::Utilities::MersenneTwister* seed, std::span<BattleUnit* const> targets);

    // ---- Support NPC ---------------------------------------------------------------------------

    // A hero record for a stage's support NPC: a fresh unique id (not from a battle's generator),
    // no account, level 1 of every skill of the hero row, the active and ultimate skills at the
    // NPC's levels.
    static std::shared_ptr<HeroSystem::Protocols::Structure::HeroData>
    SupportNPCToHeroData(const GameSettingContext& settings, const StageSystem::SupportNPC& npc);

private:
    template <class List>
    static List Judge(const BattleUnit* attacker, std::span<BattleUnit* const> targets, SkillTargetJudgeEnum judge,
                      int32_t parameter);
    template <class List>
    static BattleUnit* TargetWithSkillEffect(Velmo::Utilities::MersenneTwister* seed, const BattleUnit* attacker,
                                             std::span<BattleUnit* const> targets, SkillEffectEnum effect);
};

}  // namespace GameCore::BattleSystem::Model

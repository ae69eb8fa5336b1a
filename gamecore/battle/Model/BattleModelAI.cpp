// The skill a monster or an automatic hero uses, and the heroes' chosen targets. None of this
// draws from the battle's generator: the choice is recorded in the skill's order and the replay
// never makes it again.
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Model {

SkillInfoPtr BattleModel::MonsterAIJudge(const Velmo::Guid& uniqueId) const {
    BattleMonster* monster = FieldMonster(uniqueId);
    if (!monster || monster->DontActive()) return nullptr;
    if (monster->SealSkill()) return monster->NormalATK();
    // A special skill without its row would be refused on every turn and the monster would never
    // act again; it uses its other skills instead. The replay does not run this choice.
    if (monster->CanUseSpecialSkill() && monster->SpecialSkill()->SkillXml) return monster->SpecialSkill();

    auto living = [&](bool heroes, const BattleUnit* except) {
        std::vector<BattleUnit*> units;
        for (BattleUnit* unit : GetMembers(heroes, true))
            if (unit->IsAlive() && unit != except) units.push_back(unit);
        return units;
    };
    for (const auto& [group, skill] : monster->InitiativeSkills) {
        if (!skill || skill->CooldownRound() > 0 || !skill->HaveTriggerTimes()) continue;
        std::vector<BattleUnit*> units;
        switch (skill->Refer()) {
        case TriggerReferEnum::SELF: units = {monster}; break;
        case TriggerReferEnum::PARTY: units = living(false, monster); break;
        case TriggerReferEnum::MY_ALL: units = living(false, nullptr); break;
        case TriggerReferEnum::ENEMY: units = living(true, nullptr); break;
        default:
            if (skill->Condition() == TriggerConditionEnum::SET_MONSTER_DEAD) units = living(false, nullptr);
            break;
        }
        if (skill->MonsterAIJudge(units)) return skill;
    }
    return monster->NormalATK();
}

SkillInfoPtr BattleModel::HeroAIJudge(const Velmo::Guid& uniqueId) const {
    BattleHero* hero = FieldHero(uniqueId);
    if (!hero) return nullptr;
    if (hero->SealSkill()) return hero->NormalATK();
    for (const SkillInfoPtr& skill : hero->GetAIOrderSkill())
        if (skill && CanUseSkill(hero, skill) == CheckSkillResult::SUCCESS) return skill;
    return nullptr;
}

BattleHero* BattleModel::HeroSelectTarget(const Velmo::Guid& attacker, const Velmo::Guid& target) {
    BattleHero* hero = FieldHero(attacker);
    if (hero) hero->Target = target;
    return hero;
}

BattleHero* BattleModel::CheckHeroTarget(const Velmo::Guid& uniqueId) {
    BattleHero* hero = FieldHero(uniqueId);
    if (!hero) return nullptr;
    if (hero->Target != Velmo::Guid()) {
        if (BattleMonster* target = FieldMonster(hero->Target); target && target->IsAlive()) return hero;
    }
    for (BattleMonster* monster : m_ActivityMonsters) {
        if (monster && monster->IsAlive()) {
            hero->Target = monster->UniqueId();
            break;
        }
    }
    return hero;
}

}  // namespace GameCore::BattleSystem::Model

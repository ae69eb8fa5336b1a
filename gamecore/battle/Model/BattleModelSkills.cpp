// Skill use: the use check and costs, the resolution of each effect on each target, and the end
// of the turn.
#include <limits>

#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/BattleCalculation.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "gamecore/battle/Model/SaturatingMath.h"

namespace GameCore::BattleSystem::Model {

using Effect = DamageInfo::EffectEnum;
using Velmo::Utilities::Probability;
using Velmo::Utilities::TruncateTo;
using Velmo::Utilities::WrapAdd;
using Velmo::Utilities::WrapSub;

namespace {

const BuffSetting* FindBuffRow(const GameSettingContext& context, int32_t id) {
    return context.Buff ? context.Buff->Find(static_cast<uint32_t>(id)) : nullptr;
}

const SkillSetting* FindSkillRow(const GameSettingContext& context, int32_t id) {
    return context.Skill ? context.Skill->Find(static_cast<uint32_t>(id)) : nullptr;
}

// The gauge a hit hero gains: damage x 500 / maximum HP, exact even past the 64-bit range.
int64_t HurtGauge(int64_t damage, int64_t maxHP) { return SaturatingMulDiv(damage, 500, maxHP); }

// The gauge plus a 64-bit amount, within 0 and the maximum.
int32_t GaugePlus(int32_t gauge, int64_t amount, int32_t maxGauge) {
    // For a gauge of 0 or more, testing against the limit first keeps the addition itself from
    // overflowing. With a maximum of 1000, a gauge of 900 plus 250 gives 1000, and 900 minus 950
    // gives 0.
    const int64_t sum =
        amount > std::numeric_limits<int64_t>::max() - gauge ? std::numeric_limits<int64_t>::max() : gauge + amount;
    if (sum > maxGauge) return maxGauge;
    return sum < 0 ? 0 : static_cast<int32_t>(sum);
}

}  // namespace

// ---- Use check -------------------------------------------------------------------------------

BattleModel::CheckSkillResult BattleModel::CanUseSkill(BattleUnit* attacker, const SkillInfoPtr& skill) const {
    // The first failing check names the reason, so the order decides what a caller hears when
    // several apply: a skill on cooldown that the unit also cannot pay for reports COOLDOWN_ROUND.
    // Nothing is spent here.
    if (!attacker) return CheckSkillResult::ATTACKER_NULL;
    if (!skill || !skill->SkillXml) return CheckSkillResult::SKILL_NULL;
    const bool triggered = skill->SkillType() == SkillTypeEnum::TRIGGET || skill->SkillType() == SkillTypeEnum::LINK;
    // A dead unit may act only through a TRIGGET or LINK skill that is also a dead skill.
    if (!attacker->IsAlive() && !(triggered && skill->IsDeadSkill())) return CheckSkillResult::ATTACKER_DEAD;
    if (skill->CooldownRound() > 0) return CheckSkillResult::COOLDOWN_ROUND;
    if (!skill->HaveUseTimes()) return CheckSkillResult::USE_TIMES_NOT_ENOUGH;
    if (!attacker->CanUseSkill(skill.get())) return CheckSkillResult::COST_NOT_ENOUGH;
    // Sealing leaves NORMAL and NONE skills usable.
    if (attacker->SealSkill() && skill->SkillType() != SkillTypeEnum::NORMAL && skill->SkillType() != SkillTypeEnum::NONE)
        return CheckSkillResult::DONT_USE_SKILL;
    if (attacker->DontActive()) return CheckSkillResult::DONT_ACTIVE;
    return CheckSkillResult::SUCCESS;
}

// Costs are taken here and only on success. CalculateUseSkill neither checks nor charges, so a
// caller that goes straight to it gives the skill for free.
BattleModel::CheckSkillResult BattleModel::CanUseSkillAndCost(BattleUnit* attacker, const SkillInfoPtr& skill) {
    const CheckSkillResult result = CanUseSkill(attacker, skill);
    if (result == CheckSkillResult::SUCCESS) attacker->UseSkillCost(skill);
    return result;
}

BattleModel::CheckSkillResult BattleModel::CanUseSkillAndCost(const Velmo::Guid& attacker, const SkillInfoPtr& skill) {
    return CanUseSkillAndCost(GetBattleUnit(attacker), skill);
}

// ---- Resolution ------------------------------------------------------------------------------

UseSkillResultPtr BattleModel::CalculateUseSkill(const SkillInfoPtr& skill, UseSkillInfo& info) {
    // Effects work in two stages: HP, gauges and thefts change at once, while buff additions and
    // removals are only decided and recorded, for AfterUseSkill to carry out.
    // ProbilityTriggerSkill calls this again with the same info, so its records join those of the
    // outer skill.
    if (!skill) return info.Result;
    if (BattleHero* hero = AsHero(info.Attacker)) m_FinalAttackHero = hero;
    const bool attackerIsHero = info.AttackerIsHero();
    // Most uses make a few records; one allocation instead of a few growths, or none when a
    // finished use left its storage.
    if (info.Result) {
        // A vector that already has storage, as in a nested use, keeps it; only one without
        // capacity takes the spare that ReuseRecordStorage saved.
        std::vector<DamageInfoPtr>& records = info.Result->DamageInfos;
        if (records.capacity() == 0) records.swap(m_SpareRecords);
        records.reserve(8);
    }
    info.Initialize(BattleSeed(), skill->SkillType(), skill->SkillElement(), GetMembers(attackerIsHero, true),
                    GetMembers(attackerIsHero, false));
    const SkillAddEffectInfo addEffect = skill->AddEffectInfo();
    // The row outlives the use even when an effect runs another skill on this context.
    const std::span<const SkillEffectInfo> effects = skill->EffectInfos();
    // Each effect finishes on all its targets before the next begins, so later effects see the HP
    // and records left by earlier ones.
    for (const SkillEffectInfo& effect : effects) GetUseSkillResult(info, effect, addEffect);
    return info.Result;
}

UseSkillResultPtr BattleModel::CalculateUseSkill(const SkillInfoPtr& skill, const Velmo::Guid& attacker,
                                                 const Velmo::Guid& target) {
    UseSkillInfo info;
    info.Attacker = GetBattleUnit(attacker);
    info.SelectTarget = GetBattleUnit(target);
    return CalculateUseSkill(skill, info);
}

UseSkillInfo& BattleModel::GetUseSkillResult(UseSkillInfo& info, const SkillEffectInfo& effect,
                                             const SkillAddEffectInfo& addEffect) {
    const UnitList targets = info.FindTarget(BattleSeed(), &effect);
    for (BattleUnit* target : targets) {
        switch (effect.Effect) {
        case SkillEffectEnum::ATTACK: Attack(info, effect, target, addEffect); break;
        case SkillEffectEnum::RECOVER_HP: RecoverHP(info, effect, target); break;
        case SkillEffectEnum::RECOVER_ZOL: RecoverZOL(info, effect, target); break;
        case SkillEffectEnum::ADD_BUFF: AddBuff(info, effect, target); break;
        case SkillEffectEnum::PROBILITY_TRIGGER_SKILL: ProbilityTriggerSkill(info, effect, target); break;
        case SkillEffectEnum::REMOVE_BUFF: RemoveBuff(info, effect, target); break;
        case SkillEffectEnum::DEC_ZOL: DecZOL(info, effect, target); break;
        case SkillEffectEnum::SKILL_COOLDOWN_CHANGE: SkillCooldownChange(info, effect, target); break;
        case SkillEffectEnum::STEAL_ITEM: StealItem(info, effect, target); break;
        case SkillEffectEnum::STEAL_MONEY: StealMoney(info, effect, target); break;
        default: break;
        }
    }
    return info;
}

DamageInfoPtr BattleModel::NewRecord(UseSkillInfo& info, BattleUnit* target, Effect effect) const {
    // The record is not yet part of the result: callers add it themselves, or go through RecordOf.
    // IsMyParty compares sides, so it is true for hero on hero and for monster on monster.
    auto record = MakeBattleShared<DamageInfo>();
    record->Defender = target;
    record->Effect = effect;
    record->IsMyParty = IsHeroUnit(target) == info.AttackerIsHero();
    return record;
}

DamageInfoPtr BattleModel::RecordOf(UseSkillInfo& info, BattleUnit* target, Effect effect) {
    // Repeated effects of one kind on one unit share a record, which lets callers sum into Value
    // or append to Buffs. Effects that need a record per attempt, such as ATTACK and the thefts,
    // use NewRecord instead.
    if (DamageInfoPtr held = info.FindSameUnitEffectInfo(target ? target->UniqueId() : Velmo::Guid(), effect))
        return held;
    DamageInfoPtr record = NewRecord(info, target, effect);
    info.AddDamage(record);
    return record;
}

UseSkillInfo& BattleModel::Attack(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target,
                                  const SkillAddEffectInfo& addEffect) {
    BattleUnit* user = info.Attacker;
    if (!user || !target) return info;
    DamageInfoPtr record = NewRecord(info, target, Effect::ATTACK);
    record->Attacker = user;
    // Immunity is tested before the hit, so an immune target causes no hit, damage or crit rolls,
    // gains no gauge and receives none of the attacker's extra buffs.
    if (target->DamageNoEffect()) {
        record->IsDamageNoEffect = true;
        target->DecBuffTimes(CostTimingPoint::TRIGGER_SUCCESS, BuffEffect::DAMAGE_NO_EFFECT);
    } else {
        bool miss;
        // Blind outranks Hit: a blinded user misses even when Hit holds, and the target's Flee is
        // asked only when neither applies.
        if (user->Blind())
            miss = true;
        else if (user->Hit())
            miss = false;
        else
            miss = target->Flee();
        if (miss) {
            record->IsMiss = true;
            target->DecBuffTimes(CostTimingPoint::TRIGGER_SUCCESS, BuffEffect::FLEE);
        } else {
            record->ElementRate = BattleCalculation::GetElementCounterRate(Context, info.Element, user, target);
            int64_t damage = BattleCalculation::CalculateDamage(Context, BattleSeed(), user, target, info.Element,
                                                                info.SkillType, effect, &addEffect);
            bool crit = false;
            // UPANISHADS skills never crit, and a WeakBody target is crit without calling
            // CalculateCrit. Neither path passes the generator on, so adding a roll here would
            // shift the later ones.
            if (info.SkillType != SkillTypeEnum::UPANISHADS) {
                if (target->WeakBody())
                    crit = true;
                else
                    crit = BattleCalculation::CalculateCrit(BattleSeed(), user->Crit() + effect.Parameter3);
            }
            if (crit) {
                record->IsCrit = true;
                // The product is cut to a whole number: 333 damage at a crit factor of 1.5 gives
                // 499.
                damage = TruncateTo<int64_t>(static_cast<float>(damage) * user->CritDamage());
            }
            target->HP(SaturatingSub(target->HP(), damage));
            // Value keeps the full damage, even beyond the HP that was left: a hit of 500 on 300
            // HP records 500.
            record->Value = damage;
            // Only heroes gain gauge from being hit, with the crit already counted: 200 damage on
            // a maximum of 1000 HP adds 100. The MaxHP check keeps the divisor above zero.
            if (BattleHero* hero = AsHero(target); hero && hero->MaxHP() >= 1)
                hero->ZOL(GaugePlus(hero->ZOL(), HurtGauge(damage, hero->MaxHP()), hero->MaxZOL()));
            // Buffs that the attacker's own buffs add on a hit. The buff supplies the chance in
            // Parameter1 and the row id in Parameter2, while Round and Times come from the skill
            // effect. The outcome is recorded even when refused, and the unit receives it in
            // AfterUseSkill.
            for (const BuffPtr& buff : user->GetAtkAddBuff()) {
                const BuffSetting* row = FindBuffRow(Context, buff->Parameter2());
                if (!row) continue;
                AddBuffInfo added;
                added.Result = target->CanAddBuff(BattleSeed(), buff->Parameter1(), user->NegativeBuffHit(), row);
                added.Attacker = user->UniqueId();
                added.Xml = row;
                added.Round = effect.Parameter4;
                added.Times = effect.Parameter5;
                RecordOf(info, target, Effect::ADD_BUFF)->Buffs.push_back(added);
            }
            // HP is read back after the change. The dead target is only marked here; TimeLineEnd
            // calls CheckDead once the records are processed.
            if (target->HP() <= 0) {
                record->IsDead = true;
                user->AddKillEnemy(target->UniqueId());
            }
        }
    }
    info.AddDamage(record);
    return info;
}

UseSkillInfo& BattleModel::RecoverHP(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    // The amount is worked out once, before HP changes. Value sums the computed healing, not the
    // HP actually gained, so healing at full HP is still recorded.
    const int64_t amount = BattleCalculation::CalculateHPRecovery(info.Attacker, target, effect);
    DamageInfoPtr record = RecordOf(info, target, Effect::RECOVER_HP);
    record->Value = SaturatingAdd(record->Value, amount);
    target->HP(SaturatingAdd(target->HP(), amount));
    return info;
}

UseSkillInfo& BattleModel::RecoverZOL(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    DamageInfoPtr record = RecordOf(info, target, Effect::RECOVER_ZOL);
    if (BattleHero* hero = AsHero(target)) {
        const int32_t c = BattleCalculation::CalculatePowerRecovery(hero->MaxZOL(), effect);
        // A computed recovery of 0 or less also withholds the ZOLRecoverAdd bonus. Value shows the
        // recovery without bonus or cap: at 900 of 1000, a recovery of 200 with a bonus of 50
        // fills the gauge to 1000 and records 200.
        if (c > 0) hero->ZOL(GaugePlus(hero->ZOL(), int64_t{c} + hero->ZOLRecoverAdd(), hero->MaxZOL()));
        record->Value = WrapAdd(record->Value, int64_t{c > 0 ? c : 0});
    } else if (BattleMonster* monster = AsMonster(target)) {
        // Monsters take the flat Parameter4; a negative value counts as 0, so this effect cannot
        // drain them.
        const int32_t v = effect.Parameter4 > 0 ? effect.Parameter4 : 0;
        monster->Point(GaugePlus(monster->Point(), v, monster->MaxPoint()));
        record->Value = WrapAdd(record->Value, int64_t{v});
    }
    return info;
}

UseSkillInfo& BattleModel::AddBuff(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    const BuffSetting* row = FindBuffRow(Context, effect.Parameter2);
    if (!row || !target) return info;
    // A negative buff is dropped with no roll and no record if the attack on this target missed.
    // That works only when the ATTACK effect precedes this one in the skill row, since its record
    // must already exist.
    if (row->Type == BuffType::NEGATIVE) {
        DamageInfoPtr attack = info.FindSameUnitEffectInfo(target->UniqueId(), Effect::ATTACK);
        if (attack && attack->IsMiss) return info;
    }
    BattleUnit* user = info.Attacker;
    AddBuffInfo added;
    // Only the outcome is settled here; the buff reaches the unit in AfterUseSkill. Without an
    // attacker, NegativeBuffHit is taken as 0 and the source id is empty.
    added.Result = target->CanAddBuff(BattleSeed(), effect.Parameter1, user ? user->NegativeBuffHit() : 0.0f, row);
    added.Attacker = user ? user->UniqueId() : Velmo::Guid();
    added.Xml = row;
    added.Round = effect.Parameter4;
    added.Times = effect.Parameter5;
    RecordOf(info, target, Effect::ADD_BUFF)->Buffs.push_back(added);
    return info;
}

UseSkillInfo& BattleModel::ProbilityTriggerSkill(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit*) {
    // Called once per target found, so three targets mean up to three rolls and three nested uses.
    // Parameter4 is the skill id, Parameter1 the chance, and a positive Parameter2 limits a hero
    // to that style; it does not restrict monsters.
    const SkillSetting* row = FindSkillRow(Context, effect.Parameter4);
    if (!row || !m_BattleSeed) return info;
    if (const BattleHero* hero = AsHero(info.Attacker); hero && effect.Parameter2 > 0) {
        if (static_cast<int32_t>(hero->NowStyleType()) != effect.Parameter2) return info;
    }
    // Bounds skills that set each other off in a loop. At the limit nothing is drawn from the
    // generator.
    if (m_ProbabilityDepth >= kMaxProbabilityDepth) return info;
    if (Probability::GetRandomFloat(*BattleSeed()) <= effect.Parameter1) {
        struct Nesting {
            int32_t& depth;
            explicit Nesting(int32_t& d) : depth(++d) {}
            ~Nesting() { --depth; }
        } nesting(m_ProbabilityDepth);
        CalculateUseSkill(MakeBattleShared<SkillInfo>(row), info);
    }
    return info;
}

UseSkillInfo& BattleModel::RemoveBuff(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    BattleUnit* user = info.Attacker;
    // Rolled here, carried out later by the RemoveBuff that takes a record. A failed try is
    // recorded too, with Success false. Parameter2 chooses the buff effect, Parameter4 the group
    // and Parameter5 the number.
    const bool ok = target->RemoveBuffHit(BattleSeed(), effect.Parameter1, user ? user->NegativeBuffHit() : 1.0f);
    DamageInfoPtr record = NewRecord(info, target, Effect::REMOVE_BUFF);
    RemoveBuffInfo removal;
    removal.Success = ok;
    removal.Effect = static_cast<BuffEffect>(effect.Parameter2);
    removal.GroupId = static_cast<uint32_t>(effect.Parameter4);
    removal.Number = effect.Parameter5;
    record->RemoveBuff = removal;
    info.AddDamage(record);
    return info;
}

UseSkillInfo& BattleModel::DecZOL(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    DamageInfoPtr record = RecordOf(info, target, Effect::DEC_ZOL);
    const float hit = info.Attacker ? info.Attacker->NegativeBuffHit() : 1.0f;
    int32_t v = 0;
    if (BattleMonster* monster = AsMonster(target))
        v = monster->DecPoint(BattleSeed(), effect, hit);
    else if (BattleHero* hero = AsHero(target))
        v = hero->DecZOL(BattleSeed(), &effect, hit);
    record->Value = WrapAdd(record->Value, int64_t{v});
    return info;
}

UseSkillInfo& BattleModel::SkillCooldownChange(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    DamageInfoPtr record = RecordOf(info, target, Effect::SKILL_COOLDOWN_CHANGE);
    if (BattleHero* hero = AsHero(target)) {
        hero->SkillCooldownRondChange(effect.Parameter2);
        record->Value = WrapAdd(record->Value, int64_t{effect.Parameter2});
    }
    return info;
}

UseSkillInfo& BattleModel::StealItem(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    DamageInfoPtr record = NewRecord(info, target, Effect::STEAL_ITEM);
    record->StealResult = DamageInfo::StealResultEnum::DontSteal;
    if (BattleMonster* monster = AsMonster(target)) {
        // A monster already stolen from is reported as IsSteal without a roll. This method only
        // reads the flag.
        if (monster->IsStealItem) {
            record->StealResult = DamageInfo::StealResultEnum::IsSteal;
        } else {
            const float hit = info.Attacker ? info.Attacker->NegativeBuffHit() : 0.0f;
            if (std::optional<MonsterDropItem> item = monster->StealItem(BattleSeed(), effect.Parameter1, hit)) {
                record->StealResult = DamageInfo::StealResultEnum::Success;
                record->StealItem = item;
                // Joins the dropped items, which GetAwardsInNormal turns into awards.
                MonsterDropItems.push_back(*item);
            } else {
                record->StealResult = DamageInfo::StealResultEnum::StealFail;
            }
        }
    }
    info.AddDamage(record);
    return info;
}

UseSkillInfo& BattleModel::StealMoney(UseSkillInfo& info, const SkillEffectInfo& effect, BattleUnit* target) {
    if (!target) return info;
    DamageInfoPtr record = NewRecord(info, target, Effect::STEAL_MONEY);
    BattleMonster* monster = AsMonster(target);
    if (!monster) {
        record->StealResult = DamageInfo::StealResultEnum::DontSteal;
    } else if (monster->IsStealMoney) {
        record->StealResult = DamageInfo::StealResultEnum::IsSteal;
    } else {
        const float hit = info.Attacker ? info.Attacker->NegativeBuffHit() : 1.0f;
        const uint32_t money = monster->StealMoney(BattleSeed(), effect.Parameter1, hit, effect.Parameter2);
        if (money > 0) {
            record->StealResult = DamageInfo::StealResultEnum::Success;
            record->Value = money;
            // Money starts from this total; outside a crusade it is paid only when the heroes win.
            StealTotalMoney += money;
        } else {
            record->StealResult = DamageInfo::StealResultEnum::StealFail;
        }
    }
    info.AddDamage(record);
    return info;
}

// ---- After the use ---------------------------------------------------------------------------

void BattleModel::AfterUseSkill(BattleUnit* attacker, const SkillInfoPtr& skill,
                                std::span<const DamageInfoPtr> allDamages) {
    // Carries out what the records hold, then refreshes the units, then queues triggers. Each
    // use's records should pass through once: a second run would hand the same buffs to the units
    // again.
    if (attacker && skill) attacker->AfterUseSkill(*skill);
    for (const DamageInfoPtr& damage : allDamages) {
        if (!damage) continue;
        switch (damage->Effect) {
        case Effect::ATTACK: CostDefenseBuffTimes(*damage); break;
        case Effect::ADD_BUFF: AddBuff(*damage); break;
        case Effect::REMOVE_BUFF: RemoveBuff(*damage); break;
        default: break;
        }
    }
    // Released buffs are handled before the recalculation, and both precede the triggers below, so
    // those are judged on the updated units.
    CheckReleaseBuff();
    ReCalculateBuff();
    AfterUseSkillTriggerSkill(attacker, skill.get());
    // AfterHurtTriggerSkill for each attack record, the candidates found once.
    if (const FieldList hurt = TriggerCandidates(TriggerConditionEnum::AFTER_BE_ATTACKED); !hurt.empty()) {
        for (const DamageInfoPtr& damage : allDamages)
            if (damage && damage->Effect == Effect::ATTACK)
                QueueTriggerSkills(hurt, TriggerConditionEnum::AFTER_BE_ATTACKED, damage->Defender, 0, damage->Attacker);
    }
    CritTiggerSkill(allDamages);
    HPBetweenPercentTriggerSkill();
}

void BattleModel::AfterUseSkill(const Velmo::Guid& attacker, const SkillInfoPtr& skill,
                                std::span<const DamageInfoPtr> allDamages) {
    AfterUseSkill(GetBattleUnit(attacker), skill, allDamages);
}

void BattleModel::CostDefenseBuffTimes(const DamageInfo& damage) {
    // Runs for missed and immune attacks too, since they also leave an ATTACK record. A unit no
    // longer on the field is passed over.
    if (BattleUnit* unit = FieldUnit(damage.DefenderUID()))
        unit->DecBuffTimes(CostTimingPoint::DEFENSE, BuffEffect::NONE);
}

void BattleModel::AddBuff(const DamageInfo& damage) { AddBuff(FieldUnit(damage.DefenderUID()), damage); }

void BattleModel::AddBuff(BattleUnit* unit, const DamageInfo& damage) {
    if (!unit) return;
    bool tried = false;
    bool landed = false;
    // Several negative buffs in one record cost each timing point one step at most: three tried
    // with one landing calls DecBuffTimes once for NEG_BUFF_DEF and once for NEG_BUFF_DEF_FAIL.
    for (const AddBuffInfo& added : damage.Buffs) {
        unit->AddBuff(added);
        const bool negative = added.Xml && added.Xml->Type == BuffType::NEGATIVE;
        if (negative) tried = true;
        if (added.Result == AddBuffInfo::AddResult::SUCCESS) {
            if (negative) landed = true;
            SetTriggerSkillInfo(TriggerConditionEnum::GET_BUFF, unit, static_cast<int32_t>(added.BuffId()), nullptr);
        }
    }
    if (tried) unit->DecBuffTimes(CostTimingPoint::NEG_BUFF_DEF, BuffEffect::NONE);
    if (landed) unit->DecBuffTimes(CostTimingPoint::NEG_BUFF_DEF_FAIL, BuffEffect::NONE);
}

void BattleModel::AddBuff(std::span<const DamageInfoPtr> damages) {
    for (const DamageInfoPtr& damage : damages)
        if (damage) AddBuff(*damage);
}

void BattleModel::RemoveBuff(const DamageInfo& damage) {
    BattleUnit* unit = FieldUnit(damage.DefenderUID());
    if (!unit || !damage.RemoveBuff) return;
    for (const BuffPtr& buff : unit->RemoveBuff(&*damage.RemoveBuff)) HandleReleaseBuff(unit, *buff);
}

void BattleModel::CheckReleaseBuff() {
    ForEachFieldUnit([&](BattleUnit* unit) {
        for (const BuffPtr& buff : unit->GetRemoveBuffs()) HandleReleaseBuff(unit, *buff);
    });
}

void BattleModel::ReCalculateBuff() {
    ForEachFieldUnit([](BattleUnit* unit) { unit->ReCalculateBuff(); });
}

void BattleModel::ReuseRecordStorage(UseSkillResult& result) {
    // Call only once the result's records are no longer needed: larger storage is taken from it,
    // leaving the result empty. Smaller storage is left alone, so the spare does not shrink here.
    if (result.DamageInfos.capacity() <= m_SpareRecords.capacity()) return;
    m_SpareRecords = std::move(result.DamageInfos);
    m_SpareRecords.clear();
    result.DamageInfos.clear();
}

void BattleModel::TimeLineEnd(BattleUnit* attacker, const SkillInfoPtr& skill, const UseSkillResultPtr& result) {
    static const std::vector<DamageInfoPtr> none;
    // The records are processed before CheckDead, and Ruling comes last so that it follows the
    // deaths of this use.
    AfterUseSkill(attacker, skill, result ? result->DamageInfos : none);
    CheckDead(attacker);
    Ruling();
}

}  // namespace GameCore::BattleSystem::Model

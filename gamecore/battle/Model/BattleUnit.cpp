/*
 * Holds the rules shared by heroes and monsters: HP and its limit, skill costs and cooldowns,
 * buffs, and the search for trigger skills. HP changes go through the HP setter, which keeps the
 * value between 0 and MaxHP. For an event, HasTriggerSkillOf gives a quick answer from a cached
 * mask, and GetTriggerSkill returns a sequence that tests each skill while it is walked. Skill use
 * runs from CanUseSkill through UseSkillCost to AfterUseSkill, and RoundEnd then applies buff
 * effects and counts down.
 */
#include "gamecore/battle/Model/BattleUnit.h"

#include <algorithm>

#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"

namespace GameCore::BattleSystem::Model {

using HeroElement = HeroSystem::Element;
using Velmo::Utilities::Probability;
using Velmo::Utilities::TruncateTo;
using Velmo::Utilities::WrapAdd;
using Velmo::Utilities::WrapSub;

namespace {

constexpr uint32_t ConditionBit(TriggerConditionEnum condition) { return 1u << static_cast<unsigned>(condition); }

// One hit test: a draw only when there is a generator and the rate is below 1.
bool HitTest(Velmo::Utilities::MersenneTwister* seed, float hit) {
    // A draw equal to the rate still hits. Skipping the draw at 1 or above matters, because each
    // draw moves the generator on and changes later results.
    if (seed && hit < 1) return !(Probability::GetRandomFloat(*seed) > hit);
    return true;
}

}  // namespace

// ---- Trigger skill sequence ----------------------------------------------------------------

TriggerSkillSequence::TriggerSkillSequence(const BattleUnit* self, const BattleUnit* refer,
                                           TriggerConditionEnum condition, const SkillMap* first,
                                           const SkillMap* second, bool referIsPartyMember)
    : m_Self(self), m_Refer(refer), m_Condition(condition), m_First(first), m_Second(second),
      m_ReferIsPartyMember(referIsPartyMember), m_ReferIsSelf(refer && self && refer->UniqueId() == self->UniqueId()) {}

TriggerSkillSequence::iterator::iterator(const TriggerSkillSequence* owner) : m_Owner(owner), m_Map(owner->m_First) {
    if (!m_Map) m_Map = owner->m_Second;
    if (m_Map) m_It = m_Map->begin();
    Skip();
}

void TriggerSkillSequence::iterator::Skip() {
    while (m_Map) {
        if (m_It == m_Map->end()) {
            // The walk goes from the first map to the second and then to null, which marks the
            // end. This relies on the two maps being different objects, since the address tells
            // which one is being walked.
            m_Map = m_Map == m_Owner->m_First ? m_Owner->m_Second : nullptr;
            if (m_Map) m_It = m_Map->begin();
            continue;
        }
        if (m_Owner->Passes(m_It->second.get())) return;
        ++m_It;
    }
}

std::vector<SkillInfoPtr> TriggerSkillSequence::ToVector() const {
    std::vector<SkillInfoPtr> out;
    for (const SkillInfoPtr& skill : *this) out.push_back(skill);
    return out;
}

bool TriggerSkillSequence::Passes(const SkillInfo* skill) const {
    if (!skill || !m_Refer || !skill->SkillXml || skill->SkillXml->TriggerCondition != m_Condition) return false;
    // Both kinds can be limited to certain partners, but a link skill checks the sub group of the
    // unit the event is about and the other kind checks its id.
    if (skill->SkillType() == SkillTypeEnum::LINK && !skill->HeroGroupLimit(m_Refer->SubGroupId())) return false;
    if (skill->SkillType() == SkillTypeEnum::TRIGGET && !skill->HeroGroupLimit(m_Refer->Id())) return false;
    const bool referIsSelf = m_ReferIsSelf;
    // For these events the skill's own Refer value is not consulted: a unit reacts to its own
    // event only, whether or not it is alive.
    if (m_Condition == TriggerConditionEnum::BEFORE_WAVE || m_Condition == TriggerConditionEnum::BEFORE_ROUND ||
        m_Condition == TriggerConditionEnum::CHANGE_STYLE)
        return referIsSelf;
    // A dying unit is no longer alive when its event arrives, so DEATH lets SELF and MY_ALL skills
    // of that same unit through. The other cases need at least 1 HP.
    const bool death = m_Condition == TriggerConditionEnum::DEATH;
    switch (skill->Refer()) {
    case TriggerReferEnum::SELF: return referIsSelf && (m_Self->IsAlive() || death);
    case TriggerReferEnum::PARTY: return m_ReferIsPartyMember && !referIsSelf && m_Self->HP() >= 1;
    case TriggerReferEnum::MY_ALL:
        if (m_Self->IsAlive()) return m_ReferIsPartyMember || referIsSelf;
        return death && referIsSelf;
    case TriggerReferEnum::ENEMY: return !m_ReferIsPartyMember && m_Self->HP() >= 1;
    default: return m_Self->HP() >= 1;
    }
}

// ---- Unit --------------------------------------------------------------------------------------

BattleUnit::BattleUnit(const GameSettingContext& context, UnitKind kind) : Context(context), m_Kind(kind) {}

std::vector<SkillInfoPtr> BattleUnit::TriggerSkills() const {
    std::vector<SkillInfoPtr> skills;
    const auto [first, second] = TriggerSkillMaps();
    for (const SkillMap* map : {first, second})
        if (map)
            for (const auto& [group, skill] : *map) skills.push_back(skill);
    return skills;
}

int64_t BattleUnit::MaxHP() const {
    // Read on every HP change and rate: a hero's bonuses are called directly, other units' through
    // the virtual call.
    float bonusRate;
    int64_t bonus;
    // The casts trust m_Kind, so a unit must be constructed with the kind that matches its class.
    if (m_Kind == UnitKind::HERO) {
        const auto* hero = static_cast<const BattleHero*>(this);
        bonusRate = hero->BattleHero::MaxHPRate();
        bonus = hero->BattleHero::MaxHPAdd();
    } else {
        bonusRate = MaxHPRate();
        bonus = MaxHPAdd();
    }
    // A base of 1000 with a bonus rate of 0.25 and a flat bonus of 50 gives 1000 * 1.25 + 50 =
    // 1300; the flat part is not scaled.
    const float rate = bonusRate + 1.0f;
    const float scaled = static_cast<float>(m_MaxHP) * rate;
    return TruncateTo<int64_t>(scaled + static_cast<float>(bonus));
}

void BattleUnit::HP(int64_t value) {
    m_HP = value;
    const int64_t maxHP = MaxHP();
    if (m_HP > maxHP) m_HP = maxHP;
    // Tested after the upper limit, so even a negative maximum ends at 0.
    if (m_HP < 0) m_HP = 0;
}

float BattleUnit::HPRate() const {
    const int64_t maxHP = MaxHP();
    if (maxHP < 1) return 0;
    return static_cast<float>(m_HP) / static_cast<float>(maxHP);
}

int32_t BattleUnit::Hate() const { return WrapAdd(m_Hate, m_BuffAttribute.Hate); }
int32_t BattleUnit::Speed() const { return WrapAdd(m_Speed, m_BuffAttribute.Speed); }

void BattleUnit::UpdateSkill(const SkillInfoPtr& skill) {
    if (!skill) return;
    SkillInfoPtr* held = m_TriggerSkills.Find(skill->GroupId());
    // Only a group the unit already holds is replaced; a new group is never added.
    if (!held || *held == skill) return;
    *held = skill;
    TriggerSkillsChanged();
}

SkillInfoPtr BattleUnit::GetSkill(const SkillSetting* row) const {
    if (!row) return nullptr;
    const SkillInfoPtr* held = m_TriggerSkills.Find(row->GroupId);
    return held ? *held : nullptr;
}

bool BattleUnit::CanUseSkill(const SkillInfo* skill) const {
    if (!skill) return false;
    // The cost is compared before truncation, while UseSkillCost pays the truncated amount. At a
    // maximum of 1001 and a rate of 0.5 the cost is 500.5: 500 HP is too little, and 501 HP pays
    // 500 and leaves 1.
    const float cost = static_cast<float>(MaxHP()) * skill->CostHP();
    return static_cast<float>(m_HP) >= cost;
}

void BattleUnit::UseSkillCost(const SkillInfoPtr& skill) {
    if (skill) {
        const float cost = static_cast<float>(MaxHP()) * skill->CostHP();
        HP(WrapSub(m_HP, TruncateTo<int64_t>(cost)));
        if (skill->SkillType() == SkillTypeEnum::TRIGGET || skill->SkillType() == SkillTypeEnum::LINK)
            skill->TriggerTimes(skill->TriggerTimes() - 1);
    }
    // Runs after the use was counted, so the object stored for the group is the one with the
    // reduced count.
    UpdateSkill(skill);
}

void BattleUnit::AfterUseSkill(SkillInfo& skill) {
    // Spending buff uses leaves the skills alone, so one look-up serves both steps.
    const SkillInfoPtr own = GetSkill(skill.SkillXml);
    switch (skill.SkillType()) {
    case SkillTypeEnum::NORMAL:
    case SkillTypeEnum::INITIATIVE:
    case SkillTypeEnum::UPANISHADS: DecBuffTimes(CostTimingPoint::ATTACK, BuffEffect::NONE); break;
    case SkillTypeEnum::TRIGGET:
    case SkillTypeEnum::LINK:
        if (own) own->IsTriggered = false;
        break;
    default: break;
    }
    if (skill.SkillXml && skill.SkillXml->HaveNegativeBuff(Context))
        DecBuffTimes(CostTimingPoint::NEG_BUFF_ATK, BuffEffect::NONE);
    // The cooldown goes on the unit's own held skill, which may be another object than the one
    // passed in. A need of 2 rounds falls to 1 at this round's RoundEnd and to 0 at the next.
    if (own) own->CooldownRound(own->NeedCooldownRound);
}

std::vector<DamageInfoPtr> BattleUnit::RoundEnd(Velmo::Utilities::MersenneTwister* seed) {
    for (const auto& [group, skill] : m_TriggerSkills) skill->CooldownRound(skill->CooldownRound() - 1);
    // Buffs act before their rounds are counted down, so one in its last round still takes effect.
    std::vector<DamageInfoPtr> list = GetActivedBuffInfos(seed);
    m_BuffAttribute.DecBuffRound();
    return list;
}

DamageInfoPtr BattleUnit::SelfRecord(DamageInfo::EffectEnum effect, int64_t value) {
    auto info = MakeBattleShared<DamageInfo>();
    info->Attacker = this;
    info->Defender = this;
    info->Effect = effect;
    info->Value = value;
    return info;
}

void BattleUnit::DecHP(int64_t base, BuffEffect buffEffect, DamageInfo::EffectEnum recordEffect,
                       std::vector<DamageInfoPtr>& list) {
    const int64_t value = m_BuffAttribute.DecHP(buffEffect, base);
    if (value < 1) return;
    HP(WrapSub(m_HP, value));
    // The record carries the full amount even when less HP was left: 50 against 30 HP ends at 0
    // and reports 50.
    list.push_back(SelfRecord(recordEffect, value));
}

std::vector<DamageInfoPtr> BattleUnit::GetActivedBuffInfos(Velmo::Utilities::MersenneTwister*) {
    std::vector<DamageInfoPtr> list;
    // Nothing here changes the maximum.
    const int64_t maxHP = MaxHP();
    if (!Curse()) {
        for (BuffEffect heal : {BuffEffect::HP_RECOVER, BuffEffect::SLEEP}) {
            const int64_t value = m_BuffAttribute.HPRecover(heal, maxHP);
            if (value >= 1) {
                HP(WrapAdd(m_HP, value));
                list.push_back(SelfRecord(DamageInfo::EffectEnum::RECOVER_HP, value));
            }
        }
    }
    using E = DamageInfo::EffectEnum;
    // Effects based on m_HP see what the earlier ones left: from 1000 HP, a frozen loss of 100
    // gives poison a base of 900. Reordering these calls would change the amounts, and healing
    // comes before all of them.
    DecHP(m_HP, BuffEffect::FROZEN, E::FROZEN, list);
    DecHP(m_HP, BuffEffect::POISON, E::POISON, list);
    DecHP(maxHP, BuffEffect::VICIOUS, E::VICIOUS, list);
    DecHP(m_HP, BuffEffect::COMBUSTION, E::COMBUSTION, list);
    DecHP(maxHP, BuffEffect::SOUL_EROSION, E::SOUL_EROSION, list);
    return list;
}

bool BattleUnit::CanChangeOrder(const GameSettingContext&) const { return false; }

std::pair<const SkillMap*, const SkillMap*> BattleUnit::EventSkillMaps() const {
    // Every event asks every field unit, so heroes' and monsters' maps are read without the
    // virtual call (their overrides are final).
    switch (m_Kind) {
    case UnitKind::HERO: return static_cast<const BattleHero*>(this)->BattleHero::TriggerSkillMaps();
    case UnitKind::MONSTER: return static_cast<const BattleMonster*>(this)->BattleMonster::TriggerSkillMaps();
    default: return TriggerSkillMaps();
    }
}

TriggerSkillSequence BattleUnit::GetTriggerSkill(TriggerConditionEnum condition, const BattleUnit* refer) const {
    const auto [first, second] = EventSkillMaps();
    // Party membership is settled now, but HP is read during the walk, so a unit that falls midway
    // can lose its remaining skills. The sequence points into the maps, which must outlive it.
    return TriggerSkillSequence(this, refer, condition, first, second, IsPartyMember(refer));
}

bool BattleUnit::HasTriggerSkillOf(TriggerConditionEnum condition) const {
    static_assert(static_cast<unsigned>(TriggerConditionEnum::CHANGE_STYLE) < 32);
    // The two map pointers are compared one by one; compared as a pair they were stored and
    // reloaded, which stalls.
    const auto [first, second] = EventSkillMaps();
    // The mask is rebuilt only when a map address differs. Conditions with the values 3 and 5 give
    // 8 + 32 = 40. A set bit says that some skill has the condition, not that it passes the
    // sequence's other tests.
    if (first != m_TriggerMaskFirst || second != m_TriggerMaskSecond) {
        m_TriggerMask = 0;
        for (const SkillMap* map : {first, second}) {
            if (!map) continue;
            for (const auto& [group, skill] : *map)
                if (skill && skill->SkillXml) m_TriggerMask |= ConditionBit(skill->SkillXml->TriggerCondition);
        }
        m_TriggerMaskFirst = first;
        m_TriggerMaskSecond = second;
    }
    return (m_TriggerMask & ConditionBit(condition)) != 0;
}

DamageInfoPtr BattleUnit::GetDeathDeclaration() {
    if (!m_BuffAttribute.LaunchDeathDeclaration()) return nullptr;
    // Read before HP is set to 0, so the record reports what the unit lost.
    const int64_t before = m_HP;
    HP(0);
    return SelfRecord(DamageInfo::EffectEnum::DEATH_DECLARATION, before);
}

void BattleUnit::AddBuff(const AddBuffInfo& info) {
    if (info.Result == AddBuffInfo::AddResult::SUCCESS) m_BuffAttribute.AddBuff(info);
}

void BattleUnit::AddBuff(Velmo::Guid attacker, uint32_t buffId, int32_t round, int32_t times) {
    const BuffSetting* row = Context.Buff ? Context.Buff->Find(buffId) : nullptr;
    m_BuffAttribute.AddBuff(attacker, row, round, times);
}

void BattleUnit::AddBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times) {
    m_BuffAttribute.AddBuff(attacker, row, round, times);
}

AddBuffInfo::AddResult BattleUnit::CanAddBuff(Velmo::Utilities::MersenneTwister* seed, float skillHitRate,
                                              float negativeBuffHitRate, const BuffSetting* row) {
    if (!row) return AddBuffInfo::AddResult::FAIL;
    // Immunity is settled before the hit test: it spends a use of the immunity buff but no random
    // number.
    if (m_BuffAttribute.IsBuffImmunology(row)) {
        DecBuffTimes(CostTimingPoint::TRIGGER_SUCCESS, BuffEffect::BUFF_IMMUNOLOGY);
        return AddBuffInfo::AddResult::BUFF_IMMUNOLOGY;
    }
    float hit = skillHitRate;
    if (row->Type == BuffType::NEGATIVE) {
        // With a hit bonus of 0.3, resistance of 0.2, buff resistance of 0.1 and skill rate of
        // 0.8, the final rate is about 0.8. Buffs of other types use the skill rate alone.
        const float odds = negativeBuffHitRate - AntiNegativeBuff();
        const float resisted = odds - GetBuffResistance(row);
        hit = resisted + skillHitRate;
    }
    if (!HitTest(seed, hit)) return AddBuffInfo::AddResult::FAIL;
    // Asked last, so the draw has been used even when the buff is then refused.
    return m_BuffAttribute.CanAddBuff(row);
}

bool BattleUnit::RemoveBuffHit(Velmo::Utilities::MersenneTwister* seed, float skillHitRate,
                               float negativeBuffHitRate) const {
    const float sum = skillHitRate + negativeBuffHitRate;
    // Unlike CanAddBuff, this leaves out the resistance to a particular buff, as no buff row is
    // given.
    return HitTest(seed, sum - AntiNegativeBuff());
}

std::vector<BuffPtr> BattleUnit::GetAtkAddBuff() const { return m_BuffAttribute.AttackAddBuffs(); }

void BattleUnit::AddKillEnemy(const Velmo::Guid& id) {
    // Each id is kept once, which is why RemoveKillEnemy can stop after erasing the first match.
    if (std::find(KillEnemys.begin(), KillEnemys.end(), id) == KillEnemys.end()) KillEnemys.push_back(id);
}

bool BattleUnit::RemoveKillEnemy(const Velmo::Guid& id) {
    auto it = std::find(KillEnemys.begin(), KillEnemys.end(), id);
    if (it == KillEnemys.end()) return false;
    KillEnemys.erase(it);
    return true;
}

bool BattleUnit::IsSameElement(HeroElement element) const {
    // ALL matches every unit, even one whose element is NONE.
    if (element == HeroElement::ALL) return true;
    const HeroElement own = Element();
    if (element == HeroElement::LAND_WATER_FIRE_WIND)
        return own == HeroElement::LAND || own == HeroElement::WATER || own == HeroElement::FIRE ||
               own == HeroElement::WIND;
    return own == element;
}

}  // namespace GameCore::BattleSystem::Model

/*
 * Folds the buffs a unit holds into summed statistics, flags and rate tables, and answers
 * questions about the buffs themselves. There are two layers of state: the slots in m_Buffs and
 * the public fields that ReCalculateBuff derives from them through Apply. Adding, removing or
 * ageing a buff touches only the slots, so the fields lag behind until the next recalculation,
 * while queries that walk the slots see the change at once. Recalculation also drops expired
 * buffs, so whoever needs to see those has to ask before it runs.
 */
#include "gamecore/battle/Model/BuffAttribute.h"

#include <algorithm>

#include "core/Utilities/Arithmetic.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::Element;
using HeroSystem::Feature;
using Velmo::Utilities::WrapAdd;
using Velmo::Utilities::WrapMul;
using Velmo::Utilities::WrapSub;

namespace {

float FeatureRate(const RateTable<Feature>& map, std::span<const Feature> features) {
    float x = 0;
    for (Feature feature : features) {
        if (feature == Feature::NONE) continue;
        if (const float* e = map.Find(feature)) x = x + *e;
    }
    return x;
}

// The matching entries add up rather than the closest one winning: for FIRE with entries FIRE 0.5,
// ALL 0.1 and LAND_WATER_FIRE_WIND -0.2 the result is 0.4.
float ElementRate(const RateTable<Element>& map, Element element) {
    float x = 0;
    if (const float* e = map.Find(element)) x = x + *e;
    if (const float* all = map.Find(Element::ALL)) x = x + *all;
    if (element == Element::LAND || element == Element::WATER || element == Element::FIRE || element == Element::WIND) {
        if (const float* four = map.Find(Element::LAND_WATER_FIRE_WIND)) x = x + *four;
    }
    return x;
}

}  // namespace

// ---- Statistics ------------------------------------------------------------------------------

void BuffAttribute::Clear() {
    // Apply mostly adds to what is already there and only ever sets flags to true, so a field
    // missing from this reset would carry its old value into every later recalculation.
    Atk = Def = Crit = CritDamageRate = DamageDecRate = 0;
    Speed = ZOLRecoverAdd = DamageDec = Hate = 0;
    Frozen = Petrochemical = Sleep = Paralysis = Poison = Vicious = Combustion = SealSkill = Blind = Flee = false;
    DamageNoEffect = Curse = DontAddPower = Hit = DeathExemption = Violent = WeakBody = Provocative = false;
    DeathDeclaration = Ridicule = false;
    SkillTypeDamageRate.clear();
    FeatureDamageRate.clear();
    FeatureDefRate.clear();
    ElementDamageRate.clear();
    ElementDefRate.clear();
    BuffEffectResistance.clear();
    BuffGroupIdResistance.clear();
}

void BuffAttribute::ReCalculateBuff(float hpRate) {
    Clear();
    // Expired buffs have to go before the walk below, because Apply does not test validity itself.
    m_Buffs.KeepOnly([](const Buff& buff) { return buff.Valid(); });
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        // The buff gets the rate before Apply reads its floor. The filter has already run, so no
        // buff is dropped in this pass because of the rate handed over here.
        buff->RecordHPRate(hpRate);
        Apply(*buff);
    });
}

// Adds one buff's share to the statistics. What a parameter means depends on the effect: p1 and p3
// are rates, while p2 and p4 are either flat amounts or the key of the table entry to change.
void BuffAttribute::Apply(const Buff& buff) {
    const BuffSetting& row = *buff.Xml;
    const float p1 = row.Parameter1;
    const int32_t p2 = row.Parameter2;
    const float p3 = row.Parameter3;
    const int32_t p4 = row.Parameter4;
    const float rateStacks = static_cast<float>(buff.Floor());
    const int32_t stacks = buff.Floor();
    // Only the effects that use perStack or stacks grow with the floor; the others count the same
    // at any floor. A p1 of 0.1 at floor 3 gives 0.3.
    const float perStack = p1 * rateStacks;
    switch (row.Effect) {
    case BuffEffect::ATK_ADD: Atk = Atk + perStack; break;
    case BuffEffect::ATK_DEC: Atk = Atk - perStack; break;
    case BuffEffect::DEF_ADD: Def = Def + perStack; break;
    case BuffEffect::DEF_DEC: Def = Def - perStack; break;
    // The integer statistics take p2 for each floor: a p2 of 5 at floor 3 adds 15.
    case BuffEffect::SPEED_ADD: Speed = WrapAdd(Speed, WrapMul(stacks, p2)); break;
    case BuffEffect::SPEED_DEC: Speed = WrapSub(Speed, WrapMul(stacks, p2)); break;
    case BuffEffect::CRIT_ADD: Crit = Crit + perStack; break;
    case BuffEffect::CRIT_DEC: Crit = Crit - perStack; break;
    case BuffEffect::CRIT_DAMAGE_ADD: CritDamageRate = CritDamageRate + perStack; break;
    case BuffEffect::UPANISHADS_DAMAGE_ADD: AddSkillTypeDamage(SkillTypeEnum::UPANISHADS, perStack); break;
    case BuffEffect::UPANISHADS_DAMAGE_DEC: AddSkillTypeDamage(SkillTypeEnum::UPANISHADS, -perStack); break;
    case BuffEffect::ZOL_RECOVER_ADD: ZOLRecoverAdd = WrapAdd(ZOLRecoverAdd, WrapMul(stacks, p2)); break;
    case BuffEffect::ZOL_RECOVER_DEC: ZOLRecoverAdd = WrapSub(ZOLRecoverAdd, WrapMul(stacks, p2)); break;
    // The element changes that come with this state are fixed numbers, whatever the row's
    // parameters or the floor say.
    case BuffEffect::FROZEN:
        Frozen = true;
        AddElementResistance(Element::WIND, -1.0f);
        AddElementResistance(Element::WATER, 0.5f);
        break;
    case BuffEffect::PETROCHEMICAL:
        Petrochemical = true;
        // Here p1 is added once, without the floor, unlike DEF_ADD.
        Def = Def + p1;
        AddElementResistance(Element::FIRE, -1.0f);
        AddElementResistance(Element::LAND, 0.5f);
        break;
    case BuffEffect::SLEEP: Sleep = true; break;
    case BuffEffect::PARALYSIS: Paralysis = true; break;
    case BuffEffect::POISON: Poison = true; break;
    case BuffEffect::VICIOUS: Vicious = true; break;
    // Shares the FIRE entry with PETROCHEMICAL, and entries sum: a unit under both ends up with
    // -2.0 there.
    case BuffEffect::COMBUSTION:
        AddElementResistance(Element::FIRE, -1.0f);
        Combustion = true;
        break;
    case BuffEffect::DONT_ADD_POWER: DontAddPower = true; break;
    // Besides the flag, this lowers the resistance to another effect. With a p1 of 0.1 at floor 2,
    // GetBuffResistance for a DEATH_DECLARATION row falls by 0.2.
    case BuffEffect::CURSE:
        Curse = true;
        AddBuffEffectResistance(BuffEffect::DEATH_DECLARATION, -perStack);
        break;
    case BuffEffect::DEATH_DECLARATION: DeathDeclaration = true; break;
    case BuffEffect::SEAL_SKILL: SealSkill = true; break;
    case BuffEffect::BLIND: Blind = true; break;
    // One row can carry two resistances: p2 with p1 for an effect, and p4 with p3 for a group. A
    // row that needs just one leaves the other rate at 0, and the Add method then skips it.
    case BuffEffect::ANTI_BUFF_ADD:
        AddBuffEffectResistance(static_cast<BuffEffect>(p2), p1);
        AddBuffGroupIdResistance(static_cast<uint32_t>(p4), p3);
        break;
    case BuffEffect::ANTI_BUFF_DEC:
        AddBuffEffectResistance(static_cast<BuffEffect>(p2), -p1);
        AddBuffGroupIdResistance(static_cast<uint32_t>(p4), -p3);
        break;
    // p2 names the feature and p1 is the rate.
    case BuffEffect::FEATURE_DAMAGE_ADD: AddFeatureDamage(static_cast<Feature>(p2), p1); break;
    case BuffEffect::FEATURE_DEF_ADD: AddFeatureDef(static_cast<Feature>(p2), p1); break;
    // The element columns hold a byte enumeration: an int parameter keeps its low byte.
    case BuffEffect::ELEMENT_DAMAGE_ADD: AddElementDamage(static_cast<Element>(static_cast<uint8_t>(p2)), p1); break;
    case BuffEffect::ELEMENT_DAMAGE_DEC: AddElementDamage(static_cast<Element>(static_cast<uint8_t>(p2)), -p1); break;
    case BuffEffect::ANTI_ELEMENT_ADD: AddElementResistance(static_cast<Element>(static_cast<uint8_t>(p2)), p1); break;
    case BuffEffect::ANTI_ELEMENT_DEC: AddElementResistance(static_cast<Element>(static_cast<uint8_t>(p2)), -p1); break;
    case BuffEffect::PROVOCATIVE: Provocative = true; break;
    case BuffEffect::RIDICULE: Ridicule = true; break;
    case BuffEffect::FLEE: Flee = true; break;
    case BuffEffect::DAMAGE_NO_EFFECT: DamageNoEffect = true; break;
    case BuffEffect::HIT: Hit = true; break;
    case BuffEffect::DEATH_EXEMPTION: DeathExemption = true; break;
    case BuffEffect::VIOLENT: Violent = true; break;
    case BuffEffect::WEAK_BODY: WeakBody = true; break;
    // Fills both a rate and a flat amount, kept in separate fields.
    case BuffEffect::DAMAGE_DEC:
        DamageDecRate = DamageDecRate + p1;
        DamageDec = WrapAdd(DamageDec, p2);
        break;
    case BuffEffect::HATE_ADD: Hate = WrapAdd(Hate, p2); break;
    case BuffEffect::HATE_DEC: Hate = WrapSub(Hate, p2); break;
    // Effects such as MONEY, CHARACTER_EXP and ADD_BUFF have no field here; MoneyAdd,
    // CharacterExpAdd and AttackAddBuffs read them straight from the held buffs.
    default: break;
    }
}

void BuffAttribute::AddSkillTypeDamage(SkillTypeEnum skillType, float rate) {
    // A missing entry already reads as 0, so a zero rate would only lengthen the list that each
    // lookup walks. The Add methods below skip it for the same reason.
    if (rate == 0) return;
    SkillTypeDamageRate.Add(skillType, rate);
}

void BuffAttribute::AddFeatureDamage(Feature feature, float rate) {
    // FeatureRate passes over NONE, so an entry under it would never be read.
    if (rate == 0 || feature == Feature::NONE) return;
    FeatureDamageRate.Add(feature, rate);
}

void BuffAttribute::AddFeatureDef(Feature feature, float rate) {
    if (rate == 0 || feature == Feature::NONE) return;
    FeatureDefRate.Add(feature, rate);
}

void BuffAttribute::AddElementDamage(Element element, float rate) {
    if (rate == 0) return;
    ElementDamageRate.Add(element, rate);
}

void BuffAttribute::AddElementResistance(Element element, float rate) {
    if (rate == 0) return;
    ElementDefRate.Add(element, rate);
}

void BuffAttribute::AddBuffEffectResistance(BuffEffect effect, float rate) {
    if (rate == 0 || effect == BuffEffect::NONE) return;
    BuffEffectResistance.Add(effect, rate);
}

void BuffAttribute::AddBuffGroupIdResistance(uint32_t groupId, float rate) {
    // Group 0 gets no entry, so a row with that group id is resisted through its effect alone.
    if (rate == 0 || groupId == 0) return;
    BuffGroupIdResistance.Add(groupId, rate);
}

float BuffAttribute::GetSkillTypeDamageRate(SkillTypeEnum skillType) const {
    const float* e = SkillTypeDamageRate.Find(skillType);
    return e ? *e : 0.0f;
}

float BuffAttribute::GetFeatureDamageRate(std::span<const Feature> features) const {
    return FeatureRate(FeatureDamageRate, features);
}
float BuffAttribute::GetFeatureDefRate(std::span<const Feature> features) const {
    return FeatureRate(FeatureDefRate, features);
}
float BuffAttribute::GetElementDamageRate(Element element) const { return ElementRate(ElementDamageRate, element); }
float BuffAttribute::GetElementDefRate(Element element) const { return ElementRate(ElementDefRate, element); }

// Resistance by effect and resistance by group add up: 0.3 for the row's effect and 0.2 for its
// group give 0.5. A null row gives 0.
float BuffAttribute::GetBuffResistance(const BuffSetting* row) const {
    if (!row) return 0;
    float x = 0;
    if (const float* e = BuffEffectResistance.Find(row->Effect)) x = x + *e;
    if (const float* g = BuffGroupIdResistance.Find(row->GroupId)) x = x + *g;
    return x;
}

// ---- Collection ------------------------------------------------------------------------------

AddBuffInfo::AddResult BuffAttribute::CanAddBuff(const BuffSetting* row) const {
    if (!row) return AddBuffInfo::AddResult::FAIL;
    // An expired buff keeps its group until it is dropped, so it is still the one that answers
    // here.
    const BuffPtr* held = m_Buffs.Find(row->GroupId);
    return held ? (*held)->CandAddSameGroupBuff(row) : AddBuffInfo::AddResult::SUCCESS;
}

void BuffAttribute::AddBuff(const AddBuffInfo& info) { AddBuff(info.Attacker, info.Xml, info.Round, info.Times); }

void BuffAttribute::AddBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times) {
    if (!row) return;
    // This lookup is what keeps a group to one buff, since BuffSlots::Add does not check for
    // duplicates. Stacking leaves the buff in its slot, so the enumeration order stays as it was.
    if (const BuffPtr* held = m_Buffs.Find(row->GroupId)) {
        (*held)->AddSameGroupBuff(attacker, row, round, times);
        return;
    }
    m_Buffs.Add(row->GroupId, MakeBattleShared<Buff>(attacker, row, round, times));
}

bool BuffAttribute::IsBuffImmunology(const BuffSetting* row) const {
    // Validity is not tested here; each held buff, expired or not, answers for itself.
    return m_Buffs.FindIf([&](const Buff& buff) { return buff.IsBuffImmunology(row); }) != nullptr;
}

std::vector<BuffPtr> BuffAttribute::RemoveBuff(const RemoveBuffInfo* info) {
    std::vector<BuffPtr> removed;
    if (!info || !info->Success) return removed;
    // The matches are gathered before anything is removed, because the limit below can only be
    // applied once they are sorted. The returned pointers keep the buffs alive after their slots
    // let go.
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        if (buff->CanRemoveBuff(info->Effect, info->GroupId)) removed.push_back(buff);
    });
    // The stable sort keeps buffs with equal rounds in slot order, so the cut below picks the same
    // ones each time.
    std::stable_sort(removed.begin(), removed.end(),
                     [](const BuffPtr& a, const BuffPtr& b) { return a->Round() > b->Round(); });
    // A Number of 0 or less means no limit. With rounds 3, 1, 3 and a Number of 2, the two buffs
    // with 3 rounds go and the one with 1 stays.
    if (info->Number > 0 && static_cast<size_t>(info->Number) < removed.size())
        removed.resize(static_cast<size_t>(info->Number));
    for (const BuffPtr& buff : removed) m_Buffs.Remove(buff->GroupId());
    return removed;
}

void BuffAttribute::RemoveBuff(const BuffSetting* row) {
    if (row) m_Buffs.Remove(row->GroupId);
}

// Matches by group, not by identity. The slot may hold the last pointer to the buff, so the caller
// should not use the reference afterwards unless it keeps a pointer of its own.
void BuffAttribute::OnlyRemoveBuff(const Buff& buff) { m_Buffs.Remove(buff.GroupId()); }

std::vector<BuffPtr> BuffAttribute::GetRemoveBuffs() const {
    std::vector<BuffPtr> out;
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        // Finds something only before ReCalculateBuff or DeadClearBuff, as both drop the expired
        // buffs.
        if (!buff->Valid()) out.push_back(buff);
    });
    return out;
}

void BuffAttribute::DecBuffRound() {
    // Nothing is removed here. A buff that runs out stays in its slot, where GetRemoveBuffs and
    // LaunchDeathDeclaration can still find it.
    m_Buffs.ForEach([](const BuffPtr& buff) { buff->Round(buff->Round() - 1); });
}

void BuffAttribute::DecBuffTimes(CostTimingPoint rule, BuffEffect effect) {
    m_Buffs.ForEach([&](const BuffPtr& buff) { buff->DecTimes(rule, effect); });
}

void BuffAttribute::DecBuffFloor(uint32_t groupId, uint32_t floor) {
    const BuffPtr* held = m_Buffs.Find(groupId);
    if (!held) return;
    Buff& buff = **held;
    // Worked out in 64 bits because floor is unsigned and may exceed the int32_t range. Floor 2
    // less 5 gives -3, which the clamp raises to 0. The clamp needs a FloorLimit of at least 0.
    const int64_t left = int64_t{buff.Floor()} - int64_t{floor};
    buff.Floor(static_cast<int32_t>(std::clamp<int64_t>(left, 0, buff.FloorLimit)));
}

int32_t BuffAttribute::GetBuffFloor(uint32_t groupId) const {
    const BuffPtr* held = m_Buffs.Find(groupId);
    return held ? (*held)->Floor() : 0;
}

bool BuffAttribute::CheckBuffFloor(uint32_t groupId, uint32_t floor) const {
    // A group that is not held has floor 0, so asking for a floor of 0 is true even without the
    // buff. Widening both sides avoids a signed and unsigned comparison.
    return int64_t{GetBuffFloor(groupId)} >= int64_t{floor};
}

void BuffAttribute::DeadClearBuff(float hpRate) {
    // The filter in ReCalculateBuff looks at validity alone and would keep the buffs that are not
    // resident.
    m_Buffs.KeepOnly([](const Buff& buff) { return buff.Valid() && buff.IsResident(); });
    ReCalculateBuff(hpRate);
}

BuffPtr BuffAttribute::FindBuff(BuffEffect effect) const {
    // Several groups may share an effect; the buff in the lowest slot wins.
    return m_Buffs.FindIf([&](const Buff& buff) { return buff.Effect() == effect && buff.Valid(); });
}

// Looks at the slots, not the flags: right after a valid FROZEN buff is added this is true, while
// Frozen stays false until the recalculation.
bool BuffAttribute::HaveBuff(BuffEffect effect) const { return FindBuff(effect) != nullptr; }

bool BuffAttribute::HaveBuff(uint32_t groupId) const {
    const BuffPtr* held = m_Buffs.Find(groupId);
    // An expired buff does not count here, although GetBuffFloor still reports its floor.
    return held && (*held)->Valid();
}

BuffPtr BuffAttribute::EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const {
    // A success ends the walk, so buffs in later slots take no draw from the seed. Changing the
    // slot order therefore changes the random sequence.
    return m_Buffs.FindIf([&](const Buff& buff) { return buff.EffectProbability(seed, effect); });
}

int64_t BuffAttribute::HPRecover(BuffEffect effect, int64_t maxHP) const {
    int64_t sum = 0;
    // Every held buff is asked without a filter; which effects count and how much they give is
    // left to the buff. DecHP and ZOLRecover work the same way.
    m_Buffs.ForEach([&](const BuffPtr& buff) { sum = WrapAdd(sum, buff->HPRecover(effect, maxHP)); });
    return sum;
}

int64_t BuffAttribute::DecHP(BuffEffect effect, int64_t maxHP) const {
    int64_t sum = 0;
    m_Buffs.ForEach([&](const BuffPtr& buff) { sum = WrapAdd(sum, buff->DecHP(effect, maxHP)); });
    return sum;
}

int32_t BuffAttribute::ZOLRecover(int32_t maxZOL) const {
    int32_t sum = 0;
    m_Buffs.ForEach([&](const BuffPtr& buff) { sum = WrapAdd(sum, buff->ZOLRecover(maxZOL)); });
    return sum;
}

int32_t BuffAttribute::MoneyAdd() const {
    int32_t sum = 0;
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        // Buffs of different groups add up: amounts of 10 and 5 give 15.
        if (buff->Effect() == BuffEffect::MONEY) sum = WrapAdd(sum, buff->Parameter2());
    });
    return sum;
}

int32_t BuffAttribute::CharacterExpAdd() const {
    int32_t sum = 0;
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        if (buff->Effect() == BuffEffect::CHARACTER_EXP) sum = WrapAdd(sum, buff->Parameter2());
    });
    return sum;
}

bool BuffAttribute::LaunchDeathDeclaration() const {
    return m_Buffs.FindIf([](const Buff& buff) {
        // The reverse of the usual test: the declaration is due once its buff has run out, so this
        // must be asked before a recalculation drops it.
        return buff.Effect() == BuffEffect::DEATH_DECLARATION && !buff.Valid();
    }) != nullptr;
}

std::vector<BuffPtr> BuffAttribute::ShowIconBuffs() const {
    std::vector<BuffPtr> out;
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        if (buff->Show()) out.push_back(buff);
    });
    return out;
}

std::vector<BuffPtr> BuffAttribute::AttackAddBuffs() const {
    std::vector<BuffPtr> out;
    m_Buffs.ForEach([&](const BuffPtr& buff) {
        if (buff->Effect() == BuffEffect::ADD_BUFF && buff->Valid()) out.push_back(buff);
    });
    return out;
}

std::vector<BuffPtr> BuffAttribute::Buffs() const {
    std::vector<BuffPtr> out;
    // The result is a copy of the pointers, so a caller may add or remove buffs while going
    // through it.
    m_Buffs.ForEach([&](const BuffPtr& buff) { out.push_back(buff); });
    return out;
}

// ---- Slots -----------------------------------------------------------------------------------

const BuffPtr* BuffAttribute::BuffSlots::Find(uint32_t group) const {
    for (const Slot& slot : m_Slots)
        if (slot.Buff && slot.Group == group) return &slot.Buff;
    return nullptr;
}

void BuffAttribute::BuffSlots::Add(uint32_t group, BuffPtr buff) {
    if (m_Free.empty()) {
        // A unit seldom holds more; one allocation instead of a few growths.
        if (m_Slots.empty()) m_Slots.reserve(8);
        m_Slots.push_back(Slot{group, std::move(buff)});
        return;
    }
    // The last freed slot goes first: after slot 0 and then slot 2 are freed, the next new group
    // takes 2 and the one after it 0.
    Slot& slot = m_Slots[m_Free.back()];
    m_Free.pop_back();
    slot.Group = group;
    slot.Buff = std::move(buff);
}

void BuffAttribute::BuffSlots::Remove(uint32_t group) {
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].Buff && m_Slots[i].Group == group) {
            // The slot is emptied rather than erased, so the other buffs keep their places and the
            // indexes in m_Free stay right.
            m_Slots[i].Buff.reset();
            m_Free.push_back(i);
            return;
        }
    }
}

}  // namespace GameCore::BattleSystem::Model

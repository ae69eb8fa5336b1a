/*
 * Wraps one damage record for the cut-scene and splits its value over the hits. AddJumpHPWeight
 * must first be called for all the clips, because GetHurt divides by the total weight; GetHurt
 * then advances the running weight with each call. ToDamageValueInfo uses the registered hit count
 * for the closing total, and TimeLineEnd removes the shown total and releases the view.
 */
#include "battle/DefenderInfo.h"

#include "battle/DamageValue.h"
#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleUnit.h"

using GameCore::BattleSystem::Model::AddBuffInfo;

DefenderInfo::DefenderInfo(IDefenderView* control, GameCore::BattleSystem::Model::DamageInfoPtr damage)
    : Control(control), Damage(std::move(damage)) {}

// Without a record, these accessors return an empty id, NONE, zero or false, but ElementRate
// returns 1.
Velmo::Guid DefenderInfo::UniqueId() const { return Damage ? Damage->DefenderUID() : Velmo::Guid(); }
DefenderInfo::EffectEnum DefenderInfo::Effect() const { return Damage ? Damage->Effect : EffectEnum::NONE; }
int64_t DefenderInfo::DamageValue() const { return Damage ? Damage->Value : 0; }
bool DefenderInfo::IsMiss() const { return Damage && Damage->IsMiss; }
bool DefenderInfo::IsCrit() const { return Damage && Damage->IsCrit; }
bool DefenderInfo::IsDead() const { return Damage && Damage->IsDead; }
bool DefenderInfo::IsDamageNoEffect() const { return Damage && Damage->IsDamageNoEffect; }
bool DefenderInfo::IsMyParty() const { return Damage && Damage->IsMyParty; }
float DefenderInfo::ElementRate() const { return Damage ? Damage->ElementRate : 1.0f; }
bool DefenderInfo::TimeLineShowEffect() const { return Effect() == EffectEnum::ATTACK; }

bool DefenderInfo::BuffShow() const {
    const EffectEnum effect = Effect();
    return effect == EffectEnum::RECOVER_HP || effect == EffectEnum::RECOVER_ZOL || effect == EffectEnum::ADD_BUFF ||
           effect == EffectEnum::DEC_ZOL;
}

bool DefenderInfo::IsLeft() const { return Control && Control->FlipX(); }

void DefenderInfo::AddJumpHPWeight(int32_t weight, int32_t hit) {
    m_TotalWeight += weight * hit;
    TotalHit += hit;
}

int64_t DefenderInfo::GetHurt(int32_t weight, int32_t hit) {
    const int64_t value = DamageValue();
    const int64_t total = m_TotalWeight;
    // With no weight registered there is nothing to split, so the call returns the whole value.
    if (total == 0) return value;
    NowHit += hit;
    // Read before the increase. With value 100 and three hits of weight 1, the running totals are
    // 33, 66 and 100, so the shares are 33, 33 and 34.
    const int64_t before = m_RunEndWeight;
    m_RunEndWeight += weight * hit;
    // The difference of two running totals, so that the shares add up to what the total shows.
    return (value * m_RunEndWeight) / total - (value * before) / total;
}

// Equals the sum of the shares handed out so far: 66 after two of those three hits.
int64_t DefenderInfo::GetNowTotalHurt() const {
    if (m_TotalWeight == 0) return 0;
    return (DamageValue() * m_RunEndWeight) / m_TotalWeight;
}

std::vector<AddBuffInfo> DefenderInfo::GetBuffs() const {
    if (Damage && Damage->Effect == EffectEnum::ADD_BUFF) return Damage->Buffs;
    return {};
}

std::optional<DamageValueInfo> DefenderInfo::ToDamageValueInfo() const {
    // TotalHit counts registered hits, not those played so far, so this can be asked before the
    // cut-scene ends.
    if (!Damage || Damage->Effect != EffectEnum::ATTACK || Damage->IsMiss || TotalHit < 2) return std::nullopt;
    DamageValueInfo info;
    info.JumpDirection = DamageValueInfo::Direction::UP;
    info.OrderInLayer = 11;
    info.Effect = Damage->Effect;
    info.Value = Damage->Value;
    info.IsTotal = true;
    info.IsFinalShow = true;
    info.Hit = TotalHit;
    info.IsMiss = Damage->IsMiss;
    info.IsCrit = Damage->IsCrit;
    info.IsDamageNoEffect = Damage->IsDamageNoEffect;
    info.ElementRate = Damage->ElementRate;
    info.IsLeft = IsLeft();
    return info;
}

void DefenderInfo::TimeLineEnd() {
    if (TotalDamage) TotalDamage->DeleteObj();
    // Cleared so that a repeated call doesn't delete the total again.
    TotalDamage = nullptr;
    if (Control) Control->TimeLineEnd();
}

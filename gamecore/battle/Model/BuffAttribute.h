// A battle unit's buffs and the statistics they give. The collection keeps at most one buff per
// group and enumerates in slot order (a new group takes the most recently freed slot), which
// decides the order of chance draws and of the float sums. The statistics change only when the
// unit recalculates: they are cleared and summed again from the valid buffs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillEnums.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/battle/Model/AddBuffInfo.h"
#include "gamecore/battle/Model/Buff.h"

namespace GameCore::BattleSystem::Model {

using BuffPtr = std::shared_ptr<Buff>;

class BuffAttribute {
public:
    float Atk = 0;
    float Def = 0;
    int32_t Speed = 0;
    float Crit = 0;
    float CritDamageRate = 0;
    int32_t ZOLRecoverAdd = 0;
    float DamageDecRate = 0;
    int32_t DamageDec = 0;
    int32_t Hate = 0;
    bool Frozen = false;
    bool Petrochemical = false;
    bool Sleep = false;
    bool Paralysis = false;
    bool Poison = false;
    bool Vicious = false;
    bool Combustion = false;
    bool SealSkill = false;
    bool Blind = false;
    bool Flee = false;
    bool DamageNoEffect = false;
    bool Curse = false;
    bool DontAddPower = false;
    bool Hit = false;
    bool DeathExemption = false;
    bool Violent = false;
    bool WeakBody = false;
    bool Provocative = false;
    bool DeathDeclaration = false;
    bool Ridicule = false;
    std::unordered_map<SkillTypeEnum, float> SkillTypeDamageRate;
    std::unordered_map<HeroSystem::Feature, float> FeatureDamageRate;
    std::unordered_map<HeroSystem::Feature, float> FeatureDefRate;
    std::unordered_map<HeroSystem::Element, float> ElementDamageRate;
    std::unordered_map<HeroSystem::Element, float> ElementDefRate;
    std::unordered_map<BuffEffect, float> BuffEffectResistance;
    std::unordered_map<uint32_t, float> BuffGroupIdResistance;

    // ---- Statistics ------------------------------------------------------------------------

    // Clear, drop the buffs that are no longer valid, then sum the valid ones in collection order.
    void ReCalculateBuff(float hpRate);
    // Zeroes every statistic and flag and empties the rate tables; the buffs stay.
    void Clear();

    void AddSkillTypeDamage(SkillTypeEnum skillType, float rate);
    void AddFeatureDamage(HeroSystem::Feature feature, float rate);
    void AddFeatureDef(HeroSystem::Feature feature, float rate);
    void AddElementDamage(HeroSystem::Element element, float rate);
    void AddElementResistance(HeroSystem::Element element, float rate);
    void AddBuffEffectResistance(BuffEffect effect, float rate);
    void AddBuffGroupIdResistance(uint32_t groupId, float rate);

    float GetSkillTypeDamageRate(SkillTypeEnum skillType) const;
    float GetFeatureDamageRate(std::span<const HeroSystem::Feature> features) const;
    float GetFeatureDefRate(std::span<const HeroSystem::Feature> features) const;
    // The element's entry, then the ALL entry, then for LAND to WIND the LAND_WATER_FIRE_WIND one.
    float GetElementDamageRate(HeroSystem::Element element) const;
    float GetElementDefRate(HeroSystem::Element element) const;
    float GetBuffResistance(const BuffSetting* row) const;
    bool DontActive() const { return Frozen || Petrochemical || Sleep || Paralysis; }

    // ---- Collection ------------------------------------------------------------------------

    // The group rule alone: SUCCESS for a free group, else the held buff's answer.
    AddBuffInfo::AddResult CanAddBuff(const BuffSetting* row) const;
    void AddBuff(const AddBuffInfo& info);
    // Adds or stacks without any check.
    void AddBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times);
    bool IsBuffImmunology(const BuffSetting* row) const;
    // The valid matching buffs, most rounds left first, at most info.Number of them.
    std::vector<BuffPtr> RemoveBuff(const RemoveBuffInfo* info);
    void RemoveBuff(const BuffSetting* row);
    void OnlyRemoveBuff(const Buff& buff);
    std::vector<BuffPtr> GetRemoveBuffs() const;
    void DecBuffRound();
    void DecBuffTimes(CostTimingPoint rule, BuffEffect effect);
    void DecBuffFloor(uint32_t groupId, uint32_t floor);
    int32_t GetBuffFloor(uint32_t groupId) const;
    bool CheckBuffFloor(uint32_t groupId, uint32_t floor) const;
    // Keeps only the valid resident buffs, then recalculates.
    void DeadClearBuff(float hpRate);
    BuffPtr FindBuff(BuffEffect effect) const;
    bool HaveBuff(BuffEffect effect) const;
    bool HaveBuff(uint32_t groupId) const;
    // The first valid buff of the effect whose own draw succeeds; each candidate draws once.
    BuffPtr EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const;
    int64_t HPRecover(BuffEffect effect, int64_t maxHP) const;
    int64_t DecHP(BuffEffect effect, int64_t maxHP) const;
    int32_t ZOLRecover(int32_t maxZOL) const;
    // Expired buffs that are still held count too.
    int32_t MoneyAdd() const;
    int32_t CharacterExpAdd() const;
    // An expired death declaration is still held.
    bool LaunchDeathDeclaration() const;
    std::vector<BuffPtr> ShowIconBuffs() const;
    std::vector<BuffPtr> Buffs() const;

private:
    void Apply(const Buff& buff);

    Velmo::Collections::Dictionary<uint32_t, BuffPtr> m_Buffs;
};

}  // namespace GameCore::BattleSystem::Model

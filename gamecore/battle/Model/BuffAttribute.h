// A battle unit's buffs and the statistics they give. The collection keeps at most one buff per
// group and enumerates in slot order (a new group takes the most recently freed slot), which
// decides the order of chance draws and of the float sums. The statistics change only when the
// unit recalculates: they are cleared and summed again from the valid buffs. Recalculation runs
// for every unit after every skill use, so it reuses the storage it already has.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillEnums.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/battle/Model/AddBuffInfo.h"
#include "gamecore/battle/Model/Buff.h"

namespace GameCore::BattleSystem::Model {

using BuffPtr = std::shared_ptr<Buff>;

// Summed rates by key. A unit has a handful of keys, so a short list searched in order beats a
// hash table, and clearing it keeps its storage for the next sum.
template <class K>
class RateTable {
public:
    // Adds to the key's entry, making it at 0 first.
    void Add(K key, float rate) {
        for (auto& [k, v] : m_Entries) {
            if (k == key) {
                v = v + rate;
                return;
            }
        }
        m_Entries.emplace_back(key, 0.0f + rate);
    }
    const float* Find(K key) const {
        for (const auto& [k, v] : m_Entries)
            if (k == key) return &v;
        return nullptr;
    }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }

private:
    std::vector<std::pair<K, float>> m_Entries;
};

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
    RateTable<SkillTypeEnum> SkillTypeDamageRate;
    RateTable<HeroSystem::Feature> FeatureDamageRate;
    RateTable<HeroSystem::Feature> FeatureDefRate;
    RateTable<HeroSystem::Element> ElementDamageRate;
    RateTable<HeroSystem::Element> ElementDefRate;
    RateTable<BuffEffect> BuffEffectResistance;
    RateTable<uint32_t> BuffGroupIdResistance;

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
    bool HoldsBuffs() const { return !m_Buffs.Empty(); }
    // The valid ADD_BUFF buffs, which an attack passes on.
    std::vector<BuffPtr> AttackAddBuffs() const;

private:
    // The buffs by group id in slots: a removed buff frees its slot, and the next new group takes
    // the most recently freed one. A unit holds few buffs, so groups are found by a walk.
    class BuffSlots {
    public:
        template <class F>
        void ForEach(F&& f) const {
            for (const Slot& slot : m_Slots)
                if (slot.Buff) f(slot.Buff);
        }
        // Stops at the first buff the test accepts and returns it.
        template <class F>
        BuffPtr FindIf(F&& test) const {
            for (const Slot& slot : m_Slots)
                if (slot.Buff && test(*slot.Buff)) return slot.Buff;
            return nullptr;
        }
        const BuffPtr* Find(uint32_t group) const;
        // No slot, free or held.
        bool Empty() const { return m_Slots.empty(); }
        void Add(uint32_t group, BuffPtr buff);
        void Remove(uint32_t group);
        // Keeps the buffs the test accepts, packed in their order, with no slot free.
        template <class F>
        void KeepOnly(F&& keep) {
            size_t kept = 0;
            for (Slot& slot : m_Slots) {
                if (!slot.Buff || !keep(*slot.Buff)) continue;
                if (&m_Slots[kept] != &slot) m_Slots[kept] = std::move(slot);
                ++kept;
            }
            m_Slots.resize(kept);
            m_Free.clear();
        }

    private:
        struct Slot {
            uint32_t Group = 0;
            BuffPtr Buff;  // null: free
        };
        std::vector<Slot> m_Slots;
        std::vector<size_t> m_Free;  // the most recently freed last
    };

    void Apply(const Buff& buff);

    BuffSlots m_Buffs;
};

}  // namespace GameCore::BattleSystem::Model

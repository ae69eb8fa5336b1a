// The base of every combatant: identity, base statistics, HP, buffs, features, the normal attack
// and the trigger skills. It answers the battle's questions (alive, may act, may pay, which trigger
// skills respond to an event) and performs the unit's part of a skill use and of a round end.
// Statistics are computed on every read from the current buffs, style and equipment. Random draws
// happen only where a seed is passed, always one GetRandomFloat per hit test.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/System/Guid.h"
#include "core/Utilities/MersenneTwister.h"
#include "gamecore/battle/Model/AddBuffInfo.h"
#include "gamecore/battle/Model/BuffAttribute.h"
#include "gamecore/battle/Model/DamageInfo.h"
#include "gamecore/battle/Model/FeatureAttribute.h"
#include "gamecore/battle/Model/SkillInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class BattleUnit;

using SkillMap = Velmo::Collections::Dictionary<uint32_t, SkillInfoPtr>;

// The trigger skills of a unit that respond to one event, filtered while the caller walks them:
// HP and life are read at the moment each skill is tested. It walks the unit's own skill maps,
// so the maps must not change while it is walked.
class TriggerSkillSequence {
public:
    TriggerSkillSequence(const BattleUnit* self, const BattleUnit* refer, TriggerConditionEnum condition,
                         const SkillMap* first, const SkillMap* second, bool referIsPartyMember);

    class iterator {
    public:
        using value_type = SkillInfoPtr;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(const TriggerSkillSequence* owner);
        const SkillInfoPtr& operator*() const { return m_It->second; }
        iterator& operator++() {
            ++m_It;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_Map; }

    private:
        void Skip();
        const TriggerSkillSequence* m_Owner = nullptr;
        const SkillMap* m_Map = nullptr;
        SkillMap::const_iterator m_It;
    };

    iterator begin() const { return iterator(this); }
    std::default_sentinel_t end() const { return {}; }
    // Walks the whole sequence now.
    std::vector<SkillInfoPtr> ToVector() const;

private:
    bool Passes(const SkillInfo* skill) const;

    const BattleUnit* m_Self;
    const BattleUnit* m_Refer;
    TriggerConditionEnum m_Condition;
    const SkillMap* m_First;
    const SkillMap* m_Second;
    bool m_ReferIsPartyMember;
    // Identities do not change while the sequence is walked.
    bool m_ReferIsSelf;
};

// What a unit is, read where the rules treat heroes and monsters apart.
enum class UnitKind : uint8_t { OTHER = 0, HERO = 1, MONSTER = 2 };

class BattleUnit {
public:
    virtual ~BattleUnit() = default;
    BattleUnit(const BattleUnit&) = delete;
    BattleUnit& operator=(const BattleUnit&) = delete;

    // ---- Identity (subclasses answer from their records and rows) ---------------------------
    virtual const SkillInfoPtr& NormalATK() const { return m_NormalATK; }
    // The trigger skills in the order events test them.
    std::vector<SkillInfoPtr> TriggerSkills() const;
    UnitKind Kind() const { return m_Kind; }
    virtual Velmo::Guid UniqueId() const { return m_UniqueId; }
    virtual Velmo::Guid AccountId() const { return {}; }
    virtual uint32_t Id() const { return m_Id; }
    virtual uint32_t SubGroupId() const { return m_SubGroupId; }
    virtual float ShadowScaleX() const { return 1; }
    virtual float ShadowScaleY() const { return 1; }
    virtual const std::string& Name() const { return m_Name; }
    virtual int32_t Level() const { return m_Level; }
    virtual HeroSystem::Element Element() const { return m_Element; }
    virtual std::optional<float> PositionX() const { return std::nullopt; }
    virtual std::optional<float> PositionY() const { return std::nullopt; }
    virtual float ScaleX() const { return 1; }
    virtual float ScaleY() const { return 1; }

    Velmo::Guid Target;
    std::vector<Velmo::Guid> KillEnemys;
    const GameSettingContext& Context;

    // ---- Statistics ------------------------------------------------------------------------
    // (float)base max HP x (rate + 1) + (float)addition, truncated; float precision above 2^24.
    int64_t MaxHP() const;
    int64_t HP() const { return m_HP; }
    // Stores the value, then clamps it to 0 .. MaxHP.
    void HP(int64_t value);
    bool IsAlive() const { return m_HP > 0; }
    float HPRate() const;
    virtual int32_t Atk() const { return m_Atk; }
    float BuffAtk() const { return m_BuffAttribute.Atk; }
    virtual float Def() const { return m_Def; }
    float BuffDef() const { return m_BuffAttribute.Def; }
    virtual float Crit() const { return m_Crit + m_BuffAttribute.Crit; }
    virtual float CritDamage() const { return m_CritDamage + m_BuffAttribute.CritDamageRate; }
    virtual float NegativeBuffHit() const { return m_NegativeBuffHit; }
    virtual float AntiNegativeBuff() const { return m_AntiNegativeBuff; }
    virtual float DamageRandomRate() const { return m_DamageRandomRate; }
    virtual int32_t Hate() const;
    virtual int32_t Speed() const;
    virtual float DamageDecRate() const { return m_BuffAttribute.DamageDecRate + m_FeatureAttribute.DamageDecRate; }
    int32_t DamageDec() const { return m_BuffAttribute.DamageDec; }
    virtual float HPRecoverRate() const { return 1; }

    // ---- Buff flags ------------------------------------------------------------------------
    bool Curse() const { return m_BuffAttribute.Curse; }
    bool Flee() const { return m_BuffAttribute.Flee; }
    bool SealSkill() const { return m_BuffAttribute.SealSkill; }
    bool DontAddPower() const { return m_BuffAttribute.DontAddPower; }
    bool Frozen() const { return m_BuffAttribute.Frozen; }
    bool Petrochemical() const { return m_BuffAttribute.Petrochemical; }
    bool Poison() const { return m_BuffAttribute.Poison; }
    bool Vicious() const { return m_BuffAttribute.Vicious; }
    bool Combustion() const { return m_BuffAttribute.Combustion; }
    bool DeathExemption() const { return m_BuffAttribute.DeathExemption; }
    bool Hit() const { return m_BuffAttribute.Hit; }
    bool WeakBody() const { return m_BuffAttribute.WeakBody; }
    bool Blind() const { return m_BuffAttribute.Blind; }
    bool Violent() const { return m_BuffAttribute.Violent; }
    bool Paralysis() const { return m_BuffAttribute.Paralysis; }
    bool Sleep() const { return m_BuffAttribute.Sleep; }
    bool Provocative() const { return m_BuffAttribute.Provocative; }
    bool DeathDeclaration() const { return m_BuffAttribute.DeathDeclaration; }
    bool Ridicule() const { return m_BuffAttribute.Ridicule; }
    bool DamageNoEffect() const { return m_BuffAttribute.DamageNoEffect; }
    bool DontActive() const { return m_BuffAttribute.DontActive(); }
    int32_t MoneyAdd() const { return m_BuffAttribute.MoneyAdd(); }
    int32_t CharacterExpAdd() const { return m_BuffAttribute.CharacterExpAdd(); }
    const std::vector<HeroSystem::Feature>& Features() const { return m_FeatureAttribute.Features; }
    std::vector<BuffPtr> Buffs() const { return m_BuffAttribute.Buffs(); }
    std::vector<BuffPtr> ShowIconBuffs() const { return m_BuffAttribute.ShowIconBuffs(); }
    int32_t KillEnemyAmount() const { return static_cast<int32_t>(KillEnemys.size()); }
    const BuffAttribute& GetBuffAttribute() const { return m_BuffAttribute; }
    const FeatureAttribute& GetFeatureAttribute() const { return m_FeatureAttribute; }

    // ---- Skills ----------------------------------------------------------------------------
    void InitialHP() { HP(MaxHP()); }
    virtual void UpdateSkill(const SkillInfoPtr& skill);
    virtual SkillInfoPtr GetSkill(const SkillSetting* row) const;
    SkillInfoPtr GetSkill(const SkillInfo* skill) const { return skill ? GetSkill(skill->SkillXml) : nullptr; }
    virtual std::vector<SkillInfoPtr> GetAllSkills() const { return {}; }
    virtual void DeadClearBuff() { m_BuffAttribute.DeadClearBuff(HPRate()); }
    virtual bool CanUseSkill(const SkillInfo* skill) const;
    virtual void UseSkillCost(const SkillInfoPtr& skill);
    // Runs for every field unit after every use; the rate is recorded on buffs only.
    virtual void ReCalculateBuff() { m_BuffAttribute.ReCalculateBuff(m_BuffAttribute.HoldsBuffs() ? HPRate() : 0.0f); }
    virtual std::vector<DamageInfoPtr> GetActivedBuffInfos(Velmo::Utilities::MersenneTwister* seed);
    virtual bool CanChangeOrder(const GameSettingContext& context) const;
    virtual void AfterUseSkill(SkillInfo& skill);
    virtual std::vector<DamageInfoPtr> RoundEnd(Velmo::Utilities::MersenneTwister* seed);
    virtual float GetSkillTypeDamageRate(SkillTypeEnum skillType) const {
        return m_BuffAttribute.GetSkillTypeDamageRate(skillType);
    }
    // Of the same kind as this hero or monster.
    bool IsPartyMember(const BattleUnit* unit) const {
        return unit && m_Kind != UnitKind::OTHER && unit->m_Kind == m_Kind;
    }
    // The trigger skills whose condition is `condition` and that `refer`'s event sets off.
    TriggerSkillSequence GetTriggerSkill(TriggerConditionEnum condition, const BattleUnit* refer) const;
    // Whether any trigger skill of the unit is of the condition, whoever the event refers to.
    bool HasTriggerSkillOf(TriggerConditionEnum condition) const;
    // Call after changing a trigger map in place, so the condition mask above is rebuilt.
    void TriggerSkillsChanged() { m_TriggerMaskFirst = m_TriggerMaskSecond = nullptr; }
    // At the round end after an expired death declaration: HP to 0 and the record of the HP lost.
    DamageInfoPtr GetDeathDeclaration();

    // ---- Buffs -----------------------------------------------------------------------------
    // Adds only a SUCCESS attempt.
    void AddBuff(const AddBuffInfo& info);
    void AddBuff(Velmo::Guid attacker, uint32_t buffId, int32_t round, int32_t times);
    void AddBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times);
    std::vector<BuffPtr> RemoveBuff(const RemoveBuffInfo* info) { return m_BuffAttribute.RemoveBuff(info); }
    void OnlyRemoveBuff(const Buff& buff) { m_BuffAttribute.OnlyRemoveBuff(buff); }
    std::vector<BuffPtr> GetRemoveBuffs() const { return m_BuffAttribute.GetRemoveBuffs(); }
    void DecBuffRound() { m_BuffAttribute.DecBuffRound(); }
    void DecBuffTimes(CostTimingPoint rule, BuffEffect effect) { m_BuffAttribute.DecBuffTimes(rule, effect); }
    void DecBuffFloor(uint32_t groupId, uint32_t floor) { m_BuffAttribute.DecBuffFloor(groupId, floor); }
    int32_t GetBuffFloor(uint32_t groupId) const { return m_BuffAttribute.GetBuffFloor(groupId); }
    bool CheckBuffFloor(uint32_t groupId, uint32_t floor) const {
        return m_BuffAttribute.CheckBuffFloor(groupId, floor);
    }
    float GetBuffResistance(const BuffSetting* row) const { return m_BuffAttribute.GetBuffResistance(row); }
    BuffPtr EffectProbability(Velmo::Utilities::MersenneTwister* seed, BuffEffect effect) const {
        return m_BuffAttribute.EffectProbability(seed, effect);
    }
    BuffPtr FindBuff(BuffEffect effect) const { return m_BuffAttribute.FindBuff(effect); }
    bool HaveBuff(BuffEffect effect) const { return m_BuffAttribute.HaveBuff(effect); }
    bool HaveBuff(uint32_t buffGroupId) const { return m_BuffAttribute.HaveBuff(buffGroupId); }
    float GetElementDamageRate(HeroSystem::Element element) const {
        return m_BuffAttribute.GetElementDamageRate(element);
    }
    float GetElementDefRate(HeroSystem::Element element) const { return m_BuffAttribute.GetElementDefRate(element); }
    float GetFeatureDamageRate(std::span<const HeroSystem::Feature> features) const {
        return m_BuffAttribute.GetFeatureDamageRate(features);
    }
    float GetFeatureDefRate(std::span<const HeroSystem::Feature> features) const {
        return m_BuffAttribute.GetFeatureDefRate(features);
    }
    // Immunity (charging the immunity buffs), then the hit test, then the group rule.
    AddBuffInfo::AddResult CanAddBuff(Velmo::Utilities::MersenneTwister* seed, float skillHitRate,
                                      float negativeBuffHitRate, const BuffSetting* row);
    bool RemoveBuffHit(Velmo::Utilities::MersenneTwister* seed, float skillHitRate, float negativeBuffHitRate) const;
    std::vector<BuffPtr> GetAtkAddBuff() const;

    void AddKillEnemy(const Velmo::Guid& id);
    bool RemoveKillEnemy(const Velmo::Guid& id);
    bool HaveFeature(HeroSystem::Feature feature) const { return m_FeatureAttribute.HaveFeature(feature); }
    // ALL matches everyone, LAND_WATER_FIRE_WIND the four elements, anything else the own one.
    bool IsSameElement(HeroSystem::Element element) const;

    // A counter no rule reads; kept for the views.
    int32_t NormalATKTimes() const { return m_NormalATKTimes; }
    void NormalATKTimes(int32_t value) { m_NormalATKTimes = value < 0 ? 0 : value; }
    bool IsExit() const { return m_NormalATKTimes < 1; }

protected:
    explicit BattleUnit(const GameSettingContext& context, UnitKind kind = UnitKind::OTHER);

    // The maps whose skills respond to events, walked first then second (which may be null).
    virtual std::pair<const SkillMap*, const SkillMap*> TriggerSkillMaps() const { return {&m_TriggerSkills, nullptr}; }

    virtual float MaxHPRate() const { return 0; }
    virtual int64_t MaxHPAdd() const { return 0; }

    BuffAttribute m_BuffAttribute;
    FeatureAttribute m_FeatureAttribute;
    SkillInfoPtr m_NormalATK;
    SkillMap m_TriggerSkills;
    // One bit per trigger condition held by the maps it was built from; a style switch changes
    // the second map and so rebuilds it.
    mutable uint32_t m_TriggerMask = 0;
    mutable const SkillMap* m_TriggerMaskFirst = nullptr;
    mutable const SkillMap* m_TriggerMaskSecond = nullptr;
    Velmo::Guid m_UniqueId;
    uint32_t m_Id = 0;
    uint32_t m_SubGroupId = 0;
    std::string m_Name;
    int32_t m_Level = 0;
    HeroSystem::Element m_Element = HeroSystem::Element::NONE;
    int32_t m_NormalATKTimes = 10;
    int64_t m_MaxHP = 0;
    int64_t m_HP = 0;
    int32_t m_Atk = 0;
    float m_Def = 0;
    float m_Crit = 0;
    float m_CritDamage = 0;
    float m_NegativeBuffHit = 0;
    float m_AntiNegativeBuff = 0;
    float m_DamageRandomRate = 0;
    int32_t m_Hate = 100;
    int32_t m_Speed = 0;

private:
    UnitKind m_Kind;

    // TriggerSkillMaps, called directly for heroes and monsters.
    std::pair<const SkillMap*, const SkillMap*> EventSkillMaps() const;

    void DecHP(int64_t base, BuffEffect buffEffect, DamageInfo::EffectEnum recordEffect,
               std::vector<DamageInfoPtr>& list);
    DamageInfoPtr SelfRecord(DamageInfo::EffectEnum effect, int64_t value);
};

// The unit's kind, false for none: heroes fight for the player, monsters against.
inline bool IsHeroUnit(const BattleUnit* unit) { return unit && unit->Kind() == UnitKind::HERO; }
inline bool IsMonsterUnit(const BattleUnit* unit) { return unit && unit->Kind() == UnitKind::MONSTER; }

}  // namespace GameCore::BattleSystem::Model

// A player's hero in battle: built from its account record, its rows and the stages the player
// has cleared. Two styles, each with its own normal attack, initiative, trigger and ultimate
// skills; the ultimate gauge (ZOL); and statistics that add the current style's bonuses, its badge
// and crystals, favorability and exceed to the level's base values. Windows build heroes too
// (without a battle) to show their statistics.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/Utilities/Arithmetic.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/battle/Model/BadgeAttribute.h"
#include "gamecore/battle/Model/BattleStyleInfo.h"
#include "gamecore/battle/Model/BattleUnit.h"
#include "gamecore/battle/Model/CrystalAttributte.h"
#include "gamecore/battle/Model/ExceedAttribute.h"
#include "gamecore/battle/Model/FavorabilityBuffAttribute.h"

namespace GameCore::HeroSystem {
class HeroSetting;
class HeroBookSetting;
}  // namespace GameCore::HeroSystem

namespace GameCore::BattleSystem::Model {

using HeroDataPtr = std::shared_ptr<HeroSystem::Protocols::Structure::HeroData>;
using StageDataPtr = std::shared_ptr<StageSystem::Protocols::Structure::StageData>;

class BattleHero : public BattleUnit {
public:
    BattleHero(const GameSettingContext& context, HeroDataPtr hero, std::span<const StageDataPtr> stages,
               HeroSystem::Protocols::Structure::NowBattleStyle nowStyle);

    HeroDataPtr DBHero;
    const HeroSystem::HeroSetting* HeroXml = nullptr;
    const HeroSystem::HeroBookSetting* HeroBookXml = nullptr;
    SkillInfoPtr NormalATKA;
    SkillInfoPtr NormalATKB;
    SkillMap UpanishadsSkills;
    SkillInfoPtr UpanishadsA;
    SkillInfoPtr UpanishadsB;
    SkillMap AllInitiativeSkills;
    SkillMap InitiativeSkillAs;
    SkillMap InitiativeSkillBs;
    SkillMap TriggerSkillAs;
    SkillMap TriggerSkillBs;
    BattleStyleInfo StyleInfo;
    SkillMap BuffSkills;
    float ZOLRateRecord = 0;
    HeroSystem::VoiceUse BattleActiveVoiceUse = HeroSystem::VoiceUse::Battle_Active;

    // ---- Identity --------------------------------------------------------------------------
    const SkillInfoPtr& NormalATK() const override { return IsStyleA() ? NormalATKA : NormalATKB; }
    Velmo::Guid UniqueId() const override;
    Velmo::Guid AccountId() const override;
    uint32_t Id() const override;
    uint32_t HeroId() const { return Id(); }
    uint32_t SubGroupId() const override;
    uint32_t BaseGroupId() const;
    float ShadowScaleX() const override;
    float ShadowScaleY() const override;
    const std::string& Name() const override;
    int32_t Level() const override;
    HeroSystem::Element Element() const override;
    HeroSystem::RankType Rank() const;
    HeroSystem::Gender Gender() const;

    // ---- Styles ----------------------------------------------------------------------------
    bool IsStyleA() const { return StyleInfo.IsStyleA(); }
    StyleType NowStyleType() const { return StyleInfo.Style(); }
    const BattleStyleSetting* StyleA() const { return StyleInfo.StyleA; }
    const BattleStyleSetting* StyleB() const { return StyleInfo.StyleB; }
    const SkillInfoPtr& Upanishads() const { return IsStyleA() ? UpanishadsA : UpanishadsB; }
    const SkillInfoPtr& GetUpanishads(bool isStyleA) const { return isStyleA ? UpanishadsA : UpanishadsB; }
    std::vector<SkillInfoPtr> InitiativeSkills() const { return GetInitiativeSkills(IsStyleA()); }
    std::vector<SkillInfoPtr> GetInitiativeSkills(bool isStyleA) const;
    const SkillInfoPtr& BadgeInitiativeSkill() const { return m_BadgeAttribute.InitiativeSkill(); }
    const SkillInfoPtr& GetBadgeInitiativeSkill(bool isStyleA) const {
        return m_BadgeAttribute.GetInitiativeSkill(isStyleA);
    }
    const std::vector<const SkillSetting*>& BadgeBuffSkills() const { return m_BadgeAttribute.BuffSkills(); }
    const std::vector<const SkillSetting*>& CrystalBuffSkills() const { return m_CrystalAttributte.BuffSkills(); }
    const BadgeAttribute& GetBadgeAttribute() const { return m_BadgeAttribute; }
    const CrystalAttributte& GetCrystalAttributte() const { return m_CrystalAttributte; }
    const FavorabilityBuffAttribute& GetFavorabilityBuffAttribute() const { return m_FavorabilityBuffAttribute; }
    const ExceedAttribute& GetExceedAttribute() const { return m_ExceedAttribute; }

    // ---- Statistics ------------------------------------------------------------------------
    int32_t Atk() const override;
    float Def() const override;
    float Crit() const override;
    float CritDamage() const override;
    float NegativeBuffHit() const override;
    float AntiNegativeBuff() const override;
    float DamageRandomRate() const override;
    int32_t Hate() const override;
    int32_t Speed() const override;
    float DamageDecRate() const override;
    float HPRecoverRate() const override;
    float GetSkillTypeDamageRate(SkillTypeEnum skillType) const override;
    int64_t ExtraHP() const;
    int32_t ExtraAtk() const;
    int32_t ExtraSpeed() const;

    // ---- ZOL gauge -------------------------------------------------------------------------
    int32_t MaxZOL() const { return m_MaxZOL; }
    int32_t ZOL() const { return m_ZOL; }
    // Clamped to 0 .. MaxZOL.
    void ZOL(int32_t value);
    // The gauge in bars of 1000 points, whatever MaxZOL is.
    float ZOLRate() const;
    int32_t ZOLRecoverAdd() const { return m_BuffAttribute.ZOLRecoverAdd; }
    int32_t ZOLRecover() const;
    void InitialZOL() { m_ZOL = 0; }

    // ---- Set-up ----------------------------------------------------------------------------
    void InitializeStyleEffect() { StyleInfo.InitializeStyleEffect(); }
    // The SELF buffs of the passive skills.
    void InitialzeBuff();
    void InitializeBadge(std::span<const ItemDataPtr> badges);
    void InitializeCrystal(std::span<const ItemDataPtr> crystals);

    // ---- Battle ----------------------------------------------------------------------------
    bool CanUseSkill(const SkillInfo* skill) const override;
    void UseSkillCost(const SkillInfoPtr& skill) override;
    void AfterUseSkill(SkillInfo& skill) override;
    std::vector<DamageInfoPtr> RoundEnd(Velmo::Utilities::MersenneTwister* seed) override;
    std::vector<DamageInfoPtr> GetActivedBuffInfos(Velmo::Utilities::MersenneTwister* seed) override;
    // The hero side of a DEC_ZOL effect: the points removed, reported in full even when the gauge
    // held less.
    int32_t DecZOL(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo* effectInfo, float negativeBuffHitRate);
    void SkillCooldownRondChange(int32_t round);
    ChangeStyleInfo ChangeStyle(uint32_t styleId);
    void RemoveBuffs(std::span<const uint32_t> buffIds);
    void CheckBattleActiveVoiceUse();
    SkillInfoPtr GetSkill(const SkillSetting* row) const override;
    using BattleUnit::GetSkill;
    void UpdateSkill(const SkillInfoPtr& skill) override;
    std::vector<SkillInfoPtr> GetAllSkills() const override;
    // The skill bar.
    std::vector<SkillInfoPtr> GetBattleSkill(bool includeUpanishads) const;
    std::vector<SkillInfoPtr> GetAIOrderSkill() const;

protected:
    // The base reads these without the virtual call on its hot paths.
    friend class BattleUnit;
    std::pair<const SkillMap*, const SkillMap*> TriggerSkillMaps() const final {
        return {&m_TriggerSkills, IsStyleA() ? &TriggerSkillAs : &TriggerSkillBs};
    }
    // Inline: every HP change and rate reads them.
    float MaxHPRate() const override {
        float rate = 0.0f + m_BadgeAttribute.MaxHPRate();
        rate = rate + m_CrystalAttributte.MaxHPRate();
        return rate + F(HeroSystem::FavorabilityBuffEffect::HP_RATE);
    }
    int64_t MaxHPAdd() const override {
        using Velmo::Utilities::WrapAdd;
        int64_t add = WrapAdd(int64_t{0}, m_BadgeAttribute.MaxHP());
        add = WrapAdd(add, m_CrystalAttributte.MaxHP());
        add = WrapAdd(add, Velmo::Utilities::TruncateTo<int64_t>(F(HeroSystem::FavorabilityBuffEffect::HP)));
        return WrapAdd(add, m_ExceedAttribute.HP);
    }

private:
    void Construct(std::span<const StageDataPtr> stages, HeroSystem::Protocols::Structure::NowBattleStyle nowStyle);
    // `skills` starts as the owned skills; a skill made at level 1 joins it, so a group of both
    // styles is one object.
    // Group -> skill, looked up by walking: a hero owns a handful.
    using OwnedSkills = std::vector<std::pair<uint32_t, SkillInfoPtr>>;
    void PlaceStyleSkills(bool styleA, OwnedSkills& skills, std::span<const StageDataPtr> stages);
    float F(HeroSystem::FavorabilityBuffEffect effect) const { return m_FavorabilityBuffAttribute.GetBuff(effect); }

    BadgeAttribute m_BadgeAttribute;
    CrystalAttributte m_CrystalAttributte;
    FavorabilityBuffAttribute m_FavorabilityBuffAttribute;
    ExceedAttribute m_ExceedAttribute;
    int32_t m_MaxZOL = 0;
    int32_t m_ZOL = 0;
};

// The unit as a hero; none for any other unit.
inline BattleHero* AsHero(BattleUnit* unit) { return IsHeroUnit(unit) ? static_cast<BattleHero*>(unit) : nullptr; }
inline const BattleHero* AsHero(const BattleUnit* unit) {
    return IsHeroUnit(unit) ? static_cast<const BattleHero*>(unit) : nullptr;
}

}  // namespace GameCore::BattleSystem::Model

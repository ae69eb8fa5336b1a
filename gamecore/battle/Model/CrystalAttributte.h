// What the crystals equipped on each of a hero's two styles give in battle: summed statistics
// per style and the passive and trigger skills their rows grant.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/battle/Model/BadgeAttribute.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

// The crystals: positions 1 to 4 belong to style A, 6 to 9 to style B. No active skills.
class CrystalAttributte {
public:
    int64_t MaxHPA = 0, MaxHPB = 0;
    float MaxHPRateA = 0, MaxHPRateB = 0;
    int32_t AtkA = 0, AtkB = 0;
    float AtkRateA = 0, AtkRateB = 0;
    float DefA = 0, DefB = 0;
    float CritA = 0, CritB = 0;
    float CritDamageA = 0, CritDamageB = 0;
    float NegativeBuffHitA = 0, NegativeBuffHitB = 0;
    float AntiNegativeBuffA = 0, AntiNegativeBuffB = 0;
    int32_t SpeedA = 0, SpeedB = 0;
    float DamageRandomA = 0, DamageRandomB = 0;
    const GameSettingContext* Context = nullptr;
    bool IsStyleA = true;
    std::vector<ItemDataPtr> Crystals;
    std::vector<const SkillSetting*> BuffSkillAs, BuffSkillBs;
    std::vector<const SkillSetting*> TriggerSkillAs, TriggerSkillBs;

    void Initialize(const GameSettingContext& context, std::span<const ItemDataPtr> crystals);
    void SetStyle(bool isStyleA) { IsStyleA = isStyleA; }

    int64_t MaxHP() const { return IsStyleA ? MaxHPA : MaxHPB; }
    float MaxHPRate() const { return IsStyleA ? MaxHPRateA : MaxHPRateB; }
    int32_t Atk() const { return IsStyleA ? AtkA : AtkB; }
    float AtkRate() const { return IsStyleA ? AtkRateA : AtkRateB; }
    float Def() const { return IsStyleA ? DefA : DefB; }
    float Crit() const { return IsStyleA ? CritA : CritB; }
    float CritDamage() const { return IsStyleA ? CritDamageA : CritDamageB; }
    float NegativeBuffHit() const { return IsStyleA ? NegativeBuffHitA : NegativeBuffHitB; }
    float AntiNegativeBuff() const { return IsStyleA ? AntiNegativeBuffA : AntiNegativeBuffB; }
    int32_t Speed() const { return IsStyleA ? SpeedA : SpeedB; }
    float DamageRandomRate() const { return IsStyleA ? DamageRandomA : DamageRandomB; }
    const std::vector<const SkillSetting*>& BuffSkills() const { return IsStyleA ? BuffSkillAs : BuffSkillBs; }

private:
    void CalculateValue();
    void SetSkill();
};

}  // namespace GameCore::BattleSystem::Model

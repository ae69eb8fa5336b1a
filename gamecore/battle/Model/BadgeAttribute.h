// What the badge equipped on each of a hero's two styles gives in battle: summed statistics per
// style and the skills the badge rows grant (one active skill per style, passive and trigger
// skills).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/battle/Model/SkillInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

using ItemDataPtr = std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>;

// The badges: position 0 belongs to style A, position 5 to style B.
class BadgeAttribute {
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
    int32_t HateA = 0, HateB = 0;
    const GameSettingContext* Context = nullptr;
    bool IsStyleA = true;
    std::vector<ItemDataPtr> Badges;
    SkillInfoPtr InitiativeSkillA;
    SkillInfoPtr InitiativeSkillB;
    std::vector<const SkillSetting*> BuffSkillAs, BuffSkillBs;
    std::vector<const SkillSetting*> TriggerSkillAs, TriggerSkillBs;

    void Initialize(const GameSettingContext& context, std::span<const ItemDataPtr> badges);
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
    int32_t Hate() const { return IsStyleA ? HateA : HateB; }
    const SkillInfoPtr& InitiativeSkill() const { return IsStyleA ? InitiativeSkillA : InitiativeSkillB; }
    const std::vector<const SkillSetting*>& BuffSkills() const { return IsStyleA ? BuffSkillAs : BuffSkillBs; }

    const SkillInfoPtr& GetInitiativeSkill(bool isStyleA) const {
        return isStyleA ? InitiativeSkillA : InitiativeSkillB;
    }
    std::vector<SkillInfoPtr> GetAllSkills() const;
    // Replaces either initiative skill of the same skill group (both may be).
    void UpdateBadgeSkill(const SkillInfoPtr& skill);
    void SkillCooldownRoundChange(int32_t round);
    ItemDataPtr GetBadge(int32_t position) const;

private:
    void CalculateValue();
    void SetSkill();
};

}  // namespace GameCore::BattleSystem::Model

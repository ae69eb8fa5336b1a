/*
 * Turns a hero's equipped crystals into two sets of totals and skill lists, one for each style.
 * Initialize stores the context and a copy of the list, then two separate passes look up each
 * crystal's row by item id, one for the numbers and one for the skills. Both styles are worked out
 * up front, so switching style only flips the flag that the accessors read. The context and the
 * skill rows are held as plain pointers and must outlive this object.
 */
#include "gamecore/battle/Model/CrystalAttributte.h"

#include "core/Utilities/Arithmetic.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/CrystalSetting.h"

namespace GameCore::BattleSystem::Model {

using Velmo::Utilities::WrapAdd;

namespace {

// Null when the context has no skill table or the table lacks the id.
const SkillSetting* FindSkill(const GameSettingContext& context, uint32_t id) {
    return context.Skill ? context.Skill->Find(id) : nullptr;
}

}  // namespace

void CrystalAttributte::Initialize(const GameSettingContext& context, std::span<const ItemDataPtr> crystals) {
    // Has to be set before the two passes, which return at once without a context.
    Context = &context;
    Crystals.assign(crystals.begin(), crystals.end());
    CalculateValue();
    SetSkill();
}

void CrystalAttributte::CalculateValue() {
    if (!Context) return;
    // Starting from 0 lets a second Initialize replace the totals instead of adding to them.
    MaxHPA = MaxHPB = 0;
    MaxHPRateA = MaxHPRateB = AtkRateA = AtkRateB = DefA = DefB = CritA = CritB = 0;
    CritDamageA = CritDamageB = NegativeBuffHitA = NegativeBuffHitB = AntiNegativeBuffA = AntiNegativeBuffB = 0;
    DamageRandomA = DamageRandomB = 0;
    AtkA = AtkB = SpeedA = SpeedB = 0;
    for (const ItemDataPtr& crystal : Crystals) {
        if (!crystal || !Context->Crystal) continue;
        const ItemSystem::CrystalSetting* row = Context->Crystal->Find(crystal->ItemId);
        if (!row) continue;
        const int32_t position = crystal->EquipPosition;
        bool a;
        // Position 3 counts for style A and 7 for style B; 5, 0 and anything above 9 add to
        // neither total.
        if (position >= 1 && position <= 4)
            a = true;
        else if (position >= 6 && position <= 9)
            a = false;
        else
            continue;
        (a ? MaxHPA : MaxHPB) = WrapAdd(a ? MaxHPA : MaxHPB, row->HPAdd);
        // The reference picks the style once, so the sum is read from and written to the same
        // field. Rates add up: two rows of 0.05 give 0.1.
        float& hpRate = a ? MaxHPRateA : MaxHPRateB;
        hpRate = hpRate + row->HPRate;
        (a ? AtkA : AtkB) = WrapAdd(a ? AtkA : AtkB, row->AtkAdd);
        float& atkRate = a ? AtkRateA : AtkRateB;
        atkRate = atkRate + row->AtkRate;
        float& def = a ? DefA : DefB;
        def = def + row->DefRate;
        float& crit = a ? CritA : CritB;
        crit = crit + row->CritRate;
        float& critDamage = a ? CritDamageA : CritDamageB;
        critDamage = critDamage + row->CritDamageRate;
        float& hit = a ? NegativeBuffHitA : NegativeBuffHitB;
        hit = hit + row->NegativeBuffHitRate;
        float& anti = a ? AntiNegativeBuffA : AntiNegativeBuffB;
        anti = anti + row->AntiNegativeBuffRate;
        (a ? SpeedA : SpeedB) = WrapAdd(a ? SpeedA : SpeedB, row->SpeedAdd);
        float& spread = a ? DamageRandomA : DamageRandomB;
        spread = spread + row->DamageRate;
    }
}

void CrystalAttributte::SetSkill() {
    if (!Context) return;
    BuffSkillAs.clear();
    BuffSkillBs.clear();
    TriggerSkillAs.clear();
    TriggerSkillBs.clear();
    for (const ItemDataPtr& crystal : Crystals) {
        if (!crystal || !Context->Crystal) continue;
        const ItemSystem::CrystalSetting* row = Context->Crystal->Find(crystal->ItemId);
        if (!row) continue;
        const SkillSetting* skill = FindSkill(*Context, row->Skill);
        // A crystal without a known skill grants none, but CalculateValue still counts its
        // statistics.
        if (!skill) continue;
        const bool a = crystal->EquipPosition >= 1 && crystal->EquipPosition <= 4;
        // Skills of other types are left out. Two crystals that grant the same skill put it in the
        // list twice.
        if (skill->SkillType == SkillTypeEnum::TRIGGET)
            (a ? TriggerSkillAs : TriggerSkillBs).push_back(skill);
        else if (skill->SkillType == SkillTypeEnum::BUFF)
            (a ? BuffSkillAs : BuffSkillBs).push_back(skill);
    }
}

}  // namespace GameCore::BattleSystem::Model

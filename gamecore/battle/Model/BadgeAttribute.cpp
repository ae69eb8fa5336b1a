/*
 * Turns a hero's equipped badges into battle values for two styles. Initialize stores the settings
 * and the badges, then one pass sums the statistics and a second collects the skills, both by
 * looking up the badge row of each item. Each pass first clears what it fills, so a repeated run
 * does not count a badge twice. Active skills are SkillInfo objects with a cooldown of their own,
 * while passive and trigger skills point straight at the setting rows.
 */
#include "gamecore/battle/Model/BadgeAttribute.h"

#include "core/Utilities/Arithmetic.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using Velmo::Utilities::WrapAdd;

namespace {

const SkillSetting* FindSkill(const GameSettingContext& context, uint32_t id) {
    return context.Skill ? context.Skill->Find(id) : nullptr;
}

}  // namespace

// Keeps only a pointer to the context, and the skill lists point into its rows, so the context
// must outlive this object. Context and Badges have to be set before the two passes, which read
// them.
void BadgeAttribute::Initialize(const GameSettingContext& context, std::span<const ItemDataPtr> badges) {
    Context = &context;
    Badges.assign(badges.begin(), badges.end());
    CalculateValue();
    SetSkill();
}

void BadgeAttribute::CalculateValue() {
    if (!Context) return;
    MaxHPA = MaxHPB = 0;
    MaxHPRateA = MaxHPRateB = AtkRateA = AtkRateB = DefA = DefB = CritA = CritB = 0;
    CritDamageA = CritDamageB = NegativeBuffHitA = NegativeBuffHitB = AntiNegativeBuffA = AntiNegativeBuffB = 0;
    AtkA = AtkB = SpeedA = SpeedB = HateA = HateB = 0;
    for (const ItemDataPtr& badge : Badges) {
        if (!badge || !Context->Badge) continue;
        const ItemSystem::BadgeSetting* row = Context->Badge->Find(badge->ItemId);
        if (!row) continue;
        bool a;
        // Positions other than 0 and 5 add no statistics at all.
        if (badge->EquipPosition == 0)
            a = true;
        else if (badge->EquipPosition == 5)
            a = false;
        else
            continue;
        (a ? MaxHPA : MaxHPB) = WrapAdd(a ? MaxHPA : MaxHPB, row->HPAdd);
        // Flat values go through WrapAdd, which keeps integer overflow defined; rates are plain
        // float sums, so rows of 0.25 and 0.5 on one style give 0.75.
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
        (a ? HateA : HateB) = WrapAdd(a ? HateA : HateB, row->HateAdd);
    }
}

void BadgeAttribute::SetSkill() {
    if (!Context) return;
    InitiativeSkillA.reset();
    InitiativeSkillB.reset();
    BuffSkillAs.clear();
    BuffSkillBs.clear();
    TriggerSkillAs.clear();
    TriggerSkillBs.clear();
    for (const ItemDataPtr& badge : Badges) {
        if (!badge || !Context->Badge) continue;
        const ItemSystem::BadgeSetting* row = Context->Badge->Find(badge->ItemId);
        if (!row) continue;
        const bool a = badge->EquipPosition == 0;
        for (uint32_t id : row->Skills()) {
            const SkillSetting* skill = FindSkill(*Context, id);
            if (!skill) continue;
            switch (skill->SkillType) {
            // There is one active slot per style, so a later initiative skill replaces an earlier
            // one, while the passive and trigger lists keep every match. The new SkillInfo keeps
            // cooldown changes out of the shared setting row.
            case SkillTypeEnum::INITIATIVE:
                (a ? InitiativeSkillA : InitiativeSkillB) = MakeBattleShared<SkillInfo>(skill);
                break;
            case SkillTypeEnum::BUFF: (a ? BuffSkillAs : BuffSkillBs).push_back(skill); break;
            case SkillTypeEnum::TRIGGET: (a ? TriggerSkillAs : TriggerSkillBs).push_back(skill); break;
            default: break;
            }
        }
    }
}

std::vector<SkillInfoPtr> BadgeAttribute::GetAllSkills() const {
    std::vector<SkillInfoPtr> skills;
    if (InitiativeSkillA) skills.push_back(InitiativeSkillA);
    if (InitiativeSkillB) skills.push_back(InitiativeSkillB);
    return skills;
}

void BadgeAttribute::UpdateBadgeSkill(const SkillInfoPtr& skill) {
    if (!skill) return;
    // Compares groups rather than row ids, so another row of the same group can take the slot. An
    // empty slot stays empty.
    if (InitiativeSkillA && InitiativeSkillA->GroupId() == skill->GroupId()) InitiativeSkillA = skill;
    if (InitiativeSkillB && InitiativeSkillB->GroupId() == skill->GroupId()) InitiativeSkillB = skill;
}

// Changes the skills of both styles, whichever is in use. The change is signed: a cooldown of 3
// with round -1 becomes 2.
void BadgeAttribute::SkillCooldownRoundChange(int32_t round) {
    if (InitiativeSkillA) InitiativeSkillA->CooldownRound(WrapAdd(InitiativeSkillA->CooldownRound(), round));
    if (InitiativeSkillB) InitiativeSkillB->CooldownRound(WrapAdd(InitiativeSkillB->CooldownRound(), round));
}

// Returns the first badge in list order at that position, or null.
ItemDataPtr BadgeAttribute::GetBadge(int32_t position) const {
    for (const ItemDataPtr& badge : Badges)
        if (badge && badge->EquipPosition == position) return badge;
    return nullptr;
}

}  // namespace GameCore::BattleSystem::Model

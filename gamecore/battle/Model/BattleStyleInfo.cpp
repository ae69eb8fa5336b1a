/*
 * Picks a hero's two style rows and sums the bonuses that belong to each style. Initialize selects
 * the rows and adds the exceed bonuses; InitializeStyleEffect later adds the rows' own values to
 * the same fields. Both styles are kept summed side by side, so ChangeStyle only has to move the
 * NowStyle pointer for the getters to switch.
 */
#include "gamecore/battle/Model/BattleStyleInfo.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/ExceedSetting.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::ExceedStyle;
using HeroSystem::ExceedStyleEffect;

void BattleStyleInfo::Initialize(const GameSettingContext& context,
                                 HeroSystem::Protocols::Structure::NowBattleStyle nowStyle, uint32_t styleAId,
                                 uint32_t styleBId, uint32_t exceedGroupId, int32_t exceedTimes) {
    StyleA = context.BattleStyle ? context.BattleStyle->Find(styleAId) : nullptr;
    StyleB = context.BattleStyle ? context.BattleStyle->Find(styleBId) : nullptr;
    // Any value other than StyleB selects style A. The result is null if that style's row was not
    // found.
    NowStyle = nowStyle == HeroSystem::Protocols::Structure::NowBattleStyle::StyleB ? StyleB : StyleA;
    const auto* rows = context.Exceed ? context.Exceed->Find(exceedGroupId) : nullptr;
    if (!rows) return;
    for (const auto& row : *rows) {
        // Bonuses pile up over the steps reached: at 3 exceed times, rows for 1 and 3 both count
        // and a row for 5 is skipped. Since the values are added, a second Initialize on the same
        // object would count them twice.
        if (int64_t{row->ExceedTimes} > int64_t{exceedTimes}) continue;
        if (row->Style != ExceedStyle::A && row->Style != ExceedStyle::B) continue;
        const bool a = row->Style == ExceedStyle::A;
        float* field = nullptr;
        switch (row->StyleEffect) {
        case ExceedStyleEffect::ATTACK: field = a ? &StyleAAtk : &StyleBAtk; break;
        case ExceedStyleEffect::DAMAGE_DEC: field = a ? &StyleADamageDec : &StyleBDamageDec; break;
        case ExceedStyleEffect::CRIT: field = a ? &StyleACrit : &StyleBCrit; break;
        case ExceedStyleEffect::CRIT_DAMAGE: field = a ? &StyleACritDamage : &StyleBCritDamage; break;
        // The hit bonus raises resistance; the server's replay computes it so too.
        case ExceedStyleEffect::NEGATIVE_BUFF_HIT:
        case ExceedStyleEffect::ANTI_NEGATIVE_BUFF:
            field = a ? &StyleAAntiNegativeBuff : &StyleBAntiNegativeBuff;
            break;
        case ExceedStyleEffect::HP_RECOVER: field = a ? &StyleAHPRecover : &StyleBHPRecover; break;
        case ExceedStyleEffect::INITIATIVE_SKILL_DAMAGE:
            field = a ? &StyleAInitiativeSkillDamage : &StyleBInitiativeSkillDamage;
            break;
        default: break;
        }
        // The pointer stays null for effects that have no field here, and such rows add nothing.
        if (field) *field = *field + row->StyleEffectParameter;
    }
}

void BattleStyleInfo::InitializeStyleEffect() {
    // Each row is tested by itself, so one missing style leaves its fields at the exceed bonuses
    // while the other is still filled.
    if (StyleA) {
        StyleAAtk = StyleAAtk + StyleA->Atk;
        StyleADamageDec = StyleADamageDec + StyleA->DamageDec;
        StyleACrit = StyleACrit + StyleA->Crit;
        StyleACritDamage = StyleACritDamage + StyleA->CritDamage;
        StyleANegativeBuffHit = StyleANegativeBuffHit + StyleA->NegativeBuffHit;
        StyleAAntiNegativeBuff = StyleAAntiNegativeBuff + StyleA->AntiNegativeBuff;
        StyleAHPRecover = StyleAHPRecover + StyleA->HPRecover;
        StyleAInitiativeSkillDamage = StyleAInitiativeSkillDamage + StyleA->InitiativeSkillDamage;
    }
    if (StyleB) {
        StyleBAtk = StyleBAtk + StyleB->Atk;
        StyleBDamageDec = StyleBDamageDec + StyleB->DamageDec;
        StyleBCrit = StyleBCrit + StyleB->Crit;
        StyleBCritDamage = StyleBCritDamage + StyleB->CritDamage;
        StyleBNegativeBuffHit = StyleBNegativeBuffHit + StyleB->NegativeBuffHit;
        StyleBAntiNegativeBuff = StyleBAntiNegativeBuff + StyleB->AntiNegativeBuff;
        StyleBHPRecover = StyleBHPRecover + StyleB->HPRecover;
        StyleBInitiativeSkillDamage = StyleBInitiativeSkillDamage + StyleB->InitiativeSkillDamage;
    }
}

void BattleStyleInfo::ChangeStyle(uint32_t styleId) {
    // Style A is tested first and wins if both rows share an id, which agrees with IsStyleA, where
    // the getters would also read the A fields.
    if (StyleA && StyleA->Id == styleId)
        NowStyle = StyleA;
    else if (StyleB && StyleB->Id == styleId)
        NowStyle = StyleB;
}

}  // namespace GameCore::BattleSystem::Model

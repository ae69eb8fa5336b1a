// A hero's two battle styles: both rows, the current one, and per style the bonuses the hero's
// statistics add (the exceed style bonuses from set-up, the rows' own values once the battle
// adds them).
#pragma once

#include <cstdint>

#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class BattleStyleInfo {
public:
    const BattleStyleSetting* StyleA = nullptr;
    const BattleStyleSetting* StyleB = nullptr;
    const BattleStyleSetting* NowStyle = nullptr;
    float StyleAAtk = 0, StyleBAtk = 0;
    float StyleADamageDec = 0, StyleBDamageDec = 0;
    float StyleACrit = 0, StyleBCrit = 0;
    float StyleACritDamage = 0, StyleBCritDamage = 0;
    float StyleANegativeBuffHit = 0, StyleBNegativeBuffHit = 0;
    float StyleAAntiNegativeBuff = 0, StyleBAntiNegativeBuff = 0;
    float StyleAHPRecover = 0, StyleBHPRecover = 0;
    float StyleAInitiativeSkillDamage = 0, StyleBInitiativeSkillDamage = 0;

    uint32_t Id() const { return NowStyle ? NowStyle->Id : 0; }
    // ATTACK without a current row.
    StyleType Style() const { return NowStyle ? NowStyle->Style : StyleType::ATTACK; }
    bool IsStyleA() const { return StyleA && Id() == StyleA->Id; }

    float Atk() const { return IsStyleA() ? StyleAAtk : StyleBAtk; }
    float DamageDec() const { return IsStyleA() ? StyleADamageDec : StyleBDamageDec; }
    float Crit() const { return IsStyleA() ? StyleACrit : StyleBCrit; }
    float CritDamage() const { return IsStyleA() ? StyleACritDamage : StyleBCritDamage; }
    float NegativeBuffHit() const { return IsStyleA() ? StyleANegativeBuffHit : StyleBNegativeBuffHit; }
    float AntiNegativeBuff() const { return IsStyleA() ? StyleAAntiNegativeBuff : StyleBAntiNegativeBuff; }
    float HPRecover() const { return IsStyleA() ? StyleAHPRecover : StyleBHPRecover; }
    float InitiativeSkillDamage() const {
        return IsStyleA() ? StyleAInitiativeSkillDamage : StyleBInitiativeSkillDamage;
    }

    // The two rows, the current one, and the exceed style bonuses reached so far.
    void Initialize(const GameSettingContext& context, HeroSystem::Protocols::Structure::NowBattleStyle nowStyle,
                    uint32_t styleAId, uint32_t styleBId, uint32_t exceedGroupId, int32_t exceedTimes);
    // Adds the rows' own values; only a battle does this (twice adds them twice).
    void InitializeStyleEffect();
    bool CheckChangeStyle(uint32_t styleId) const { return styleId != Id(); }
    // To the row with that id; an id of neither row changes nothing.
    void ChangeStyle(uint32_t styleId);
};

}  // namespace GameCore::BattleSystem::Model

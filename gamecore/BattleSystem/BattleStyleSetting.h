// A row of the battle-style table: the kind of one of a hero's two styles and the bonuses it
// adds to the hero's statistics in battle.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::BattleSystem {

// A row starts at NONE. The XML name list below repeats the members by hand, so a new style has to
// be added in both places.
enum class StyleType : uint8_t {
    NONE = 0,
    ATTACK = 1,
    CRIT = 2,
    HAMMER = 3,
    GUARD = 4,
    SUPPORT = 5,
    CURSE = 6,
    SPECIAL = 7
};
VELMO_ENUM(StyleType, "GameCore.BattleSystem.StyleType")
VELMO_XML_ENUM_NAMES(StyleType, NONE, ATTACK, CRIT, HAMMER, GUARD, SUPPORT, CURSE, SPECIAL)

class BattleStyleSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    // The table key, returned by Index; 0 does not count as a valid id.
    uint32_t Id = 0;
    StyleType Style = StyleType::NONE;
    Velmo::String EffectPath;
    float Atk = 0;
    float DamageDec = 0;
    float Crit = 0;
    float CritDamage = 0;
    float NegativeBuffHit = 0;
    float AntiNegativeBuff = 0;
    float HPRecover = 0;
    float InitiativeSkillDamage = 0;

    uint32_t Index() const override { return Id; }
    // Returns false for a row whose id is 0, which includes one whose id was never filled in.
    bool OnLoadFinished() override { return Id != 0; }

    // Two lists cover the same fields: this one describes the record, and VELMO_SETTING pairs each
    // field with its XML name, which can differ, as NegativeBuffHit and negative_buff_hit_rate do.
    // A new column needs an entry in both.
    VELMO_RECORD(BattleStyleSetting, "GameCore.BattleSystem.BattleStyleSetting", ::Velmo::Serialization::Object, Id,
                 Style, EffectPath, Atk, DamageDec, Crit, CritDamage, NegativeBuffHit, AntiNegativeBuff, HPRecover,
                 InitiativeSkillDamage)
    VELMO_SETTING(BattleStyleSetting, VELMO_FILES("battle_style.xml"), (Id, "id"), (Style, "style"),
                  (EffectPath, "effect_path"), (Atk, "atk"), (DamageDec, "damage_dec"), (Crit, "crit"),
                  (CritDamage, "crit_damage"), (NegativeBuffHit, "negative_buff_hit_rate"),
                  (AntiNegativeBuff, "anti_negative_buff_rate"), (HPRecover, "hp_recover"),
                  (InitiativeSkillDamage, "initiative_skill_damage"))
};

}  // namespace GameCore::BattleSystem

// A row of the monster table: a battle unit of the stages' waves, with its skills, statistics,
// optional fixed position and scale, and its drop table. GetDropItem rolls the drops of a fallen
// monster on the battle's generator, one draw per roll, exactly as the server replays it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/SettingText.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace Velmo::Utilities {
class MersenneTwister;
}

namespace GameCore::HeroSystem {

// One entry of a monster's drop table: an item and its weight out of 10000.
struct MonsterDropItem {
    uint32_t ItemId = 0;
    int32_t Rate = 0;
    bool operator==(const MonsterDropItem&) const = default;
};

class MonsterSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Name;
    uint32_t SubGroupId = 0;
    float ShadowScaleX = 0;
    float ShadowScaleY = 0;
    Velmo::String PositionXString;
    Velmo::String PositionYString;
    Velmo::String ScaleXString;
    Velmo::String ScaleYString;
    int32_t Level = 0;
    HeroSystem::Element Element = HeroSystem::Element::NONE;
    Feature Feature1 = Feature::NONE;
    Feature Feature2 = Feature::NONE;
    Feature Feature3 = Feature::NONE;
    Feature Feature4 = Feature::NONE;
    MonsterTypeEnum MonsterType = MonsterTypeEnum::NORMAL;
    uint32_t NormalSkill = 0;
    Velmo::String BuffInfo;
    Velmo::String TriggerSkillInfo;
    Velmo::String InitiativeSkillInfo;
    uint32_t SpecialSkill = 0;
    int32_t SpecialSkillPoint = 0;
    int64_t HP = 0;
    int32_t Atk = 0;
    int32_t Def = 0;
    float Crit = 0;
    float CritDamage = 0;
    float NegativeBuffHit = 0;
    float AntiNegativeBuff = 0;
    int32_t Speed = 0;
    float DamageRandom = 0;
    Velmo::String DropItemInfo;
    uint32_t DropAmount = 0;
    Velmo::String Description;

    uint32_t Index() const override { return Id; }
    // Reads the id and drop lists once, for the battle.
    bool OnLoadFinished() override;

    // The id list columns split at "#"; a piece that is not an unsigned number throws
    // Velmo::FormatException naming the row.
    std::vector<uint32_t> Buff() const;
    std::vector<uint32_t> TriggerSkill() const;
    std::vector<uint32_t> InitiativeSkill() const;
    // The same lists as the load check read them; they throw as the three above do.
    std::span<const uint32_t> LoadedBuff() const { return m_Buff.Ids(); }
    std::span<const uint32_t> LoadedTriggerSkill() const { return m_TriggerSkill.Ids(); }
    std::span<const uint32_t> LoadedInitiativeSkill() const { return m_InitiativeSkill.Ids(); }
    std::array<Feature, 4> Features() const { return {Feature1, Feature2, Feature3, Feature4}; }
    // The drop column read afresh: entries "item#rate" separated by "/"; empty entries and
    // entries with fewer than two fields are skipped, a field that is no number reads 0.
    std::vector<MonsterDropItem> DropItems() const;
    // No value for an empty text or one that is not a number.
    std::optional<float> PositionX() const;
    std::optional<float> PositionY() const;
    // 1 for an empty text or one that is not a number.
    float ScaleX() const;
    float ScaleY() const;

    // DropAmount + addAmount rolls over the drop table out of 10000 (a total below it leaves room
    // for no drop); each roll draws once when the total weight is positive, never otherwise.
    std::vector<MonsterDropItem> GetDropItem(Velmo::Utilities::MersenneTwister& seed, uint32_t addAmount) const;

    VELMO_RECORD(MonsterSetting, "GameCore.HeroSystem.MonsterSetting", ::Velmo::Serialization::Object, Id, Name,
                 SubGroupId, ShadowScaleX, ShadowScaleY, PositionXString, PositionYString, ScaleXString, ScaleYString,
                 Level, Element, Feature1, Feature2, Feature3, Feature4, MonsterType, NormalSkill, BuffInfo,
                 TriggerSkillInfo, InitiativeSkillInfo, SpecialSkill, SpecialSkillPoint, HP, Atk, Def, Crit, CritDamage,
                 NegativeBuffHit, AntiNegativeBuff, Speed, DamageRandom, DropItemInfo, DropAmount, Description)
    VELMO_SETTING(MonsterSetting, VELMO_FILES("monster.xml"), (Id, "id"), (Name, "name"), (SubGroupId, "sub_group_id"),
                  (ShadowScaleX, "shadow_scale_x"), (ShadowScaleY, "shadow_scale_y"), (PositionXString, "position_x"),
                  (PositionYString, "position_y"), (ScaleXString, "scale_x"), (ScaleYString, "scale_y"),
                  (Level, "level"), (Element, "element"), (Feature1, "feature1"), (Feature2, "feature2"),
                  (Feature3, "feature3"), (Feature4, "feature4"), (MonsterType, "type"), (NormalSkill, "normal_skill"),
                  (BuffInfo, "buff"), (TriggerSkillInfo, "trigger_skill"), (InitiativeSkillInfo, "initiative_skill"),
                  (SpecialSkill, "special_skill"), (SpecialSkillPoint, "special_skill_point"), (HP, "hp"), (Atk, "atk"),
                  (Def, "def"), (Crit, "crit"), (CritDamage, "crit_damage"), (NegativeBuffHit, "negative_buff_hit_rate"),
                  (AntiNegativeBuff, "anti_negative_buff_rate"), (Speed, "speed"), (DamageRandom, "damage_random_rate"),
                  (DropItemInfo, "drop_item"), (DropAmount, "drop_amount"), (Description, "description"))

private:
    SettingText::IdList m_Buff;
    SettingText::IdList m_TriggerSkill;
    SettingText::IdList m_InitiativeSkill;
    // The drop column as the load check read it, and its rates; a row built in code without the
    // check reads the column afresh.
    std::vector<MonsterDropItem> m_DropItems;
    std::vector<int32_t> m_DropRates;
    bool m_Loaded = false;
};

}  // namespace GameCore::HeroSystem

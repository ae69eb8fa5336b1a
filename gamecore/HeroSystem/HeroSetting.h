// A row of the hero table: one hero at one rank, with its two battle styles, skills, growth
// columns, rank-up and exceed links and team cost. The load check files every row with a sub
// group in its context's index, kept or not, which the context's clear step empties.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/SettingText.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::HeroSystem {

class HeroSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                    public std::enable_shared_from_this<HeroSetting> {
public:
    uint32_t Id = 0;
    Velmo::String Name;
    uint32_t BaseGroupID = 0;
    uint32_t SubGroupID = 0;
    float ShadowScaleX = 0;
    float ShadowScaleY = 0;
    RankType Rank = RankType::None;
    HeroSystem::Element Element = HeroSystem::Element::NONE;
    Feature Feature1 = Feature::NONE;
    Feature Feature2 = Feature::NONE;
    Feature Feature3 = Feature::NONE;
    Feature Feature4 = Feature::NONE;
    uint32_t StyleA = 0;
    Velmo::String SkillAInfo;
    uint32_t ChangeUpanishadsA = 0;
    uint32_t ChangeUpanishadsPassStageA = 0;
    uint32_t StyleB = 0;
    Velmo::String SkillBInfo;
    uint32_t ChangeUpanishadsB = 0;
    uint32_t ChangeUpanishadsPassStageB = 0;
    int64_t InitialHP = 0;
    float HPCofficient = 0;
    uint32_t HPGrowthCurve = 0;
    int32_t InitialAtk = 0;
    float AtkCofficient = 0;
    uint32_t AtkGrowthCurve = 0;
    float Crit = 0.05f;
    float CritDamage = 1.5f;
    int32_t Speed = 0;
    int32_t Hate = 100;
    float DamageRandomRate = 0;
    uint32_t RankUpId = 0;
    uint32_t RankUpMaterialId = 0;
    uint32_t Exceed = 0;
    int32_t Cost = 0;
    uint32_t ExceedMaterialGroup = 0;

    uint32_t Index() const override { return Id; }
    // Files the row under its sub group (even a row that is then dropped); drops a row with Id 0.
    bool OnLoadFinished() override;

    // The skill columns split at "#"; a piece that is not an unsigned number throws
    // Velmo::FormatException naming the row.
    std::vector<uint32_t> SkillA() const;
    std::vector<uint32_t> SkillB() const;
    // The same lists as the load check read them, for the battle; they throw as SkillA and SkillB do.
    std::span<const uint32_t> LoadedSkillA() const { return m_SkillA.Ids(); }
    std::span<const uint32_t> LoadedSkillB() const { return m_SkillB.Ids(); }
    // The four traits in column order, NONE included.
    std::array<Feature, 4> Features() const { return {Feature1, Feature2, Feature3, Feature4}; }
    // SkillA and SkillB without repeats in first-seen order, then each ultimate skill that is set
    // and not listed yet.
    std::vector<uint32_t> GetAllSkills() const;

    using SubGroupIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<const HeroSetting>>>;
    // Sub group -> its rows in load order: the context's, or those in use
    // (GameSettingContext::IndexesInUse).
    static const SubGroupIndex& SubGroupHeros(const GameSettingContext& context);
    static const SubGroupIndex& SubGroupHeros();
    // The rows of a sub group, or null.
    static const std::vector<std::shared_ptr<const HeroSetting>>* GetSubGroupHeros(const GameSettingContext& context,
                                                                                   uint32_t subGroupId);
    static const std::vector<std::shared_ptr<const HeroSetting>>* GetSubGroupHeros(uint32_t subGroupId);
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(HeroSetting, "GameCore.HeroSystem.HeroSetting", ::Velmo::Serialization::Object, Id, Name, BaseGroupID,
                 SubGroupID, ShadowScaleX, ShadowScaleY, Rank, Element, Feature1, Feature2, Feature3, Feature4, StyleA,
                 SkillAInfo, ChangeUpanishadsA, ChangeUpanishadsPassStageA, StyleB, SkillBInfo, ChangeUpanishadsB,
                 ChangeUpanishadsPassStageB, InitialHP, HPCofficient, HPGrowthCurve, InitialAtk, AtkCofficient,
                 AtkGrowthCurve, Crit, CritDamage, Speed, Hate, DamageRandomRate, RankUpId, RankUpMaterialId, Exceed,
                 Cost, ExceedMaterialGroup)
    VELMO_SETTING(HeroSetting, VELMO_FILES("hero.xml"), (Id, "id"), (Name, "name"), (BaseGroupID, "base_group_id"),
                  (SubGroupID, "sub_group_id"), (ShadowScaleX, "shadow_scale_x"), (ShadowScaleY, "shadow_scale_y"),
                  (Rank, "rank"), (Element, "element"), (Feature1, "feature1"), (Feature2, "feature2"),
                  (Feature3, "feature3"), (Feature4, "feature4"), (StyleA, "style_a"), (SkillAInfo, "skill_a"),
                  (ChangeUpanishadsA, "change_upanishads_a"),
                  (ChangeUpanishadsPassStageA, "change_upanishads_pass_stage_a"), (StyleB, "style_b"),
                  (SkillBInfo, "skill_b"), (ChangeUpanishadsB, "change_upanishads_b"),
                  (ChangeUpanishadsPassStageB, "change_upanishads_pass_stage_b"), (InitialHP, "initial_hp"),
                  (HPCofficient, "hp_coefficient"), (HPGrowthCurve, "hp_growth_curve"), (InitialAtk, "initial_atk"),
                  (AtkCofficient, "atk_coefficient"), (AtkGrowthCurve, "atk_growth_curve"), (Speed, "speed"),
                  (DamageRandomRate, "damage_random_rate"), (RankUpId, "rank_up_id"),
                  (RankUpMaterialId, "rank_up_material_id"), (Exceed, "exceed"), (Cost, "cost"),
                  (ExceedMaterialGroup, "exceed_material_group"))

private:
    SettingText::IdList m_SkillA;
    SettingText::IdList m_SkillB;
};

}  // namespace GameCore::HeroSystem

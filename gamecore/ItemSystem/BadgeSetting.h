// A row of the badge table: one badge at one level (its id is also its item id), chained to the
// next level, with the statistics and skills it gives and what strengthening and breaking it
// down cost and give.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/ItemSystem/ResolveGetItem.h"

namespace GameCore::ItemSystem {

class BadgeSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t Rank = 0;
    Velmo::String Name;
    int32_t Level = 0;
    uint32_t LevelupId = 0;  // 0: top level
    ItemSystem::StyleFit StyleFit = ItemSystem::StyleFit::NONE;
    int64_t HPAdd = 0;
    float HPRate = 0;
    int32_t AtkAdd = 0;
    float AtkRate = 0;
    float DefRate = 0;
    float CritRate = 0;
    float CritDamageRate = 0;
    float NegativeBuffHitRate = 0;
    float AntiNegativeBuffRate = 0;
    int32_t SpeedAdd = 0;
    int32_t HateAdd = 0;
    uint32_t Skill1 = 0;
    uint32_t Skill2 = 0;
    uint32_t Skill3 = 0;
    uint32_t Skill4 = 0;
    Velmo::String Comment;
    uint32_t StrehgthenId = 0;
    int32_t ResolveMoney = 0;
    Velmo::String ResolveGetItemInfo;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // The four skill columns in order, zeros included.
    std::array<uint32_t, 4> Skills() const { return {Skill1, Skill2, Skill3, Skill4}; }
    std::vector<ResolveGetItem> ResolveGetItems() const {
        return ResolveGetItem::Parse(Velmo::StrOrEmpty(ResolveGetItemInfo));
    }

    VELMO_RECORD(BadgeSetting, "GameCore.ItemSystem.BadgeSetting", ::Velmo::Serialization::Object, Id, Rank, Name,
                 Level, LevelupId, StyleFit, HPAdd, HPRate, AtkAdd, AtkRate, DefRate, CritRate, CritDamageRate,
                 NegativeBuffHitRate, AntiNegativeBuffRate, SpeedAdd, HateAdd, Skill1, Skill2, Skill3, Skill4, Comment,
                 StrehgthenId, ResolveMoney, ResolveGetItemInfo)
    VELMO_SETTING(BadgeSetting, VELMO_FILES("badge.xml"), (Id, "id"), (Rank, "rank"), (Name, "name"), (Level, "level"),
                  (LevelupId, "level_up_id"), (StyleFit, "style"), (HPAdd, "hp_add"), (HPRate, "hp_rate"),
                  (AtkAdd, "atk_add"), (AtkRate, "atk_rate"), (DefRate, "def_rate"), (CritRate, "crit_rate"),
                  (CritDamageRate, "crit_damage_rate"), (NegativeBuffHitRate, "negative_buff_hit_rate"),
                  (AntiNegativeBuffRate, "anti_negative_buff_rate"), (SpeedAdd, "speed_add"), (HateAdd, "hate_add"),
                  (Skill1, "skill1"), (Skill2, "skill2"), (Skill3, "skill3"), (Skill4, "skill4"), (Comment, "comment"),
                  (StrehgthenId, "strengthen_id"), (ResolveMoney, "resolve_need_money"),
                  (ResolveGetItemInfo, "resolve_get_item"))
};

}  // namespace GameCore::ItemSystem

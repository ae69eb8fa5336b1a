// A row of the crystal table: one crystal (its id is also its item id), the statistics and skill
// it gives, the combination that makes it and what breaking it down gives.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/ItemSystem/ResolveGetItem.h"

namespace GameCore::ItemSystem {

// Ties three things together by id: the crystal as an item, the combination that makes it and the
// items left when it is broken down.
class CrystalSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t Rank = 0;
    int32_t CombineTimes = 0;
    Velmo::String Name;
    // The type is written with its namespace because the member of the same name hides it inside
    // the class.
    ItemSystem::StyleFit StyleFit = ItemSystem::StyleFit::NONE;
    // 64 bits wide, unlike the attack and speed bonuses, so sums of it should not be kept in an
    // int32_t.
    int64_t HPAdd = 0;
    float HPRate = 0;
    int32_t AtkAdd = 0;
    float AtkRate = 0;
    float DefRate = 0;
    float CritRate = 0;
    float CritDamageRate = 0;
    float AntiCritRate = 0;
    float NegativeBuffHitRate = 0;
    float AntiNegativeBuffRate = 0;
    int32_t SpeedAdd = 0;
    float DamageRate = 0;
    uint32_t Skill = 0;
    // 0 can name no combination, as CrystalCombineSetting fails its load check for that id.
    uint32_t CombineId = 0;
    // The column is resolve_get_items here but resolve_get_item in the badge table; the two
    // spellings are not interchangeable.
    Velmo::String ResolveGetItemInfo;
    Velmo::String Comment;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // Parses the text anew on each call and returns a fresh vector, so a caller that loops should
    // keep the result.
    std::vector<ResolveGetItem> ResolveGetItems() const {
        return ResolveGetItem::Parse(Velmo::StrOrEmpty(ResolveGetItemInfo));
    }

    // A new statistic has to be added to this list and to the column list below, or it is missing
    // from the snapshot or keeps its default after loading.
    VELMO_RECORD(CrystalSetting, "GameCore.ItemSystem.CrystalSetting", ::Velmo::Serialization::Object, Id, Rank,
                 CombineTimes, Name, StyleFit, HPAdd, HPRate, AtkAdd, AtkRate, DefRate, CritRate, CritDamageRate,
                 AntiCritRate, NegativeBuffHitRate, AntiNegativeBuffRate, SpeedAdd, DamageRate, Skill, CombineId,
                 ResolveGetItemInfo, Comment)
    VELMO_SETTING(CrystalSetting, VELMO_FILES("crystal.xml"), (Id, "id"), (Rank, "rank"),
                  (CombineTimes, "combine_times"), (Name, "name"), (StyleFit, "style"), (HPAdd, "hp_add"),
                  (HPRate, "hp_rate"), (AtkAdd, "atk_add"), (AtkRate, "atk_rate"), (DefRate, "def_rate"),
                  (CritRate, "crit_rate"), (CritDamageRate, "crit_damage_rate"), (AntiCritRate, "anti_crit_rate"),
                  (NegativeBuffHitRate, "negative_buff_hit_rate"), (AntiNegativeBuffRate, "anti_negative_buff_rate"),
                  (SpeedAdd, "speed_add"), (DamageRate, "damage_rate"), (Skill, "skill"), (CombineId, "combine_id"),
                  (ResolveGetItemInfo, "resolve_get_items"), (Comment, "comment"))
};

}  // namespace GameCore::ItemSystem

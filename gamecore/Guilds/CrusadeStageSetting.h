// The two guild-raid tables: the boss stage of each raid week of a raid group, with the money a
// damage share earns, and the ranking rewards of a group. Each keeps an index of its rows by group
// in the context that loads them, filled by the load checks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Settings/SettingInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::Guilds {

class CrusadeStageSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                            public std::enable_shared_from_this<CrusadeStageSetting> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    int32_t Week = 0;
    uint32_t StageId = 0;
    uint32_t WeekFinishRewardId = 0;
    float ChangeValue = 0;  // the damage share that earns ChangeMoney
    int32_t ChangeMoney = 0;
    float ChangePointRate = 0;  // raid points per damage
    float BossSD_X = 0;
    float BossSD_Y = 0;

    uint32_t Index() const override { return Id; }
    // Joins the group's list when GroupId is set (also a row then dropped), keeps it when Id is set.
    bool OnLoadFinished() override;

    // Raid money for the share of the boss's HP removed, in single precision; 0 without a positive
    // ChangeValue.
    uint32_t GetChangeMoney(float damageRate) const;

    // The group's stage row for a raid week in the context's index, or in the one in use
    // (GameSettingContext::IndexesInUse); a week past the group's last repeats the last week's
    // boss. None for an unknown group, a week below every row's, or a gap.
    static std::shared_ptr<const CrusadeStageSetting> GetCrusadeStage(const GameSettingContext& context,
                                                                      uint32_t groupId, int32_t week);
    static std::shared_ptr<const CrusadeStageSetting> GetCrusadeStage(uint32_t groupId, int32_t week);
    using GroupIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeStageSetting>>>;
    static const GroupIndex& CrusadeStageGroups(const GameSettingContext& context);
    static const GroupIndex& CrusadeStageGroups();
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(CrusadeStageSetting, "GameCore.Guilds.CrusadeStageSetting", ::Velmo::Serialization::Object, Id, GroupId,
                 Week, StageId, WeekFinishRewardId, ChangeValue, ChangeMoney, ChangePointRate, BossSD_X, BossSD_Y)
    VELMO_SETTING(CrusadeStageSetting, VELMO_FILES("crusade_stage.xml"), (Id, "id"), (GroupId, "group_id"),
                  (Week, "week"), (StageId, "stage_id"), (WeekFinishRewardId, "week_finish_reward"),
                  (ChangeValue, "hurt_change_value"), (ChangeMoney, "change_money"),
                  (ChangePointRate, "change_point_rate"), (BossSD_X, "boss_x"), (BossSD_Y, "boss_y"))
};

class CrusadeRewardSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                             public std::enable_shared_from_this<CrusadeRewardSetting> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    // The last ranking place of this band; the band starts after the previous row's Rank.
    int32_t Rank = 0;
    uint32_t Item1 = 0;
    uint32_t ItemAmount1 = 0;
    uint32_t Item2 = 0;
    uint32_t ItemAmount2 = 0;
    uint32_t Item3 = 0;
    uint32_t ItemAmount3 = 0;
    uint32_t Item4 = 0;
    uint32_t ItemAmount4 = 0;
    uint32_t Item5 = 0;
    uint32_t ItemAmount5 = 0;

    // The five items in column order, zeros kept, and their amounts.
    std::array<uint32_t, 5> ItemIds() const { return {Item1, Item2, Item3, Item4, Item5}; }
    std::array<uint32_t, 5> ItemAmounts() const {
        return {ItemAmount1, ItemAmount2, ItemAmount3, ItemAmount4, ItemAmount5};
    }

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override;

    // The context's index, or the one in use (GameSettingContext::IndexesInUse).
    using GroupIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<CrusadeRewardSetting>>>;
    static const GroupIndex& CrusadeRewardGroups(const GameSettingContext& context);
    static const GroupIndex& CrusadeRewardGroups();
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(CrusadeRewardSetting, "GameCore.Guilds.CrusadeRewardSetting", ::Velmo::Serialization::Object, Id,
                 GroupId, Rank, Item1, ItemAmount1, Item2, ItemAmount2, Item3, ItemAmount3, Item4, ItemAmount4, Item5,
                 ItemAmount5)
    VELMO_SETTING(CrusadeRewardSetting, VELMO_FILES("crusade_reward.xml"), (Id, "id"), (GroupId, "group_id"),
                  (Rank, "rank"), (Item1, "item_1"), (ItemAmount1, "amount_1"), (Item2, "item_2"),
                  (ItemAmount2, "amount_2"), (Item3, "item_3"), (ItemAmount3, "amount_3"), (Item4, "item_4"),
                  (ItemAmount4, "amount_4"), (Item5, "item_5"), (ItemAmount5, "amount_5"))
};

}  // namespace GameCore::Guilds

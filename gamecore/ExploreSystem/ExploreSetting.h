// The expedition table: destinations with their opening conditions, duration shown to the player,
// experience range and four possible item rewards. The server applies the conditions, the real
// duration and the outcome; the client shows them.
#pragma once

#include <array>
#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::ExploreSystem {

// The argument of a condition is a stage, quest or hero id, or a player level.
enum class Condition : uint8_t { None = 0, FinishStage = 1, FinishQuest = 2, HaveHero = 3, PlayerLevel = 4 };
VELMO_ENUM(Condition, "GameCore.ExploreSystem.Condition")
VELMO_XML_ENUM(Condition, (None, "None"), (FinishStage, "通過關卡"), (FinishQuest, "通過任務"), (HaveHero, "擁有角色"),
               (PlayerLevel, "玩家等級"))

namespace Structure {
// An item and an amount; no shared rule fills it.
struct ExploreItem {
    uint32_t ItemId = 0;
    int32_t Amount = 0;
};
}  // namespace Structure

class ExploreSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Solution IsOpen{};
    Velmo::String Name;
    Velmo::String Background;
    Condition OpenCondition1{};
    uint32_t Parameter1 = 0;
    Condition OpenCondition2{};
    uint32_t Parameter2 = 0;
    float FinishNeedTime = 0;
    int32_t MinExp = 0;
    int32_t MaxExp = 0;
    uint32_t Item1 = 0;
    uint32_t ItemAmount1 = 0;
    int32_t ItemProb1 = 0;
    uint32_t Item2 = 0;
    uint32_t ItemAmount2 = 0;
    int32_t ItemProb2 = 0;
    uint32_t Item3 = 0;
    uint32_t ItemAmount3 = 0;
    int32_t ItemProb3 = 0;
    uint32_t Item4 = 0;
    uint32_t ItemAmount4 = 0;
    int32_t ItemProb4 = 0;

    // The four reward columns in order 1 to 4 (an entry with item or amount 0 is not shown).
    std::array<uint32_t, 4> ItemIds() const { return {Item1, Item2, Item3, Item4}; }
    std::array<uint32_t, 4> ItemAmounts() const { return {ItemAmount1, ItemAmount2, ItemAmount3, ItemAmount4}; }
    std::array<int32_t, 4> ItemProbs() const { return {ItemProb1, ItemProb2, ItemProb3, ItemProb4}; }

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(ExploreSetting, "GameCore.ExploreSystem.ExploreSetting", ::Velmo::Serialization::Object, Id, IsOpen,
                 Name, Background, OpenCondition1, Parameter1, OpenCondition2, Parameter2, FinishNeedTime, MinExp,
                 MaxExp, Item1, ItemAmount1, ItemProb1, Item2, ItemAmount2, ItemProb2, Item3, ItemAmount3, ItemProb3,
                 Item4, ItemAmount4, ItemProb4)
    VELMO_SETTING(ExploreSetting, VELMO_FILES("explore.xml"), (Id, "id"), (IsOpen, "open"), (Name, "name"),
                  (Background, "background"), (OpenCondition1, "open_condition1"), (Parameter1, "parameter1"),
                  (OpenCondition2, "open_condition2"), (Parameter2, "parameter2"), (FinishNeedTime, "finish_need_time"),
                  (MinExp, "min_exp"), (MaxExp, "max_exp"), (Item1, "get_item_1"), (ItemAmount1, "item_amount_1"),
                  (ItemProb1, "item_prob_1"), (Item2, "get_item_2"), (ItemAmount2, "item_amount_2"),
                  (ItemProb2, "item_prob_2"), (Item3, "get_item_3"), (ItemAmount3, "item_amount_3"),
                  (ItemProb3, "item_prob_3"), (Item4, "get_item_4"), (ItemAmount4, "item_amount_4"),
                  (ItemProb4, "item_prob_4"))
};

}  // namespace GameCore::ExploreSystem

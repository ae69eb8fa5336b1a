// The two nine-grid tables: the tasks of the board and the rewards for finishing a number of a
// group's tasks. Each keeps an index of its rows by group in the context that loads them, filled
// by the load checks.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::JiugonggeSystem {

class JiugonggeQuestSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                              public std::enable_shared_from_this<JiugonggeQuestSetting> {
public:
    uint32_t Id = 0;
    Velmo::String QuestPic;
    JiugonggeType QuestType = JiugonggeType::NONE;
    uint32_t GroupId = 0;
    // Parsed from StartTimeInfo by the load check; zero: no start.
    Velmo::DateTime StartTime;
    // Local times of the device, as written.
    Velmo::String StartTimeInfo;
    Velmo::String EndTimeInfo;
    uint32_t PreQuest = 0;
    uint32_t GetItem = 0;
    uint32_t ItemAmount = 0;

    // Parsed from EndTimeInfo by the load check; zero: no end. Not part of the snapshot.
    Velmo::DateTime EndTime() const { return m_EndTime; }

    uint32_t Index() const override { return Id; }
    // Parses the two times (a text that is not a date throws FormatException), joins the group's
    // list when GroupId is set, and keeps the row when Id is set.
    bool OnLoadFinished() override;

    // Open from the start to before the end, both read as device-local times.
    bool IsOpen(Velmo::DateTime nowTime) const;

    // The context's index, or the one in use (GameSettingContext::IndexesInUse).
    using GroupIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeQuestSetting>>>;
    static const GroupIndex& JiugonggeQuestGroups(const GameSettingContext& context);
    static const GroupIndex& JiugonggeQuestGroups();
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(JiugonggeQuestSetting, "GameCore.JiugonggeSystem.JiugonggeQuestSetting", ::Velmo::Serialization::Object,
                 Id, QuestPic, QuestType, GroupId, StartTime, StartTimeInfo, EndTimeInfo, PreQuest, GetItem, ItemAmount)
    VELMO_SETTING(JiugonggeQuestSetting, VELMO_FILES("jiugongge_quest.xml"), (Id, "id"), (QuestPic, "quest_pic"),
                  (QuestType, "quest_type"), (GroupId, "group_id"), (StartTimeInfo, "start_time"),
                  (EndTimeInfo, "end_time"), (PreQuest, "pre_quest"), (GetItem, "get_item"), (ItemAmount, "item_amount"))

private:
    Velmo::DateTime m_EndTime;
};

class JiugonggeRewardSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                               public std::enable_shared_from_this<JiugonggeRewardSetting> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    int32_t FinishAmount = 0;  // tasks of the group that must be done
    uint32_t GetItem = 0;
    uint32_t ItemAmount = 0;

    uint32_t Index() const override { return Id; }
    // Joins the group's list when GroupId is set, and keeps the row when Id is set.
    bool OnLoadFinished() override;

    // The context's index, or the one in use (GameSettingContext::IndexesInUse).
    using GroupIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<JiugonggeRewardSetting>>>;
    static const GroupIndex& JiugonggeRewardGroups(const GameSettingContext& context);
    static const GroupIndex& JiugonggeRewardGroups();
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(JiugonggeRewardSetting, "GameCore.JiugonggeSystem.JiugonggeRewardSetting",
                 ::Velmo::Serialization::Object, Id, GroupId, FinishAmount, GetItem, ItemAmount)
    VELMO_SETTING(JiugonggeRewardSetting, VELMO_FILES("jiugongge_reward.xml"), (Id, "id"), (GroupId, "group_id"),
                  (FinishAmount, "finish_amount"), (GetItem, "get_item"), (ItemAmount, "item_amount"))
};

}  // namespace GameCore::JiugonggeSystem

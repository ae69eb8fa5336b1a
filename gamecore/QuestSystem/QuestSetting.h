// The quest table: tasks, achievements and daily quests with their opening window, prerequisite,
// what they count and what they give. Quest times are written in the device's local time. The load
// check files every row in three indexes of its context (by what it counts, by its list and by its
// group), which the game-data context empties when it is cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::QuestSystem {

enum class PreQuestCondtion : uint8_t { FinishOne = 0, FinishAll = 1 };
VELMO_ENUM(PreQuestCondtion, "GameCore.QuestSystem.PreQuestCondtion")
VELMO_XML_ENUM_NAMES(PreQuestCondtion, FinishOne, FinishAll)

enum class QuestPlace : uint8_t {
    None = 0,
    Normal = 1,
    Cycle = 2,
    Activity = 3,
    Adventurer = 4,
    Achievement = 5,
    Guild = 6,
    Crash = 7,
};
VELMO_ENUM(QuestPlace, "GameCore.QuestSystem.QuestPlace")
VELMO_XML_ENUM_NAMES(QuestPlace, None, Normal, Cycle, Activity, Adventurer, Achievement, Guild, Crash)

enum class FinishType : uint8_t {
    None = 0,
    Once = 1,
    DayRefresh = 2,
    WeekRefresh = 3,
    MonthRefresh = 4,
    DailyQuest = 5
};
VELMO_ENUM(FinishType, "GameCore.QuestSystem.FinishType")
VELMO_XML_ENUM_NAMES(FinishType, None, Once, DayRefresh, WeekRefresh, MonthRefresh, DailyQuest)

enum class AchievementType : uint8_t { Battle = 0, Cultivate = 1, Collect = 2, Item = 3, Other = 4, Activity = 5 };
VELMO_ENUM(AchievementType, "GameCore.QuestSystem.AchievementType")
VELMO_XML_ENUM_NAMES(AchievementType, Battle, Cultivate, Collect, Item, Other, Activity)

enum class AchievementLevel : uint8_t { Copper = 0, Silver = 1, Gold = 2 };
VELMO_ENUM(AchievementLevel, "GameCore.QuestSystem.AchievementLevel")
VELMO_XML_ENUM_NAMES(AchievementLevel, Copper, Silver, Gold)

enum class QuestType : uint8_t {
    None = 0,
    FinishExploreTimes = 1,
    CostAp = 2,
    CostQuestItem = 3,
    StageFinishTimes = 4,
    PlayerLevel = 5,
    CostMoney = 6,
    ItemNum = 7,
    GetItemNum = 8,
    MoneyNum = 9,
    GetMoney = 10,
    StrengthenBadge = 11,
    SameGroupHero = 12,
    HeroAppointExceed = 13,
    HeroLevelUp = 14,
    HeroExceedTimes = 15,
    HeroSkillStrengthen = 16,
    HeroAppointLevel = 17,
    HeroLinkLevel = 18,
    DayQuestFinishAmount = 19,
    WeekQuestFinishAmount = 20,
    MonthQuestFinsihAmount = 21,
    DrawCradTimes = 22,
    FreeStageFinishTimes = 23,
    WeekStageFinishTimes = 24,
    HardStageFinishTimes = 25,
    CrusadeTimes = 26,
    DailyQuestActiveReward = 27,
    CombineCrystalTimes = 28,
    GiveFavorabilityGiftAmount = 29,
    IntactPlayDialog = 30,
    StartExploreTimes = 31,
};
VELMO_ENUM(QuestType, "GameCore.QuestSystem.QuestType")
VELMO_XML_ENUM_NAMES(QuestType, None, FinishExploreTimes, CostAp, CostQuestItem, StageFinishTimes, PlayerLevel,
                     CostMoney, ItemNum, GetItemNum, MoneyNum, GetMoney, StrengthenBadge, SameGroupHero,
                     HeroAppointExceed, HeroLevelUp, HeroExceedTimes, HeroSkillStrengthen, HeroAppointLevel,
                     HeroLinkLevel, DayQuestFinishAmount, WeekQuestFinishAmount, MonthQuestFinsihAmount, DrawCradTimes,
                     FreeStageFinishTimes, WeekStageFinishTimes, HardStageFinishTimes, CrusadeTimes,
                     DailyQuestActiveReward, CombineCrystalTimes, GiveFavorabilityGiftAmount, IntactPlayDialog,
                     StartExploreTimes)

// One item reward of a quest row (a table value, not a message).
struct QuestGetItem {
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    bool operator==(const QuestGetItem&) const = default;
};

class QuestSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                     public std::enable_shared_from_this<QuestSetting> {
public:
    template <class K>
    using RowIndex = Velmo::Collections::Dictionary<K, std::vector<std::shared_ptr<const QuestSetting>>>;

    uint32_t Id = 0;
    Solution Open{};
    Solution IsAccumulationQuest{};
    Velmo::String Name;
    Velmo::String Condition;
    uint32_t QuestGroupId = 0;
    Velmo::DateTime StartTime;  // parsed from StartTimeInfo by the load check; zero: none
    Velmo::String StartTimeInfo;
    Velmo::String EndTimeInfo;
    Solution GetAll{};
    PreQuestCondtion PreQuestCondition{};
    uint32_t PreQuest = 0;
    QuestSystem::QuestPlace QuestPlace{};
    QuestSystem::FinishType FinishType{};
    QuestSystem::QuestType QuestType{};
    uint32_t FinishTarget = 0;
    int32_t FinishNum = 0;
    uint32_t BeforeDialog = 0;
    uint32_t AfterDialog = 0;
    uint32_t ReviewBeforeDialogId = 0;
    uint32_t ReviewAfterDialogId = 0;
    Solution FinishShow{};
    uint32_t GetMoney = 0;
    uint32_t GetPoint = 0;
    Velmo::String QuestGetItemInfo;
    Velmo::String GetTitle;
    QuestSystem::AchievementType AchievementType{};
    QuestSystem::AchievementLevel AchievementLevel{};
    uint32_t LinkLevelUpHeroA = 0;
    uint32_t LinkLevelUpHeroB = 0;
    uint32_t DailyActive = 0;
    Velmo::String Content;

    // Not in the snapshot: rebuilt by the load check.
    Velmo::DateTime EndTime;
    std::vector<QuestGetItem> QuestGetItems;

    uint32_t Index() const override { return Id; }
    // Parses the times (a text that is not a date-time is a FormatException) and the item rewards,
    // files the row in the indexes, and keeps it when Id is not 0.
    bool OnLoadFinished() override;

    // Refreshed by day, week, month or as a daily quest.
    bool NeedRefresh() const { return FinishType > QuestSystem::FinishType::Once; }
    // Open (Solution YES) and inside [StartTime, EndTime), both read as device local time.
    bool IsOpen(Velmo::DateTime nowTime) const;
    // Whether this row is the next step after `preQuest` in a chain of accumulation quests.
    bool IsNext(const QuestSetting& preQuest) const;

    // The context's indexes, or those in use (GameSettingContext::IndexesInUse).
    static const RowIndex<QuestSystem::QuestType>& QuestTypeGroups(const GameSettingContext& context);
    static const RowIndex<QuestSystem::QuestType>& QuestTypeGroups();
    static const RowIndex<QuestSystem::QuestPlace>& QuestPlaceGroups(const GameSettingContext& context);
    static const RowIndex<QuestSystem::QuestPlace>& QuestPlaceGroups();
    static const RowIndex<uint32_t>& GroupsDatas(const GameSettingContext& context);
    static const RowIndex<uint32_t>& GroupsDatas();
    // Empties the three indexes in use.
    static void StaticDataClear();

    // The reward text's entries: split on '#' and '/', taken in pairs of unsigned numbers; a pair
    // that is not two numbers is skipped and a last unpaired part ignored.
    static std::vector<QuestGetItem> ParseQuestGetItems(std::string_view text);

    VELMO_RECORD(QuestSetting, "GameCore.QuestSystem.QuestSetting", ::Velmo::Serialization::Object, Id, Open,
                 IsAccumulationQuest, Name, Condition, QuestGroupId, StartTime, StartTimeInfo, EndTimeInfo, GetAll,
                 PreQuestCondition, PreQuest, QuestPlace, FinishType, QuestType, FinishTarget, FinishNum, BeforeDialog,
                 AfterDialog, ReviewBeforeDialogId, ReviewAfterDialogId, FinishShow, GetMoney, GetPoint, QuestGetItemInfo,
                 GetTitle, AchievementType, AchievementLevel, LinkLevelUpHeroA, LinkLevelUpHeroB, DailyActive, Content)
    VELMO_SETTING(QuestSetting, VELMO_FILES("quest.xml"), (Id, "id"), (Open, "open"),
                  (IsAccumulationQuest, "accumulation_quest"), (Name, "name"), (Condition, "finish_condition"),
                  (QuestGroupId, "quest_group"), (StartTimeInfo, "start_time"), (EndTimeInfo, "end_time"),
                  (GetAll, "get_all"), (PreQuestCondition, "prequest_condition"), (PreQuest, "prequest"),
                  (QuestPlace, "classification"), (FinishType, "finish_type"), (QuestType, "quest_type"),
                  (FinishTarget, "finish_target"), (FinishNum, "finish_num"), (BeforeDialog, "before_dialog"),
                  (AfterDialog, "after_dialog"), (ReviewBeforeDialogId, "review_before_dialog"),
                  (ReviewAfterDialogId, "review_after_dialog"), (FinishShow, "finish_show"), (GetMoney, "get_money"),
                  (GetPoint, "get_point"), (QuestGetItemInfo, "get_item"), (GetTitle, "get_title"),
                  (AchievementType, "achievement_type"), (AchievementLevel, "achievement_level"),
                  (LinkLevelUpHeroA, "link_level_up_hero_A"), (LinkLevelUpHeroB, "link_level_up_hero_B"),
                  (DailyActive, "daily_active"), (Content, "content"))
};

}  // namespace GameCore::QuestSystem

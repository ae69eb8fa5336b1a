// Quest messages: taking one or all rewards of a list, the daily activity reward, a story scene
// played to its end, and the login push of the quest records.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::QuestSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace HeroStructure = HeroSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace JiugonggeStructure = JiugonggeSystem::Protocols::Structure;

// The elements are shared pointers and can be null; CharacterQuestManagerBase skips null quest
// records when it applies such a list.
template <class T>
using RecordArray = Velmo::Array<std::shared_ptr<T>>;

// Asks for the reward of one quest by its id; C2M_GetAllQuestReward names a whole list instead.
class C2M_GetQuestReward : public ProtocolBase {
public:
    uint32_t QuestId = 0;
    VELMO_RECORD(C2M_GetQuestReward, "GameCore.QuestSystem.Protocols.C2M_GetQuestReward", ProtocolBase, QuestId)
};

class C2M_GetAllQuestReward : public ProtocolBase {
public:
    uint8_t TargetType = 0;  // a QuestPlace value naming the list
    VELMO_RECORD(C2M_GetAllQuestReward, "GameCore.QuestSystem.Protocols.C2M_GetAllQuestReward", ProtocolBase, TargetType)
};

// Takes the next daily activity reward step; the type alone is the request.
class C2M_GetDailyActiveReward : public ProtocolBase {
public:
    VELMO_RECORD(C2M_GetDailyActiveReward, "GameCore.QuestSystem.Protocols.C2M_GetDailyActiveReward", ProtocolBase)
};

// A story scene was played to its end without skipping.
class C2M_FinsihIntactDialog : public ProtocolBase {
public:
    Velmo::Array<uint32_t> DialogIds = {0, 0};  // the scene's first and second dialog ids
    VELMO_RECORD(C2M_FinsihIntactDialog, "GameCore.QuestSystem.Protocols.C2M_FinsihIntactDialog", ProtocolBase, DialogIds)
};

// CharacterQuestManagerBase::LoadQuest merges such a list into the records it holds, so a quest
// left out of it keeps its earlier record and is not removed.
class M2C_LoadQuest : public ProtocolBase {
public:
    RecordArray<Structure::QuestData> QuestDatas;
    VELMO_RECORD(M2C_LoadQuest, "GameCore.QuestSystem.Protocols.M2C_LoadQuest", ProtocolBase, QuestDatas)
};

class M2C_GetQuestReward : public ProtocolBase {
public:
    // Zero is NotComplete here and Success is 5, so a reply whose Result was never set reads as a
    // failure. Test for Success by name, not for zero.
    enum class ResultType : uint8_t {
        NotComplete = 0,
        QuestRefresh = 1,
        DataError = 2,
        NoQuestData = 3,
        NotOpen = 4,
        Success = 5,
        AlreadyReport = 6,
        ItemError = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.QuestSystem.Protocols.M2C_GetQuestReward+ResultType")

    ResultType Result{};
    uint32_t QuestId = 0;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    RecordArray<ItemStructure::ItemData> UpdateItems;
    // Separate from UpdateItems, so a receiver has to handle both lists to keep its items in step.
    RecordArray<ItemStructure::ItemData> DeleteItems;
    // Complete records, because UpdateQuest replaces the whole record held for a quest id; a field
    // left at its default would overwrite the held value.
    RecordArray<Structure::QuestData> UpdateQuests;
    // Present only in the reply for a single quest; M2C_GetAllQuestReward has no such list.
    RecordArray<HeroStructure::DrawCardResultData> ItemSwitchHeros;
    RecordArray<Structure::GetItem> GetItems;
    // Lets a quest reward bring nine-grid task records along in the same reply, without a separate
    // M2C_UpdateJiugonggeQuest.
    RecordArray<JiugonggeStructure::JiugonggeQuest> UpdateJiugonggeQuests;
    VELMO_RECORD(M2C_GetQuestReward, "GameCore.QuestSystem.Protocols.M2C_GetQuestReward", ProtocolBase, Result, QuestId,
                 CoinData, UpdateItems, DeleteItems, UpdateQuests, ItemSwitchHeros, GetItems, UpdateJiugonggeQuests)
};

class M2C_GetAllQuestReward : public ProtocolBase {
public:
    // Success is 2 here but 5 in M2C_GetQuestReward, so the codes of the two replies must not be
    // mixed or handled by shared code that looks at the number.
    enum class ResultType : uint8_t { NoCompleteQuest = 0, DataError = 1, Success = 2, GetTypeError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.QuestSystem.Protocols.M2C_GetAllQuestReward+ResultType")

    RecordArray<ItemStructure::ItemData> UpdateItems;
    RecordArray<ItemStructure::ItemData> DeleteItems;
    RecordArray<Structure::QuestData> UpdateQuests;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    RecordArray<Structure::GetItem> GetItems;
    ResultType Result{};
    // The same plain byte as in C2M_GetAllQuestReward; this reply has no quest id, so only this
    // field can tell which list it is about.
    uint8_t TargetType = 0;
    RecordArray<JiugonggeStructure::JiugonggeQuest> UpdateJiugonggeQuests;
    // The order differs from M2C_GetQuestReward, where Result comes first; here it is sixth, after
    // GetItems. Do not copy one list over the other.
    VELMO_RECORD(M2C_GetAllQuestReward, "GameCore.QuestSystem.Protocols.M2C_GetAllQuestReward", ProtocolBase,
                 UpdateItems, DeleteItems, UpdateQuests, CoinData, GetItems, Result, TargetType, UpdateJiugonggeQuests)
};

class M2C_GetDailyActiveReward : public ProtocolBase {
public:
    // Here zero is Success, unlike in the two quest reward replies above, so a failing path that
    // forgets to set Result would report a success.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        AlreadyGet = 2,
        UpdateDbFail = 3,
        NoDailyQuestXml = 4,
        ActiveSpecialItemXmlError = 5,
        RewardSpecialItemError = 6,
        NoRewardCanGet = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.QuestSystem.Protocols.M2C_GetDailyActiveReward+ResultType")

    ResultType Result{};
    RecordArray<ItemStructure::ItemData> UpdateItems;
    // The reply has no field for the step taken; a quest record shows it in DailyActiveRecord. The
    // first step sets bit value 2 and the second 4, so a record with both holds 6.
    RecordArray<Structure::QuestData> UpdateQuests;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    RecordArray<Structure::GetItem> GetItems;
    VELMO_RECORD(M2C_GetDailyActiveReward, "GameCore.QuestSystem.Protocols.M2C_GetDailyActiveReward", ProtocolBase,
                 Result, UpdateItems, UpdateQuests, CoinData, GetItems)
};

// Returns the quests that the finished scene moved on, but no items or coins; the dialog ids of
// the request are not repeated.
class M2C_FinsihIntactDialog : public ProtocolBase {
public:
    // Success is again 0 and thus the starting value of Result.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoQuests = 2, UpdateDbFail = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.QuestSystem.Protocols.M2C_FinsihIntactDialog+ResultType")

    RecordArray<Structure::QuestData> UpdateQuests;
    ResultType Result{};
    VELMO_RECORD(M2C_FinsihIntactDialog, "GameCore.QuestSystem.Protocols.M2C_FinsihIntactDialog", ProtocolBase,
                 UpdateQuests, Result)
};

}  // namespace GameCore::QuestSystem::Protocols

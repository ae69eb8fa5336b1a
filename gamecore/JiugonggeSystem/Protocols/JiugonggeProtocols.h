// Nine-grid messages: the board state pushed at login, a reported action, and taking a task's
// reward.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeReward.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::JiugonggeSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

// Holds records, not table rows: the tasks done, each with its own reward mark, and the group
// rewards already taken. A receiver has to look up the rows by the ids in the records.
class M2C_LoadJiugongge : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::JiugonggeQuest>> JiugonggeQuests;
    Velmo::Array<std::shared_ptr<Structure::JiugonggeReward>> JiugonggeRewards;
    VELMO_RECORD(M2C_LoadJiugongge, "GameCore.JiugonggeSystem.Protocols.M2C_LoadJiugongge", ProtocolBase,
                 JiugonggeQuests, JiugonggeRewards)
};

class C2M_UpdateJiugonggeQuest : public ProtocolBase {
public:
    uint8_t QuestType = 0;  // a JiugonggeType value
    VELMO_RECORD(C2M_UpdateJiugonggeQuest, "GameCore.JiugonggeSystem.Protocols.C2M_UpdateJiugonggeQuest", ProtocolBase,
                 QuestType)
};

// Answers C2M_UpdateJiugonggeQuest with the task records that changed; it carries no rewards,
// which come with M2C_GetJigonggeQuestReward.
class M2C_UpdateJiugonggeQuest : public ProtocolBase {
public:
    // Success is 0, the value Result starts with, so a sender must set Result on each failing path
    // or the reply reads as a success.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoQuest = 2, DBSaveError = 3 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.JiugonggeSystem.Protocols.M2C_UpdateJiugonggeQuest+ResultType")

    Velmo::Array<std::shared_ptr<Structure::JiugonggeQuest>> UpdateJiugonggeQuests;
    ResultType Result{};
    uint8_t QuestType = 0;
    // A field added to the class must also be named in this list to be part of the record's
    // description.
    VELMO_RECORD(M2C_UpdateJiugonggeQuest, "GameCore.JiugonggeSystem.Protocols.M2C_UpdateJiugonggeQuest", ProtocolBase,
                 UpdateJiugonggeQuests, Result, QuestType)
};

// The spelling Jigongge is also part of the registered type name and of the field name, so a
// rename has to treat the three together.
class C2M_GetJigonggeQuestReward : public ProtocolBase {
public:
    uint32_t JigonggeQuestId = 0;
    VELMO_RECORD(C2M_GetJigonggeQuestReward, "GameCore.JiugonggeSystem.Protocols.C2M_GetJigonggeQuestReward",
                 ProtocolBase, JigonggeQuestId)
};

// The quest, reward and coin pointers start as null and the arrays as empty, so a reader has to
// check each pointer before using it, whatever Result says.
class M2C_GetJigonggeQuestReward : public ProtocolBase {
public:
    // The numbers are this message's own: 2 is AlreadyGet here but NoQuest in
    // M2C_UpdateJiugonggeQuest, so a raw value means nothing without its message type.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        AlreadyGet = 2,
        UpdateDbFail = 3,
        QuestXmlError = 4,
        NoJiugonggeQuestData = 5,
        RewardXmlError = 6,
        NoJiugonggeQuestXmls = 7,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.JiugonggeSystem.Protocols.M2C_GetJigonggeQuestReward+ResultType")

    std::shared_ptr<Structure::JiugonggeQuest> UpdateJiugonggeQuest;
    std::shared_ptr<Structure::JiugonggeReward> UpdateJiugonggeReward;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::QuestData>> UpdateQuests;
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> CoinData;
    // Plain pairs of item id and amount, separate from the ItemData records in UpdateItems.
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::GetItem>> GetItems;
    ResultType Result{};
    VELMO_RECORD(M2C_GetJigonggeQuestReward, "GameCore.JiugonggeSystem.Protocols.M2C_GetJigonggeQuestReward",
                 ProtocolBase, UpdateJiugonggeQuest, UpdateJiugonggeReward, UpdateItems, UpdateQuests, CoinData,
                 GetItems, Result)
};

}  // namespace GameCore::JiugonggeSystem::Protocols

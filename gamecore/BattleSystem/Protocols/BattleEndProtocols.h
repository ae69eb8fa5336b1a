// The battle replies that carry the account's changes (rewards, AP, quests, guild state): the end
// of a battle, leaving it, restoring or dropping it, a sweep; and the support and raid messages
// between game and world servers that carry friend records or a battle result.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/BattleSystem/Protocols/Structure/CrusadeBattleEndData.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

namespace GameCore::BattleSystem::Protocols {

namespace AccountStructure = CharacterSystem::Protocols::Structure;
namespace FatigueStructure = FatigueSystem::Protocols::Structure;
namespace GuildStructure = Guilds::Protocols::Structure;

// Answers C2M_BattleEnd, whose recorded orders the server replays. The pointer members start out
// null and the arrays start empty, so a part the sender does not fill, such as CrusadeData after a
// normal battle, must be tested before it is read.
class M2C_BattleEnd : public ProtocolBase {
public:
    // WIN is 0 and is also the initial value of Result, so a lost battle or a data error has to be
    // set explicitly before the reply is sent.
    enum class ResultType : int32_t { WIN = 0, LOSE = 1, DATA_ERROR = 2 };
    // The registered name includes the outer class, joined by a plus sign, which keeps this
    // ResultType apart from the ones nested in M2C_RestoreBattle and M2C_FastPass.
    VELMO_NESTED_ENUM(ResultType, "GameCore.BattleSystem.Protocols.M2C_BattleEnd+ResultType")

    ResultType Result = ResultType::WIN;
    Structure::BattleKind Kind = Structure::BattleKind::NORMAL;
    std::shared_ptr<Structure::InviteFriendInfo> InviteFriend;
    uint32_t Parameter = 0;  // stage id
    uint32_t TotalMoney = 0;
    uint32_t StageMoney = 0;
    int32_t OldLevel = 0;  // the player's level before
    // The old total is 64-bit while the gain is an unsigned 32-bit value. Adding them gives a
    // 64-bit sum, for example 5,000,000,000 + 300 = 5,000,000,300, which must not be stored in a
    // 32-bit variable.
    int64_t OldCharacterExp = 0;
    uint32_t AddCharacterExp = 0;
    // Entries are plain pairs of item id and amount; the item records themselves travel in
    // UpdateItems and DeleteItems.
    Velmo::Array<std::shared_ptr<Structure::DropItemData>> DropItemDatas;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    // Kept apart from UpdateItems, so a receiver has to process both lists to keep its inventory
    // in step.
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> DeleteItems;
    // Each entry pairs a hero with its earlier level and experience. With OldLevel 9 and a hero
    // now at level 10, IsLevelUp is true; an entry without a hero reports no level-up.
    Velmo::Array<std::shared_ptr<Structure::AddExpHero>> UpdateHeros;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<StageStructure::StageData> UpdateStage;
    std::shared_ptr<AccountStructure::AccountData> UpdateAccount;
    // The spelling is repeated in the VELMO_RECORD list, and member names are part of the type
    // code, as noted for ActivtiyHeros in BattleOrder. Renaming it would therefore change the
    // message.
    std::shared_ptr<CoinStructure::CoinData> UpdateCointData;
    std::shared_ptr<FatigueStructure::FatigueData> UpdateFatigueData;
    Velmo::Array<std::shared_ptr<Structure::DropItemData>> GetFirstPassItems;
    std::shared_ptr<Structure::CrusadeBattleEndData> CrusadeData;
    std::shared_ptr<GuildStructure::GuildCharacterData> GuildCharacter;
    // The member has the same name as its type, so inside this class the bare name means the
    // member and the type has to be written with Structure::.
    Structure::WeekStageOpenType WeekStageOpenType = Structure::WeekStageOpenType::NONE;
    // The list names every field in declaration order. A new field has to be added here as well to
    // become part of the record.
    VELMO_RECORD(M2C_BattleEnd, "GameCore.BattleSystem.Protocols.M2C_BattleEnd", ProtocolBase, Result, Kind,
                 InviteFriend, Parameter, TotalMoney, StageMoney, OldLevel, OldCharacterExp, AddCharacterExp,
                 DropItemDatas, UpdateItems, DeleteItems, UpdateHeros, UpdateQuests, UpdateStage, UpdateAccount,
                 UpdateCointData, UpdateFatigueData, GetFirstPassItems, CrusadeData, GuildCharacter, WeekStageOpenType)
};

// Has no result code, so a receiver can only apply the parts that are present.
class M2C_ExitBattle : public ProtocolBase {
public:
    std::shared_ptr<FatigueStructure::FatigueData> UpdateFatigue;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<GuildStructure::GuildCharacterData> GuildCharacter;
    VELMO_RECORD(M2C_ExitBattle, "GameCore.BattleSystem.Protocols.M2C_ExitBattle", ProtocolBase, UpdateFatigue,
                 UpdateQuests, GuildCharacter)
};

class M2C_RestoreBattle : public ProtocolBase {
public:
    // There is one success value for each choice in C2M_RestoreBattle: resuming or dropping the
    // battle. Result is value-initialized to 0, which equals RESTORE_SUCCESS, so the other two
    // outcomes must be assigned.
    enum class ResultType : int32_t { RESTORE_SUCCESS = 0, REMOVE_SUCCESS = 1, FAIL = 2 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.BattleSystem.Protocols.M2C_RestoreBattle+ResultType")

    ResultType Result{};
    // Null until the sender sets it, so test the pointer as well as Result before resuming from
    // it.
    std::shared_ptr<Structure::CreateBattleData> Data;
    std::shared_ptr<FatigueStructure::FatigueData> UpdateFatigue;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<GuildStructure::GuildCharacterData> GuildCharacter;
    VELMO_RECORD(M2C_RestoreBattle, "GameCore.BattleSystem.Protocols.M2C_RestoreBattle", ProtocolBase, Result, Data,
                 UpdateFatigue, UpdateQuests, GuildCharacter)
};

class M2C_FastPass : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        SUCCESS = 0,
        STAGE_DATA_ERROR = 1,
        AREASTAGE_DATA_ERROR = 2,
        STAGE_IS_CLOSE = 3,
        STAGE_NOT_CLEAR = 4,
        OVER_DAILY_TIMES_LIMIT = 5,
        AP_NOT_ENOUGH = 6,
        FAST_PASS_TIMES_NOT_ENOUGH = 7,
        // C2M_FastPass starts Times at 1, so this answers a request in which the count was set to
        // 0.
        TIMES_IS_ZERO = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.BattleSystem.Protocols.M2C_FastPass+ResultType")

    ResultType Result = ResultType::SUCCESS;
    // A sweep carries no BattleKind, so unlike Parameter in C2M_CreateBattle this id has no second
    // reading as a raid group.
    uint32_t StageId = 0;
    uint32_t TotalMoney = 0;
    uint32_t StageMoney = 0;
    int32_t OldLevel = 0;
    int64_t OldCharacterExp = 0;
    uint32_t AddCharacterExp = 0;
    Velmo::Array<std::shared_ptr<Structure::DropItemData>> DropItems;
    Velmo::Array<std::shared_ptr<Structure::DropItemData>> BonusItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<StageStructure::StageData> UpdateStage;
    std::shared_ptr<AccountStructure::AccountData> UpdateAccount;
    std::shared_ptr<CoinStructure::CoinData> UpdateCointData;
    std::shared_ptr<FatigueStructure::FatigueData> UpdateFatigueData;
    std::shared_ptr<GuildStructure::GuildCharacterData> GuildCharacter;
    VELMO_RECORD(M2C_FastPass, "GameCore.BattleSystem.Protocols.M2C_FastPass", ProtocolBase, Result, StageId,
                 TotalMoney, StageMoney, OldLevel, OldCharacterExp, AddCharacterExp, DropItems, BonusItems, UpdateItems,
                 UpdateQuests, UpdateStage, UpdateAccount, UpdateCointData, UpdateFatigueData, GuildCharacter)
};

// Between game and world servers only.

class M2W_GetSupport : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::String InviteId;
    // The request carries FriendData records, while the lists in W2M_GetSupport hold FriendInfo
    // records; the two types are not interchangeable.
    Velmo::Array<std::shared_ptr<FriendStructure::FriendData>> Friends;
    VELMO_RECORD(M2W_GetSupport, "GameCore.BattleSystem.Protocols.M2W_GetSupport", ProtocolBase, AccountId, InviteId,
                 Friends)
};

// BattleEndData is a whole client reply. W2M_UpdateCrusadePoint has the same three fields, so the
// reply can travel to the world server and back with its raid part filled in.
class M2W_UpdateCrusadePoint : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::Guid GuildId;
    std::shared_ptr<M2C_BattleEnd> BattleEndData;
    VELMO_RECORD(M2W_UpdateCrusadePoint, "GameCore.BattleSystem.Protocols.M2W_UpdateCrusadePoint", ProtocolBase,
                 AccountId, GuildId, BattleEndData)
};

class W2M_UpdateCrusadePoint : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::Guid GuildId;
    // A shared pointer that starts out null; check it before using the result it is meant to hold.
    std::shared_ptr<M2C_BattleEnd> BattleEndData;
    VELMO_RECORD(W2M_UpdateCrusadePoint, "GameCore.BattleSystem.Protocols.W2M_UpdateCrusadePoint", ProtocolBase,
                 AccountId, GuildId, BattleEndData)
};

}  // namespace GameCore::BattleSystem::Protocols

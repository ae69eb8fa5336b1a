// Battle messages: starting a battle and its set-up, ending it with the recorded orders, leaving,
// restoring or dropping an unfinished one, sweeping a cleared stage, listing support heroes and
// marking a story-only stage as read; and the support and raid messages between game and world
// servers.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/BattleSystem/Protocols/Structure/BattleOrder.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace GameCore::BattleSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace FriendStructure = FriendSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;
namespace StageStructure = StageSystem::Protocols::Structure;

// Has no member 0: a reply that was never filled reads as no known result.
enum class CreateBattleResultType : uint8_t {
    SUCCESS = 1,
    STAGE_DATA_ERROR = 2,
    AP_NOT_ENOUGH = 3,
    STAGE_IS_CLOSE = 4,
    MANAGER_NOT_FIND = 5,
    TEAM_NOT_FIND = 6,
    NULL_TEAM_HERO = 7,
    OVER_DAILY_TIMES_LIMIT = 8,
    GUILD_CRUSADE_IS_CLOSE = 9,
    GUILD_CRUSADE_MATERIAL_NOT_ENOUGH = 10,
    GUILD_CHARACTER_NOT_FIND = 11,
    GUILD_NOT_FIND = 12,
    GUILD_CRUSADE_BOSS_IS_DEAD = 13,
    GUILD_CRUSADE_STAGE_DATA_ERROR = 14,
    BEFORE_STAGE_NOT_PASS = 15,
    NO_WEEK_STAGE_TICKET = 16,
    OPEN_WEEK_STAGE_SHOP_ERROR = 17,
    OPEN_WEEK_STAGE_COIN_ERROR = 18,
};
// The values have fixed numbers, so a new result should take an unused number instead of shifting
// the ones that both sides already know.
VELMO_ENUM(CreateBattleResultType, "GameCore.BattleSystem.Protocols.CreateBattleResultType")

class C2M_CreateBattle : public ProtocolBase {
public:
    // Decides how Parameter is read: as a stage id for NORMAL, as a raid group id for
    // GUILD_CRUSADE. Set the two together.
    Structure::BattleKind Kind = Structure::BattleKind::NORMAL;
    uint32_t Parameter = 0;  // stage id, or the raid group id
    int32_t Team = 0;
    Velmo::String FriendInviteId = std::string();
    // Null unless a support hero is attached. In the resulting set-up, CreateBattleHero::IsMyHero
    // tells such a hero from the player's own by comparing account ids.
    std::shared_ptr<FriendStructure::SupportHero> Support;
    int32_t CrusadeWeek = 0;
    // Inside this class the bare name means the member, so the type needs its Structure:: prefix.
    Structure::WeekStageOpenType WeekStageOpenType = Structure::WeekStageOpenType::NONE;
    VELMO_RECORD(C2M_CreateBattle, "GameCore.BattleSystem.Protocols.C2M_CreateBattle", ProtocolBase, Kind, Parameter,
                 Team, FriendInviteId, Support, CrusadeWeek, WeekStageOpenType)
};

class M2C_CreateBattle : public ProtocolBase {
public:
    // Value-initialized to 0, which matches no enumerator. Compare with SUCCESS to detect a
    // started battle; a check for known errors alone would let an unfilled reply through.
    CreateBattleResultType Result{};
    // The client keeps this set-up for the whole battle, because C2M_BattleEnd has to return it
    // unchanged together with the orders.
    std::shared_ptr<Structure::CreateBattleData> Data;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    VELMO_RECORD(M2C_CreateBattle, "GameCore.BattleSystem.Protocols.M2C_CreateBattle", ProtocolBase, Result, Data,
                 UpdateQuests)
};

class C2M_BattleEnd : public ProtocolBase {
public:
    // The set-up received in M2C_CreateBattle or in a restore. Its seed, heroes and monster waves
    // are the starting point from which the orders are replayed, so the two must belong to the
    // same battle.
    std::shared_ptr<Structure::CreateBattleData> Data;
    // Every recorded order, in recording order.
    Velmo::Array<std::shared_ptr<Structure::BattleOrder>> Orders;
    VELMO_RECORD(C2M_BattleEnd, "GameCore.BattleSystem.Protocols.C2M_BattleEnd", ProtocolBase, Data, Orders)
};

// Has no fields of its own, so the message itself does not say which battle is being left.
class C2M_ExitBattle : public ProtocolBase {
public:
    VELMO_RECORD(C2M_ExitBattle, "GameCore.BattleSystem.Protocols.C2M_ExitBattle", ProtocolBase)
};

// A default-constructed request asks for the battle to be dropped, so a caller that wants to
// resume must set IsRestore to true. M2C_RestoreBattle answers both choices.
class C2M_RestoreBattle : public ProtocolBase {
public:
    bool IsRestore = false;  // false drops the unfinished battle
    VELMO_RECORD(C2M_RestoreBattle, "GameCore.BattleSystem.Protocols.C2M_RestoreBattle", ProtocolBase, IsRestore)
};

// Pushed after login when the account has an unfinished battle.
class M2C_NotifyHaveCreateBattle : public ProtocolBase {
public:
    // The same structure that M2C_CreateBattle delivers, so a client can describe the unfinished
    // battle before it answers with C2M_RestoreBattle.
    std::shared_ptr<Structure::CreateBattleData> BattleData;
    VELMO_RECORD(M2C_NotifyHaveCreateBattle, "GameCore.BattleSystem.Protocols.M2C_NotifyHaveCreateBattle", ProtocolBase,
                 BattleData)
};

class C2M_FastPass : public ProtocolBase {
public:
    uint32_t StageId = 0;
    // Zero has its own answer, TIMES_IS_ZERO. The type is unsigned, so a negative count does not
    // stay negative: -1 converts to 4294967295.
    uint32_t Times = 1;
    VELMO_RECORD(C2M_FastPass, "GameCore.BattleSystem.Protocols.C2M_FastPass", ProtocolBase, StageId, Times)
};

class C2M_GetSupport : public ProtocolBase {
public:
    VELMO_RECORD(C2M_GetSupport, "GameCore.BattleSystem.Protocols.C2M_GetSupport", ProtocolBase)
};

// Carries the same two lists as W2M_GetSupport, without the account id that the server message
// needs.
class M2C_GetSupport : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<FriendStructure::FriendInfo>> SupportFriends;
    Velmo::Array<std::shared_ptr<FriendStructure::FriendInfo>> SupportPassers;
    VELMO_RECORD(M2C_GetSupport, "GameCore.BattleSystem.Protocols.M2C_GetSupport", ProtocolBase, SupportFriends,
                 SupportPassers)
};

class C2M_SaveStageStory : public ProtocolBase {
public:
    uint32_t StageId = 0;
    VELMO_RECORD(C2M_SaveStageStory, "GameCore.BattleSystem.Protocols.C2M_SaveStageStory", ProtocolBase, StageId)
};

class M2C_SaveStageStory : public ProtocolBase {
public:
    // Numbering starts at 1, as in CreateBattleResultType, so 0 is not a known value here either.
    enum class Error : int32_t { Success = 1, DataError = 2 };
    VELMO_NESTED_ENUM(Error, "GameCore.BattleSystem.Protocols.M2C_SaveStageStory+Error")

    std::shared_ptr<StageStructure::StageData> UpdateStage;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // Item and amount pairs, as in M2C_BattleEnd; the matching item records travel separately in
    // UpdateItems.
    Velmo::Array<std::shared_ptr<Structure::DropItemData>> GetFirstPassItems;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<CoinStructure::CoinData> UpdateCointData;
    // Starts as Success, unlike the result of M2C_CreateBattle, so a failed request must set
    // DataError explicitly.
    Error ErrorType = Error::Success;
    VELMO_RECORD(M2C_SaveStageStory, "GameCore.BattleSystem.Protocols.M2C_SaveStageStory", ProtocolBase, UpdateStage,
                 UpdateQuests, GetFirstPassItems, UpdateItems, UpdateCointData, ErrorType)
};

// Between game and world servers only.

class W2M_GetSupport : public ProtocolBase {
public:
    // Names the account the lists are for; M2W_GetSupport carries the same id, which lets the game
    // server match the answer to its request.
    Velmo::Guid AccountId;
    Velmo::Array<std::shared_ptr<FriendStructure::FriendInfo>> SupportFriends;
    Velmo::Array<std::shared_ptr<FriendStructure::FriendInfo>> SupportPassers;
    VELMO_RECORD(W2M_GetSupport, "GameCore.BattleSystem.Protocols.W2M_GetSupport", ProtocolBase, AccountId,
                 SupportFriends, SupportPassers)
};

// Carries only two ids and no friend records, unlike M2W_GetSupport, which is why it can be
// declared here without the FriendData header.
class M2W_RecordSupport : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::String InviteId;
    VELMO_RECORD(M2W_RecordSupport, "GameCore.BattleSystem.Protocols.M2W_RecordSupport", ProtocolBase, AccountId, InviteId)
};

}  // namespace GameCore::BattleSystem::Protocols

// Item messages: loading and updating items, badge level-up, selling, and crystal resolving and
// combining.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemRecords.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::ItemSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace FriendStructure = FriendSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;

// The two lists match the arguments of the item manager's LoadItem, which stores the items first
// and the combination records second. Loading merges by key, so a record the manager already holds
// stays even when this message does not list it.
class M2C_LoadItem : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::ItemData>> Items;
    Velmo::Array<std::shared_ptr<Structure::CombinCrystalRecord>> CombineRecords;
    VELMO_RECORD(M2C_LoadItem, "GameCore.ItemSystem.Protocols.M2C_LoadItem", ProtocolBase, Items, CombineRecords)
};

// Each element must be a complete record, because the manager replaces whatever it holds under the
// same UniqueId. A stack going from 5 to 3 is sent with Amount 3, not with the difference.
class M2C_UpdateItem : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::ItemData>> Items;
    VELMO_RECORD(M2C_UpdateItem, "GameCore.ItemSystem.Protocols.M2C_UpdateItem", ProtocolBase, Items)
};

class M2C_DeleteItem : public ProtocolBase {
public:
    // The manager's DeleteItem takes records, not ids, so the receiver needs a record with this
    // UniqueId. Looking it up with GetItem can give null, and a null element makes the list form
    // of DeleteItem throw.
    Velmo::Guid ItemUniqueId;
    VELMO_RECORD(M2C_DeleteItem, "GameCore.ItemSystem.Protocols.M2C_DeleteItem", ProtocolBase, ItemUniqueId)
};

class C2M_BadgeLevelUp : public ProtocolBase {
public:
    // The UniqueId of one held badge record, not its item row id; two badges of the same row
    // differ only here.
    Velmo::Guid ItemUniqueId;
    VELMO_RECORD(C2M_BadgeLevelUp, "GameCore.ItemSystem.Protocols.C2M_BadgeLevelUp", ProtocolBase, ItemUniqueId)
};

class M2C_BadgeLevelUp : public ProtocolBase {
public:
    // Codes are numbered separately for each reply: 2 is ItemNumError here, ItemDataError for a
    // sale and CrystalXmlError for resolving. Read a number only with the enumeration of its own
    // message.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        ItemNumError = 2,
        CoinError = 3,
        NoItem = 4,
        AlreadyMax = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ItemSystem.Protocols.M2C_BadgeLevelUp+ResultType")

    Velmo::Array<std::shared_ptr<Structure::ItemData>> UpdateItems;
    // Kept apart from UpdateItems because merging an update cannot remove a record. The elements
    // are whole records, though the manager's delete goes by their UniqueId.
    Velmo::Array<std::shared_ptr<Structure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // This pointer and FriendInfo start null, so a receiver must test them before reading.
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    // Value-initialised to 0, which is Success; a handler that fails must set another code before
    // sending.
    ResultType Result{};
    VELMO_RECORD(M2C_BadgeLevelUp, "GameCore.ItemSystem.Protocols.M2C_BadgeLevelUp", ProtocolBase, UpdateItems,
                 DeleteItems, UpdateQuests, CoinData, FriendInfo, Result)
};

class C2M_SellItem : public ProtocolBase {
public:
    // Each line pairs a record's UniqueId with an amount, so a sale can ask for part of a stack,
    // such as 3 out of 10, and cover several records at once.
    Velmo::Array<std::shared_ptr<Structure::SellItemInfo>> SellItems;
    VELMO_RECORD(C2M_SellItem, "GameCore.ItemSystem.Protocols.C2M_SellItem", ProtocolBase, SellItems)
};

class M2C_SellItem : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        ItemDataError = 2,
        CanNotSell = 3,
        ItemAmountError = 4,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ItemSystem.Protocols.M2C_SellItem+ResultType")

    ResultType Result{};
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    Velmo::Array<std::shared_ptr<Structure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<Structure::ItemData>> DeleteItems;
    // Absent until filled, unlike the other replies.
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests =
        Velmo::Array<std::shared_ptr<QuestStructure::QuestData>>::Null();
    // The list follows the declaration order, with Result first here but last in the other
    // replies; keep it in step when adding a member.
    VELMO_RECORD(M2C_SellItem, "GameCore.ItemSystem.Protocols.M2C_SellItem", ProtocolBase, Result, CoinData,
                 UpdateItems, DeleteItems, UpdateQuests)
};

class C2M_ResolveCrystal : public ProtocolBase {
public:
    // UniqueIds of the held crystals to resolve, so two crystals of the same row are two entries.
    Velmo::Array<Velmo::Guid> CrystalIds;
    VELMO_RECORD(C2M_ResolveCrystal, "GameCore.ItemSystem.Protocols.C2M_ResolveCrystal", ProtocolBase, CrystalIds)
};

class M2C_ResolveCrystal : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        CrystalXmlError = 2,
        CrystalDataError = 3,
        NoSelectCrystal = 4,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ItemSystem.Protocols.M2C_ResolveCrystal+ResultType")

    Velmo::Array<std::shared_ptr<Structure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<Structure::ItemData>> DeleteItems;
    // These are the quest system's GetItem entries, not ItemData, so they cannot be passed to the
    // item manager; stored records change through UpdateItems and DeleteItems.
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    std::shared_ptr<FriendStructure::FriendInfo> FriendInfo;
    ResultType Result{};
    VELMO_RECORD(M2C_ResolveCrystal, "GameCore.ItemSystem.Protocols.M2C_ResolveCrystal", ProtocolBase, UpdateItems,
                 DeleteItems, GetItems, UpdateQuests, CoinData, FriendInfo, Result)
};

class C2M_CombineCrystal : public ProtocolBase {
public:
    // The item row id of the crystal to make, whereas the two materials below are UniqueIds of
    // held records. It is the same kind of id that AlreadyCombineCrystal takes.
    uint32_t CrystalId = 0;
    Velmo::Guid MaterialCrystalA;
    Velmo::Guid MaterialCrystalB;
    VELMO_RECORD(C2M_CombineCrystal, "GameCore.ItemSystem.Protocols.C2M_CombineCrystal", ProtocolBase, CrystalId,
                 MaterialCrystalA, MaterialCrystalB)
};

class M2C_CombineCrystal : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        MaterialError = 2,
        MoneyError = 3,
        CrystalXmlError = 4,
        CrystalCombineXmlError = 5,
        CreateFailed = 6,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.ItemSystem.Protocols.M2C_CombineCrystal+ResultType")

    std::shared_ptr<Structure::ItemData> Crystal;
    // This reply has no UpdateItems list: the one item record to store travels in Crystal, and the
    // records to remove travel here.
    Velmo::Array<std::shared_ptr<Structure::ItemData>> DeleteItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // Meant for UpdateCombineCrystalRecord, which merges by key. Once a record with CrystalId 30
    // is stored, AlreadyCombineCrystal(30) returns true, and it stays so because combination
    // records are not removed.
    Velmo::Array<std::shared_ptr<Structure::CombinCrystalRecord>> UpdateRecords;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    ResultType Result{};
    VELMO_RECORD(M2C_CombineCrystal, "GameCore.ItemSystem.Protocols.M2C_CombineCrystal", ProtocolBase, Crystal,
                 DeleteItems, UpdateQuests, UpdateRecords, CoinData, Result)
};
}  // namespace GameCore::ItemSystem::Protocols

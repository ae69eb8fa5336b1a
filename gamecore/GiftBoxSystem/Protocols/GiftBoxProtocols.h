// Gift-box messages: the two login pushes, taking one or several gifts, the update pushes, and the
// world server's system-gift list.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::GiftBoxSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace HeroStructure = HeroSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;

// The two lists line up with the two parameters of LoadGift in the gift box manager: personal
// gifts, then the records of system gifts already taken. The offers themselves travel in
// M2C_LoadSystemGift.
class M2C_LoadGiftBoxs : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> GiftDatas;
    Velmo::Array<std::shared_ptr<Structure::SystemGiftRecord>> SystemGiftRecords;
    // Fields are named here as well as declared above, so a new field has to be added in both
    // places.
    VELMO_RECORD(M2C_LoadGiftBoxs, "GameCore.GiftBoxSystem.Protocols.M2C_LoadGiftBoxs", ProtocolBase, GiftDatas,
                 SystemGiftRecords)
};

// Carries offers only. Whether this player took one is known by matching its UniqueId with a
// record from M2C_LoadGiftBoxs.
class M2C_LoadSystemGift : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::SystemGift>> Gifts;
    VELMO_RECORD(M2C_LoadSystemGift, "GameCore.GiftBoxSystem.Protocols.M2C_LoadSystemGift", ProtocolBase, Gifts)
};

class C2M_GetGift : public ProtocolBase {
public:
    // Just the id. Personal and system gifts both use this kind of id, and the message has no
    // field that says which one is meant.
    Velmo::Guid Gift;
    VELMO_RECORD(C2M_GetGift, "GameCore.GiftBoxSystem.Protocols.C2M_GetGift", ProtocolBase, Gift)
};

// The reply to taking one gift: a result code plus the data that changed, so the client can update
// its copies without loading everything again.
class M2C_GetGift : public ProtocolBase {
public:
    // Success is zero, so Result starts as Success and a failing path has to set its code
    // explicitly. The numbers are not shared with M2C_GetAllGift: 3 is NotInGetTime here but
    // ItemError there, so a value must not be cast from one enumeration to the other.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        NoGift = 2,
        NotInGetTime = 3,
        OutExpireTime = 4,
        NoItem = 5,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GiftBoxSystem.Protocols.M2C_GetGift+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    // Null until it is set, so a reader has to test it before use.
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    // Gifts to store again, as opposed to DeleteGifts, which are to be removed. They match the
    // manager's UpdateGift and DeleteGift list forms.
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> UpdateGifts;
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> DeleteGifts;
    // Taking a system gift shows up here, as a record, and not as a change to the offer.
    Velmo::Array<std::shared_ptr<Structure::SystemGiftRecord>> UpdateRecords;
    Velmo::Array<std::shared_ptr<HeroStructure::DrawCardResultData>> ItemSwitchHeros;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // Absent until the server fills it.
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems =
        Velmo::Array<std::shared_ptr<QuestStructure::GetItem>>::Null();
    // A single gift, null until it is set.
    std::shared_ptr<Structure::GiftBoxData> GetGift;
    VELMO_RECORD(M2C_GetGift, "GameCore.GiftBoxSystem.Protocols.M2C_GetGift", ProtocolBase, Result, UpdateItems,
                 CoinData, UpdateGifts, DeleteGifts, UpdateRecords, ItemSwitchHeros, UpdateQuests, GetItems, GetGift)
};

class C2M_GetAllGift : public ProtocolBase {
public:
    // The ids of the gifts to take. One message covers them all, and its reply has one Result for
    // the whole list.
    Velmo::Array<Velmo::Guid> Gifts;
    VELMO_RECORD(C2M_GetAllGift, "GameCore.GiftBoxSystem.Protocols.C2M_GetAllGift", ProtocolBase, Gifts)
};

// Close to M2C_GetGift but not interchangeable with it: there is no ItemSwitchHeros and no single
// GetGift, and the fields are listed in a different order.
class M2C_GetAllGift : public ProtocolBase {
public:
    enum class ResultType : uint8_t { Success = 0, DataError = 1, NoGift = 2, ItemError = 3, OutOfExpire = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.GiftBoxSystem.Protocols.M2C_GetAllGift+ResultType")

    ResultType Result{};
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    std::shared_ptr<CoinStructure::CoinData> CoinData;
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> UpdateGifts;
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> DeleteGifts;
    Velmo::Array<std::shared_ptr<Structure::SystemGiftRecord>> UpdateRecords;
    // Default-constructed here, while the field of the same name in M2C_GetGift starts as an
    // explicit Null().
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    VELMO_RECORD(M2C_GetAllGift, "GameCore.GiftBoxSystem.Protocols.M2C_GetAllGift", ProtocolBase, Result, UpdateItems,
                 CoinData, UpdateGifts, DeleteGifts, UpdateRecords, GetItems, UpdateQuests)
};

// Changes to personal gifts, outside any request for a gift.
class M2C_UpdateGift : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> Gifts;
    // Whole gifts, not ids, which is the form the manager's DeleteGift list overload takes.
    Velmo::Array<std::shared_ptr<Structure::GiftBoxData>> DeleteGifts;
    VELMO_RECORD(M2C_UpdateGift, "GameCore.GiftBoxSystem.Protocols.M2C_UpdateGift", ProtocolBase, Gifts, DeleteGifts)
};

// The same pair of lists for system gifts. It carries no records, so withdrawing an offer leaves
// the player's record of it untouched.
class M2C_UpdateSystemGift : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::SystemGift>> Gifts;
    Velmo::Array<std::shared_ptr<Structure::SystemGift>> DeleteGifts;
    VELMO_RECORD(M2C_UpdateSystemGift, "GameCore.GiftBoxSystem.Protocols.M2C_UpdateSystemGift", ProtocolBase, Gifts,
                 DeleteGifts)
};

// World server to game server.
class W2M_LoadSystemGift : public ProtocolBase {
public:
    // The same payload as M2C_LoadSystemGift, kept as a separate type because it travels between
    // servers and not to a client.
    Velmo::Array<std::shared_ptr<Structure::SystemGift>> Gifts;
    VELMO_RECORD(W2M_LoadSystemGift, "GameCore.GiftBoxSystem.Protocols.W2M_LoadSystemGift", ProtocolBase, Gifts)
};

}  // namespace GameCore::GiftBoxSystem::Protocols

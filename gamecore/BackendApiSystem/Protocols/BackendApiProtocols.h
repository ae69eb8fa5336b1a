// Operator actions that the world server passes on to the game servers: coins and items, gifts,
// heroes, server switches, table reloads and refreshes of cached account data. The client never
// builds or reads them; they belong to the message set for the protocol hash.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

namespace GameCore::BackendApiSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace GiftStructure = GiftBoxSystem::Protocols::Structure;

namespace Structure {

// Selects what a W2M_BackendApi asks for. The numbers are written out, so a member added at the
// end leaves the others unchanged; the underlying type is one byte, which caps them at 255.
enum class BackendApiActionType : uint8_t {
    NONE = 0,
    MONEY = 1,
    POINT = 2,
    ITEM = 3,
    SERVER_SWITCH = 4,
    KICK_ALL_PLAYER = 5,
    RELOAD_XML = 6,
    REFLASH_ACC = 7,
    REFLASH_COIN = 8,
    REFLASH_ITEM = 9,
    ADD_ITEM = 10,
    REFLASH_HERO = 11,
    REFLASH_GIFT = 12,
    ADD_GIFT_ONE = 13,
    ADD_GIFT_ALL = 14,
    REFLASH_DRAW = 15,
    REFRESH_TIME_CONTROL = 16,
};
VELMO_ENUM(BackendApiActionType, "GameCore.BackendApiSystem.Protocols.Structure.BackendApiActionType")

}  // namespace Structure

// One flat message shared by many actions: ActionType names the action, and the other fields exist
// whichever it is. A fresh message holds NONE and zeros in its numeric fields.
class W2M_BackendApi : public ProtocolBase {
public:
    Structure::BackendApiActionType ActionType = Structure::BackendApiActionType::NONE;
    Velmo::Guid AccountId;
    uint32_t XmlId = 0;
    uint32_t Num = 0;
    // The elements are shared pointers, so an entry can be null.
    Velmo::Array<std::shared_ptr<HeroSystem::Protocols::Structure::DrawCardData>> DrawCards;
    uint8_t ServerState = 0;
    // Two separate target ids of different types: this one a Guid, the next a signed 64-bit
    // number.
    Velmo::Guid targetGID;
    int64_t targetlID = 0;
    // Repeats the members by hand in declaration order, so a new field needs an entry here as
    // well.
    VELMO_RECORD(W2M_BackendApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendApi", ProtocolBase, ActionType,
                 AccountId, XmlId, Num, DrawCards, ServerState, targetGID, targetlID)
};

// Pairs one account with one gift; UpdateGift is null until it is set.
class W2M_BackendAddGiftOneApi : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<GiftStructure::GiftBoxData> UpdateGift;
    VELMO_RECORD(W2M_BackendAddGiftOneApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendAddGiftOneApi", ProtocolBase,
                 AccountId, UpdateGift)
};

// Has the same fields as W2M_BackendAddGiftOneApi, so only the message type tells the two apart.
// The item message also carries its content as a GiftBoxData.
class W2M_BackendAddItemApi : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<GiftStructure::GiftBoxData> UpdateGift;
    VELMO_RECORD(W2M_BackendAddItemApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendAddItemApi", ProtocolBase,
                 AccountId, UpdateGift)
};

// Has no AccountId of its own and carries a SystemGift, not the GiftBoxData of the single-account
// messages.
class W2M_BackendAddGiftAllApi : public ProtocolBase {
public:
    std::shared_ptr<GiftStructure::SystemGift> Gift;
    VELMO_RECORD(W2M_BackendAddGiftAllApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendAddGiftAllApi", ProtocolBase,
                 Gift)
};

// Names the gift to delete by a whole GiftBoxData record, together with the account.
class W2M_BackendDeleteGiftApi : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    std::shared_ptr<GiftStructure::GiftBoxData> DeleteGift;
    VELMO_RECORD(W2M_BackendDeleteGiftApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendDeleteGiftApi", ProtocolBase,
                 AccountId, DeleteGift)
};

// Mirrors W2M_BackendAddGiftAllApi: a SystemGift and no account field.
class W2M_BackendDeleteSystemGiftApi : public ProtocolBase {
public:
    std::shared_ptr<GiftStructure::SystemGift> DeleteGift;
    VELMO_RECORD(W2M_BackendDeleteSystemGiftApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendDeleteSystemGiftApi",
                 ProtocolBase, DeleteGift)
};

// Carries the hero record alone, without a separate AccountId beside it as the single-account gift
// messages have.
class W2M_BackendAddHeroApi : public ProtocolBase {
public:
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> UpdateHero;
    VELMO_RECORD(W2M_BackendAddHeroApi, "GameCore.BackendApiSystem.Protocols.W2M_BackendAddHeroApi", ProtocolBase,
                 UpdateHero)
};

}  // namespace GameCore::BackendApiSystem::Protocols

// AP and fast-pass messages: the login push and the two refills, paid with currency or an item.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace GameCore::FatigueSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;

// Carries the record that LoadFatigueData takes. The pointer starts out null, and a manager given
// null keeps the record it already holds.
class M2C_LoadFatigue : public ProtocolBase {
public:
    std::shared_ptr<Structure::FatigueData> Fatigue;
    VELMO_RECORD(M2C_LoadFatigue, "GameCore.FatigueSystem.Protocols.M2C_LoadFatigue", ProtocolBase, Fatigue)
};

// A request built without setting anything reads as Point with Amount 0, so the sender must fill
// in Type and Amount itself.
class C2M_AddAP : public ProtocolBase {
public:
    Structure::FatigueUseType Type{};
    Velmo::Guid ItemUniqueId;
    uint32_t Amount = 0;
    // The fields are listed by hand, so a field added to the class must be added here as well to
    // be part of the record description.
    VELMO_RECORD(C2M_AddAP, "GameCore.FatigueSystem.Protocols.C2M_AddAP", ProtocolBase, Type, ItemUniqueId, Amount)
};

// The answer to an AP refill: the outcome, the use type and up to three changed records. Each
// pointer is null until set, so check it before use.
class M2C_AddAP : public ProtocolBase {
public:
    enum class ResultType : uint8_t {
        SUCCESS = 0,
        COIN_NOT_ENOUGH = 1,
        AP_IS_FULL = 2,
        ITEM_NOT_FIND = 3,
        ITEM_FEATURE_ERROR = 4,
        AMOUNT_NOT_ENOUGH = 5,
        UNKNOWN_USE_TYPE = 6,
        ITEM_DATA_ERROR = 7,
        SHOP_DATA_ERROR = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FatigueSystem.Protocols.M2C_AddAP+ResultType")

    ResultType Result{};
    Structure::FatigueUseType Type{};
    std::shared_ptr<ItemStructure::ItemData> UpdateItem;
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    std::shared_ptr<Structure::FatigueData> UpdateFatigue;
    VELMO_RECORD(M2C_AddAP, "GameCore.FatigueSystem.Protocols.M2C_AddAP", ProtocolBase, Result, Type, UpdateItem,
                 UpdateCoin, UpdateFatigue)
};

// Has the same fields as C2M_AddAP but is a type of its own, registered under its own name.
class C2M_AddFastPassTimes : public ProtocolBase {
public:
    Structure::FatigueUseType Type{};
    Velmo::Guid ItemUniqueId;
    uint32_t Amount = 0;
    VELMO_RECORD(C2M_AddFastPassTimes, "GameCore.FatigueSystem.Protocols.C2M_AddFastPassTimes", ProtocolBase, Type,
                 ItemUniqueId, Amount)
};

class M2C_AddFastPassTimes : public ProtocolBase {
public:
    // The numbers run parallel to M2C_AddAP::ResultType, with 2 meaning full in both. They are
    // still separate types, so a change to one has to be made in the other to keep them aligned.
    enum class ResultType : uint8_t {
        SUCCESS = 0,
        COIN_NOT_ENOUGH = 1,
        TIMES_IS_FULL = 2,
        ITEM_NOT_FIND = 3,
        ITEM_FEATURE_ERROR = 4,
        AMOUNT_NOT_ENOUGH = 5,
        UNKNOWN_USE_TYPE = 6,
        ITEM_DATA_ERROR = 7,
        SHOP_DATA_ERROR = 8,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.FatigueSystem.Protocols.M2C_AddFastPassTimes+ResultType")

    ResultType Result{};
    Structure::FatigueUseType Type{};
    std::shared_ptr<ItemStructure::ItemData> UpdateItem;
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    std::shared_ptr<Structure::FatigueData> UpdateFatigue;
    VELMO_RECORD(M2C_AddFastPassTimes, "GameCore.FatigueSystem.Protocols.M2C_AddFastPassTimes", ProtocolBase, Result,
                 Type, UpdateItem, UpdateCoin, UpdateFatigue)
};

}  // namespace GameCore::FatigueSystem::Protocols

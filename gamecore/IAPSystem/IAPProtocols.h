// Paid-product messages: the login push of the counters, the check before a store purchase, and
// the receipt the client hands on with the server's verdict.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"
#include "gamecore/IAPSystem/Structure/IAPShopData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/VIPSystem/Protocols/VIPData.h"

namespace GameCore::IAPSystem {

using Velmo::Network::Protocols::ProtocolBase;

// The records fit CharacterIAPShopManagerBase::LoadIAPShop, which files each under its IAPId and
// skips null entries.
class M2C_LoadIAPShop : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::IAPShopData>> IAPShopDatas;
    VELMO_RECORD(M2C_LoadIAPShop, "GameCore.IAPSystem.M2C_LoadIAPShop", ProtocolBase, IAPShopDatas)
};

// Only the product id travels; price, amount and account are not in the message.
class C2M_CheckIAPShop : public ProtocolBase {
public:
    uint32_t IAPId = 0;
    VELMO_RECORD(C2M_CheckIAPShop, "GameCore.IAPSystem.C2M_CheckIAPShop", ProtocolBase, IAPId)
};

// The answer does not repeat the product id, so the asker has to remember which product it asked
// about.
class M2C_CheckIAPShop : public ProtocolBase {
public:
    // Both ends must agree on these numbers. Result starts value-initialized, that is at 0, which
    // is Success, so a failure has to be set explicitly.
    enum class ResultType : uint8_t { Success = 0, DataError = 1, IAPXmlError = 2, OverLimit = 3, NotOnSale = 4 };
    VELMO_NESTED_ENUM(ResultType, "GameCore.IAPSystem.M2C_CheckIAPShop+ResultType")

    ResultType Result{};
    VELMO_RECORD(M2C_CheckIAPShop, "GameCore.IAPSystem.M2C_CheckIAPShop", ProtocolBase, Result)
};

// Names neither product nor platform; the verdict is what brings back an IAPId and a
// TransactionId.
class C2M_IAPResult : public ProtocolBase {
public:
    // Base64 writes 4 characters for every 3 bytes, so a receipt of 3000 UTF-8 bytes travels as
    // 4000 characters.
    Velmo::String Receipt;  // the store's receipt text, as UTF-8 then Base64
    VELMO_RECORD(C2M_IAPResult, "GameCore.IAPSystem.C2M_IAPResult", ProtocolBase, Receipt)
};

// Besides the verdict it can carry the records the purchase changed. The single records start as
// null pointers and the arrays start empty, so a receiver must allow for each of them being
// absent.
class M2C_IAPResult : public ProtocolBase {
public:
    // Numbered apart from the result of the check message: 3 is IAPXmlError here but OverLimit
    // there, so the two must not be cast into each other.
    enum class ResultType : uint8_t {
        Success = 0,
        ManagerError = 1,
        ReceiptConvertError = 2,
        IAPXmlError = 3,
        NoCharacter = 4,
        IAPDataCheckError = 5,
        IAPAmountLimitError = 6,
        GiftPackageSpecialItemError = 7,
        GiftPackageError = 8,
        DbAccountError = 9,
        VerifyFail = 10,
        ChargePointFail = 11,
        MonthCardFail = 12,
        UnknownProduct = 13,
        TransactionIdRepeat = 14,
        OrderInfoError = 15,
        UnknownPlatform = 16,
        TestModeClose = 17,
        MonthCardSpecialItemError = 18,
        MonthCardFreePointError = 19,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.IAPSystem.M2C_IAPResult+ResultType")

    ResultType Result = ResultType::Success;
    Velmo::String TransactionId;
    uint32_t IAPId = 0;
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> UpdateCoin;
    std::shared_ptr<VIPSystem::Protocols::VIPData> UpdateVIP;
    // The counter manager's UpdateIAPShop ignores null and otherwise replaces the held record of
    // the same IAPId, so this has to hold the new total, not the difference.
    std::shared_ptr<Structure::IAPShopData> UpdateIAPShop;
    Velmo::Array<std::shared_ptr<GiftBoxSystem::Protocols::Structure::GiftBoxData>> UpdateGiftBoxs;
    // Whole items, not changes: CharacterItemManagerBase::UpdateItem replaces the entry held under
    // the same UniqueId.
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::QuestData>> UpdateQuests;
    Velmo::Array<std::shared_ptr<QuestSystem::Protocols::Structure::GetItem>> GetItems;
    VELMO_RECORD(M2C_IAPResult, "GameCore.IAPSystem.M2C_IAPResult", ProtocolBase, Result, TransactionId, IAPId,
                 UpdateCoin, UpdateVIP, UpdateIAPShop, UpdateGiftBoxs, UpdateItems, UpdateQuests, GetItems)
};

}  // namespace GameCore::IAPSystem

// Shop messages: the login push of the purchase records and buying a product.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"

namespace GameCore::ShopSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;
namespace CoinStructure = CoinSystem::Protocols::Structure;
namespace HeroStructure = HeroSystem::Protocols::Structure;
namespace ItemStructure = ItemSystem::Protocols::Structure;
namespace QuestStructure = QuestSystem::Protocols::Structure;

// The records have the element type that the shop manager's LoadShop takes, and null elements are
// skipped there. In each record ShopId is the id of a product row, not of a shop.
class M2C_LoadShop : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::ShopData>> ShopDatas;
    VELMO_RECORD(M2C_LoadShop, "GameCore.ShopSystem.Protocols.M2C_LoadShop", ProtocolBase, ShopDatas)
};

// Carries just an id and a count; the price and the kind of coin are columns of the product row,
// not part of the request.
class C2M_BuyShopProduct : public ProtocolBase {
public:
    uint32_t ShopId = 0;
    uint32_t BuyAmount = 0;
    VELMO_RECORD(C2M_BuyShopProduct, "GameCore.ShopSystem.Protocols.C2M_BuyShopProduct", ProtocolBase, ShopId, BuyAmount)
};

// One reply type serves success and every refusal, so BuyResult tells how to read it. The arrays
// and the coin record hold what changed.
class M2C_BuyShopProduct : public ProtocolBase {
public:
    // Success is 6, not 0, so a test for zero or non-zero does not tell success from failure. The
    // numbers are written out and should stay with their names, since both ends must read a value
    // alike.
    enum class Result : uint8_t {
        NoEnoughMoney = 0,
        NoEnoughPoint = 1,
        NoEnoughChargePoint = 2,
        NoEnouthCrusadePoint = 3,
        NoEnoughBuyItems = 4,
        NoBuyTimes = 5,
        Success = 6,
        DataError = 7,
        AmountMoreThanCanbuyAmount = 8,
        NoOpenShop = 9,
    };
    VELMO_NESTED_ENUM(Result, "GameCore.ShopSystem.Protocols.M2C_BuyShopProduct+Result")

    Velmo::Array<std::shared_ptr<Structure::ShopData>> UpdateShops;
    Velmo::Array<std::shared_ptr<ItemStructure::ItemData>> UpdateItems;
    Velmo::Array<std::shared_ptr<QuestStructure::QuestData>> UpdateQuests;
    // A single record rather than an array; it is null until one is set, so check it before use.
    std::shared_ptr<CoinStructure::CoinData> UpdateCoin;
    Velmo::Array<std::shared_ptr<QuestStructure::GetItem>> GetItems;
    Velmo::Array<std::shared_ptr<HeroStructure::DrawCardResultData>> ItemSwitchHeros;
    // Starts as value 0, which is NoEnoughMoney. A reply for a completed purchase must therefore
    // set Success explicitly.
    Result BuyResult{};
    VELMO_RECORD(M2C_BuyShopProduct, "GameCore.ShopSystem.Protocols.M2C_BuyShopProduct", ProtocolBase, UpdateShops,
                 UpdateItems, UpdateQuests, UpdateCoin, GetItems, ItemSwitchHeros, BuyResult)
};

}  // namespace GameCore::ShopSystem::Protocols

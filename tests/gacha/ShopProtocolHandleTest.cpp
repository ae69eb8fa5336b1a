// The purchase reply: each result's alert, and a success's updates in their order with the items
// split into kept and emptied stacks; the listeners hear every reply.
#include "gacha/ShopProtocolHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gacha/ShopManager.h"
#include "heroes/HeroManager.h"

namespace Velmo::Testing {
namespace {

using Reply = ShopProtocolHandle::BuyReply;
using Result = Reply::Result;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

// The tests call the handler directly, with nothing sent through the router, and m_Log records
// which actions fire and in what order.
class ShopProtocolHandleTest : public testing::Test {
protected:
    ShopProtocolHandleTest() {
        GData::UninstallAll();
        GData::Install<ShopManager>();
        GData::Install<ItemManager>();
        GData::Install<HeroManager>();
        GData::Reset();
        // The destructor unsubscribes by position, so its indexes must follow this order.
        m_Subscriptions = {
            ShopProtocolHandle::BuyShopItemAction().Subscribe([this](const Reply&) { m_Log.push_back("heard"); }),
            ShopManager::UpdateShopAction().Subscribe([this] { m_Log.push_back("shops"); }),
            CoinManager::UpdateCoinAction().Subscribe([this] { m_Log.push_back("coins"); }),
        };
    }
    // The actions are reached through static calls and outlive the fixture, while the subscribers
    // capture it; one left behind would write to a destroyed m_Log.
    ~ShopProtocolHandleTest() override {
        ShopProtocolHandle::BuyShopItemAction().Unsubscribe(m_Subscriptions[0]);
        ShopManager::UpdateShopAction().Unsubscribe(m_Subscriptions[1]);
        CoinManager::UpdateCoinAction().Unsubscribe(m_Subscriptions[2]);
        GData::Reset();
    }

    // Fills in every update whatever the result, so that a failure has something to leave
    // unapplied. Amount 4 makes the first item a stack to keep, amount 0 makes the second a
    // used-up one.
    static Reply Bought(Result result, const Guid& kept, const Guid& emptied) {
        Reply reply;
        reply.BuyResult = result;
        auto shop = std::make_shared<GameCore::ShopSystem::Protocols::Structure::ShopData>();
        shop->ShopId = 1001;
        shop->Amount = 1;
        reply.UpdateShops.push_back(shop);
        reply.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply.UpdateCoin->Money = 40;
        reply.UpdateItems.push_back(std::make_shared<ItemData>(kept, Guid(), 5001, 4));
        reply.UpdateItems.push_back(std::make_shared<ItemData>(emptied, Guid(), 5002, 0));
        auto drawn = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>();
        drawn->HeroId = 1001;
        drawn->Hero =
            std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1001);
        reply.ItemSwitchHeros.push_back(drawn);
        return reply;
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    ShopProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    std::vector<Platform::SubscriptionId> m_Subscriptions;
};

TEST_F(ShopProtocolHandleTest, EachFailureHasItsAlertAndChangesNothing) {
    // A text id of 0 means there is no alert text for the result. The last row casts a bare number
    // to the enum and has to end there too.
    const std::pair<Result, uint32_t> cases[] = {
        {Result::NoEnoughMoney, 2334},       {Result::NoEnoughPoint, 0},
        {Result::NoEnoughChargePoint, 2336}, {Result::NoEnouthCrusadePoint, 2337},
        {Result::NoEnoughBuyItems, 0},       {Result::NoBuyTimes, 2338},
        {Result::DataError, 2339},           {Result::AmountMoreThanCanbuyAmount, 2341},
        {Result::NoOpenShop, 2359},          {static_cast<Result>(10), 0},
    };
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        m_Log.clear();
        EXPECT_EQ(ShopProtocolHandle::BuyAlertTextId(result), text);
        m_Handle.Handle(Bought(result, Guid::NewGuid(), Guid::NewGuid()));
        // Neither "shops" nor "coins" may appear, although the reply carries both updates.
        EXPECT_EQ(m_Log, std::vector<std::string>{"heard"});
        EXPECT_EQ(GData::Get<ShopManager>().GetShop(1001), nullptr);
        EXPECT_EQ(GData::CoinManager().Money(), 0u);
    }
}

TEST_F(ShopProtocolHandleTest, ASuccessAppliesShopsCoinsHeroesAndItemsThenTellsTheListeners) {
    const Guid kept = Guid::NewGuid(), emptied = Guid::NewGuid();
    // Without this stack of 3, the check below that the emptied item is gone would pass even if
    // the reply's zero amount were skipped.
    GData::Get<ItemManager>().UpdateItem(std::make_shared<ItemData>(emptied, Guid(), 5002, 3));
    m_Handle.Handle(Bought(Result::Success, kept, emptied));
    // The log proves that shops come before coins and both before the listeners. Heroes and items
    // write nothing to it, so they are checked by their final state.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"shops", "coins", "heard"}));
    EXPECT_EQ(GData::Get<ShopManager>().GetShop(1001)->Amount, 1u);
    EXPECT_EQ(GData::CoinManager().Money(), 40u);
    EXPECT_NE(GData::Get<ItemManager>().GetItem(kept), nullptr);
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(emptied), nullptr);
    // Looked up by hero id, because Bought gives the hero a random Guid that the test does not
    // keep.
    EXPECT_NE(GData::Get<HeroManager>().GetHero(1001u), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

// The local server's sell answer: it pays the rows' recycle prices from the fixture account's
// stacks, replaces what it changes, and refuses whole what the account cannot sell.
#include <gtest/gtest.h>

#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ItemSystem::Protocols;
using Result = M2C_SellItem::ResultType;

const Guid Sellable = Guid::Parse("2a3b4c5d-0007-4000-8000-000000005301");  // 4 of 5301 at 100
const Guid ApItem = Guid::Parse("2a3b4c5d-0006-4000-8000-000000005201");    // 3 of 5201, no price
const Guid Material = Guid::Parse("2a3b4c5d-0003-4000-8000-000000005001");  // 10 of 5001 at 10

std::shared_ptr<const M2C_SellItem> Sell(LocalAccount& account, std::initializer_list<std::pair<Guid, uint32_t>> items) {
    C2M_SellItem request;
    for (const auto& [id, amount] : items) {
        auto info = std::make_shared<Structure::SellItemInfo>();
        info->ItemUniqueId = id;
        info->Amount = amount;
        request.SellItems.push_back(info);
    }
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_SellItem>(steps[0].Message) : nullptr;
}

uint32_t Held(const LocalAccount& account, const Guid& id) {
    for (const auto& item : account.Items)
        if (item->UniqueId == id) return item->Amount;
    return 0;
}

TEST(LocalAnswersEquipmentTest, SellingPaysTheRecyclePricesAndReplacesTheStacks) {
    LocalAccount account;
    const auto before = account.Items;
    auto reply = Sell(account, {{Sellable, 1}, {Material, 3}, {Sellable, 1}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, Result::Success);
    ASSERT_TRUE(reply->CoinData);
    EXPECT_EQ(reply->CoinData->Money, 50000u + 200u + 30u);
    EXPECT_EQ(account.Coin->Money, 50230u);
    ASSERT_EQ(reply->UpdateItems.size(), 2u);
    EXPECT_EQ(Held(account, Sellable), 2u);
    EXPECT_EQ(Held(account, Material), 7u);
    // Records handed out before keep what they said.
    for (const auto& item : before)
        if (item->UniqueId == Sellable) {
            EXPECT_EQ(item->Amount, 4u);
        }

    reply = Sell(account, {{Sellable, 2}});
    ASSERT_EQ(reply->DeleteItems.size(), 1u);
    EXPECT_EQ(reply->DeleteItems[0]->Amount, 0u);
    EXPECT_EQ(Held(account, Sellable), 0u);
}

TEST(LocalAnswersEquipmentTest, WhatCannotBeSoldIsRefusedWholeAndChangesNothing) {
    struct Case {
        std::initializer_list<std::pair<Guid, uint32_t>> items;
        Result result;
    };
    const Case cases[] = {
        {{{Guid::NewGuid(), 1}}, Result::ItemDataError},
        {{{Material, 1}, {Sellable, 5}}, Result::ItemAmountError},
        {{{Sellable, 3}, {Sellable, 2}}, Result::ItemAmountError},
        {{{Sellable, 0}}, Result::ItemAmountError},
        {{{Material, 1}, {ApItem, 1}}, Result::CanNotSell},
    };
    for (const Case& c : cases) {
        LocalAccount account;
        auto reply = Sell(account, c.items);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(account.Coin->Money, 50000u);
        EXPECT_EQ(Held(account, Material), 10u);
        EXPECT_EQ(Held(account, Sellable), 4u);
    }
}

}  // namespace
}  // namespace Velmo::Testing

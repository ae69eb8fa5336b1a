// The local server's draws: a ten-draw over the fixture pool, heroes the account lacks joining it,
// duplicates gaining a point, the price charged, and the same seed giving the same cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::HeroSystem::Protocols;
using Structure::DrawCardType;
using R = M2C_DrawCard::DrawCardResultType;

// Looks up the answer for the request and runs it on the account, which it changes in place. The
// result is null when there is no such answer, when it has more or fewer than one step, or when
// the message is of another type.
std::shared_ptr<const M2C_DrawCard> Draw(LocalAccount& account, DrawCardType type, int64_t pool, uint32_t shop) {
    C2M_DrawCard request;
    request.Type = type;
    request.DrawCardId = pool;
    request.ShopId = shop;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_DrawCard>(steps[0].Message) : nullptr;
}

// Keeps the draw order and the repeats, so comparing two lists compares the draws card by card.
std::vector<uint32_t> Cards(const M2C_DrawCard& reply) {
    std::vector<uint32_t> cards;
    for (const auto& result : reply.ResultDatas) cards.push_back(result->HeroId);
    return cards;
}

class LocalAnswersGachaTest : public testing::Test {
protected:
    // The seed is set before any test body draws, and the last argument replaces a value already
    // in the environment. The destructor removes it, so that later tests in the process do not
    // inherit it.
    LocalAnswersGachaTest() { setenv("LOCAL_SERVER_DRAW_SEED", "20261228", 1); }
    ~LocalAnswersGachaTest() override { unsetenv("LOCAL_SERVER_DRAW_SEED"); }
};

TEST_F(LocalAnswersGachaTest, ATenDrawAddsNewHeroesChargesItsPriceAndRepeatsWithItsSeed) {
    LocalAccount account;
    // Both figures are noted before the draw, because the answer changes this same account.
    const size_t owned = account.Heroes.size();
    const uint32_t money = account.Coin->Money;
    const auto reply = Draw(account, DrawCardType::MULTI_DRAW, 1, 2102);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, R::SUCCESS);
    ASSERT_EQ(reply->ResultDatas.size(), 10u);
    // The tenth card comes from the added group, which holds only 3002.
    EXPECT_EQ(reply->ResultDatas.back()->HeroId, 3002u);
    EXPECT_EQ(reply->UpdateCoin->Money, money - 2700);
    EXPECT_EQ(account.Coin->Money, money - 2700);

    // The list starts with three heroes whose first card already counts as a repeat. It grows
    // inside the loop, so a second copy of a new hero within the same ten cards must come as a
    // repeat too, with one point added.
    std::vector<uint32_t> seen = {1001, 1002, 2001};
    for (const auto& result : reply->ResultDatas) {
        SCOPED_TRACE(result->HeroId);
        const bool isNew = std::find(seen.begin(), seen.end(), result->HeroId) == seen.end();
        EXPECT_EQ(result->IsNew, isNew);
        EXPECT_EQ(result->AddExceedAccumnlationTimes, isNew ? 0 : 1);
        EXPECT_EQ(result->NowExceedAccumulationTimes, result->OldExceedAccumulationTimes + (isNew ? 0 : 1));
        ASSERT_TRUE(result->Hero);
        EXPECT_EQ(result->Hero->HeroId, result->HeroId);
        if (isNew) seen.push_back(result->HeroId);
    }
    // Taking off the three starting ids leaves the heroes this draw added. With two new heroes,
    // seen holds five and the account grows by two.
    EXPECT_EQ(account.Heroes.size(), owned + seen.size() - 3);
    // A hero drawn several times is reported once among the updated heroes: ten cards of four
    // different heroes give four entries.
    EXPECT_EQ(reply->UpdateHeros.size(), [&] {
        std::vector<uint32_t> distinct;
        for (uint32_t id : Cards(*reply))
            if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
        return distinct.size();
    }());

    // The first account now owns more heroes and less money, so the repeat uses a fresh one. Equal
    // seed and equal starting state must give the same ten cards in the same order.
    LocalAccount again;
    EXPECT_EQ(Cards(*Draw(again, DrawCardType::MULTI_DRAW, 1, 2102)), Cards(*reply));
}

TEST_F(LocalAnswersGachaTest, ADrawThePoolOrTheAccountCannotPayIsRefused) {
    LocalAccount account;
    EXPECT_EQ(Draw(account, DrawCardType::ONE_DRAW, 1, 2101)->ResultDatas.size(), 1u);
    // Shop entry 2102 is the price of a ten-draw and 2101 that of a single one. A single draw
    // asked for with the ten-draw's entry is a data error, and so is pool 9 below.
    EXPECT_EQ(Draw(account, DrawCardType::ONE_DRAW, 1, 2102)->Result, R::DATA_ERROR);
    EXPECT_EQ(Draw(account, DrawCardType::MULTI_DRAW, 9, 2102)->Result, R::DATA_ERROR);
    // The coin record is replaced by a copy before it is edited, so that other holders of the old
    // record do not see the change. 2699 is one short of the price of 2700.
    account.Coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    account.Coin->Money = 2699;
    const auto poor = Draw(account, DrawCardType::MULTI_DRAW, 1, 2102);
    EXPECT_EQ(poor->Result, R::COIN_NOT_ENOUGH);
    EXPECT_TRUE(poor->ResultDatas.empty());
    EXPECT_EQ(account.Coin->Money, 2699u);
}

}  // namespace
}  // namespace Velmo::Testing

// The local server's expeditions: a start checks the heroes are the account's and free, a finish
// before the time charges the speed-up points by the hours left and collects with levelled heroes
// and the row's items, a cancel frees the heroes, and each refusal has its result.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ExploreSystem::Protocols;
using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

// Looks up the answer registered for the request's type and runs it on the account, which it may
// change. Null means that there is no answer, that it gave more or fewer than one step, or that
// its message is of another type, so the tests check the pointer before they trust a result.
template <class Reply, class Request>
std::shared_ptr<const Reply> Send(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// The account's heroes that stand in no team.
std::vector<HeroPtr> FreeHeroes(const LocalAccount& account) {
    std::vector<HeroPtr> out;
    for (const auto& hero : account.Heroes) {
        // A hero counts as taken when one slot of one team names its unique id; slots may be null
        // and are skipped.
        bool inTeam = false;
        for (const auto& team : account.Teams)
            for (const auto& slot : team->EditDatas.Items())
                inTeam = inTeam || (slot && slot->HeroUid == hero->UniqueId);
        if (!inTeam) out.push_back(hero);
    }
    return out;
}

// Team 1 is the default, so a second call without a team asks for the same team again.
C2M_StartExplore Start(uint32_t exploreId, std::vector<Guid> heroes, int32_t team = 1) {
    C2M_StartExplore request;
    request.ExploreId = exploreId;
    for (const Guid& id : heroes) request.HeroUIDs.push_back(id);
    request.Team = team;
    return request;
}

// Follows one expedition from start to collection on a single account. The order matters: the
// repeated starts are refused while the first expedition is still out, and the second finish fails
// because the first one has removed it.
TEST(LocalAnswersExploreTest, AStartSendsFreeHeroesAndASpeedUpChargesAndCollects) {
    LocalAccount account = FixtureExploreAccount();
    const auto free = FreeHeroes(account);
    ASSERT_EQ(free.size(), 2u);
    // Copied now, because the finish raises the level and the reply's OldLevel has to be compared
    // with the value from before.
    const int32_t oldLevel = free[0]->Level;
    auto started = Send<M2C_StartExplore>(Start(3, {free[0]->UniqueId, free[1]->UniqueId}), account);
    ASSERT_TRUE(started);
    ASSERT_EQ(started->Result, M2C_StartExplore::ResultType::Success);
    ASSERT_TRUE(started->UpdateExplore);
    EXPECT_EQ(started->UpdateExplore->Team, 1);
    // The heroes keep the order of the request, so the second one sent fills the second place.
    EXPECT_EQ(started->UpdateExplore->ExploreHero_2, free[1]->UniqueId);
    ASSERT_EQ(started->UpdateHeros.size(), 2u);
    EXPECT_EQ(started->UpdateHeros[0]->ExploreId, 3u);
    // IsExplore() is false while the hero is out with ExploreId 3, and true again below once the
    // id is back at 0. Code that asks it must mind this sense.
    EXPECT_FALSE(started->UpdateHeros[0]->IsExplore());

    // The same heroes, or the same team again, are refused.
    EXPECT_EQ(Send<M2C_StartExplore>(Start(3, {free[0]->UniqueId}, 2), account)->Result,
              M2C_StartExplore::ResultType::HeroAlreadyExplore);
    EXPECT_EQ(Send<M2C_StartExplore>(Start(3, {account.Heroes[0]->UniqueId}), account)->Result,
              M2C_StartExplore::ResultType::TeamAlreadyExplore);

    // Paid and free points are summed, so the check holds whichever of the two the 5 points come
    // from. The sum is taken before the finish changes the balance.
    const uint32_t points = account.Coin->Point + account.Coin->FreePoint;
    C2M_FinishExplore finish;
    finish.ExploreUID = started->UpdateExplore->UniqueId;
    auto done = Send<M2C_FinishExplore>(finish, account);
    ASSERT_TRUE(done);
    ASSERT_EQ(done->Result, M2C_FinishExplore::ResultType::Success);
    // One hour left: the lowest price.
    EXPECT_EQ(done->CoinData->Point + done->CoinData->FreePoint, points - 5);
    EXPECT_EQ(done->AddExp, 150);
    ASSERT_EQ(done->UpdateHeros.size(), 2u);
    EXPECT_EQ(done->UpdateHeros[0]->OldLevel, oldLevel);
    EXPECT_GT(done->UpdateHeros[0]->Hero->Level, oldLevel);
    EXPECT_EQ(done->UpdateHeros[0]->Hero->ExploreId, 0u);
    EXPECT_TRUE(done->UpdateHeros[0]->Hero->IsExplore());
    ASSERT_EQ(done->GetItems.size(), 2u);
    EXPECT_EQ(done->GetItems[0]->ItemId, 5001u);
    EXPECT_EQ(done->UpdateItems.size(), 2u);
    EXPECT_TRUE(account.Explores.empty());
    // Collected once only.
    EXPECT_EQ(Send<M2C_FinishExplore>(finish, account)->Result, M2C_FinishExplore::ResultType::ExploreDataError);
}

// The balance is 2 paid and 2 free points, 4 together and one short of the 5 that a speed-up costs
// here. The refused finish must leave the expedition in place, or the cancel after it would have
// nothing to free.
TEST(LocalAnswersExploreTest, ACancelFreesTheHeroesAndASpeedUpWithoutPointsIsRefused) {
    LocalAccount account = FixtureExploreAccount();
    const auto free = FreeHeroes(account);
    auto started = Send<M2C_StartExplore>(Start(3, {free[0]->UniqueId}), account);
    ASSERT_EQ(started->Result, M2C_StartExplore::ResultType::Success);

    // A changed copy replaces the record, so whoever holds the old pointer keeps the old balance.
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    coin->Point = 2;
    coin->FreePoint = 2;
    account.Coin = coin;
    C2M_FinishExplore finish;
    finish.ExploreUID = started->UpdateExplore->UniqueId;
    EXPECT_EQ(Send<M2C_FinishExplore>(finish, account)->Result, M2C_FinishExplore::ResultType::SpeedPointError);
    EXPECT_EQ(account.Explores.size(), 1u);

    C2M_CancelExplore cancel;
    cancel.ExploreUID = started->UpdateExplore->UniqueId;
    auto cancelled = Send<M2C_CancelExplore>(cancel, account);
    ASSERT_EQ(cancelled->Result, M2C_CancelExplore::ResultType::Success);
    ASSERT_EQ(cancelled->UpdateHeros.size(), 1u);
    EXPECT_EQ(cancelled->UpdateHeros[0]->ExploreId, 0u);
    // The cancel removes the expedition at once, so the same id is unknown when it is sent again.
    EXPECT_TRUE(account.Explores.empty());
    EXPECT_EQ(Send<M2C_CancelExplore>(cancel, account)->Result, M2C_CancelExplore::ResultType::ExploreDataError);
}

// Each request is wrong in one way, except for the four heroes: they repeat too, but the answer is
// DataError and not the HeroDataError of a hero sent twice, so the number of heroes is checked
// before duplicates.
TEST(LocalAnswersExploreTest, AStartIsRefusedForWhatARealServerRefuses) {
    // One account serves all the cases, so a refusal that left something behind could change the
    // result of the next one.
    LocalAccount account = FixtureExploreAccount();
    const Guid hero = FreeHeroes(account)[0]->UniqueId;
    using R = M2C_StartExplore::ResultType;
    struct Case {
        const char* name;
        C2M_StartExplore request;
        R result;
    };
    const Case cases[] = {
        {"no such destination", Start(99, {hero}), R::ExploreError},
        {"a closed destination", Start(2, {hero}), R::ExploreNotOpen},
        {"no hero", Start(3, {}), R::NoSelectHero},
        {"another account's hero", Start(3, {Guid::NewGuid()}), R::HeroDataError},
        {"the same hero twice", Start(3, {hero, hero}), R::HeroDataError},
        {"four heroes", Start(3, {hero, hero, hero, hero}), R::DataError},
        {"team 0", Start(3, {hero}, 0), R::DataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = Send<M2C_StartExplore>(c.request, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
    }
    // None of the refusals may have stored an expedition.
    EXPECT_TRUE(account.Explores.empty());
}

}  // namespace
}  // namespace Velmo::Testing

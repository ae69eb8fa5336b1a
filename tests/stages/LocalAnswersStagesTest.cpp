// The local server's daily-limit restore over the fixture account: the refusals a real server
// gives, and a restore that resets the count and takes the price free points first.
#include <gtest/gtest.h>

#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::StageSystem::Protocols;
using R = M2C_RestoreStageLimitTimes::ResultType;

// Runs the restore answer on the account, which keeps the changes. Null means no answer, a number
// of steps other than one, or a message of another type.
std::shared_ptr<const M2C_RestoreStageLimitTimes> Restore(LocalAccount& account, uint32_t stageId) {
    C2M_RestoreStageLimitTimes request;
    request.StageId = stageId;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_RestoreStageLimitTimes>(steps[0].Message) : nullptr;
}

// Puts in a changed copy, so a coin record fetched before keeps its balance.
void Points(LocalAccount& account, uint32_t paid, uint32_t free) {
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    coin->Point = paid;
    coin->FreePoint = free;
    account.Coin = coin;
}

// Each case fails one condition and meets the rest: 49 points are one short of the price, and 2
// clears used leave one of the 3. As the account is shared, each case sets points, clears and
// restores anew before it asks.
TEST(LocalAnswersStagesTest, RestoreRefusesWhatTheServerRefuses) {
    LocalAccount account;
    const struct {
        const char* Name;
        uint32_t Stage, Points, Daily, RestoresUsed;
        R Result;
    } cases[] = {
        {"no record", 10101, 100, 3, 0, R::StageDataError},
        {"points short of the price 50", 30101, 49, 3, 0, R::PointNotEnough},
        {"clears left", 30101, 100, 2, 0, R::DailyTimeNotRunOut},
        {"three restores spent", 30101, 100, 3, 3, R::RestoreLimitError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Points(account, c.Points, 0);
        // Written into the account's first stage record, the one for 30101; stage 10101 has no
        // record, whatever is set here.
        account.Stages.front()->DailyTimes = c.Daily;
        account.Stages.front()->DailyTimesRestoreAmount = c.RestoresUsed;
        const auto reply = Restore(account, c.Stage);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.Result);
        EXPECT_FALSE(reply->UpdateStage);
    }
}

// The price of 50 takes all 20 free points and then 30 of the 40 paid ones, so 10 paid points
// remain. The clears go back to 0 and the restore is counted as 1, in the account as well as in
// the reply.
TEST(LocalAnswersStagesTest, RestoreResetsTheCountAndSpendsFreePointsFirst) {
    LocalAccount account;
    Points(account, 40, 20);
    const auto reply = Restore(account, 30101);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, R::Success);
    ASSERT_TRUE(reply->UpdateStage && reply->CoinData);
    EXPECT_EQ(reply->UpdateStage->DailyTimes, 0u);
    EXPECT_EQ(reply->UpdateStage->DailyTimesRestoreAmount, 1u);
    EXPECT_EQ(reply->CoinData->FreePoint, 0u);
    EXPECT_EQ(reply->CoinData->Point, 10u);
    EXPECT_EQ(account.Coin->Point, 10u);
    EXPECT_EQ(account.Stages.front()->DailyTimes, 0u);
}

}  // namespace
}  // namespace Velmo::Testing

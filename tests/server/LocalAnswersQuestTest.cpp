// The local server's quest and nine-grid answers from the fixture account: a claim pays once and
// then is refused as already claimed, claim-all takes only its own list, the chests are taken one
// step at a time up to the activity reached, and a nine-grid report adds one task's record until
// none of the type is left.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/JiugonggeSystem/JiugonggeType.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::QuestSystem::Protocols;
using GameCore::JiugonggeSystem::JiugonggeType;
using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
using GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest;
using QuestData = Structure::QuestData;

// Runs the server's handler for the request directly, with no connection between. The handler
// works on the caller's account in place, so successive calls on one account build on each other,
// and a test that needs a fresh state makes its own account.
template <class Reply, class Request>
std::shared_ptr<const Reply> Send(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    // Null stands for three failures: no handler, a number of steps other than one, or a message
    // of another type. Callers check for it before reading the reply where a failure should be
    // reported instead of crashing the test.
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

std::shared_ptr<const M2C_GetQuestReward> Claim(uint32_t questId, LocalAccount& account) {
    C2M_GetQuestReward request;
    request.QuestId = questId;
    return Send<M2C_GetQuestReward>(request, account);
}

// Adds up every stack of the item, since one id may be held in several entries, and passes over
// null ones. An item not held gives 0.
uint32_t Owned(const LocalAccount& account, uint32_t itemId) {
    uint32_t amount = 0;
    for (const auto& item : account.Items)
        if (item && item->ItemId == itemId) amount += item->Amount;
    return amount;
}

TEST(LocalAnswersQuestTest, AClaimPaysOnceAndEachRefusalHasItsResult) {
    using R = M2C_GetQuestReward::ResultType;
    LocalAccount account;
    // Both amounts are copied before the claim, because the claim changes this same account.
    const uint32_t money = account.Coin->Money;
    const uint32_t potions = Owned(account, 5101);
    const auto paid = Claim(4001, account);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Result, R::Success);
    EXPECT_EQ(paid->CoinData->Money, money + 300);
    ASSERT_EQ(paid->UpdateQuests.size(), 1u);
    EXPECT_TRUE(paid->UpdateQuests[0]->CheckStatus(QuestData::Status::FINISH));
    ASSERT_EQ(paid->GetItems.size(), 1u);
    EXPECT_EQ(paid->GetItems[0]->ItemId, 5101u);
    // Looks in the account itself, not the reply: the two potions must really have been stored.
    EXPECT_EQ(Owned(account, 5101), potions + 2);
    struct Case {
        uint32_t id;
        R result;
    };
    // The order matters for 4001 only: it was paid above, so asking again is a repeat. The other
    // three are refused on their first request, each for a different reason.
    const Case cases[] = {{4001, R::AlreadyReport}, {4002, R::NotComplete}, {1001, R::NoQuestData}, {99, R::DataError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto refused = Claim(c.id, account);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Result, c.result);
    }
    // Still one payment of 300 after four refusals, so a refusal pays nothing.
    EXPECT_EQ(account.Coin->Money, money + 300);
}

TEST(LocalAnswersQuestTest, ClaimAllTakesOnlyItsListAndThenHasNothingLeft) {
    using R = M2C_GetAllQuestReward::ResultType;
    LocalAccount account;
    C2M_GetAllQuestReward achievements;
    achievements.TargetType = 5;
    const auto first = Send<M2C_GetAllQuestReward>(achievements, account);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Result, R::Success);
    ASSERT_EQ(first->UpdateQuests.size(), 1u);
    EXPECT_EQ(first->UpdateQuests[0]->QuestId, 4003u);
    // The first call took 4003, the one finished quest of this list, so the same request now finds
    // none.
    EXPECT_EQ(Send<M2C_GetAllQuestReward>(achievements, account)->Result, R::NoCompleteQuest);
    // The story quest is still there to be claimed on its own list.
    EXPECT_EQ(Claim(4001, account)->Result, M2C_GetQuestReward::ResultType::Success);
    C2M_GetAllQuestReward guild;
    guild.TargetType = 6;
    // A list that cannot be claimed this way has its own result, distinct from a valid list with
    // nothing finished.
    EXPECT_EQ(Send<M2C_GetAllQuestReward>(guild, account)->Result, R::GetTypeError);
}

TEST(LocalAnswersQuestTest, TheChestsAreTakenOneStepAtATimeUpToTheActivityReached) {
    using R = M2C_GetDailyActiveReward::ResultType;
    LocalAccount account;
    // The request names no chest. The server picks the next one from what the account has already
    // taken, so sending the same object three times gives 5101, then 5201, then a refusal.
    const C2M_GetDailyActiveReward request;
    const std::pair<R, uint32_t> expected[] = {{R::Success, 5101}, {R::Success, 5201}, {R::NoRewardCanGet, 0}};
    for (const auto& [result, item] : expected) {
        const auto reply = Send<M2C_GetDailyActiveReward>(request, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, result);
        // The 0 beside the refusal is only a filler, and a refused reply is not checked for items.
        if (result != R::Success) continue;
        ASSERT_EQ(reply->GetItems.size(), 1u);
        EXPECT_EQ(reply->GetItems[0]->ItemId, item);
        ASSERT_EQ(reply->UpdateQuests.size(), 1u);
        EXPECT_EQ(reply->UpdateQuests[0]->QuestId, 2003u);
    }
}

TEST(LocalAnswersQuestTest, ANineGridReportAddsOneTaskUntilNoneOfTheTypeIsLeft) {
    using R = M2C_UpdateJiugonggeQuest::ResultType;
    LocalAccount account;
    C2M_UpdateJiugonggeQuest request;
    request.QuestType = static_cast<uint8_t>(JiugonggeType::CLICK_DAYOFWEEK_BTN);
    const auto first = Send<M2C_UpdateJiugonggeQuest>(request, account);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Result, R::Success);
    EXPECT_EQ(first->QuestType, request.QuestType);
    ASSERT_EQ(first->UpdateJiugonggeQuests.size(), 1u);
    EXPECT_EQ(first->UpdateJiugonggeQuests[0]->JiugonggeQuestId, 1u);
    // The first report added task 1, the only one of its type, so a repeat has nothing to add.
    EXPECT_EQ(Send<M2C_UpdateJiugonggeQuest>(request, account)->Result, R::NoQuest);
    request.QuestType = static_cast<uint8_t>(JiugonggeType::APPLY_FRIEND);
    // This type is refused at its first report, unlike the one above, which had to be used up
    // first.
    EXPECT_EQ(Send<M2C_UpdateJiugonggeQuest>(request, account)->Result, R::NoQuest);
}

}  // namespace
}  // namespace Velmo::Testing

// The local server's nine-grid claim: a done task's reward is taken once, a task not done or not
// in the table is refused, and the claim that brings the group's count to a reward's number
// grants that reward with the task's item.
#include <gtest/gtest.h>

#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using GameCore::JiugonggeSystem::Protocols::C2M_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest;
using Result = M2C_GetJigonggeQuestReward::ResultType;

std::shared_ptr<const M2C_GetJigonggeQuestReward> Claim(LocalAccount& account, uint32_t id) {
    C2M_GetJigonggeQuestReward request;
    request.JigonggeQuestId = id;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_GetJigonggeQuestReward>(steps[0].Message) : nullptr;
}

TEST(JiugonggeLocalAnswersTest, ATaskIsClaimedOnceAndTheThirdClaimGrantsTheRewardForThree) {
    LocalAccount account = FixtureJiugonggeAccount();
    ASSERT_EQ(account.JiugonggeQuests.size(), 2u);
    const struct {
        uint32_t id;
        Result result;
        size_t items;
    } claims[] = {{2, Result::NoJiugonggeQuestData, 0},
                  {77, Result::QuestXmlError, 0},
                  {1, Result::Success, 1},
                  {1, Result::AlreadyGet, 0},
                  {3, Result::Success, 1}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.id);
        const auto reply = Claim(account, c.id);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        EXPECT_EQ(reply->GetItems.size(), c.items);
        EXPECT_FALSE(reply->UpdateJiugonggeReward);
    }
    // Task 2 is done now: the third claim reaches the reward for three.
    auto done = std::make_shared<JiugonggeQuest>();
    done->JiugonggeQuestId = 2;
    account.JiugonggeQuests.push_back(done);
    const auto third = Claim(account, 2);
    ASSERT_TRUE(third);
    ASSERT_EQ(third->Result, Result::Success);
    ASSERT_TRUE(third->UpdateJiugonggeReward);
    EXPECT_EQ(third->UpdateJiugonggeReward->JiugonggeRewardId, 1u);
    EXPECT_EQ(third->GetItems.size(), 2u);
    EXPECT_TRUE(third->UpdateJiugonggeQuest->IsGetReward());
    EXPECT_EQ(account.JiugonggeRewards.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

// The local server's title change: a title is taken only once its achievement was claimed, a row
// that is no title and the title already shown are refused, and the account keeps what changed.
#include <gtest/gtest.h>

#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::C2M_ChangeDesignation;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using Result = M2C_ChangeDesignation::ResultType;

template <class Reply, class Request>
std::shared_ptr<const Reply> Send(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

TEST(AchievementsLocalAnswersTest, ATitleIsTakenOnlyOnceEarnedAndTheAccountKeepsIt) {
    LocalAccount account;
    auto change = [&account](uint32_t id) {
        C2M_ChangeDesignation request;
        request.NewDesignationId = id;
        return Send<M2C_ChangeDesignation>(request, account);
    };
    // 4003 grants a title but is not claimed yet; 4004 grants none.
    EXPECT_EQ(change(4003)->Result, Result::QuestNotFinish);
    EXPECT_EQ(change(4004)->Result, Result::QuestXmlError);
    EXPECT_EQ(change(0)->Result, Result::DesignationNotChange);

    GameCore::QuestSystem::Protocols::C2M_GetQuestReward claim;
    claim.QuestId = 4003;
    ASSERT_EQ(Send<GameCore::QuestSystem::Protocols::M2C_GetQuestReward>(claim, account)->Result,
              GameCore::QuestSystem::Protocols::M2C_GetQuestReward::ResultType::Success);
    const auto taken = change(4003);
    ASSERT_EQ(taken->Result, Result::Success);
    EXPECT_EQ(taken->OldDesignationId, 0u);
    ASSERT_TRUE(taken->AccountData);
    EXPECT_EQ(taken->AccountData->DesignationId, 4003u);
    EXPECT_EQ(account.DesignationId, 4003u);
    EXPECT_EQ(change(4003)->Result, Result::DesignationNotChange);
    const auto dropped = change(0);
    EXPECT_EQ(dropped->Result, Result::Success);
    EXPECT_EQ(dropped->OldDesignationId, 4003u);
    EXPECT_EQ(account.DesignationId, 0u);
}

}  // namespace
}  // namespace Velmo::Testing

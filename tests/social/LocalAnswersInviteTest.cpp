// The local server's invitation rewards: the fixture account's invitees, a claim of what the
// invitees reached (once), a tab's claim with ids not reached left out, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FriendSystem::Protocols;

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

std::shared_ptr<const M2C_GetInviteReward> Claim(LocalAccount& account, std::vector<uint32_t> ids) {
    C2M_GetInviteReward request;
    request.InviteRewardIds = Array<uint32_t>(std::move(ids));
    return Ask<M2C_GetInviteReward>(account, request);
}

TEST(LocalAnswersInviteTest, InviteesAndClaimsOfWhatTheyReached) {
    LocalAccount account;
    const auto invitees = Ask<M2C_LoadInviteeData>(account, C2M_LoadInviteeData{});
    ASSERT_TRUE(invitees);
    EXPECT_EQ(invitees->InviteeDatas.size(), 3u);

    // Row 1 (none) and row 4 (an invitee at level 30) are reached; row 2 (three invitees), row 3
    // and row 5 (being invited) are not.
    auto all = Claim(account, {1, 2, 3, 4, 5});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->Result, M2C_GetInviteReward::ResultType::Success);
    ASSERT_EQ(all->UpdateInviteRewardDatas.size(), 2u);
    EXPECT_EQ(all->UpdateInviteRewardDatas[0]->InviteRewardId, 1u);
    EXPECT_EQ(all->UpdateInviteRewardDatas[1]->InviteRewardId, 4u);
    ASSERT_EQ(all->GetItems.size(), 2u);
    EXPECT_EQ(all->GetItems[1]->ItemId, 2004u);
    EXPECT_EQ(all->GetItems[1]->Amount, 2u);
    // What was given is laid on the account and sent as its stack.
    ASSERT_EQ(all->UpdateItems.size(), 2u);
    EXPECT_EQ(all->UpdateItems[1]->ItemId, 2004u);
    const auto held = std::find_if(account.Items.begin(), account.Items.end(),
                                   [](const auto& item) { return item && item->ItemId == 2004u; });
    ASSERT_NE(held, account.Items.end());
    EXPECT_EQ((*held)->Amount, all->UpdateItems[1]->Amount);
    EXPECT_GE((*held)->Amount, 2u);

    EXPECT_EQ(Claim(account, {1})->Result, M2C_GetInviteReward::ResultType::NoRewardCanGet);
    EXPECT_EQ(Claim(account, {2})->Result, M2C_GetInviteReward::ResultType::NoRewardCanGet);
    EXPECT_EQ(Claim(account, {})->Result, M2C_GetInviteReward::ResultType::NoRewardCanGet);
    EXPECT_EQ(Claim(account, {4, 99})->Result, M2C_GetInviteReward::ResultType::DataError);
}

}  // namespace
}  // namespace Velmo::Testing

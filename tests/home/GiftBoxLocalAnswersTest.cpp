// The local server's gift box: a gift claimed is marked taken and its item added, and cannot be
// claimed again; a claim-all takes what it can and is refused only when nothing could be taken.
#include <gtest/gtest.h>

#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GiftBoxSystem::Protocols;

// Finds the handler for the request's type, runs it on the account and unwraps its reply. The
// result is null when there is no handler, when it answers with other than exactly one step, or
// when the message is of another type.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// Returns the amount of the first matching item, or 0 when the account holds none, so it also
// works as a starting value.
uint32_t Held(const LocalAccount& account, uint32_t itemId) {
    for (const auto& item : account.Items)
        if (item->ItemId == itemId) return item->Amount;
    return 0;
}

TEST(GiftBoxLocalAnswersTest, AGiftIsTakenOnceAndAClaimAllTakesWhatIsLeft) {
    LocalAccount account = FixtureLoginGiftAccount();
    ASSERT_EQ(account.Gifts.size(), 2u);
    const Guid first = account.Gifts[0]->UniqueId, second = account.Gifts[1]->UniqueId;
    // Taken before the claim, so the check below tests the gain of 5 and not a total.
    const uint32_t stones = Held(account, 5001);

    C2M_GetGift one;
    one.Gift = first;
    auto reply = Ask<M2C_GetGift>(account, one);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, M2C_GetGift::ResultType::Success);
    ASSERT_TRUE(reply->GetGift);
    EXPECT_NE(reply->GetGift->GetTime, DateTime());
    ASSERT_EQ(reply->GetItems.size(), 1u);
    EXPECT_EQ(Held(account, 5001), stones + 5);
    // Loading the box again shows that the account itself was marked, and not just the copy in the
    // reply.
    EXPECT_EQ(GiftBoxLoad(account)->GiftDatas[0]->GetTime, reply->GetGift->GetTime);
    EXPECT_EQ(Ask<M2C_GetGift>(account, one)->Result, M2C_GetGift::ResultType::NoGift);

    C2M_GetAllGift all;
    // One id is already taken, one is open and one is unknown. The single open gift is enough for
    // Success, and it alone is reported as updated.
    all.Gifts = {first, second, Guid::NewGuid()};
    auto taken = Ask<M2C_GetAllGift>(account, all);
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->Result, M2C_GetAllGift::ResultType::Success);
    ASSERT_EQ(taken->UpdateGifts.size(), 1u);
    EXPECT_EQ(taken->UpdateGifts[0]->UniqueId, second);
    // The second gift is now taken too, so the same three ids leave nothing to take.
    EXPECT_EQ(Ask<M2C_GetAllGift>(account, all)->Result, M2C_GetAllGift::ResultType::NoGift);
}

}  // namespace
}  // namespace Velmo::Testing

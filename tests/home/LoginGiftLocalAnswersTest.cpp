// The local server's login gifts: the login account's load hands over its granted calendar and
// records; a cross-day refresh gives the due calendar's next day and makes the next one due
// tomorrow, so a second refresh finds nothing; an account without a running calendar is refused.
#include <gtest/gtest.h>

#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using GameCore::LoginGiftSystem::Protocols::C2M_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;
using Result = M2C_CrossDayRefreshLoginGift::ResultType;

std::shared_ptr<const M2C_CrossDayRefreshLoginGift> Refresh(LocalAccount& account) {
    const C2M_CrossDayRefreshLoginGift request;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_CrossDayRefreshLoginGift>(steps[0].Message) : nullptr;
}

TEST(LoginGiftLocalAnswersTest, TheDueCalendarGivesItsNextDayOnceAndNoLaterLoadShowsItAgain) {
    LocalAccount account = FixtureLoginGiftAccount();
    const auto load = LoginGiftLoad(account);
    EXPECT_EQ(load->LoginGiftDatas.size(), 2u);
    ASSERT_EQ(load->ChangeTargets.size(), 1u);
    EXPECT_EQ(load->ChangeTargets[0], 0u);

    auto reply = Refresh(account);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Result, Result::Success);
    ASSERT_EQ(reply->UpdateLoginGifts.size(), 1u);
    EXPECT_EQ(reply->UpdateLoginGifts[0]->GroupId, 12u);
    EXPECT_EQ(reply->UpdateLoginGifts[0]->LoginGiftCount, 2);
    EXPECT_GT(reply->UpdateLoginGifts[0]->LoginGiftTime, DateTime::UtcNow());
    ASSERT_EQ(reply->UpdateItems.size(), 1u);
    EXPECT_EQ(reply->UpdateItems[0]->ItemId, 5401u);
    EXPECT_TRUE(reply->CoinData);
    EXPECT_TRUE(LoginGiftLoad(account)->ChangeTargets.empty()) << "the refresh's gift was handed over by its reply";

    reply = Refresh(account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, Result::NoLoginGiftCanGet);
    EXPECT_EQ(reply->UpdateLoginGifts.size(), 0u);

    LocalAccount home;
    reply = Refresh(home);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, Result::NoOpenLoginGift);
}

}  // namespace
}  // namespace Velmo::Testing

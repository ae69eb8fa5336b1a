// The local server's gift claims leave a taken gift in the box's records: it is marked taken and
// kept until a later purge time, in the reply and in what the next login sends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/System/DateTime.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::GiftBoxSystem::Protocols;
using GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData;
using Gifts = std::vector<std::shared_ptr<GiftBoxData>>;

template <class Reply>
Gifts Taken(const Network::Protocols::ProtocolBase& request, LocalAccount& account) {
    const auto steps = (*LocalAnswers::All().Find(request))(request, account);
    const auto* reply = steps.size() == 1 ? dynamic_cast<const Reply*>(steps[0].Message.get()) : nullptr;
    if (!reply) return {};
    return Gifts(reply->UpdateGifts.begin(), reply->UpdateGifts.end());
}

TEST(LocalAnswersGiftsTest, ATakenGiftStaysInTheRecordsUntilItsPurgeTime) {
    struct Case {
        const char* name;
        size_t taken;
        std::function<Gifts(LocalAccount&)> claim;
    };
    const Case cases[] = {
        {"one", 1,
         [](LocalAccount& account) {
             C2M_GetGift request;
             request.Gift = account.Gifts[0]->UniqueId;
             return Taken<M2C_GetGift>(request, account);
         }},
        {"all", 3,
         [](LocalAccount& account) {
             C2M_GetAllGift request;
             for (size_t i = 0; i < 3; ++i) request.Gifts.push_back(account.Gifts[i]->UniqueId);
             return Taken<M2C_GetAllGift>(request, account);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccount account = FixtureGiftBoxAccount();
        const Gifts taken = c.claim(account);
        ASSERT_EQ(taken.size(), c.taken);
        const DateTime now = DateTime::UtcNow();
        const auto load = GiftBoxLoad(account);
        for (const auto& gift : taken) {
            ASSERT_NE(gift->GetTime, DateTime());
            EXPECT_GT(gift->DeleteTime, gift->GetTime);
            // The record view lists a taken gift while the time has not passed its purge time.
            EXPECT_FALSE(now > gift->DeleteTime);
            EXPECT_FALSE(gift->CanDelete(now));
            bool kept = false;
            for (const auto& held : load->GiftDatas)
                kept = kept || (held->UniqueId == gift->UniqueId && held->DeleteTime == gift->DeleteTime);
            EXPECT_TRUE(kept);
        }
    }
}

}  // namespace
}  // namespace Velmo::Testing

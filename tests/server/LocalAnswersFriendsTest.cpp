// The local server's friend answers keep what they change: a request is kept and refused when
// repeated, an accept turns the request into a friendship and drops a request crossing it, a
// removed relation is refused as already gone, and the invitation rewards claimed come back with
// the next login's friend load.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FriendSystem::Protocols;

template <class Reply, class Request>
std::shared_ptr<const Reply> Send(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

std::shared_ptr<const M2C_ApplyFriend> Apply(const char* id, LocalAccount& account) {
    C2M_ApplyFriend request;
    request.FriendInviteId = std::string(id);
    return Send<M2C_ApplyFriend>(request, account);
}

TEST(LocalAnswersFriendsTest, RequestsAreKeptAndEachRefusalHasItsResult) {
    using R = M2C_ApplyFriend::ResultType;
    LocalAccount account = FixtureFriendsAccount();
    const size_t relations = account.Friends.size();
    const auto sent = Apply("6000000009", account);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Result, R::Success);
    ASSERT_TRUE(sent->FriendData);
    EXPECT_EQ(account.Friends.size(), relations + 1);
    struct Case {
        const char* id;
        R result;
    };
    const Case cases[] = {{"6000000009", R::AlreadySend},
                          {"2000000002", R::AlreadyFriend},
                          {"1000000001", R::CanNotAddSelf},
                          {"9999999999", R::NoFriendData}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto reply = Apply(c.id, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
    }
    EXPECT_EQ(account.Friends.size(), relations + 1);
}

TEST(LocalAnswersFriendsTest, AnAcceptDropsTheCrossingRequestAndARemovedRelationIsGone) {
    LocalAccount account = FixtureFriendsAccount();
    // The player also asks Cid, who has asked the player.
    ASSERT_EQ(Apply("3000000004", account)->Result, M2C_ApplyFriend::ResultType::Success);
    const auto received = *std::find_if(account.Friends.begin(), account.Friends.end(),
                                        [](const auto& d) { return StrOrEmpty(d->InviteId) == "3000000004"; });
    C2M_ArgeeFriend accept;
    accept.FriendUniqueId = received->UniqueId;
    const auto accepted = Send<M2C_ArgeeFriend>(accept, account);
    ASSERT_TRUE(accepted && accepted->UpdateFriend && accepted->DeleteInvite);
    EXPECT_TRUE(accepted->UpdateFriend->IsFriend());
    EXPECT_EQ(StrOrEmpty(accepted->DeleteInvite->BeInvitedId), "3000000004");
    EXPECT_EQ(Send<M2C_ArgeeFriend>(accept, account)->Result, M2C_ArgeeFriend::ResultType::AlreadyFriend);

    C2M_DeleteFriend remove;
    remove.RemoveType = C2M_DeleteFriend::DeleteType::DELETE_FRIEND;
    remove.FriendUID = received->UniqueId;
    EXPECT_EQ(Send<M2C_DeleteFriend>(remove, account)->RemoveFriendInfoId, std::string("3000000004"));
    EXPECT_EQ(Send<M2C_DeleteFriend>(remove, account)->Result, M2C_DeleteFriend::ResultType::AlreadyDelete);
    EXPECT_EQ(FriendLoad(account)->FriendDatas.size(), account.Friends.size());
}

// The detail of a friend showing a support hero fills slots the detail window finds; one without
// leaves every slot empty, and an unknown player is refused.
TEST(LocalAnswersFriendsTest, AFriendsDetailLendsHeroesIntoItsSlots) {
    LocalAccount account = FixtureFriendsAccount();
    const auto detail = [&](const char* id) {
        C2M_GetDetailFriendInfo request;
        request.FriendInviteId = std::string(id);
        return Send<M2C_GetDetailFriendInfo>(request, account);
    };
    const auto aya = detail("2000000002");
    ASSERT_TRUE(aya && aya->FriendInfo);
    std::vector<uint32_t> lent;
    for (int32_t slot = 0; slot < Structure::FriendInfo::SupportSlotCount; ++slot)
        if (const auto hero = aya->FriendInfo->GetSupportHero(slot)) lent.push_back(hero->HeroId());
    EXPECT_EQ(lent, (std::vector<uint32_t>{1001, 2001}));

    const auto ben = detail("2000000003");
    ASSERT_TRUE(ben && ben->FriendInfo);
    for (int32_t slot = 0; slot < Structure::FriendInfo::SupportSlotCount; ++slot)
        EXPECT_FALSE(ben->FriendInfo->GetSupportHero(slot)) << slot;

    EXPECT_EQ(detail("9999999999")->Result, M2C_GetDetailFriendInfo::ResultType::NoFriendData);
}

// The reward window offers only the rewards the load does not name as claimed.
TEST(LocalAnswersFriendsTest, TheNextLoginsFriendLoadNamesTheRewardsClaimed) {
    const auto loadedRewards = [](const LocalAccount& account) {
        std::vector<uint32_t> ids;
        for (const auto& step : LoadPushes(account))
            if (auto load = std::dynamic_pointer_cast<const M2C_LoadFriend>(step.Message))
                for (const auto& record : load->InviteRewardDatas) {
                    EXPECT_EQ(record->AccountId, FixtureHeroes().front()->AccountId);
                    ids.push_back(record->InviteRewardId);
                }
        return ids;
    };
    LocalAccount account;
    EXPECT_TRUE(loadedRewards(account).empty());
    C2M_GetInviteReward claim;
    claim.InviteRewardIds = {1, 4};
    const auto claimed = Send<M2C_GetInviteReward>(claim, account);
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->Result, M2C_GetInviteReward::ResultType::Success);
    EXPECT_EQ(loadedRewards(account), (std::vector<uint32_t>{1, 4}));
    // Claimed again, they are refused and named once.
    EXPECT_EQ(Send<M2C_GetInviteReward>(claim, account)->Result, M2C_GetInviteReward::ResultType::NoRewardCanGet);
    EXPECT_EQ(loadedRewards(account), (std::vector<uint32_t>{1, 4}));
}

}  // namespace
}  // namespace Velmo::Testing

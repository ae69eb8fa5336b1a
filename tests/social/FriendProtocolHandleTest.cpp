// The friend family's replies: each refusal's text (and the silent ones), what a success applies to
// the store, which events fire, and the recommendations that leave out every related player.
#include "social/FriendProtocolHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Network/Replies.h"
#include "app/Stores/IJiugonggeStore.h"
#include "social/FriendManager.h"
#include "social/InviteRewardManager.h"
#include "tests/social/FriendRecords.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FriendSystem::Protocols;
using namespace Friends;

// Stands in for the grid store and only records what is reported to it. Reported is static, so a
// test can read it without fetching the installed store, and it outlives a single test, which is
// why the fixture clears it.
struct CountingGrid final : IJiugonggeStore {
    static inline std::vector<GameCore::JiugonggeSystem::JiugonggeType> Reported;
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType type) override { Reported.push_back(type); }
};

class FriendProtocolHandleTest : public testing::Test {
protected:
    FriendProtocolHandleTest() {
        GData::UninstallAll();
        GData::Install<FriendManager>();
        GData::Install<InviteRewardManager>();
        GData::Install<OwnSupport>();
        GData::Install<CountingGrid>();
        GData::Reset();
        ::Network::ClearProtocolHandles();
        CountingGrid::Reported.clear();
        // The mask stub runs the follow-up at once but logs "after mask" first, so anything a
        // reply defers shows up behind that entry. The two alert forms log differently: an id
        // alone gives "alert 3242", a title with a comment gives both. All three lambdas capture
        // this, so they must not stay in Screen once the fixture is gone.
        FriendProtocolHandle::Screen = {[this](FriendProtocolHandle::Action then) {
                                            m_Log.push_back("after mask");
                                            then();
                                        },
                                        [this](uint32_t id) { m_Log.push_back("alert " + std::to_string(id)); },
                                        [this](uint32_t title, const std::string& comment) {
                                            m_Log.push_back("alert " + std::to_string(title) + " " + comment);
                                        }};
        Listen(FriendProtocolHandle::SelectFriendAction, "select");
        Listen(FriendProtocolHandle::ApplyFriendAction, "apply");
        Listen(FriendProtocolHandle::ArgeeFriendAction, "agree");
        Listen(FriendProtocolHandle::DeleteFriendAction, "delete");
        Listen(FriendProtocolHandle::RefreshFriendAction, "refresh");
        Listen(FriendProtocolHandle::RefreshRecommendAction, "recommend");
        Listen(FriendProtocolHandle::GetFriendDetailAction, "detail");
        Listen(FriendProtocolHandle::LoadInviteeDataAction, "invitees");
        Listen(FriendProtocolHandle::GetInviteRewardAction, "reward");
    }
    // Screen is static and still holds lambdas pointing at this fixture, so it is put back to a
    // plain ShellScreen before the members are destroyed.
    ~FriendProtocolHandleTest() override {
        FriendProtocolHandle::Screen = FriendProtocolHandle::ShellScreen();
        GData::UninstallAll();
        GData::Reset();
    }

    template <class... Args>
    void Listen(FriendProtocolHandle::Event<Args...>& e, std::string name) {
        // The callback outlives this call, so it keeps its own copy of name. The event's arguments
        // are ignored: the log shows that an event fired and in which order, not what it carried.
        m_Events.Listen(e, [this, name](const Args&...) { m_Log.push_back(name); });
    }
    static FriendManager& Store() { return GData::Get<FriendManager>(); }

    Velmo::Network::Protocols::ProtocolRouter<> m_Router;
    // Built from m_Router, so it has to be declared after it. Tests call Handle on it directly
    // rather than sending messages through the router.
    FriendProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    // Declared last and so destroyed first, before the m_Log that its callbacks write to.
    Kit::Subscriptions m_Events;
};

// Builds a sender for one reply type, so that replies of different types fit in one table. Only
// Result is set and the other fields keep their defaults. The cast goes through the type of M's
// own Result, which lets the table send a number that has no named result.
template <class M>
std::function<void(FriendProtocolHandle&, int)> Reply() {
    return [](FriendProtocolHandle& h, int result) {
        M m;
        m.Result = static_cast<decltype(m.Result)>(result);
        h.Handle(m);
    };
}

// Every refusal in result order from 1, then a value no table knows; the events some replies
// raise whatever their result follow their alert.
TEST_F(FriendProtocolHandleTest, EveryRefusalShowsItsTextAndAnUnknownResultShowsNothing) {
    struct Case {
        const char* name;
        std::function<void(FriendProtocolHandle&, int)> send;
        // The text at index i belongs to result i + 1.
        std::vector<uint32_t> texts;
        // Null when a refusal raises no event.
        const char* alwaysRaised;
    };
    const Case cases[] = {
        {"SelectFriend", Reply<M2C_SelectFriend>(), {3237, 3233, 3234, 3235, 3236, 3259}, nullptr},
        {"ApplyFriend", Reply<M2C_ApplyFriend>(), {3242, 3243, 3247, 3236, 3244, 3285, 3294, 3250}, nullptr},
        {"ArgeeFriend", Reply<M2C_ArgeeFriend>(), {3242, 3243, 3236, 3241, 3244}, nullptr},
        {"DeleteFriend", Reply<M2C_DeleteFriend>(), {3241, 3236}, nullptr},
        {"RefreshRecommendFriend", Reply<M2C_RefreshRecommendFriend>(), {3262}, "recommend"},
        {"GetDetailFriendInfo", Reply<M2C_GetDetailFriendInfo>(), {3263, 3266, 3265, 3264}, "detail"},
    };
    for (const Case& c : cases) {
        // Runs one step past the texts to send the unknown result. DeleteFriend has two texts:
        // results 1 and 2 expect 3241 and 3236, and result 3 expects an empty log. For
        // RefreshRecommendFriend, result 2 still expects "recommend".
        for (size_t i = 0; i <= c.texts.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + " result " + std::to_string(i + 1));
            m_Log.clear();
            c.send(m_Handle, static_cast<int>(i + 1));
            std::vector<std::string> expected;
            if (i < c.texts.size()) expected.push_back("alert " + std::to_string(c.texts[i]));
            if (c.alwaysRaised) expected.push_back(c.alwaysRaised);
            // Some replies go through the mask and others do not, so its entries are dropped and
            // one comparison of alerts and events serves every row.
            std::erase(m_Log, "after mask");
            EXPECT_EQ(m_Log, expected);
        }
    }
    // The store is not emptied between rows, so this covers all the refusals together.
    EXPECT_TRUE(Store().Datas().size() == 0);
}

TEST_F(FriendProtocolHandleTest, ARequestRefusalIsSilentWhenTheSenderAskedForNoMessage) {
    M2C_ApplyFriend reply;
    reply.Result = M2C_ApplyFriend::ResultType::AlreadySend;
    reply.NeedShowErrorMessage = false;
    // The refusal carries a relation on purpose: the empty store below then shows that it was
    // ignored, not that there was nothing to apply.
    reply.FriendData = Relation("2000000002", State::Sent);
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"after mask"}));
    EXPECT_EQ(Store().Datas().size(), 0u);

    // A success applies whatever the flag says, once the mask is gone.
    reply.Result = M2C_ApplyFriend::ResultType::Success;
    // The relation set above is still in the reply, and NeedShowErrorMessage is still false.
    reply.FriendInfo = Player("2000000002");
    m_Log.clear();
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"after mask", "apply"}));
    EXPECT_TRUE(Store().RequestSentTo("2000000002"));
    EXPECT_TRUE(Store().GetFriendInfo("2000000002"));
    // Reported was not cleared between the two replies, so the single entry also shows that the
    // refusal reported nothing.
    EXPECT_EQ(CountingGrid::Reported, (std::vector{GameCore::JiugonggeSystem::JiugonggeType::APPLY_FRIEND}));
}

TEST_F(FriendProtocolHandleTest, AnAcceptNamesTheNewFriendWhenItsSummaryIsKnownAndDropsTheCrossedRequest) {
    // Both players asked each other. The two relations have different UniqueIds, so the store
    // holds them side by side until the accept settles them.
    auto received = Relation("2000000002", State::Received);
    auto crossed = Relation("2000000002", State::Sent);
    Store().UpdateFriend(received);
    Store().UpdateFriend(crossed);
    Store().UpdateFriendInfo(Player("2000000002", 17, {}, "Mika"));

    // The copy keeps the UniqueId of the received request, so applying it turns that request into
    // a friendship instead of adding a relation.
    auto accepted = std::make_shared<FriendData>(*received);
    accepted->Flag = FriendData::FLAG_BE_FRIEND;
    M2C_ArgeeFriend reply;
    reply.UpdateFriend = accepted;
    reply.DeleteInvite = crossed;
    m_Handle.Handle(reply);
    // The comment part carries the name and level from the stored summary. There is no "after
    // mask" entry, as this reply does not wait for the mask.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"alert 3283 string#3276 Mika,17", "agree"}));
    EXPECT_EQ(Store().FriendAmount(), 1);
    // Two relations went in; one became the friend and the crossed one was removed.
    EXPECT_EQ(Store().Datas().size(), 1u);

    // Without a summary only the event.
    auto stranger = Relation("3000000003", State::Friend);
    reply.UpdateFriend = stranger;
    reply.DeleteInvite = nullptr;
    m_Log.clear();
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"agree"}));
}

TEST_F(FriendProtocolHandleTest, DeletesAndServerPushesChangeRelationsButKeepSummaries) {
    auto mate = Relation("2000000002", State::Friend);
    Store().UpdateFriend(mate);
    Store().UpdateFriendInfo(Player("2000000002"));

    M2C_DeleteFriend deleted;
    // The relation is named by its UniqueId and the player by invite id. Only the relation goes;
    // the summary must survive even though the reply names it.
    deleted.RemoveFriendId = mate->UniqueId;
    deleted.RemoveFriendInfoId = "2000000002";
    m_Handle.Handle(deleted);
    EXPECT_EQ(Store().Datas().size(), 0u);
    EXPECT_TRUE(Store().GetFriendInfo("2000000002"));

    M2C_UpdateFriend update;
    update.Friend = Relation("3000000003", State::Received);
    update.FriendInfo = Player("3000000003");
    m_Handle.Handle(update);
    EXPECT_EQ(Store().ReceivedRequestCount(Own), 1);

    // The removal push raises nothing: an open list shows the relation until its next refresh.
    M2C_RemoveFriend removed;
    removed.DeleteFriend = update.Friend;
    m_Handle.Handle(removed);
    // A push without a relation must be accepted and change nothing.
    m_Handle.Handle(M2C_RemoveFriend{});
    EXPECT_EQ(Store().Datas().size(), 0u);
    // The log was never cleared, so it spans the whole test: "delete" from the first reply,
    // "refresh" from the update, and nothing from either removal push.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"delete", "refresh"}));
}

TEST_F(FriendProtocolHandleTest, LoadingTwiceKeepsWhatTheSecondLoadDoesNotNameAndBothLoadsMakeTheStoreLoaded) {
    M2C_LoadFriend first;
    first.FriendDatas.Items().push_back(Relation("2000000002", State::Friend));
    m_Handle.Handle(first);
    // Relations alone do not make the store loaded; the summaries must arrive as well.
    EXPECT_FALSE(Store().IsLoad());
    M2C_LoadFriendInfo infos;
    infos.FriendInfos.Items().push_back(Player("2000000002"));
    infos.RecommendFriends.Items().push_back(Player("4000000004"));
    m_Handle.Handle(infos);
    EXPECT_TRUE(Store().IsLoad());
    EXPECT_EQ(Store().RecommendFriends.size(), 1u);

    // Marks both halves as not loaded but leaves the data in place, so the second load meets the
    // relation from the first.
    Store().SetIsLoad(false);
    M2C_LoadFriend second;
    second.FriendDatas.Items().push_back(Relation("3000000003", State::Sent));
    m_Handle.Handle(second);
    EXPECT_EQ(Store().Datas().size(), 2u);
    EXPECT_TRUE(Store().IsFriendDataLoad);
    EXPECT_FALSE(Store().IsLoad());
}

TEST_F(FriendProtocolHandleTest, RecommendationsLeaveOutFriendsAndPendingRequestsEitherWay) {
    Store().UpdateFriend(Relation("2000000002", State::Friend));
    Store().UpdateFriend(Relation("3000000003", State::Received));
    Store().UpdateFriend(Relation("4000000004", State::Sent));
    M2C_RefreshRecommendFriend reply;
    for (const char* id : {"5000000005", "2000000002", "3000000003", "4000000004", "6000000006"})
        reply.FriendInfos.Items().push_back(Player(id));
    m_Handle.Handle(reply);
    // All five are stored. Related players are left out when the list is read through
    // GetRecommendFriend, which keeps the order of the rest.
    EXPECT_EQ(Store().RecommendFriends.size(), 5u);
    std::vector<std::string> shown;
    for (const auto& info : Store().GetRecommendFriend()) shown.push_back(*info->InviteId);
    EXPECT_EQ(shown, (std::vector<std::string>{"5000000005", "6000000006"}));

    // A refused refresh keeps the recommendations.
    reply.Result = M2C_RefreshRecommendFriend::ResultType::DataError;
    // Emptied so that applying the refused reply by mistake would leave 0 recommendations instead
    // of 5.
    reply.FriendInfos.Items().clear();
    m_Handle.Handle(reply);
    EXPECT_EQ(Store().RecommendFriends.size(), 5u);
    // A player without a summary reads as 0 for both login time and level.
    EXPECT_EQ(Store().GetFriendLoginTime("7000000007"), 0);
    EXPECT_EQ(Store().GetFriendLevel("7000000007"), 0);
}

TEST_F(FriendProtocolHandleTest, InviteeAndRewardRepliesWaitForTheMask) {
    M2C_LoadInviteeData invitees;
    auto invitee = std::make_shared<GameCore::FriendSystem::Protocols::Structure::InviteeData>();
    invitee->Level = 7;
    invitee->HavePassStage = true;
    invitees.InviteeDatas.Items().push_back(invitee);
    // The home hears the reply by its type alone, once the store holds the invitees.
    int amountHeard = -1;
    size_t inviteesHeard = 0;
    // Reads the store inside the callback, because a check after Handle returns could not tell
    // whether the invitees were stored before or after the event. It adds nothing to m_Log.
    m_Events.Listen(Replies<M2C_LoadInviteeData>::Handled, [&](const M2C_LoadInviteeData& heard) {
        amountHeard = GData::Get<InviteRewardManager>().InvitePeopleAmount();
        inviteesHeard = heard.InviteeDatas.Items().size();
    });
    m_Handle.Handle(invitees);
    m_Handle.Handle(M2C_GetInviteReward{});
    // Each reply passes the mask on its own, and its event follows.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"after mask", "invitees", "after mask", "reward"}));
    EXPECT_EQ(GData::Get<InviteRewardManager>().InvitePeopleAmount(), 1);
    EXPECT_EQ(amountHeard, 1);
    EXPECT_EQ(inviteesHeard, 1u);
}

}  // namespace
}  // namespace Velmo::Testing

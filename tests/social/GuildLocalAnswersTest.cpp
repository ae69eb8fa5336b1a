// The local server's guilds: the login's load, joining the public guild, the leader's rights over
// members, invitations and the board, and free text kept byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildMemberPermission;

// Runs the local server's handler directly on the account, so whatever the request changes stays
// for the next call. The result is null if there is no handler, if it answers with other than one
// message, or if that message is of another type. Naming the reply type is thus a check in itself.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// Takes the guild from the message the login would send. It is null for an account without a
// guild.
std::shared_ptr<GuildData> Loaded(const LocalAccount& account) {
    return std::dynamic_pointer_cast<const M2C_LoadGuild>(GuildLoad(account))->Data;
}

// Skips empty entries and returns the first member of that name, or null if there is none.
std::shared_ptr<GuildCharacterData> Named(const GuildData& guild, const std::string& name) {
    for (const auto& member : guild.Members)
        if (member && StrOrEmpty(member->Name) == name) return member;
    return nullptr;
}

TEST(GuildLocalAnswersTest, TheHomeAccountHasNoGuildAndJoinsThePublicOne) {
    LocalAccount account;
    EXPECT_FALSE(Loaded(account));
    const auto summary = Ask<M2C_QueryGuildSummary>(account, C2M_QueryGuildSummary{});
    ASSERT_TRUE(summary);
    // Exactly one guild is suggested, so the join below has a single possible target.
    ASSERT_EQ(summary->Suggests.size(), 1u);
    C2M_JoinGuild join;
    join.GuildId = summary->Suggests[0]->Id;
    // The guild takes members without review: the answer is the whole guild at once and not a
    // pending application.
    const auto joined = Ask<M2C_LoadGuild>(account, join);
    ASSERT_TRUE(joined && joined->Data);
    EXPECT_EQ(Named(*joined->Data, "Tester")->Permission, GuildMemberPermission::GeneralMember);
    // The same request now meets a member and is answered with an error message, hence the other
    // reply type.
    EXPECT_EQ(Ask<M2C_GuildOperateResponse>(account, join)->Error, GuildOperateError::AlreadyIsMember);
    // An ordinary member may not change the bulletin, even with an otherwise empty request.
    EXPECT_EQ(Ask<M2C_GuildOperateResponse>(account, C2M_EditBulletin{})->Error, GuildOperateError::NoPermission);
    EXPECT_TRUE(Ask<M2C_LeaveGuild>(account, C2M_LeaveGuild{}));
    // Leaving has changed the account, so the next login's load carries no guild again.
    EXPECT_FALSE(Loaded(account));
}

TEST(GuildLocalAnswersTest, TheLeadersGuildHasEveryRankAndKeepsFreeTextByteForByte) {
    // This account starts out as president of a guild, unlike the default account used above.
    LocalAccount account = FixtureGuildAccount();
    const auto guild = Loaded(account);
    ASSERT_TRUE(guild);
    EXPECT_EQ(Named(*guild, "Tester")->Permission, GuildMemberPermission::President);
    EXPECT_EQ(Named(*guild, "Vera")->Permission, GuildMemberPermission::VicePresident);
    EXPECT_EQ(Named(*guild, "Gale")->Permission, GuildMemberPermission::GeneralMember);
    // The request and the two messages are the starting amounts that later counts build on.
    EXPECT_EQ(guild->JoinRequests.size(), 1u);
    EXPECT_EQ(guild->GuildMessageDatas.size(), 2u);
    EXPECT_NE(guild->LastMessageTime, 0);

    // Mixes what careless text handling would change: a format placeholder, markup, a percent
    // code, a backslash followed by the letter n, Chinese characters and a four-byte UTF-8
    // sequence.
    const std::string text = "{0} <b>%s</b> \\n 公告\xF0\x9F\x8E\x89";
    C2M_EditBulletin bulletin;
    bulletin.Bulletin = text;
    EXPECT_EQ(StrOrEmpty(Ask<M2C_UpdateGuildBulletin>(account, bulletin)->Bulletin), text);
    // Loads again to show that the text was stored, not merely echoed in the reply.
    EXPECT_EQ(StrOrEmpty(Loaded(account)->Bulletin), text);
    C2M_AddGuildMessage post;
    post.Message = text;
    // 2 is the number that GuildMessageType::Strategy is sent as.
    post.MessageType = 2;
    const auto posted = Ask<M2C_AddGuildMessage>(account, post);
    ASSERT_TRUE(posted);
    EXPECT_EQ(StrOrEmpty(posted->GuildMessage->Message), text);
    C2M_GetGuildMessage older;
    older.GuildId = guild->Id;
    // The two messages present at the start plus the one just posted.
    EXPECT_EQ(Ask<M2C_GetGuildMessage>(account, older)->GuildMessages.size(), 3u);
    // Whoever already belongs to a guild, its president included, can't found another.
    EXPECT_EQ(Ask<M2C_CreateGuild>(account, C2M_CreateGuild{})->Error, GuildOperateError::AlreadyIsMember);
}

TEST(GuildLocalAnswersTest, TheLeaderAppointsKicksAndInvitesWithinTheLimits) {
    LocalAccount account = FixtureGuildAccount();
    const auto guild = Loaded(account);
    C2M_AppointGuildMember appoint;
    // Vera already is vice president, so Gale becomes the second. That fills the rank, and the
    // same request for Noa is refused.
    appoint.AccountId = Named(*guild, "Gale")->Id;
    appoint.Permission = GuildMemberPermission::VicePresident;
    const auto appointed = Ask<M2C_UpdateGuildMembers>(account, appoint);
    ASSERT_TRUE(appointed);
    appoint.AccountId = Named(*guild, "Noa")->Id;
    EXPECT_EQ(Ask<M2C_GuildOperateResponse>(account, appoint)->Error, GuildOperateError::NoPermission)
        << "a third vice president";

    C2M_KickOutGuildMember kick;
    kick.AccountId = Named(*guild, "Noa")->Id;
    const auto kicked = Ask<M2C_UpdateGuildMembers>(account, kick);
    ASSERT_TRUE(kicked);
    // Four members less Noa.
    EXPECT_EQ(kicked->Members.size(), 3u);
    // The reply also carries a board message about the change, so the client needs no second query
    // for it.
    EXPECT_TRUE(kicked->Message);

    C2M_ConfirmJoin approve;
    // Approves the single waiting request. It leaves the list, and the applicant brings the three
    // members back to four.
    approve.AccountId = guild->JoinRequests[0]->Id;
    approve.Approved = true;
    const auto approved = Ask<M2C_UpdateGuildJoinRequest>(account, approve);
    ASSERT_TRUE(approved);
    EXPECT_TRUE(approved->JoinRequests.empty());
    EXPECT_EQ(approved->Members.size(), 4u);

    C2M_InviteGuildMember candidates;
    candidates.GuildId = guild->Id;
    const auto list = Ask<M2C_InviteGuildMember>(account, candidates);
    ASSERT_TRUE(list);
    // The candidates are players who could be invited; none of them has been invited yet.
    ASSERT_EQ(list->InviteMembers.size(), 3u);
    C2M_FindInviteCharacter find;
    // An id that belongs to a player without a guild, so the search succeeds and returns the
    // record the invitation needs.
    find.InviteId = std::string("0000000042");
    const auto found = Ask<M2C_FindInviteCharacter>(account, find);
    ASSERT_EQ(found->Result, M2C_FindInviteCharacter::ResultType::Success);
    C2M_AddInviteCharacter add;
    add.GuildId = guild->Id;
    add.InviteCharacter = found->InviteMember;
    // The first call invites the player and the second finds the invitation there. The searches
    // and lists that follow depend on this order.
    EXPECT_EQ(Ask<M2C_AddInviteCharacter>(account, add)->ErrorType, M2C_AddInviteCharacter::GuildInviteError::Success);
    EXPECT_EQ(Ask<M2C_AddInviteCharacter>(account, add)->ErrorType,
              M2C_AddInviteCharacter::GuildInviteError::HaveCharacterData);
    // The same search that succeeded before now reports the open invitation.
    EXPECT_EQ(Ask<M2C_FindInviteCharacter>(account, find)->Result, M2C_FindInviteCharacter::ResultType::HaveInvite);
    C2M_GetInviteCharacter invited;
    invited.GuildId = guild->Id;
    EXPECT_EQ(Ask<M2C_GetInviteCharacter>(account, invited)->InviteMembers.size(), 1u);
    C2M_CancelInviteCharacter cancel;
    // The guild withdraws the invitation by naming the invited player; the list is empty
    // afterwards.
    cancel.GuildId = guild->Id;
    cancel.InviteCharacter = found->InviteMember;
    EXPECT_EQ(Ask<M2C_CancelInviteCharacter>(account, cancel)->ErrorType,
              M2C_CancelInviteCharacter::GuildInviteError::Success);
    EXPECT_TRUE(Ask<M2C_GetInviteCharacter>(account, invited)->InviteMembers.empty());
    // This id belongs to a player who is in a guild already, which the search reports as its own
    // result.
    find.InviteId = std::string("4000000001");
    EXPECT_EQ(Ask<M2C_FindInviteCharacter>(account, find)->Result, M2C_FindInviteCharacter::ResultType::JoinGuild);
}

TEST(GuildLocalAnswersTest, SupportIsGivenOncePerMemberAndItsAPReachesTheAccount) {
    LocalAccount account = FixtureGuildAccount();
    const auto guild = Loaded(account);
    // Kept from before the support, because the test only asks that the amount grows, not by how
    // much.
    const int32_t extra = account.Fatigue->ExtraAP;
    C2M_SupportGuildMember support;
    support.MemberAccountId = Named(*guild, "Vera")->Id;
    const auto given = Ask<M2C_SupportGuildMember>(account, support);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->SupportError, M2C_SupportGuildMember::GuildSupportError::None);
    EXPECT_TRUE(given->SupportMember);
    EXPECT_GT(account.Fatigue->ExtraAP, extra);
    // The same member can't be supported twice, so the second try is refused with its own error.
    EXPECT_EQ(Ask<M2C_SupportGuildMember>(account, support)->SupportError,
              M2C_SupportGuildMember::GuildSupportError::RepeatSupport);
    // Nothing was given to the leader, so the login's collection has nothing to say.
    const auto* collect = LocalAnswers::All().Find(C2M_GetGuildSupportAP{});
    // Calls the handler without Ask, which returns null both for a missing handler and for an
    // empty answer. Here the handler must exist and answer with no message.
    ASSERT_TRUE(collect);
    EXPECT_TRUE((*collect)(C2M_GetGuildSupportAP{}, account).empty());
}

TEST(GuildLocalAnswersTest, EveryRequestOfTheStoreIsAnswered) {
    // One account without a guild serves the whole list, so changes made by one request are still
    // there for the next.
    LocalAccount account;
    const std::shared_ptr<const Network::Protocols::ProtocolBase> requests[] = {
        std::make_shared<C2M_RequestGuildData>(),
        std::make_shared<C2M_CreateGuild>(),
        std::make_shared<C2M_QueryGuildSummary>(),
        std::make_shared<C2M_JoinGuild>(),
        std::make_shared<C2M_CancelJoinGuild>(),
        std::make_shared<C2M_EditBulletin>(),
        std::make_shared<C2M_EditRecruitRule>(),
        std::make_shared<C2M_QueryGuildCharacter>(),
        std::make_shared<C2M_InviteGuildMember>(),
        std::make_shared<C2M_GetInviteCharacter>(),
        std::make_shared<C2M_AddInviteCharacter>(),
        std::make_shared<C2M_CancelInviteCharacter>(),
        std::make_shared<C2M_FindInviteCharacter>(),
        std::make_shared<C2M_ConfirmJoin>(),
        std::make_shared<C2M_LeaveGuild>(),
        std::make_shared<C2M_DissolveGuild>(),
        std::make_shared<C2M_KickOutGuildMember>(),
        std::make_shared<C2M_AppointGuildMember>(),
        std::make_shared<C2M_ConfirmGuildLeaveNotify>(),
        std::make_shared<C2M_GetGuildMessage>(),
        std::make_shared<C2M_AddGuildMessage>(),
        std::make_shared<C2M_SupportGuildMember>(),
        std::make_shared<C2M_GetGuildSupportAP>(),
    };
    // The requests are sent with their fields unset. Only the existence of a handler and the
    // absence of an exception are checked, so a new request type belongs in this list.
    for (const auto& request : requests) {
        SCOPED_TRACE(request->GetType().FullName);
        const auto* answer = LocalAnswers::All().Find(*request);
        ASSERT_TRUE(answer);
        EXPECT_NO_THROW((*answer)(*request, account));
    }
}

TEST(GuildLocalAnswersTest, AClosedGuildsInvitationIsListedOnlyAsSuchAndTheInvitedAccountRefusesIt) {
    LocalAccount account;
    const auto summary = Ask<M2C_QueryGuildSummary>(account, C2M_QueryGuildSummary{});
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->Invites.size(), 1u);
    const auto invitation = summary->Invites[0];
    EXPECT_FALSE(invitation->Public);
    // A closed guild must not turn up among the suggestions, where the player could try to join
    // it.
    for (const auto& suggested : summary->Suggests) EXPECT_NE(suggested->Id, invitation->Id);
    C2M_JoinGuild join;
    join.GuildId = invitation->Id;
    // The invitation does not open the guild to a plain join request; that is refused because the
    // guild is not public.
    EXPECT_EQ(Ask<M2C_GuildOperateResponse>(account, join)->Error, GuildOperateError::NotPublicForJoin);

    C2M_CancelInviteCharacter refuse;
    refuse.GuildId = invitation->Id;
    refuse.InviteCharacter = std::make_shared<GuildCharacterData>();
    // A refusal counts only in the account's own name. Another id is answered as if there were no
    // such invitation.
    refuse.InviteCharacter->Id = Guid::NewGuid();  // not the account
    EXPECT_EQ(Ask<M2C_CancelInviteCharacter>(account, refuse)->ErrorType,
              M2C_CancelInviteCharacter::GuildInviteError::NoGuildData);
    // The fixture's heroes belong to the local account, so their AccountId is the id the server
    // expects here.
    refuse.InviteCharacter->Id = FixtureHeroes().front()->AccountId;
    const auto refused = Ask<M2C_CancelInviteCharacter>(account, refuse);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ErrorType, M2C_CancelInviteCharacter::GuildInviteError::Success);
    EXPECT_EQ(refused->GuildId, invitation->Id);
    // The invitation is gone from the next summary, and refusing it again finds nothing to remove.
    EXPECT_TRUE(Ask<M2C_QueryGuildSummary>(account, C2M_QueryGuildSummary{})->Invites.empty());
    EXPECT_EQ(Ask<M2C_CancelInviteCharacter>(account, refuse)->ErrorType,
              M2C_CancelInviteCharacter::GuildInviteError::NoGuildData);
}

}  // namespace
}  // namespace Velmo::Testing

// The local server's team and support answers: refusals for a team, slot or hero the account
// lacks, the asked change kept in the account, and replies that keep what they said.
#include <gtest/gtest.h>

#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::EditTeamSystem::Protocols;
using namespace GameCore::SupportSystem::Protocols;
using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using GameCore::SupportSystem::Protocols::Structure::SelectSupportHero;

// Finds the answer by the request's type and runs it on the account, which it may change. The
// result is null when no answer is registered, when there is not exactly one step, or when the
// message is of another type than Reply.
template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    if (steps.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<const Reply>(steps[0].Message);
}

// "pos:hero" per slot in position order, the hero as its index in the account (S for support).
std::string Slots(const EditTeamData& team, const LocalAccount& account) {
    std::string out;
    // The slots are written in list order without sorting, so the expected strings also check that
    // the team keeps its list in position order.
    for (const auto& slot : team.EditDatas) {
        // The S stays for an empty id and also for an id that matches no hero of the account.
        std::string who = "S";
        for (size_t i = 0; i < account.Heroes.size(); ++i)
            if (!slot->HeroUid.IsEmpty() && account.Heroes[i]->UniqueId == slot->HeroUid) who = std::to_string(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(slot->Pos);
        out += ':';
        out += who;
    }
    return out;
}

TEST(LocalAnswersTeamTest, TheFixtureTeamsAreNewTeamsOfTheInitialHero) {
    LocalAccount account;
    ASSERT_EQ(account.Teams.size(), 8u);
    // Read as hero 0 at position 0 and the support slot at position 3. Team 5 has its support slot
    // at 2, so its place differs between teams.
    EXPECT_EQ(Slots(*account.Teams[0], account), "0:0 3:S");
    EXPECT_EQ(Slots(*account.Teams[5], account), "0:0 2:S");
    EXPECT_EQ(account.Teams[0]->AccountId, account.Heroes[0]->AccountId);
}

TEST(LocalAnswersTeamTest, AutoFillAndSwapKeepTheSupportSlotAndChangeTheAccount) {
    LocalAccount account;
    const auto& heroes = account.Heroes;
    C2M_AutoEditTeam fill;
    fill.HeroUIDs = {heroes[2]->UniqueId, heroes[0]->UniqueId, heroes[1]->UniqueId};
    // Holds the old team object. The answer has to put a new team into the account instead of
    // editing this one, as the check after the fill shows; otherwise replies given earlier would
    // change too.
    const auto before = account.Teams[0];
    auto filled = Ask<M2C_AutoEditTeam>(fill, account);
    ASSERT_TRUE(filled && filled->UpdateTeam);
    EXPECT_EQ(filled->Result, M2C_AutoEditTeam::ResultType::Success);
    // The heroes are placed in the order of the request: index 2 at position 0, index 0 at
    // position 1 and index 1 at position 2, while the support slot keeps position 3.
    EXPECT_EQ(Slots(*filled->UpdateTeam, account), "0:2 1:0 2:1 3:S");
    EXPECT_EQ(Slots(*account.Teams[0], account), "0:2 1:0 2:1 3:S");
    EXPECT_EQ(Slots(*before, account), "0:0 3:S");

    // The heroes step over the support slot where it stands.
    fill.Team = 1;
    fill.HeroUIDs = {heroes[0]->UniqueId, heroes[1]->UniqueId, heroes[2]->UniqueId};
    // Team 1 has its support slot at position 2, so the third hero goes to position 3 instead.
    EXPECT_EQ(Slots(*Ask<M2C_AutoEditTeam>(fill, account)->UpdateTeam, account), "0:0 1:1 2:S 3:2");

    C2M_UpdateTeamHero swap;
    // Only positions 1 and 2 are listed, and their heroes trade places; hero 2 at position 0 is
    // not mentioned and stays.
    swap.EditDatas = {std::make_shared<EditData>(1, heroes[1]->UniqueId),
                      std::make_shared<EditData>(2, heroes[0]->UniqueId)};
    auto swapped = Ask<M2C_UpdateTeamHero>(swap, account);
    ASSERT_TRUE(swapped && swapped->UpdateTeam);
    EXPECT_EQ(swapped->Result, M2C_UpdateTeamHero::ResultType::Success);
    EXPECT_EQ(Slots(*swapped->UpdateTeam, account), "0:2 1:1 2:0 3:S");

    // A hero put at another position leaves the one it held.
    C2M_UpdateTeamHero move;
    // One entry is enough for a move: hero 2 goes to position 4 and its old position 0 vanishes
    // from the list instead of remaining as an empty slot.
    move.EditDatas = {std::make_shared<EditData>(4, heroes[2]->UniqueId)};
    EXPECT_EQ(Slots(*Ask<M2C_UpdateTeamHero>(move, account)->UpdateTeam, account), "1:1 2:0 3:S 4:2");
}

// Each refusal is provoked by a single wrong value where possible, so the result code shows which
// check refused.
TEST(LocalAnswersTeamTest, TeamRequestsForWhatTheAccountLacksAreRefused) {
    LocalAccount account;
    const Guid known = account.Heroes[0]->UniqueId;
    struct Case {
        const char* name;
        int32_t team;
        std::vector<Guid> heroes;
        M2C_AutoEditTeam::ResultType result;
    };
    // Teams are numbered 0 to 7, so 8 is the first number out of range. The six heroes are six
    // copies of one id, yet the answer is the limit error, so the count is checked before
    // duplicates. One unknown id refuses the whole list, even after a known one.
    const Case cases[] = {
        {"no team 8", 8, {known}, M2C_AutoEditTeam::ResultType::EditTeamError},
        {"no hero", 0, {}, M2C_AutoEditTeam::ResultType::AtLeastOneHero},
        {"six heroes", 0, std::vector<Guid>(6, known), M2C_AutoEditTeam::ResultType::MoreThanHeroLimit},
        {"unknown hero", 0, {known, Guid::NewGuid()}, M2C_AutoEditTeam::ResultType::HeroError},
        {"a hero twice", 0, {known, known}, M2C_AutoEditTeam::ResultType::DataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C2M_AutoEditTeam request;
        request.Team = c.team;
        request.HeroUIDs = Array<Guid>(c.heroes);
        auto reply = Ask<M2C_AutoEditTeam>(request, account);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Result, c.result);
        // A refusal carries no team, so a caller must look at the result before using the team.
        EXPECT_EQ(reply->UpdateTeam, nullptr);
    }

    C2M_UpdateTeamHero place;
    // The hero is a known one, so the position alone causes this refusal. The next request turns
    // it round: a valid position with an unknown hero.
    place.EditDatas = {std::make_shared<EditData>(6, known)};
    EXPECT_EQ(Ask<M2C_UpdateTeamHero>(place, account)->Result, M2C_UpdateTeamHero::ResultType::DataError);
    place.EditDatas = {std::make_shared<EditData>(1, Guid::NewGuid())};
    EXPECT_EQ(Ask<M2C_UpdateTeamHero>(place, account)->Result, M2C_UpdateTeamHero::ResultType::HeroDataError);

    C2M_UpdateTeamInfo rename;
    // An empty name is refused as a length error. Then a good name is sent with team -1, and last
    // the same name with a team that exists.
    rename.NewName = std::string();
    EXPECT_EQ(Ask<M2C_UpdateTeamInfo>(rename, account)->Result, M2C_UpdateTeamInfo::ResultType::NameLengthError);
    rename.Team = -1;
    rename.NewName = std::string("Vanguard");
    EXPECT_EQ(Ask<M2C_UpdateTeamInfo>(rename, account)->Result, M2C_UpdateTeamInfo::ResultType::TeamError);
    rename.Team = 2;
    auto renamed = Ask<M2C_UpdateTeamInfo>(rename, account);
    ASSERT_TRUE(renamed && renamed->UpdateTeam);
    EXPECT_EQ(StrOrEmpty(renamed->UpdateTeam->TeamName), "Vanguard");
    // The reply and the account must both hold the new name; a reply alone would be lost at the
    // next request.
    EXPECT_EQ(StrOrEmpty(account.Teams[2]->TeamName), "Vanguard");

    // The last hero cannot be taken out.
    C2M_ReleaseEditTeam release;
    // The team holds hero 0 and a support slot. The support slot does not count as a hero, so
    // taking hero 0 out would leave the team without one.
    release.HeroUID = known;
    EXPECT_EQ(Ask<M2C_ReleaseEditTeam>(release, account)->Result, M2C_ReleaseEditTeam::ResultType::AtLeastOneHero);
    // This hero is owned but stands in no slot of the team, which is told apart from the refusal
    // above.
    release.HeroUID = account.Heroes[1]->UniqueId;
    EXPECT_EQ(Ask<M2C_ReleaseEditTeam>(release, account)->Result, M2C_ReleaseEditTeam::ResultType::NoEditingHero);
}

TEST(LocalAnswersTeamTest, SupportHeroesAreSetPerElementSlot) {
    LocalAccount account;
    // Kept to show that a change replaces the support record: the old one must still have an empty
    // fire slot afterwards.
    const auto before = account.Support;
    C2M_UpdateSupportHero set;
    set.Element = static_cast<uint8_t>(GameCore::HeroSystem::Element::FIRE);
    set.HeroUid = account.Heroes[2]->UniqueId;
    auto reply = Ask<M2C_UpdateSupportHero>(set, account);
    ASSERT_TRUE(reply && reply->UpdateSupport);
    EXPECT_EQ(reply->Result, M2C_UpdateSupportHero::ResultType::Success);
    EXPECT_EQ(reply->UpdateSupport->SupportHeroUid_Fire, account.Heroes[2]->UniqueId);
    EXPECT_EQ(account.Support->SupportHeroUid_Fire, account.Heroes[2]->UniqueId);
    EXPECT_TRUE(before->SupportHeroUid_Fire.IsEmpty());
    // The hero is still the valid one from the request before, so the element is what is refused:
    // DEITY has no support slot here.
    set.Element = static_cast<uint8_t>(GameCore::HeroSystem::Element::DEITY);
    EXPECT_EQ(Ask<M2C_UpdateSupportHero>(set, account)->Result, M2C_UpdateSupportHero::ResultType::DataError);
    // Element 0 names the any-element slot. The refusal is about the hero, which shows that 0
    // itself is accepted.
    set.Element = 0;
    set.HeroUid = Guid::NewGuid();
    EXPECT_EQ(Ask<M2C_UpdateSupportHero>(set, account)->Result, M2C_UpdateSupportHero::ResultType::HeroDataError);

    C2M_AutoEditSupport autoSet;
    auto any = std::make_shared<SelectSupportHero>();
    any->Element = 0;
    any->HeroUid = account.Heroes[0]->UniqueId;
    // The list holds one entry, so only the any-element slot may change; the fire hero set earlier
    // has to survive.
    autoSet.SupportHeros = {any};
    auto autoReply = Ask<M2C_AutoEditSupport>(autoSet, account);
    ASSERT_TRUE(autoReply && autoReply->UpdateSupport);
    EXPECT_EQ(autoReply->UpdateSupport->SupportHeroUid_Any, account.Heroes[0]->UniqueId);
    EXPECT_EQ(autoReply->UpdateSupport->SupportHeroUid_Fire, account.Heroes[2]->UniqueId);
    auto stranger = std::make_shared<SelectSupportHero>();
    stranger->Element = 1;
    stranger->HeroUid = Guid::NewGuid();
    autoSet.SupportHeros = {stranger};
    EXPECT_EQ(Ask<M2C_AutoEditSupport>(autoSet, account)->Result, M2C_AutoEditSupport::ResultType::HeroDataError);
    // A refused list must leave the account as it was, so the slot that was asked for is still
    // empty.
    EXPECT_TRUE(account.Support->SupportHeroUid_Land.IsEmpty());
}

TEST(LocalAnswersTeamTest, ASupportRequestIsAnsweredWithLentCopiesOfTheFixtureHeroes) {
    LocalAccount account;
    auto reply = Ask<GameCore::BattleSystem::Protocols::M2C_GetSupport>(
        GameCore::BattleSystem::Protocols::C2M_GetSupport(), account);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->SupportFriends.size(), 1u);
    ASSERT_EQ(reply->SupportPassers.size(), 1u);
    struct Case {
        // A plain pointer is enough because the reply owns the lenders and outlives the table.
        const GameCore::FriendSystem::Protocols::Structure::FriendInfo* lender;
        const char* inviteId;
        size_t copyOf;
        bool fire;
    };
    // The friend lends a copy of hero 1 and has no hero in the fire slot; the passer lends a copy
    // of hero 2 and has one there.
    const Case cases[] = {{reply->SupportFriends[0].get(), "FRIEND01", 1, false},
                          {reply->SupportPassers[0].get(), "PASSER01", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inviteId);
        EXPECT_EQ(c.lender->InviteId(), c.inviteId);
        // Slot 0 is the any-element slot, which both lenders have filled.
        const auto lent = c.lender->GetSupportHero(0);
        ASSERT_TRUE(lent && lent->Hero);
        // HeroId names the kind of hero and must match the copied one, while UniqueId names the
        // single hero and must differ from every hero the player owns.
        EXPECT_EQ(lent->Hero->HeroId, account.Heroes[c.copyOf]->HeroId);
        for (const auto& own : account.Heroes)
            EXPECT_NE(lent->Hero->UniqueId, own->UniqueId) << "a lent hero is not one of the player's";
        // Slot 3 is the fire slot. Comparing the null check with the flag covers both lenders in
        // one line.
        EXPECT_EQ(c.lender->GetSupportHero(3) != nullptr, c.fire);
    }
}

}  // namespace
}  // namespace Velmo::Testing

// The recruiting pages: join requests with approve and reject; the invitation candidates, the
// search by invite id with its checks of the typed text, a result that replaces the candidates
// until reset; the invite and withdraw buttons with the president's right asked again and the
// limit of outstanding invitations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "social/GuildAlertWnd.h"
#include "social/GuildApplyPage.h"
#include "social/GuildInvitePage.h"
#include "tests/social/FriendRecords.h"
#include "tests/social/GuildPagesFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using P = GuildMemberPermission;

// Drives the recruiting pages through the guild store and the messages they send. Opening a page
// sends its request, Answered ends that request, and an event raised on the store fills the rows.
// The tests then press the rows' buttons and check either the message sent or the alert shown.
// Sent messages add up over a whole test, so the counts include those sent while opening.
class GuildRecruitPagesTest : public GuildPagesTest {
protected:
    GuildRecruitPagesTest() {
        GData::Install<Friends::OwnSupport>();
        // Each refusal gets its own short text, so the alert's text tells which check refused.
        Texts({{GuildRules::InviteIdEmptyText, "empty"},
               {GuildRules::InviteIdNotNumberText, "not a number"},
               {GuildRules::InviteIdLengthText, "ten digits"},
               {GuildRules::InviteIdSelfText, "yourself"},
               {GuildRules::NotPresidentText, "president only"},
               {GuildRules::InviteLimitText, "limit"}});
    }

    // Collects the rows from the cells the list currently shows, leaving out inactive cells and
    // cells without this row component. Rows scrolled out of view are not found, so the tests keep
    // their lists short.
    template <class Row>
    static std::vector<Row*> Rows(Engine::RecyclingList& list) {
        std::vector<Row*> rows;
        for (const auto& shown : list.visibleCells())
            if (auto* row = shown.cell->template getComponent<Row>(); row && shown.cell->activeSelf())
                rows.push_back(row);
        return rows;
    }
    // Reads the names from the record each row is bound to, not from its label, so it shows which
    // records the list holds and in what order.
    template <class Row>
    static std::vector<std::string> Names(Engine::RecyclingList& list) {
        std::vector<std::string> names;
        for (Row* row : Rows<Row>(list)) names.push_back(StrOrEmpty(row->Data->Name));
        return names;
    }
    // A part that is not set counts as hidden, just like an inactive one.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // The frame after the delete lets the alert go away before the next step, so a later check
    // does not read the old text.
    void ClearAlert() {
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // The locked request in flight ends as its reply would end it.
    template <class Reply>
    static void Answered() {
        // The reply's type is all that is passed on, so this fills no list; the rows still have to
        // come from an event raised on the store.
        Kit::Request::Arrived(Reply::StaticType());
    }
};

using InviteRow = GuildCharacterListEntryInInvite;

TEST_F(GuildRecruitPagesTest, JoinRequestsListWithApproveAndReject) {
    auto guild = Join(P::VicePresident);
    const Guid asker = Guid::NewGuid();
    guild->JoinRequests.push_back(Member("Asker", P::None, 5, asker));
    int signs = 0;
    auto& page = Open<GuildCharacterListInApplyingPage>(BuildGuildCharacterListInApplyingPage, "Applying");
    // Set after the page is open, so the count covers the raised event and not the opening.
    page.ShowSignAction = [&signs] { ++signs; };
    ASSERT_EQ(SentOf<C2M_QueryGuildCharacter>().size(), 1u);
    EXPECT_EQ(SentOf<C2M_QueryGuildCharacter>()[0]->Options, QueryGuildCharacterOptions::InApplying);
    // The guild already holds the request, but the page shows no row until the store reports the
    // join requests.
    EXPECT_TRUE(Rows<GuildCharacterListEntryInApplying>(*page.Scroller).empty());

    Store().ReceiveUpdateGuildJoinRequest.Raise();
    EXPECT_EQ(signs, 1);
    auto rows = Rows<GuildCharacterListEntryInApplying>(*page.Scroller);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Level->text(), "LV7");
    // Both buttons are pressed on the same row. Nothing redraws the list in between, so the two
    // answers go out in the order of the presses, the approval first.
    rows[0]->OnClickConfirmButton();
    rows[0]->OnClickRejectButton();
    const auto answers = SentOf<C2M_ConfirmJoin>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->AccountId, asker);
    EXPECT_TRUE(answers[0]->Approved);
    EXPECT_FALSE(answers[1]->Approved);
}

TEST_F(GuildRecruitPagesTest, ASearchChecksTheTypedTextBeforeSending) {
    Join(P::President);
    auto& page = Open<GuildCharacterListInInvitePage>(BuildGuildCharacterListInInvitePage, "Invite");
    // Opening the page has sent a request for candidates. It is ended here so that the search is
    // not held back by a request still in flight.
    Answered<M2C_InviteGuildMember>();
    struct Case {
        const char* Typed;
        const char* Alert;
    };
    // An empty alert marks the one text that passes. The ten letters have the right length and
    // still fail as no number, while 5 and 11 digits are numbers of the wrong length. The player's
    // own id passes those checks and is refused last. The passing text is at the end, so no later
    // search meets its request in flight.
    const Case cases[] = {
        {"", "empty"},
        {"abcdefghij", "not a number"},
        {"12345", "ten digits"},
        {"12345678901", "ten digits"},
        {Friends::Own.c_str(), "yourself"},
        {"0000012345", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Confirming closes the dialog even when the text is refused, so each case has to open it
        // anew.
        page.OnClickSearchBtn();
        GuildAlertWnd* dialog = page.SearchDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Type(), GuildAlertWnd::GuildAlertType::Invite);
        dialog->InputField->setText(c.Typed);
        dialog->OnClickConfirm();
        m_Clock.frames(1);
        EXPECT_EQ(page.SearchDialog(), nullptr);
        EXPECT_EQ(AlertText(), c.Alert);
        ClearAlert();
    }
    const auto finds = SentOf<C2M_FindInviteCharacter>();
    ASSERT_EQ(finds.size(), 1u);
    // The id is sent as typed. Turned into a number and back, it would lose its leading zeros and
    // become 12345.
    EXPECT_EQ(finds[0]->InviteId, "0000012345");
}

TEST_F(GuildRecruitPagesTest, AFoundPlayerReplacesTheCandidatesUntilReset) {
    Join(P::President);
    auto& page = Open<GuildCharacterListInInvitePage>(BuildGuildCharacterListInInvitePage, "Invite");
    ASSERT_EQ(SentOf<C2M_InviteGuildMember>().size(), 1u);
    IGuildManager::GuildCharacterList none;
    // An empty list is a valid answer and brings up the page's note that there is nobody to show.
    Store().ReceiveUpdateGuildInvite.Raise(none);
    EXPECT_TRUE(Shown(page.HaveNotText));

    IGuildManager::GuildCharacterList candidates{Member("A", P::None, 1), Member("B", P::None, 2)};
    Store().ReceiveUpdateGuildInvite.Raise(candidates);
    EXPECT_FALSE(Shown(page.HaveNotText));
    EXPECT_EQ(Names<InviteRow>(*page.Scroller), (std::vector<std::string>{"A", "B"}));
    IGuildManager::GuildCharacterList found{Member("Found", P::None, 1)};
    // A search result arrives by the same event as the candidates, so it replaces the whole list
    // instead of being added to it.
    Store().ReceiveUpdateGuildInvite.Raise(found);
    EXPECT_EQ(Names<InviteRow>(*page.Scroller), (std::vector<std::string>{"Found"}));
    // A redraw without a list keeps the search result.
    page.UpdateView(nullptr);
    EXPECT_EQ(Names<InviteRow>(*page.Scroller), (std::vector<std::string>{"Found"}));

    // The request sent on opening still counts as in flight; it has to end before the reset can
    // send the second one.
    Answered<M2C_InviteGuildMember>();
    page.OnClickResetBtn();
    EXPECT_EQ(SentOf<C2M_InviteGuildMember>().size(), 2u);
    // Here a row offers to invite and hides the withdraw button. The page of invited players uses
    // the same row type the other way round.
    for (InviteRow* row : Rows<InviteRow>(*page.Scroller)) {
        EXPECT_TRUE(Shown(row->InviteBtn));
        EXPECT_FALSE(Shown(row->CancelBtn));
    }
}

TEST_F(GuildRecruitPagesTest, InvitingAsksTheRankAgainAndStopsAtThirtyOutstanding) {
    auto guild = Join(P::President);
    auto& page = Open<GuildCharacterListInInvitePage>(BuildGuildCharacterListInInvitePage, "Invite");
    Answered<M2C_InviteGuildMember>();
    IGuildManager::GuildCharacterList candidates{Member("A", P::None, 1)};
    Store().ReceiveUpdateGuildInvite.Raise(candidates);
    // The row is filled once, while the player is president and nobody is invited. It is kept
    // while the store changes behind it, so the refusals below come from checks made at the press.
    InviteRow& row = *Rows<InviteRow>(*page.Scroller).at(0);

    // Thirty outstanding invitations, as the invited list's reply brings them.
    M2C_GetInviteCharacter invited;
    std::vector<std::shared_ptr<GuildCharacterData>> thirty;
    for (int i = 0; i < IGuildManager::InInviteLimit; ++i) thirty.push_back(Member("I" + std::to_string(i), P::None));
    invited.InviteMembers = Array<std::shared_ptr<GuildCharacterData>>(thirty);
    Store().Handle(invited);
    // Pins the limit at thirty, whatever the constant used to build the list says.
    ASSERT_EQ(Store().AlreadyInvitedCharacters().size(), 30u);
    row.OnClickInInviteButton();
    EXPECT_EQ(AlertText(), "limit");
    ClearAlert();

    // A new reply replaces the invited list, so the count falls from 30 to 29. That is below the
    // limit and leaves the rank as the one reason to refuse.
    invited.InviteMembers = Array<std::shared_ptr<GuildCharacterData>>(
        std::vector<std::shared_ptr<GuildCharacterData>>(thirty.begin(), thirty.begin() + 29));
    Store().Handle(invited);
    // The player lost the presidency after the row was filled.
    guild->Members[0]->Permission = P::VicePresident;
    row.OnClickInInviteButton();
    EXPECT_EQ(AlertText(), "president only");
    ClearAlert();
    // Neither the refusal at the limit nor the one for the rank has sent an invitation.
    EXPECT_TRUE(SentOf<C2M_AddInviteCharacter>().empty());

    guild->Members[0]->Permission = P::President;
    // With 29 outstanding and the presidency back, the same row sends its invitation without being
    // filled again.
    row.OnClickInInviteButton();
    EXPECT_EQ(AlertText(), "");
    EXPECT_EQ(SentOf<C2M_AddInviteCharacter>().size(), 1u);
}

TEST_F(GuildRecruitPagesTest, OnlyThePresidentSeesAndUsesTheWithdrawButtons) {
    // The member comes first and the president second, so the requests sent on opening add up to
    // one and then two.
    for (P rank : {P::GeneralMember, P::President}) {
        SCOPED_TRACE(static_cast<int>(rank));
        auto guild = Join(rank);
        auto& page = Open<GuildCharacterListAlreadyInvitedPage>(BuildGuildCharacterListAlreadyInvitedPage, "Invited");
        ASSERT_EQ(SentOf<C2M_GetInviteCharacter>().size(), rank == P::President ? 2u : 1u);
        Answered<M2C_GetInviteCharacter>();
        IGuildManager::GuildCharacterList invited{Member("Invited", P::None, 1)};
        Store().ReceiveUpdateAlreadyInvite.Raise(invited);
        auto rows = Rows<InviteRow>(*page.Scroller);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(Shown(rows[0]->InviteBtn));
        EXPECT_EQ(Shown(rows[0]->CancelBtn), rank == P::President);
        if (rank == P::President) {
            // The withdraw button was shown for a president and stays on the row after the rank is
            // lost, so the press itself has to ask for the rank again.
            guild->Members[0]->Permission = P::GeneralMember;
            rows[0]->OnClickCancelButton();
            EXPECT_EQ(AlertText(), "president only");
            ClearAlert();
            EXPECT_TRUE(SentOf<C2M_CancelInviteCharacter>().empty());
            guild->Members[0]->Permission = P::President;
            rows[0]->OnClickCancelButton();
            const auto cancels = SentOf<C2M_CancelInviteCharacter>();
            ASSERT_EQ(cancels.size(), 1u);
            EXPECT_EQ(cancels[0]->GuildId, guild->Id);
            EXPECT_EQ(cancels[0]->InviteCharacter->Name, "Invited");
        }
        // The first rank's page is destroyed before the next one opens, so the event raised in the
        // second pass reaches that pass's page alone.
        m_Scene.destroy(page.sceneObject());
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing

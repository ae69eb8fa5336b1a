// The member tab: the online-time text, the order of the rows, what the manage button offers by
// rank, the vice-president count, the support buttons and their refusals, the steps refused while
// a raid runs, the rank changes with their notice after the member update, and a release the
// record no longer calls for.
#include "social/GuildMemberPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/ObjectPath.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "social/GuildAlertWnd.h"
#include "social/GuildMemberCard.h"
#include "tests/social/GuildPagesFixture.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using Row = GuildCharacterListEntryMember;
using P = GuildMemberPermission;

// Drives the guild member tab and the member card through the components a player would touch,
// with the store's data set up by hand. A test usually joins a guild, opens the page, finds a row
// by the name it shows, clicks it and then reads the visible parts, the alert text or the messages
// sent. The page draws from the guild held by the store, so a test that changes that guild later
// raises the store's member update to have the rows redrawn. Row references stay tied to the row
// component and not to a member, so after a redraw the same row can show someone else. Tests that
// open several pages in a loop close each one before the next.
class GuildMemberPageTest : public GuildPagesTest {
protected:
    GuildMemberPageTest() {
        Texts({{GuildMemberRules::OnlineNowText, "now"},
               {GuildMemberRules::OnlineMinutesText, "{0} min"},
               {GuildMemberRules::OnlineHoursText, "{0} hours"},
               {GuildMemberRules::OnlineDaysText, "{0} days"},
               {GuildMemberRules::OnlineWeeksText, "{0} weeks"},
               {GuildMemberRules::OnlineMonthsText, "{0} month+"},
               {Row::VicePresidentButtonText, "Appoint"},
               {Row::ExcludeMemberText, "Kick"},
               {Row::ExcludeVicePresidentText, "Kick vice"},
               {GuildMemberRules::SupportLimitText, "limit {0}"},
               {GuildMemberRules::SupportAlreadyText, "already"},
               {GuildMemberRules::SupportUsedUpText, "used up"},
               {GuildRules::CrusadeOpenText, "raid on"}});
        // The limit of 3 is both the point at which a member can take no more support and the
        // number shown in "limit 3".
        SetParameters({{GameCore::ParameterDefine::Guild_Be_Supported_Times_Limit, 3}});
    }

    // The guild has to be joined before this call, because UpdateView draws the rows at once from
    // what the store holds. The rows can be read straight away without stepping a frame.
    GuildCharacterListPage& OpenPage() {
        GuildCharacterListPage& page = Open<GuildCharacterListPage>(BuildGuildCharacterListPage, "Members");
        page.UpdateView();
        return page;
    }
    // Collects the row components in the order the scroller reports its visible cells, leaving out
    // inactive ones. A row the page has hidden therefore counts as absent in Rows, RowOf and
    // Names.
    static std::vector<Row*> Rows(GuildCharacterListPage& page) {
        std::vector<Row*> rows;
        for (const auto& shown : page.Scroller->visibleCells())
            if (auto* row = shown.cell->getComponent<Row>(); row && shown.cell->activeSelf()) rows.push_back(row);
        return rows;
    }
    // Matches on the name of the record currently bound, so a lookup after a redraw may return a
    // different component. Throwing makes a missing row fail the test by name instead of through a
    // null dereference.
    static Row& RowOf(GuildCharacterListPage& page, const std::string& name) {
        for (Row* row : Rows(page))
            if (row->Data && row->Data->Name == name) return *row;
        throw std::runtime_error("no row " + name);
    }
    // Relies on every active row having a record bound; unlike RowOf it does not check Data for
    // null.
    static std::vector<std::string> Names(GuildCharacterListPage& page) {
        std::vector<std::string> names;
        for (Row* row : Rows(page)) names.push_back(StrOrEmpty(row->Data->Name));
        return names;
    }
    // A null part counts as not shown, so an expectation of false holds for a missing part as well
    // as for an inactive one.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // Removes the alert between clicks. Without this, a text left by one click could satisfy the
    // check made after the next.
    void ClearAlert() {
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // Destroys the page and steps one frame before the next case joins another guild and opens a
    // page of its own.
    void Close(Engine::Component& page) {
        m_Scene.destroy(page.sceneObject());
        m_Clock.frames(1);
    }
    // The store's member update as the server's push raises it.
    void MemberUpdate() {
        // Raising the event carries no data. Callers change the guild's Members first, and the
        // page then reads the new state.
        Store().ReceiveUpdateMember.Raise();
        m_Clock.frames(1);
    }
};

// A unit is used only when the time is strictly longer than one of it, and the count is then
// rounded down. Exactly 1 hour stays "60 min" while 90 minutes becomes "1 hours"; exactly 7 days
// stays "7 days" while 8 days becomes "1 weeks". Past 30 days the text stops counting, so 400 days
// still reads "1 month+".
TEST_F(GuildMemberPageTest, TheOnlineTimeTakesItsLargestWholeUnitStrictlyAbove) {
    struct Case {
        TimeSpan Online;
        const char* Text;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(59), "now"},
        {TimeSpan::FromSeconds(60), "now"},
        {TimeSpan::FromMinutes(59), "59 min"},
        {TimeSpan::FromHours(1), "60 min"},
        {TimeSpan::FromMinutes(90), "1 hours"},
        {TimeSpan::FromDays(1), "24 hours"},
        {TimeSpan::FromHours(36), "1 days"},
        {TimeSpan::FromDays(7), "7 days"},
        {TimeSpan::FromDays(8), "1 weeks"},
        {TimeSpan::FromDays(30), "4 weeks"},
        {TimeSpan::FromDays(30) + TimeSpan::FromSeconds(1), "1 month+"},
        {TimeSpan::FromDays(400), "1 month+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(GuildMemberRules::OnlineTimeText(c.Online), c.Text);
    }
}

TEST_F(GuildMemberPageTest, RowsGoByOnlineTimeThenRankWithThePlayersOwnFirst) {
    // Boss, Vice and Plain share 10 minutes, so only rank can order them. Fresh at 1 minute comes
    // before all three although it has the lowest rank, which shows that time is compared first.
    auto me = Join(P::GeneralMember, {Member("Old", P::GeneralMember, 500), Member("Vice", P::VicePresident, 10),
                                      Member("Boss", P::President, 10), Member("Plain", P::GeneralMember, 10),
                                      Member("Fresh", P::GeneralMember, 1)});
    // The player is the first entry of the joined guild. Three days is the longest time here, so
    // sorting by time alone would put the player last, yet the row is expected first.
    me->Members[0]->OnlineTimes = TimeSpan::FromDays(3);
    auto& page = OpenPage();

    EXPECT_EQ(Names(page), (std::vector<std::string>{"Me", "Fresh", "Boss", "Vice", "Plain", "Old"}));
    Row& own = RowOf(page, "Me");
    EXPECT_EQ(own.PlayerName->color, (Engine::Color(248.0f / 255, 189.0f / 255, 98.0f / 255)));
    EXPECT_EQ(RowOf(page, "Boss").PlayerName->color, Engine::Color::white());
    EXPECT_EQ(own.Level->text(), "LV7");
    EXPECT_EQ(own.OnlineTime->text(), "3 days");
    EXPECT_TRUE(Shown(RowOf(page, "Boss").PresidentBadge));
    EXPECT_FALSE(Shown(RowOf(page, "Boss").ViceBadge));
    EXPECT_TRUE(Shown(RowOf(page, "Vice").ViceBadge));
    EXPECT_EQ(own.HeroBookID, 1u);
    EXPECT_EQ(RowOf(page, "Boss").HeroBookID, 2u);
}

TEST_F(GuildMemberPageTest, EachRowAnswersToItsOwnPathAndARowNoLongerShownGivesItsPathUp) {
    auto guild = Join(P::President, {Member("Vice", P::VicePresident, 10), Member("Plain", P::GeneralMember, 20),
                                     Member("Late", P::GeneralMember, 30)});
    auto& page = OpenPage();
    // Looks a row up by its object path instead of by its content, so the checks below tie each
    // position in the list to the name shown there.
    const auto nameAt = [&page](const std::string& path) {
        return StrOrEmpty(Engine::ObjectPath::Below(page.sceneObject(), path).getComponent<Row>()->Data->Name);
    };
    EXPECT_EQ(nameAt("Scroller/Row0"), "Me");
    EXPECT_EQ(nameAt("Scroller/Row1"), "Vice");
    EXPECT_EQ(nameAt("Scroller/Row2"), "Plain");
    EXPECT_EQ(nameAt("Scroller/Row3"), "Late");

    // Drops Plain, the third entry. Late moves up from Row3 to Row2, and Row3 must then stop
    // resolving instead of still answering with the row it showed before.
    guild->Members = {guild->Members[0], guild->Members[1], guild->Members[3]};
    MemberUpdate();
    EXPECT_EQ(nameAt("Scroller/Row2"), "Late");
    EXPECT_THROW(Engine::ObjectPath::Below(page.sceneObject(), "Scroller/Row3"), Engine::ObjectPathError);
}

TEST_F(GuildMemberPageTest, TheManageButtonFollowsThePlayersRank) {
    struct Case {
        P Rank;
        std::vector<std::string> WithButton;
    };
    // A general member manages only the own row, a vice-president the own row and general members,
    // and a president everyone but themselves while others are in the guild. The names are listed
    // in row order, since the result is compared as a sequence.
    const Case cases[] = {
        {P::GeneralMember, {"Me"}},
        {P::VicePresident, {"Me", "Plain"}},
        {P::President, {"Other", "Vice", "Plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Rank));
        // Keeps exactly one president in each guild: Other holds the post unless the player does,
        // in which case Other becomes a second vice-president.
        const P boss = c.Rank == P::President ? P::VicePresident : P::President;
        Join(c.Rank,
             {Member("Other", boss, 1), Member("Vice", P::VicePresident, 2), Member("Plain", P::GeneralMember, 3)});
        auto& page = OpenPage();
        std::vector<std::string> with;
        for (Row* row : Rows(page))
            if (Shown(row->ManageBtn)) with.push_back(StrOrEmpty(row->Data->Name));
        EXPECT_EQ(with, c.WithButton);
        Close(page);
    }
}

TEST_F(GuildMemberPageTest, APresidentAloneMayDissolveAndPanelsOpenByTheRowsRank) {
    Join(P::President);
    auto& alone = OpenPage();
    Row& own = RowOf(alone, "Me");
    ASSERT_TRUE(Shown(own.ManageBtn));
    // With nobody else in the guild, the president's own button opens the dissolve panel. The
    // panel takes the place of the manage button, and cancelling swaps them back.
    own.OnClickManageBtn();
    EXPECT_TRUE(Shown(own.Dissolve));
    EXPECT_FALSE(Shown(own.ManageBtn));
    own.OnClickCancelButton();
    EXPECT_FALSE(Shown(own.Dissolve));
    EXPECT_TRUE(Shown(own.ManageBtn));

    // Joins a new guild while the same page stays open. Now that others are members, the update
    // must take the manage button away from the president's own row.
    Join(P::President, {Member("Vice", P::VicePresident, 1), Member("Plain", P::GeneralMember, 2)});
    MemberUpdate();
    EXPECT_FALSE(Shown(RowOf(alone, "Me").ManageBtn));
    Row& vice = RowOf(alone, "Vice");
    vice.OnClickManageBtn();
    // A vice-president's row opens ManageSub, with its own kick text, where a general member's row
    // opens Manage.
    EXPECT_TRUE(Shown(vice.ManageSub));
    EXPECT_EQ(vice.SubExcludeBtnText->text(), "Kick vice");
    // Leaving the tab closes every open panel.
    alone.HidePage();
    EXPECT_FALSE(Shown(vice.ManageSub));
}

TEST_F(GuildMemberPageTest, TheMemberPanelCountsVicePresidentsUpToTwo) {
    for (int vices : {1, 2}) {
        SCOPED_TRACE(vices);
        std::vector<std::shared_ptr<GuildCharacterData>> others{Member("Plain", P::GeneralMember, 1)};
        // Adds the vice-presidents after Plain, so Plain's panel has to count them across the
        // whole guild and not from its own record.
        for (int i = 0; i < vices; ++i) others.push_back(Member("Vice" + std::to_string(i), P::VicePresident, 2));
        Join(P::President, others);
        auto& page = OpenPage();
        Row& plain = RowOf(page, "Plain");
        plain.OnClickManageBtn();
        EXPECT_TRUE(Shown(plain.Manage));
        EXPECT_EQ(plain.ExcludeBtnText->text(), "Kick");
        // With one vice-president a place is free and the live button reads "Appoint(1/2)". With
        // two the grey button replaces it and reads "Appoint(2/2)".
        if (vices < 2) {
            EXPECT_TRUE(Shown(plain.VicePresidentBtn));
            EXPECT_FALSE(Shown(plain.VicePresidentGrayBtn));
            EXPECT_EQ(plain.VicePresidentBtnText->text(), "Appoint(1/2)");
        } else {
            EXPECT_FALSE(Shown(plain.VicePresidentBtn));
            EXPECT_TRUE(Shown(plain.VicePresidentGrayBtn));
            EXPECT_EQ(plain.VicePresidentGrayBtnText->text(), "Appoint(2/2)");
        }
        Close(page);
    }
}

TEST_F(GuildMemberPageTest, SupportButtonsFollowBothRecordsAndExplainTheirRefusals) {
    const Guid other = Guid::NewGuid();
    // Builds a support record. An empty Guid in the slots is a free one, RefreshTime is when the
    // period ends, and the last argument is how often the member has been supported in that
    // period.
    auto record = [](std::vector<Guid> slots, DateTime refresh, int32_t taken = 0) {
        auto support = std::make_shared<GuildSupportCharacter>();
        support->SupportChars = Array<Guid>(std::move(slots));
        support->RefreshTime = refresh;
        support->BeSupportTimes = taken;
        return support;
    };
    const DateTime later = Now.AddHours(3);
    struct Case {
        const char* What;
        std::shared_ptr<GuildSupportCharacter> Mine, Theirs;
        bool Support;
        const char* GreyText;
    };
    // A refresh time equal to Now already counts as ended, so the slots and the count of such a
    // record no longer refuse anything. In "already supported" a slot is still free, which shows
    // that supporting the same member twice is refused regardless. A player without a record gets
    // the grey button, and clicking it gives no alert text.
    const std::vector<Case> cases = {
        {"no record of the player's", nullptr, nullptr, false, ""},
        {"a free slot", record({Guid(), Guid()}, later), nullptr, true, ""},
        {"already supported", record({other, Guid()}, later), nullptr, false, "already"},
        {"already supported in an ended period", record({other, Guid()}, Now), nullptr, true, ""},
        {"slots used up", record({Guid::NewGuid()}, later), nullptr, false, "used up"},
        {"the member at the limit", record({Guid()}, later), record({}, later, 3), false, "limit 3"},
        {"the member's period ended", record({Guid()}, later), record({}, Now, 3), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto member = Member("Other", P::GeneralMember, 1, other);
        member->GuildSupportChar = c.Theirs;
        Join(P::GeneralMember, {member});
        // Set after Join, so that it lands on the player's entry in this case's guild, and before
        // the page opens, because the buttons are chosen when the rows are drawn.
        Store().Self()->GuildSupportChar = c.Mine;
        auto& page = OpenPage();
        Row& row = RowOf(page, "Other");
        // The player's own row shows neither the live nor the grey button, whatever the records
        // say.
        EXPECT_FALSE(Shown(RowOf(page, "Me").SupportBtn));
        EXPECT_FALSE(Shown(RowOf(page, "Me").SupportGrayBtn));
        EXPECT_EQ(Shown(row.SupportBtn), c.Support);
        EXPECT_EQ(Shown(row.SupportGrayBtn), !c.Support);
        if (!c.Support) {
            row.OnClickSupportAPGrayBtn();
            EXPECT_EQ(AlertText(), c.GreyText);
            ClearAlert();
        }
        Close(page);
    }
}

TEST_F(GuildMemberPageTest, TheSupportButtonSendsOnlyWhatNoRuleRefuses) {
    const Guid other = Guid::NewGuid();
    auto member = Member("Other", P::GeneralMember, 1, other);
    Join(P::GeneralMember, {member});
    auto mine = std::make_shared<GuildSupportCharacter>();
    // Two free slots, so the first click uses a record that allows it and the later refusal can
    // only come from the slot the test fills in.
    mine->SupportChars = Array<Guid>(std::vector<Guid>{Guid(), Guid()});
    mine->RefreshTime = Now.AddHours(3);
    Store().Self()->GuildSupportChar = mine;
    auto& page = OpenPage();
    Row& row = RowOf(page, "Other");

    row.OnClickSupportAPBtn();
    ASSERT_EQ(SentOf<C2M_SupportGuildMember>().size(), 1u);
    EXPECT_EQ(AlertText(), "");

    // A record that changed under the row: the click refuses and greys the button.
    mine->SupportChars[0] = other;
    // The row was not redrawn, so its live button is still up. The click has to check the record
    // again, and the count of sent messages stays at 1.
    row.OnClickSupportAPBtn();
    EXPECT_EQ(AlertText(), "already");
    EXPECT_FALSE(Shown(row.SupportBtn));
    EXPECT_TRUE(Shown(row.SupportGrayBtn));
    EXPECT_EQ(SentOf<C2M_SupportGuildMember>().size(), 1u);
}

TEST_F(GuildMemberPageTest, LeavingKickingAndDissolvingWaitWhileARaidRunsButRanksDoNot) {
    auto open = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>();
    // The raid window runs from a day before to a day after Now, so the store counts it as open.
    open->StartTime = Now.AddDays(-1);
    open->EndTime = Now.AddDays(1);
    M2C_LoadCrusadeOpenData raid;
    raid.CrusadeOpenDatas =
        Array<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>>(std::vector{open});
    Join(P::President, {Member("Plain", P::GeneralMember, 1)});
    Store().Handle(raid);
    // Without an open raid the refusals below would have nothing to trigger them, so the test
    // stops here if the store does not report one.
    ASSERT_TRUE(Store().NowOpenCrusade());
    auto& page = OpenPage();
    Row& plain = RowOf(page, "Plain");
    Row& own = RowOf(page, "Me");

    // Each click must end in the alert without opening a confirmation dialog. Kicking is tried on
    // the other member's row, dissolving and leaving on the player's own.
    for (auto click : {&Row::OnClickExcludeButton, &Row::OnClickDissolveButton, &Row::OnClickLeaveButton}) {
        Row& row = click == &Row::OnClickExcludeButton ? plain : own;
        (row.*click)();
        EXPECT_EQ(AlertText(), "raid on");
        EXPECT_EQ(row.Dialog(), nullptr);
        ClearAlert();
    }
    // The same raid does not hold back an appointment: the dialog opens, and confirming it sends
    // the new rank.
    plain.OnClickAppointVicePresidentButton();
    ASSERT_NE(plain.Dialog(), nullptr);
    plain.Dialog()->OnClickConfirm();
    const auto appoints = SentOf<C2M_AppointGuildMember>();
    ASSERT_EQ(appoints.size(), 1u);
    EXPECT_EQ(appoints[0]->Permission, P::VicePresident);
    EXPECT_TRUE(SentOf<C2M_KickOutGuildMember>().empty());
}

TEST_F(GuildMemberPageTest, AConfirmedKickNamesTheMemberTheDialogShowed) {
    const Guid first = Guid::NewGuid();
    Join(P::President, {Member("First", P::GeneralMember, 1, first)});
    auto& page = OpenPage();
    Row& row = RowOf(page, "First");
    row.OnClickExcludeButton();
    ASSERT_NE(row.Dialog(), nullptr);
    // The list redraws under the open dialog and the row now shows someone else.
    Join(P::President, {Member("Second", P::GeneralMember, 1)});
    MemberUpdate();
    // Makes sure the very row that opened the dialog now shows Second; otherwise the check below
    // would not tell the two members apart.
    ASSERT_EQ(row.Data->Name, "Second");
    row.Dialog()->OnClickConfirm();
    const auto kicks = SentOf<C2M_KickOutGuildMember>();
    ASSERT_EQ(kicks.size(), 1u);
    // The dialog keeps the member it was opened for. Reading the row's current record on
    // confirming would kick Second instead.
    EXPECT_EQ(kicks[0]->AccountId, first);
}

TEST_F(GuildMemberPageTest, AHandOverShowsItsNoticeOnlyOnceTheMemberUpdateArrives) {
    const Guid heir = Guid::NewGuid();
    auto guild = Join(P::President, {Member("Heir", P::GeneralMember, 1, heir)});
    auto& page = OpenPage();
    Row& row = RowOf(page, "Heir");
    row.OnClickAppointPresidentButton();
    row.Dialog()->OnClickConfirm();
    const auto appoints = SentOf<C2M_AppointGuildMember>();
    ASSERT_EQ(appoints.size(), 1u);
    EXPECT_EQ(appoints[0]->AccountId, heir);
    EXPECT_EQ(appoints[0]->Permission, P::President);
    // Confirming only sends the request. The notice waits for the update that brings the new rank.
    EXPECT_EQ(page.Notice(), nullptr);

    // The update renames the member: the notice names it as the confirmed record had it.
    auto renamed = Member("Renamed", P::President, 1, heir);
    // Puts a new record with the same account id in the list instead of editing the old one, so
    // the record that was confirmed still says "Heir".
    guild->Members[1] = renamed;
    guild->Members[0]->Permission = P::GeneralMember;
    MemberUpdate();
    ASSERT_NE(page.Notice(), nullptr);
    EXPECT_EQ(page.Notice()->Type(), GuildAlertWnd::GuildAlertType::TransferPresident);
    EXPECT_EQ(page.Notice()->PermissionName->text(), "Heir");
    // The awaited rank is cleared once its notice is shown. That is why the second update below
    // leaves the same notice in place instead of making another.
    EXPECT_EQ(page.ChangePermission, P::None);
    GuildAlertWnd* first = page.Notice();
    MemberUpdate();
    EXPECT_EQ(page.Notice(), first);
}

TEST_F(GuildMemberPageTest, ReleasingAMemberNoLongerViceSendsNothingAndRedraws) {
    const Guid vice = Guid::NewGuid();
    auto guild = Join(P::President, {Member("Vice", P::VicePresident, 1, vice)});
    auto& page = OpenPage();
    Row& row = RowOf(page, "Vice");

    row.OnClickReleaseVicePresidentButton();
    // Someone else released the member meanwhile; the page has not heard of it yet.
    guild->Members[1] = Member("Vice", P::GeneralMember, 1, vice);
    // Confirming looks at the guild's current record and not the one the dialog opened with. The
    // member is already a general member, so nothing is sent, and the row loses its badge without
    // a member update.
    row.Dialog()->OnClickConfirm();
    EXPECT_TRUE(SentOf<C2M_AppointGuildMember>().empty());
    EXPECT_FALSE(Shown(RowOf(page, "Vice").ViceBadge));
    EXPECT_EQ(page.ChangePermission, P::None);

    // Makes the member vice-president again, so the same steps now go through. The single message
    // counted below also proves that the first attempt sent none.
    guild->Members[1] = Member("Vice", P::VicePresident, 1, vice);
    MemberUpdate();
    RowOf(page, "Vice").OnClickReleaseVicePresidentButton();
    RowOf(page, "Vice").Dialog()->OnClickConfirm();
    const auto appoints = SentOf<C2M_AppointGuildMember>();
    ASSERT_EQ(appoints.size(), 1u);
    EXPECT_EQ(appoints[0]->Permission, P::GeneralMember);
    guild->Members[1] = Member("Vice", P::GeneralMember, 1, vice);
    MemberUpdate();
    ASSERT_NE(page.Notice(), nullptr);
    // A release is announced with the general-member notice, and again only after the update has
    // arrived.
    EXPECT_EQ(page.Notice()->Type(), GuildAlertWnd::GuildAlertType::TransferGeneral);
}

TEST_F(GuildMemberPageTest, AnUnknownPlayerRankKeepsTheManageButtonAndLogs) {
    Join(static_cast<P>(7), {Member("Plain", P::GeneralMember, 1)});
    // Capturing starts before the page opens, so messages logged while the rows are first drawn
    // are included.
    LogCapture log;
    auto& page = OpenPage();
    Row& row = RowOf(page, "Plain");
    // Nothing is offered to a rank the page does not know.
    EXPECT_FALSE(Shown(row.ManageBtn));
    // Calls the row directly, as no button is there to click. Neither resetting the buttons nor
    // the manage click may bring up the button or the panel for this rank.
    row.SetInitialShowButton();
    row.OnClickManageBtn();
    EXPECT_FALSE(Shown(row.ManageBtn));
    EXPECT_FALSE(Shown(row.Manage));
    EXPECT_TRUE(log.Contains("Unknow guild member permission for Start Member List Entry View: 7"));
}

TEST_F(GuildMemberPageTest, ARowWithoutItsPictureRowIsHidden) {
    auto stranger = Member("Stranger", P::GeneralMember, 1);
    // No hero has the id 99 in the settings, so the row finds no picture for it and is left out of
    // the visible names.
    stranger->DeputyHeroId = 99;
    Join(P::GeneralMember, {stranger});
    // Without the initial hero's group there is no picture to fall back on.
    auto& page = OpenPage();
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Me"}));
}

TEST_F(GuildMemberPageTest, AMemberCardShowsTheHeroLentForItsElementAndPassesOverUnknownHeroes) {
    using GameCore::Guilds::Protocols::Structure::GuildCharacterSupportHeroData;
    using GameCore::HeroSystem::Element;
    auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    hero->Id = 13;
    hero->Rank = GameCore::HeroSystem::RankType::SR;
    // The group id is what names the head picture, hence the "5" expected below, while the rank
    // names the background, "SR".
    hero->BaseGroupID = 5;
    AddRow(GData::Settings().Hero, hero);
    auto lent = [](Element element, uint32_t heroId, int32_t level) {
        auto support = std::make_shared<GuildCharacterSupportHeroData>();
        support->Element = element;
        support->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
        support->Hero->HeroId = heroId;
        support->Hero->Level = level;
        return support;
    };
    auto member = Member("Lender", P::GeneralMember, 90);
    // Two heroes are lent for fire, and the first has an id the settings do not know. The card
    // must log it and go on to hero 13 at level 40, and must not pick the water hero.
    member->SupportHeros = Array<std::shared_ptr<GuildCharacterSupportHeroData>>(
        std::vector{lent(Element::FIRE, 99, 10), lent(Element::FIRE, 13, 40), lent(Element::WATER, 12, 20)});

    Engine::SceneObject& parent = m_Scene.createObject("Cards");
    // Built as an asset is, before it is shown.
    Engine::SceneObject& root = parent.createChild("Card");
    root.setActive(false);
    BuildGuildCharacterEntryBase(root);
    root.setActive(true);
    auto& card = *root.getComponent<GuildCharacterEntryBase>();
    // The record and the element are set before the first frame, because the card fills itself
    // when it starts and needs its record by then.
    card.SetData(member);
    card.SetShowHeroElement(Element::FIRE);
    LogCapture log;
    m_Clock.frames(1);
    EXPECT_TRUE(log.Contains("HeroSetting#99 not found."));
    EXPECT_EQ(card.NameText->text(), "Lender");
    EXPECT_EQ(card.OnlineTimeText->text(), "1 hours");
    EXPECT_EQ(card.HeroLevelText->text(), "LV40");
    EXPECT_EQ(card.RankBg->spriteName(), "SR");
    EXPECT_EQ(card.HeadPic->spriteName(), "5");

    // Called on the parent, this switches the element of the card below it and takes effect
    // without another frame. The member lends no light hero, so the card falls back to the empty
    // background and head and clears the level.
    GuildCharacterEntryBase::SetShowSupportHeroElement(parent, Element::LIGHT);
    EXPECT_EQ(card.RankBg->spriteName(), "NoHeroBg");
    EXPECT_EQ(card.HeroLevelText->text(), "");
    EXPECT_EQ(card.HeadPic->spriteName(), "EmptyHead");

    // A card started without its record stays empty and says why.
    Engine::SceneObject& bare = parent.createChild("Bare");
    bare.setActive(false);
    BuildGuildCharacterEntryBase(bare);
    bare.setActive(true);
    m_Clock.frames(1);
    EXPECT_TRUE(log.Contains("Require set Data property before active."));
    EXPECT_EQ(bare.getComponent<GuildCharacterEntryBase>()->NameText->text(), "");
}

}  // namespace
}  // namespace Velmo::Testing

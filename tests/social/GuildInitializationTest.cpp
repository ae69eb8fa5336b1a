// The guild lobby: which guilds each tab lists and in what order, the filters and their popups,
// the rows' look and buttons and the requests they send, the invitation's refusal and withdrawal,
// and the founding form with the store's name checks.
#include "social/GuildInitialization.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Stores/IJiugonggeStore.h"
#include "engine/Input/ObjectPath.h"
#include "gamecore/ParameterDefine.h"
#include "tests/social/GuildLobbyFixture.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Pagers/FilterWnd.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::PolicyType;
using SummaryPtr = std::shared_ptr<GuildSummaryData>;

// Stands in for the task store: it reports itself loaded and only notes each type it is asked
// about, so a test can compare the whole sequence of calls in Reported.
struct Jiugongge final : IJiugonggeStore {
    std::vector<GameCore::JiugonggeSystem::JiugonggeType> Reported;
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType type) override { Reported.push_back(type); }
};

// Guilds named by letter; their ids differ by the letter.
SummaryPtr Guild(char name, uint16_t members, bool isPublic, bool review, PolicyType policy = PolicyType::General,
                 uint32_t hero = 101) {
    auto summary = std::make_shared<GuildSummaryData>();
    std::array<uint8_t, 16> id{};
    // Only the last byte varies, so two calls with the same letter give separate objects with
    // equal ids. The join tab's test needs this to offer a second copy of a guild already applied
    // to.
    id[15] = static_cast<uint8_t>(name);
    summary->Id = Guid(id);
    summary->Name = std::string(1, name);
    summary->PresidentName = std::string("P") + name;
    summary->MemberCount = members;
    summary->Public = isPublic;
    summary->JoinReview = review;
    summary->Policy = policy;
    summary->DeputyHeroId = hero;
    summary->Level = 1;
    return summary;
}

class GuildInitializationTest : public GuildLobbyPagesTest {
protected:
    // Opens the page on the first call and returns the same one afterwards. The cached pointer is
    // never renewed, so a test that makes the page go away has to watch it through an Engine::Ref
    // and must not call this again.
    GuildInitialization& Lobby() {
        if (!m_Lobby) m_Lobby = &Open<GuildInitialization>(BuildGuildInitialization, "Lobby");
        return *m_Lobby;
    }
    // Builds one summary reply from the three lists and delivers it through the store. An empty
    // list means the server named none of that kind.
    void Reply(std::vector<SummaryPtr> applying, std::vector<SummaryPtr> suggests, std::vector<SummaryPtr> invites) {
        Lobby();  // it hears replies once started
        M2C_QueryGuildSummary reply;
        reply.InApplyings = Array<SummaryPtr>(std::move(applying));
        reply.Suggests = Array<SummaryPtr>(std::move(suggests));
        reply.Invites = Array<SummaryPtr>(std::move(invites));
        Deliver(reply);
    }
    // Reads the lobby's own list after filter and sort, not the rows on screen, so a guild whose
    // row is hidden is still named here.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& g : Lobby().Guilds) names.push_back(StrOrEmpty(g->Name));
        return names;
    }
    // Collected anew on each call from the cells the scroller shows. Row i belongs to Guilds[i],
    // which the button tests rely on.
    std::vector<GuildJoinUnit*> Rows() {
        std::vector<GuildJoinUnit*> rows;
        for (const auto& cell : Lobby().Scroller->visibleCells())
            rows.push_back(cell.cell->getComponent<GuildJoinUnit>());
        return rows;
    }
    // A missing part counts as not shown, and only the part's own flag is read, not whether its
    // parents are active.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // Clicks an option of the popup opened just before. The ASSERT ends only this helper and not
    // the test that called it, and at() throws when the popup has no such option.
    void Choose(int index) {
        ASSERT_TRUE(Lobby().m_FilterWnd);
        Lobby().m_FilterWnd->ClickFilterUnit(Lobby().m_FilterWnd->FilterUnits.at(static_cast<size_t>(index)).get());
    }

    GuildInitialization* m_Lobby = nullptr;
};

TEST_F(GuildInitializationTest, TheJoinTabListsAppliedGuildsFirstThenByMemberCountAndNeverAClosedGuild) {
    Lobby();
    // Opening the page is enough to ask the server for the summaries, and it asks once.
    EXPECT_EQ(Sent<C2M_QueryGuildSummary>().size(), 1u);
    EXPECT_EQ(Lobby().DescriptionLabel->text(), "string#5194");
    EXPECT_EQ(Lobby().MembersLabel->text(), "string#4618");
    const auto applied = Guild('A', 20, true, true);
    // X and Y are closed and drop out although X was applied to. Both copies of A come first in
    // spite of their 20 members, then the rest from fewest up: C with 3, B with 9.
    Reply({applied, Guild('X', 5, false, false)},
          {Guild('B', 9, true, false), Guild('A', 20, true, true), Guild('C', 3, true, true), nullptr,
           Guild('Y', 1, false, false)},
          {});
    // The suggested copy of an applied guild ranks with it; the empty entry is skipped.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A", "C", "B"}));
    // No invitation came, so the sign stays off, and the list has entries, so the empty note does
    // too.
    EXPECT_FALSE(Shown(Lobby().InviteSign));
    EXPECT_FALSE(Shown(Lobby().NoApplyGuild));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // This is the suggested copy of A. It is matched to the application, so it offers the cancel
    // button and not a second way to apply.
    EXPECT_EQ(rows[1]->ListMode(), GuildListMode::InApplying);
    EXPECT_TRUE(Shown(rows[1]->CancelBtn));
    EXPECT_EQ(rows[2]->ListMode(), GuildListMode::Join);

    // The button flips the member order to most first, so B with 9 now stands before C with 3,
    // while the applied pair keeps its lead.
    Lobby().ClickSelectFilterMembers();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A", "B", "C"}));
    EXPECT_EQ(Lobby().MembersLabel->text(), "string#4619");
    Lobby().FilterMembersType(1);  // already chosen
    // Index 0 is fewest first and index 1 most first, so this brings back the opening order.
    Lobby().FilterMembersType(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A", "C", "B"}));
}

TEST_F(GuildInitializationTest, TheFiltersNarrowTheListAndTheEmptyNotesFollowTheirTab) {
    Reply({}, {Guild('A', 5, true, false, PolicyType::SlowPace), Guild('B', 6, true, true, PolicyType::None)},
          {Guild('C', 7, false, false)});
    // An invitation from a closed guild still lights the sign, even while the join tab is the one
    // in view.
    EXPECT_TRUE(Shown(Lobby().InviteSign));

    Lobby().ClickSelectFilterDescription();
    EXPECT_EQ(Lobby().m_FilterWnd->TitleText->text(), "string#4621");
    // Option 1 keeps slow-pace guilds only. B has no policy set and falls out.
    Choose(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(Lobby().DescriptionLabel->text(), "string#4611");
    Lobby().ClickSelectFilterDescription();
    // Option 0 lifts the filter, so B returns.
    Choose(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));

    // The same option again rebuilds nothing: the list keeps where it was scrolled to.
    Lobby().ClickSelectFilterRequirement();
    // Option 2 keeps guilds that review their applicants, which leaves B.
    Choose(2);
    EXPECT_EQ(Names(), std::vector<std::string>{"B"});
    // The list is emptied by hand so that a rebuild would be noticed: if choosing the same option
    // filtered again, B would come back.
    Lobby().Guilds.clear();
    Lobby().ClickSelectFilterRequirement();
    Choose(2);
    EXPECT_TRUE(Lobby().Guilds.empty());

    Lobby().ClickSelectFilterDescription();
    Choose(1);  // slow pace and reviewed: nothing left
    EXPECT_TRUE(Lobby().Guilds.empty());
    EXPECT_TRUE(Shown(Lobby().NoApplyGuild));

    // The invitation note reads only whether invitations exist.
    Lobby().OnClickInviteTab();
    // The filters chosen on the join tab still hold here. C is of the general policy and takes
    // members without review, so it passes neither of them.
    EXPECT_TRUE(Lobby().Guilds.empty());
    EXPECT_FALSE(Shown(Lobby().NoneInvite));
    EXPECT_FALSE(Shown(Lobby().NoApplyGuild));
    // The button of the open tab is switched off and the other one stays usable.
    EXPECT_FALSE(Lobby().TabButtons[1]->interactable());
    EXPECT_TRUE(Lobby().TabButtons[0]->interactable());
}

TEST_F(GuildInitializationTest, EachRowAnswersToItsOwnPathAndARowNoLongerShownGivesItsPathUp) {
    Reply({}, {Guild('A', 5, true, false, PolicyType::SlowPace), Guild('B', 6, true, true)}, {});
    // Resolves the row by its path below the lobby on every call, so it reads whatever row holds
    // that path now and not one remembered from before.
    const auto nameAt = [this](const std::string& path) {
        return StrOrEmpty(
            Engine::ObjectPath::Below(Lobby().sceneObject(), path).getComponent<GuildJoinUnit>()->GuildName->text());
    };
    EXPECT_EQ(nameAt("Scroller/Row0"), "A");
    EXPECT_EQ(nameAt("Scroller/Row1"), "B");

    Lobby().ClickSelectFilterRequirement();
    Choose(2);  // reviewed only
    // B moves up from Row1 to Row0 when the filter removes A.
    EXPECT_EQ(nameAt("Scroller/Row0"), "B");
    // The old path has to fail. If it still resolved, a caller would reach a row that no longer
    // belongs to any listed guild.
    EXPECT_THROW(Engine::ObjectPath::Below(Lobby().sceneObject(), "Scroller/Row1"), Engine::ObjectPathError);
}

TEST_F(GuildInitializationTest, AClosedInvitationShowsOnlyTheRefusalWhichIsSentInThePlayersName) {
    const auto closed = Guild('C', 7, false, false), open = Guild('D', 4, true, false);
    Reply({}, {}, {closed, open});
    Lobby().OnClickInviteTab();
    // The reply named C first. The invitations are sorted by members as well, so D with 4 precedes
    // C with 7.
    EXPECT_EQ(Names(), (std::vector<std::string>{"D", "C"}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The open guild D can be joined directly, the closed guild C cannot. Both can be refused.
    const struct {
        GuildJoinUnit* Row;
        bool Join;
    } cases[] = {{rows[0], true}, {rows[1], false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.Row->JoinBtn), c.Join);
        EXPECT_FALSE(Shown(c.Row->ApplicationBtn));
        EXPECT_FALSE(Shown(c.Row->CancelBtn));
        EXPECT_TRUE(Shown(c.Row->RefuseBtn));
    }
    rows[1]->OnClickRefuseInviteButton();
    const auto refused = Sent<C2M_CancelInviteCharacter>();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]->GuildId, closed->Id);
    ASSERT_TRUE(refused[0]->InviteCharacter);
    // The refusal is the message that withdraws an invitation, so it has to name the invited
    // player, here the account itself.
    EXPECT_EQ(refused[0]->InviteCharacter->Id, Me);

    M2C_CancelInviteCharacter withdrawn;
    Deliver(withdrawn);  // an empty guild id
    EXPECT_EQ(Lobby().Invites.size(), 2u);
    // A fresh id matches no stored invitation, so nothing may be removed.
    withdrawn.GuildId = Guid::NewGuid();
    Deliver(withdrawn);
    EXPECT_EQ(Lobby().Invites.size(), 2u);
    withdrawn.GuildId = closed->Id;
    Deliver(withdrawn);
    EXPECT_EQ(Names(), std::vector<std::string>{"D"});
    withdrawn.GuildId = open->Id;
    Deliver(withdrawn);
    // The last invitation is gone, so the sign goes out without a new summary from the server.
    EXPECT_FALSE(Shown(Lobby().InviteSign));
    Lobby().OnClickInviteTab();
    EXPECT_TRUE(Shown(Lobby().NoneInvite));
}

TEST_F(GuildInitializationTest, ARowShowsItsGuildAndTheButtonsItsRuleAllows) {
    // The limit is the second number in the member count, as in "12/30".
    SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 30}});
    // The applied guild A comes first, then the suggestions by members, 3, 4 and 5, so the rows
    // stand in the order A, B, C, D used below.
    Reply({Guild('A', 12, true, true, PolicyType::QuickPace)},
          {Guild('B', 3, true, true, PolicyType::None, 0), Guild('C', 4, true, false, PolicyType::SlowPace),
           Guild('D', 5, true, false, PolicyType::General, 999)},
          {});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // B has no policy and is shown with the badge and text of the general one. Review decides
    // between the apply and join buttons, and an application already made replaces both with
    // cancel.
    const struct {
        const char* Name;
        const char* Count;
        const char* Badge;
        const char* Policy;
        const char* Requirement;
        bool Application, Join, Cancel;
    } cases[] = {
        {"A", "12/30", "ClassQuickPace", "string#4613", "string#4615", false, false, true},
        {"B", "3/30", "ClassGeneral", "string#4612", "string#4615", true, false, false},
        {"C", "4/30", "ClassSlowPace", "string#4611", "string#4614", false, true, false},
    };
    // D is left out of the table because its row is hidden; it is checked on its own further down.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Name);
        GuildJoinUnit& row = *rows[i];
        EXPECT_TRUE(row.sceneObject().activeSelf());
        EXPECT_EQ(row.GuildName->text(), c.Name);
        EXPECT_EQ(row.PresidentName->text(), std::string("P") + c.Name);
        EXPECT_EQ(row.MemberCount->text(), c.Count);
        EXPECT_EQ(row.DescriptionPic->spriteName(), c.Badge);
        EXPECT_EQ(row.DescriptionText->text(), c.Policy);
        EXPECT_EQ(row.RequirementText->text(), c.Requirement);
        EXPECT_EQ(Shown(row.ApplicationBtn), c.Application);
        EXPECT_EQ(Shown(row.JoinBtn), c.Join);
        EXPECT_EQ(Shown(row.CancelBtn), c.Cancel);
        EXPECT_FALSE(Shown(row.RefuseBtn));
    }
    // Without a hero of its own the guild shows the player's initial hero; an unknown hero hides
    // the row, which keeps its place.
    EXPECT_TRUE(rows[1]->HeroPic->sceneObject().activeSelf());
    // Hero 999 has no row in the settings, unlike 101 and 102, which the fixture adds.
    EXPECT_FALSE(rows[3]->sceneObject().activeSelf());
    EXPECT_EQ(Lobby().Guilds.size(), 4u);

    // B shows the apply button and C the join button, yet both lead to the same handler and the
    // same C2M_JoinGuild. Whether a review follows is up to the server.
    rows[1]->OnClickJoinButton();
    rows[2]->OnClickJoinButton();
    rows[0]->OnClickCancelButton();
    const auto joins = Sent<C2M_JoinGuild>();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[0]->GuildId, Lobby().Guilds[1]->Id);
    EXPECT_EQ(joins[1]->GuildId, Lobby().Guilds[2]->Id);
    ASSERT_EQ(Sent<C2M_CancelJoinGuild>().size(), 1u);
    EXPECT_EQ(Sent<C2M_CancelJoinGuild>()[0]->GuildId, Lobby().Guilds[0]->Id);

    // Without the parameter table the limit reads as 0 and the text is still built.
    GData::Settings().Parameter = nullptr;
    EXPECT_EQ(GuildJoinUnit::MemberCountText(12), "12/0");
    GuildJoinUnit& unit = Open<GuildJoinUnit>(BuildGuildJoinUnit, "Unit");
    // A row needs both a guild and a real mode; either one missing is a caller's mistake and
    // throws.
    EXPECT_THROW(unit.SetData(GuildListMode::Join, nullptr, false), ArgumentException);
    EXPECT_THROW(unit.SetData(GuildListMode::None, Guild('E', 1, true, false), false), ArgumentException);
}

TEST_F(GuildInitializationTest, TheFoundingFormSendsItsChoicesAndTheStoreChecksTheName) {
    // The form's policy options start at slow pace, so index 0 means here what index 1 means in
    // the lobby's filter, where 0 lifts the filter. Requirement 0 takes members automatically and
    // 1 asks for a review; the guild is public either way.
    const struct {
        int Policy, Requirement;
        PolicyType Sent;
        bool Public, Auto;
    } cases[] = {
        {0, 0, PolicyType::SlowPace, true, true},
        {1, 1, PolicyType::General, true, false},
        {2, 1, PolicyType::QuickPace, true, false},
    };
    Lobby().ClickCreateGuildBtn();
    EXPECT_TRUE(Shown(Lobby().CreateForm));
    Lobby().CreateNameInput->setText("晨光");
    for (const auto& c : cases) {
        Lobby().ClickCreateFilterDescription();
        Choose(c.Policy);
        Lobby().ClickCreateFilterRequirement();
        Choose(c.Requirement);
        Lobby().ClickSendCreateGuild();
        // Sent returns every founding request so far, so the newest one is at the back.
        const auto sent = Sent<C2M_CreateGuild>();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(StrOrEmpty(sent.back()->GuildName), "晨光");
        EXPECT_EQ(sent.back()->Policy, c.Sent);
        EXPECT_EQ(sent.back()->Public, c.Public);
        EXPECT_EQ(sent.back()->AutoApplying, c.Auto);
        // Ends the waiting request without handing the store a reply. The lock opens for the next
        // round, and no guild is founded that would close the form.
        Kit::Request::Arrived(M2C_CreateGuild::StaticType());
    }
    // The labels keep the last case's choices, quick pace with review.
    EXPECT_EQ(Lobby().CreateDescriptionLabel->text(), "string#4613");
    EXPECT_EQ(Lobby().CreateRequirementLabel->text(), "string#4615");
    EXPECT_EQ(Lobby().Guilds.size(), 0u);  // the form's choices rebuild no list

    const size_t before = Sent<C2M_CreateGuild>().size();
    const struct {
        const char* Name;
        const char* Alert;
    } refused[] = {{"", "string#4091"}, {"a b", "string#4104"}, {"12345678901", "string#4125"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Name);
        Lobby().CreateNameInput->setText(c.Name);
        Lobby().ClickSendCreateGuild();
        EXPECT_EQ(AlertText(), c.Alert);
        // Removes the alert so that the next case can't pass on the text of this one.
        AlertWnd::Delete();
    }
    EXPECT_EQ(Sent<C2M_CreateGuild>().size(), before);
}

TEST_F(GuildInitializationTest, AFoundedGuildClosesTheLobbyCountsTheTaskAndTellsTheHost) {
    GData::Install<Jiugongge>();
    int created = 0;
    Lobby().GuildCreated = [&] { ++created; };
    // The Ref turns false once the object is destroyed, so the test can ask about the lobby after
    // it is gone.
    Engine::Ref<GuildInitialization> lobby(&Lobby());
    Store().ReceiveCreateGuild.Raise();
    // The page is gone by the next frame and not inside the event itself.
    m_Clock.frames(1);
    EXPECT_FALSE(lobby);
    EXPECT_EQ(created, 1);
    // Compares the whole list, so a second report would fail as well as a missing one.
    EXPECT_EQ(GData::Get<Jiugongge>().Reported, std::vector{GameCore::JiugonggeSystem::JiugonggeType::ENTER_GUILD});
    Store().ReceiveCreateGuild.Raise();  // the lobby hears nothing once gone
    EXPECT_EQ(created, 1);
}

TEST_F(GuildInitializationTest, TheHelpOpensTheGuildsPagesFromTheFirstWithoutPaging) {
    const HelpWndInfo info = GuildInitialization::HelpInfo();
    EXPECT_EQ(info.DispersionGroup, GameCore::GuideSystem::DispersionGroup::Guild);
    // Pins the number behind the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(info.DispersionGroup), 4);
    EXPECT_EQ(info.OpenPage, 0);
    EXPECT_FALSE(info.CanChangePage);
    EXPECT_FALSE(info.OpenLeftArrow);
    EXPECT_TRUE(info.ShowPage);
    EXPECT_FALSE(info.CloaseAction);
}

}  // namespace
}  // namespace Velmo::Testing

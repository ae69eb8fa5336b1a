// The guild window in its host: the AP bar and its two timers refreshed once a second, the
// supports given today, the raid story played once per account, the invite sub-tab locked for
// members who are not the president, the leave and kick notices, the ranking request, and the
// host's routes (back home, a battle closing it, the raid page on the map's open type).
#include "social/GuildWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Screens/DialogWndCreateArgs.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "social/GuildInitialization.h"
#include "social/GuildManager.h"
#include "social/GuildMemberPage.h"
#include "social/GuildWndOverlay.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildLeaveReason;
using GameCore::Guilds::GuildMemberPermission;

// The player's id, shared by the account and the player's record in the guild, so that the window
// can find the player's rank.
const Guid Me = Guid::Parse("7c000000-0000-4000-8000-000000000001");
const Guid Other = Guid::Parse("7c000000-0000-4000-8000-000000000002");

// A routine that ends on its first step. The window creators below return it, so a dialog or the
// home screen counts as opened without being built.
Engine::Routine Nothing() { co_return; }

// Runs the guild window inside its real host. The constructor sets up the account, the texts and a
// full AP record, InGuild puts the player into a guild through the store, and Open builds the host
// and lets it create the window. Dialogs and the home screen are recorded instead of opened. A
// test that leaves out InGuild starts without a guild.
class GuildWndTest : public FatigueFixture {
protected:
    GuildWndTest() {
        GData::Install<GuildManager>();
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Level = 1;
        GData::Character().LoadAccountData(account);
        Text(GuildWnd::ApDifTimeText, "next {0}");
        Text(GuildWnd::ApTimeText, "full {0}");
        Text(GuildWnd::LeaveText, "left");
        Text(GuildWnd::KickOutText, "kicked");
        Text(GuildWnd::NotPresidentText, "president only");
        WindowCreators::DialogWnd = [this](const DialogWndCreateArgs& args) -> Engine::Routine {
            // The arguments are kept so that a test can run the dialog's back action later, as the
            // end of the story would.
            m_Dialogs.push_back(args);
            return Nothing();
        };
        WindowCreators::MainWnd = [this](Engine::SceneObject&) -> Engine::Routine {
            ++m_HomeOpened;
            return Nothing();
        };
        Load(Record(TimeSpan::Zero()));
    }
    // The window creators hold a pointer to this fixture, so they must be cleared before it is
    // gone.
    ~GuildWndTest() override { WindowCreators::Clear(); }

    static GuildManager& Guilds() { return GData::Get<GuildManager>(); }

    // The player's guild with the player in it at this rank, and another member.
    static void InGuild(GuildMemberPermission rank, std::shared_ptr<GuildSupportCharacter> support = nullptr) {
        auto guild = std::make_shared<GuildData>();
        guild->Id = Guid::Parse("7c000000-0000-4000-8000-0000000000aa");
        guild->Name = std::string("Ember");
        auto self = std::make_shared<GuildCharacterData>();
        self->Id = Me;
        self->Permission = rank;
        // Left null, the support record is missing, as for a member who has given no support yet.
        self->GuildSupportChar = std::move(support);
        auto other = std::make_shared<GuildCharacterData>();
        other->Id = Other;
        other->Permission = GuildMemberPermission::GeneralMember;
        guild->Members = {self, other};
        M2C_LoadGuild load;
        load.Data = guild;
        Guilds().Handle(load);
    }

    GuildWnd& Open(GuildWndOverlayOpenType type = GuildWndOverlayOpenType::MAIN) {
        Engine::SceneObject& root = m_Scene.createObject("GuildWndOverlay", GData::MainCanvas.get());
        BuildGuildWndOverlay(root);
        m_Host = root.getComponent<GuildWndOverlay>();
        // The type has to be set before the host becomes active, because the host picks its first
        // page from it in the frames that follow.
        m_Host->NowOpenType = type;
        root.setActive(true);
        // The host creates its window over a few frames, and m_GuildWnd is not set before that.
        m_Clock.frames(3);
        EXPECT_TRUE(m_Host->m_GuildWnd);
        return *m_Host->m_GuildWnd;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }

    // Reads as false once the host has been destroyed, which is how the tests see that the window
    // closed.
    Engine::Ref<GuildWndOverlay> m_Host;
    std::vector<DialogWndCreateArgs> m_Dialogs;
    int m_HomeOpened = 0;
};

// Ten minutes short at 3 minutes per AP means 3.3 points, counted as 4 missing: 46 of 50, a fill
// of 0.92, and 10 mod 3 leaves one minute to the next point. Twenty-five hours would be 500
// points, so the AP stops at 0, and the timer drops the whole day and shows one hour.
TEST_F(GuildWndTest, TheAPBarAndTimersFollowTheRecordOnceASecond) {
    struct Case {
        const char* name;
        // Time from Now until the AP is full; a negative value means it has been full for that
        // long.
        TimeSpan untilFull;
        // AP held on top of the regenerated amount. It can pass the maximum, as 50 + 7 = 57 does,
        // while the bar's fill stops at 1.
        int32_t extraAP;
        std::string text;
        float fill;
        std::string timers;
    };
    // 3 minutes per AP, 50 at most.
    const Case cases[] = {
        {"full: both timers zero", TimeSpan::FromMinutes(-5), 0, "<color=#10F1E8>50</color>/50", 1.0f,
         "next 00:00:00\nfull 00:00:00"},
        {"above the maximum: red and a full bar", TimeSpan::FromMinutes(-1), 7, "<color=#FF0000>57</color>/50", 1.0f,
         "next 00:00:00\nfull 00:00:00"},
        {"ten minutes short: the next point in one", TimeSpan::FromMinutes(10), 0, "<color=#10F1E8>46</color>/50",
         0.92f, "next 00:01:00\nfull 00:10:00"},
        {"a day and an hour short: hours wrap as a time of day", TimeSpan::FromHours(25), 0,
         "<color=#10F1E8>0</color>/50", 0.0f, "next 00:00:00\nfull 01:00:00"},
    };
    InGuild(GuildMemberPermission::GeneralMember);
    GuildWnd& wnd = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Record(c.untilFull, c.extraAP));
        // The expected timers count from exactly Now, so the server time is set to it before they
        // are read.
        GData::SetServerTime(Now);
        wnd.UpdateFatigueBar();
        wnd.UpdateFatigueTime();
        EXPECT_EQ(wnd.ExternalAPValue->text(), c.text);
        EXPECT_FLOAT_EQ(wnd.ExternalAPBar->fillAmount(), c.fill);
        EXPECT_EQ(wnd.FatigueTip->text(), c.timers);
    }

    // The frames refresh it once a second, not in between.
    m_Clock.advance(1.1f);
    // The new record makes 51 AP, but two frames are too short to reach the next refresh, so the
    // old text must still be there.
    Load(Record(TimeSpan::FromMinutes(-1), 1));
    m_Clock.frames(2);
    EXPECT_NE(wnd.ExternalAPValue->text(), "<color=#FF0000>51</color>/50");
    m_Clock.advance(1.0f);
    EXPECT_EQ(wnd.ExternalAPValue->text(), "<color=#FF0000>51</color>/50");
}

TEST_F(GuildWndTest, AMaximumBelowOneShowsAFullBar) {
    // The table is dropped first so that the new row is the only one for level 1, the account's
    // level, and its maximum of 0 is the one in use.
    GData::Settings().Exp = nullptr;
    auto level = std::make_shared<GameCore::ExpSetting>();
    level->Level = 1;
    level->AP = 0;
    AddRow(GData::Settings().Exp, level);
    InGuild(GuildMemberPermission::GeneralMember);
    GuildWnd& wnd = Open();
    wnd.UpdateFatigueBar();
    // A fill worked out as AP divided by a maximum of 0 would be no usable number, so the bar
    // takes the full value instead.
    EXPECT_FLOAT_EQ(wnd.ExternalAPBar->fillAmount(), 1.0f);
}

TEST_F(GuildWndTest, TheSupportCountReadsZeroOnceTheRecordsPeriodEnded) {
    auto support = std::make_shared<GuildSupportCharacter>();
    // Five places, of which the empty ids are unused; two are filled, so the count reads 2/5.
    support->SupportChars = Array<Guid>(std::vector<Guid>{Other, Guid(), Guid::NewGuid(), Guid(), Guid()});
    support->RefreshTime = Now + TimeSpan::FromMinutes(1);
    InGuild(GuildMemberPermission::GeneralMember, support);
    GuildWnd& wnd = Open();
    EXPECT_EQ(wnd.SupportValue->text(), "2/5");

    // One minute past the refresh time. The record still holds its two supports, so the zero comes
    // from the expired time alone.
    GData::SetServerTime(Now + TimeSpan::FromMinutes(2));
    wnd.UpdateGuildSupport();
    EXPECT_EQ(wnd.SupportValue->text(), "0/5");
}

// The first visit to the raid page opens the story dialog, and its back action stores the account
// as having seen it. Later visits compare the stored account with the player and open the dialog
// again only if they differ.
TEST_F(GuildWndTest, TheRaidStoryPlaysOncePerAccountAndSkippingItCounts) {
    InGuild(GuildMemberPermission::GeneralMember);
    GuildWnd& wnd = Open();
    wnd.OpenGuildCrusadePage();
    m_Clock.frames(40);
    ASSERT_EQ(m_Dialogs.size(), 1u);
    EXPECT_EQ(m_Dialogs[0].DialogId, 80000001u);
    EXPECT_TRUE(m_Dialogs[0].CanSkip);
    EXPECT_TRUE(m_Dialogs[0].RestoreOriginBgm);

    // Skipped or played to its end, the story's back action marks it seen, committed at once so
    // that a kill of the app keeps it.
    m_Dialogs[0].BackAction();
    EXPECT_TRUE(m_Prefs->Saved().Has(CrusadeStoryInfo::Key));
    wnd.OpenGuildCrusadePage();
    m_Clock.frames(40);
    EXPECT_EQ(m_Dialogs.size(), 1u) << "the second visit opens the page at once";

    // Another account on the device sees it again.
    CrusadeStoryInfo other{Other, true};
    other.Save();
    wnd.OpenGuildCrusadePage();
    m_Clock.frames(40);
    ASSERT_EQ(m_Dialogs.size(), 2u);
    m_Dialogs[1].BackAction();
    // The back action has put the player's id in place of the other account's.
    EXPECT_EQ(CrusadeStoryInfo::Load().AccountId, Me);
}

// The selected sub-tab is the one that cannot be pressed, so interactable being false marks the
// selection. A vice president who presses the invite tab gets the alert and stays on tab 0, while
// a president moves to tab 1.
TEST_F(GuildWndTest, OnlyThePresidentReachesTheInviteSubTab) {
    for (const auto rank : {GuildMemberPermission::VicePresident, GuildMemberPermission::President}) {
        const bool president = rank == GuildMemberPermission::President;
        SCOPED_TRACE(president ? "president" : "vice president");
        InGuild(rank);
        GuildWnd& wnd = Open();
        wnd.ClickApplyingBtn();
        // Two buttons share this role: the usable one for the president, and the locked one for
        // other ranks.
        EXPECT_EQ(Shown(wnd.InviteBtn), president);
        EXPECT_EQ(Shown(wnd.NotInviteBtn), !president);
        EXPECT_FALSE(wnd.RecruitTabs[0]->interactable());

        wnd.ClickInviteBtn();
        EXPECT_EQ(AlertBody(), president ? "" : "president only");
        EXPECT_EQ(wnd.RecruitTabs[0]->interactable(), president) << "the join-request sub-tab stays selected";
        EXPECT_EQ(wnd.RecruitTabs[1]->interactable(), !president);
        // Changing the tab directly has to respect the rank as well, so going round the button
        // does not bring a vice president to tab 1.
        wnd.ChangeRecruitBtn(1);
        EXPECT_EQ(wnd.RecruitTabs[1]->interactable(), !president);
        CloseAlert();
        // The host is destroyed, with a frame to finish, before the next rank opens its own
        // window.
        m_Host->DestroyWnd();
        m_Clock.frames(1);
    }
}

// The notice sends the window back to the lobby at once, while the confirmation to the server
// follows the button press. Kicking and leaving use the common alert with a text; a dissolved
// guild uses the guild's own dialog, which names it.
TEST_F(GuildWndTest, ALeaveNoticeShowsTheLobbyAndItsTextAndTheConfirmationIsSent) {
    struct Case {
        GuildLeaveReason reason;
        std::string text;  // empty: the guild dialog naming the old guild
    };
    const Case cases[] = {
        {GuildLeaveReason::KickOut, "kicked"}, {GuildLeaveReason::Abort, "left"}, {GuildLeaveReason::Dissolve, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        InGuild(GuildMemberPermission::GeneralMember);
        GuildWnd& wnd = Open();
        ASSERT_TRUE(Shown(wnd.TopArea));
        // Opens the member page first, so that the test can see the notice close it.
        wnd.ClickMemberBtn();
        ASSERT_TRUE(wnd.m_GuildCharacterListPage);
        // Sent messages add up over the three cases, so each case compares with the count before
        // its own notice.
        const size_t before = Sent<C2M_ConfirmGuildLeaveNotify>().size();
        if (c.reason == GuildLeaveReason::Dissolve) {
            // Dissolving arrives as a message of its own that carries no reason; the other two
            // share one message and differ in its Reason.
            Guilds().Handle(M2C_DissolveGuild{});
        } else {
            M2C_LeaveGuild leave;
            leave.Reason = c.reason;
            Guilds().Handle(leave);
        }
        m_Clock.frames(1);
        EXPECT_FALSE(Shown(wnd.TopArea));
        EXPECT_FALSE(Shown(wnd.APPart));
        EXPECT_FALSE(wnd.m_GuildCharacterListPage) << "the member page closes";
        EXPECT_TRUE(wnd.m_GuildInitialization) << "the lobby is shown";
        // The dissolve dialog prints this name after the guild is gone, so the window must not
        // clear it together with the guild.
        EXPECT_EQ(wnd.GuildName, "Ember") << "the old guild's name is kept";
        if (c.text.empty()) {
            ASSERT_TRUE(wnd.m_GuildAlertWnd);
            EXPECT_EQ(wnd.m_GuildAlertWnd->Type(), GuildAlertWnd::GuildAlertType::Disband);
            EXPECT_EQ(wnd.m_GuildAlertWnd->DisbandName->text(), "Ember");
            wnd.m_GuildAlertWnd->OnClickSingleButton();
        } else {
            EXPECT_EQ(AlertBody(), c.text);
            AlertWnd::Instance->ClickOkBtn();
        }
        m_Clock.frames(1);
        EXPECT_EQ(Sent<C2M_ConfirmGuildLeaveNotify>().size(), before + 1);
        // Confirming also clears the stored reason; if it stayed set, the notice would still look
        // unanswered.
        EXPECT_EQ(Guilds().NotifyLeaveReason(), GuildLeaveReason::None);
        m_Host->DestroyWnd();
        m_Clock.frames(1);
    }
}

TEST_F(GuildWndTest, TheRankingRequestCarriesItsGroupAndASecondTapWaits) {
    InGuild(GuildMemberPermission::GeneralMember);
    GuildWnd& wnd = Open();
    wnd.ClickCrusadeRankDetail(3);
    // No reply has arrived between the two taps, so the second must not send again.
    wnd.ClickCrusadeRankDetail(3);
    m_Clock.frames(2);
    ASSERT_EQ(Sent<C2M_GetCrusadeRankData>().size(), 1u);
    EXPECT_EQ(Sent<C2M_GetCrusadeRankData>()[0]->CrusadeGroup, 3u);
    // The request is still unanswered, so the mask that blocks input is still up.
    EXPECT_TRUE(MaskUp());
}

TEST_F(GuildWndTest, TheHostAsksForTheGuildGoesHomeByTheBackKeyAndClosesForABattle) {
    InGuild(GuildMemberPermission::GeneralMember);
    // Counted after the guild is loaded, so the difference is what opening the host sends.
    const size_t before = Sent<C2M_RequestGuildData>().size();
    Open();
    EXPECT_EQ(Sent<C2M_RequestGuildData>().size(), before + 1);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(40);
    EXPECT_FALSE(m_Host);
    EXPECT_EQ(m_HomeOpened, 1);

    // The first host is gone, so the battle route is tested on a new one.
    Open();
    MainScreen::OpenBattle(std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>());
    m_Clock.frames(60);
    EXPECT_FALSE(m_Host);
}

// The raid story serves as the sign that the raid page was reached: this account has not seen it,
// so going on to the page opens exactly one dialog.
TEST_F(GuildWndTest, TheRaidOpenTypeGoesOnToTheRaidPageOnlyWithAGuild) {
    Open(GuildWndOverlayOpenType::GUILD_CRUSADE);
    m_Clock.frames(40);
    EXPECT_TRUE(m_Dialogs.empty()) << "without a guild the window stays on the lobby";
    // Closes the host that stayed on the lobby, so the second opening starts anew with the guild
    // in place.
    m_Host->DestroyWnd();
    m_Clock.frames(1);

    InGuild(GuildMemberPermission::GeneralMember);
    Open(GuildWndOverlayOpenType::GUILD_CRUSADE);
    m_Clock.frames(40);
    EXPECT_EQ(m_Dialogs.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

// The guild raid ranking and its rank rewards: competition ranks and badges, the own guild's and
// the own line's summary, which stored ranking a group reads, the earlier raid's ranking fetched
// again when the stored one is of another group, the jump to the own guild and the reward bands.
#include "social/CrusadeRankWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "social/CrusadeRankReward.h"
#include "social/CrusadeRanking.h"
#include "social/GuildCrusadeMainPage.h"
#include "tests/social/CrusadeRankFixture.h"
#include "ui/Extensions/Colors.h"

namespace Velmo::Testing {
namespace {

using GameCore::Guilds::Protocols::C2M_GetCrusadeRankData;
using GameCore::Guilds::Protocols::M2C_GetCrusadeRankData;
using GameCore::Guilds::Protocols::Structure::GuildCrusadeRankData;

// The values are given in descending order, and each result is the rank of the value at the same
// position.
TEST(CrusadeRankingTest, EqualValuesShareARankAndTheNextSkipsLeadingZerosRankNone) {
    struct Case {
        std::vector<int64_t> values;
        std::vector<int32_t> ranks;
    };
    // In the first case the two 500s share rank 2, and 100 gets 4 because three values stand above
    // it. Zeros get rank 0 only when the list starts with one; after a 40 they share rank 2 like
    // any other equal values.
    const Case cases[] = {
        {{900, 500, 500, 100}, {1, 2, 2, 4}},
        {{0, 0, 0}, {0, 0, 0}},
        {{40, 0, 0}, {1, 2, 2}},
        {{7, 7, 7}, {1, 1, 1}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CrusadeRanking::CompetitionRanks(c.values), c.ranks);
}

TEST(CrusadeRankingTest, TheFirstThreeRanksHaveTheirOwnBadgeEveryOtherTheFourth) {
    struct Case {
        int32_t rank;
        std::string sprite;
        uint32_t outline;
    };
    // Rank 0, meaning unranked, gets the same badge as rank 4 and every later one, so the fourth
    // badge is also the fallback.
    const Case cases[] = {{1, "1", 0xFF6F5A19u}, {2, "2", 0xFF384559u}, {3, "3", 0xFF5E272Fu},
                          {0, "4", 0xFF37373Cu}, {4, "4", 0xFF37373Cu}, {57, "4", 0xFF37373Cu}};
    for (const auto& c : cases) {
        const auto badge = CrusadeRanking::BadgeOf(c.rank);
        EXPECT_EQ(badge.Sprite, c.sprite) << c.rank;
        EXPECT_EQ(Colors::ToUInt32(badge.Outline), c.outline) << c.rank;
    }
}

class CrusadeRankWndTest : public CrusadeRankTest {
protected:
    static std::shared_ptr<GuildCrusadeRankData> Entry(const Guid& guild, const std::string& name, int32_t rank,
                                                       int64_t point, uint32_t group = Group) {
        // The rank is taken as given and not worked out from the points, so a test can set up a
        // guild with a rank and 0 points. The 12 members are the entry's own figure, independent
        // of the guild that Join builds.
        auto entry = std::make_shared<GuildCrusadeRankData>();
        entry->GuildId = guild;
        entry->GuildName = name;
        entry->Rank = rank;
        entry->Point = point;
        entry->MemberAmount = 12;
        entry->CrusadeGroup = group;
        return entry;
    }
    // The ranking reply of a group as the store applies it.
    static void Ranking(uint32_t group, std::vector<std::shared_ptr<GuildCrusadeRankData>> entries) {
        M2C_GetCrusadeRankData reply;
        // The group is named twice, in the reply and in each entry. Entries of a group other than
        // Group have to be built with it, or the two disagree.
        reply.CrusadeGroup = group;
        reply.RankDatas = Velmo::Array<std::shared_ptr<GuildCrusadeRankData>>(std::move(entries));
        // Going through Deliver also ends a waiting ranking request, which is what clears
        // Fetching.
        Deliver(reply);
    }
    GuildCrusadeRankWnd& Open(uint32_t group = Group) {
        GuildCrusadeRankWnd* wnd = GuildCrusadeRankWnd::Open(*m_Host.Canvas, [this] { ++m_Backs; });
        // ASSERT_TRUE cannot be used in a function that returns a value, so a window that fails to
        // open is reported here and the next line still uses the pointer.
        EXPECT_TRUE(wnd);
        // The window is filled at this point, so guild, periods and ranking have to be in the
        // store before Open. A test that changes them later calls SetData again.
        wnd->SetData(group);
        return *wnd;
    }
    // The shown lines' labels: "rank name points" per line.
    static std::vector<std::string> GuildLines(GuildCrusadeRankWnd& wnd) {
        std::vector<std::string> lines;
        // Only the cells in view are read, so a long ranking would give just its visible part.
        for (const auto& visible : wnd.Scroller->visibleCells()) {
            auto* line = visible.cell->getComponentInChildren<GuildCrusadeRankObj>(true);
            // The search includes inactive objects, so a line that is present but hidden is found
            // as well; the activeSelf check keeps it out of the result.
            if (line && line->sceneObject().activeSelf())
                lines.push_back(line->Rank->text() + " " + line->GuildName->text() + " " + line->TotalPoint->text());
        }
        return lines;
    }
    static std::vector<std::string> MemberLines(GuildCrusadeRankWnd& wnd) {
        std::vector<std::string> lines;
        for (const auto& visible : wnd.Scroller->visibleCells()) {
            auto* line = visible.cell->getComponentInChildren<GuildCrusadeMemberRankObj>(true);
            if (line && line->sceneObject().activeSelf())
                lines.push_back(line->Rank->text() + " " + line->PlayerName->text() + " " + line->TotalPoint->text() +
                                " " + line->RankBackground->spriteName());
        }
        return lines;
    }

    int m_Backs = 0;
};

TEST_F(CrusadeRankWndTest, TheGuildTabSummarisesTheOwnGuildAndListsTheRankingByRank) {
    auto officer = Member(Guid::NewGuid(), "Ann", Permission::VicePresident);
    Join({officer});
    SetPeriods({Period(Group, -1, 6)});
    const Guid other = Guid::NewGuid();
    // The entries arrive as ranks 2, 3, 1, so the expected 1, 2, 3 shows that the window's list is
    // ordered by rank and not by arrival.
    Ranking(Group,
            {Entry(other, "Bears", 2, 800), Entry(GuildId, "Lions", 3, 0), Entry(Guid::NewGuid(), "Cats", 1, 950)});

    GuildCrusadeRankWnd& wnd = Open();
    EXPECT_EQ(wnd.GetCellViewSize(), 124.0f);
    EXPECT_EQ(wnd.Scroller->cellSize.y, 124.0f);
    EXPECT_EQ(wnd.GuildName->text(), "Lions");
    EXPECT_EQ(wnd.GuildPoint->text(), "0");
    EXPECT_EQ(wnd.GuildRank->text(), "unranked") << "standing in the ranking with 0 points";
    EXPECT_EQ(wnd.GuildPresident->text(), "-") << "no member is president";
    // Two members are the player and Ann. The line's "12/30" below comes from the ranking entry
    // instead, so the two counts can differ for the same guild.
    EXPECT_EQ(wnd.MemberAmount->text(), "2/30");
    EXPECT_TRUE(wnd.GuildRankPart->activeSelf());
    EXPECT_FALSE(wnd.MemberRankPart->activeSelf());
    EXPECT_EQ(GuildLines(wnd), (std::vector<std::string>{"1 Cats 950", "2 Bears 800", "3 Lions 0"}));
    auto* first = wnd.Scroller->visibleCells().front().cell->getComponentInChildren<GuildCrusadeRankObj>(true);
    EXPECT_EQ(first->RankBackground->spriteName(), "1");
    EXPECT_EQ(Colors::ToUInt32(first->RankOutline->effectColor), 0xFF6F5A19u);
    EXPECT_EQ(first->GuildAmount->text(), "12/30");
    // The tab on show cannot be pressed again; only the other one can.
    EXPECT_FALSE(wnd.Tabs[0]->Interactable());
    EXPECT_TRUE(wnd.Tabs[1]->Interactable());
}

TEST_F(CrusadeRankWndTest, AGuildWithPointsShowsItsRankAndItsPresident) {
    Join({Member(Guid::NewGuid(), "Boss", Permission::President)});
    SetPeriods({Period(Group, -1, 6)});
    // The only entry has rank 4, so the summary has to show the rank the server sent and not the
    // position in the list, which would be 1.
    Ranking(Group, {Entry(GuildId, "Lions", 4, 120)});
    GuildCrusadeRankWnd& wnd = Open();
    EXPECT_EQ(wnd.GuildPoint->text(), "120");
    EXPECT_EQ(wnd.GuildRank->text(), "4");
    EXPECT_EQ(wnd.GuildPresident->text(), "Boss");
}

TEST_F(CrusadeRankWndTest, WithoutAnOpenPeriodEveryGroupReadsTheEarlierRaidsRanking) {
    Join({});
    SetPeriods({Period(Group, -10, -3)});
    Ranking(Group, {Entry(GuildId, "Lions", 1, 50)});
    // Without an open period the reply is not kept as the open raid's ranking, so this list stays
    // empty; the window still shows the entry, read from the earlier raid's ranking.
    ASSERT_TRUE(Store().CrusadeGuildRankDatas().empty());
    GuildCrusadeRankWnd& wnd = Open();
    EXPECT_EQ(GuildLines(wnd), (std::vector<std::string>{"1 Lions 50"}));
    EXPECT_FALSE(wnd.PerviousBtn->activeSelf());
}

TEST_F(CrusadeRankWndTest, TheMemberTabRanksTotalsOverTheGroupsWeeksAndLeavesOutMembersWithoutRecords) {
    auto me = Member(Me, "Me");
    Record(*me, Group, 1, 300);
    Record(*me, Group, 2, 200);
    Record(*me, Group + 1, 1, 9999);  // another group's damage does not count
    auto ann = Member(Guid::NewGuid(), "Ann");
    Record(*ann, Group, 1, 700);
    auto bob = Member(Guid::NewGuid(), "Bob");
    Record(*bob, Group, 2, 500);
    auto cid = Member(Guid::NewGuid(), "Cid");
    // A record with 0 damage still counts as taking part, so Cid is listed last, while Dan, who
    // has none for this group, is left out.
    Record(*cid, Group, 1, 0);
    auto dan = Member(Guid::NewGuid(), "Dan");  // no record of the group
    Record(*dan, Group + 1, 1, 50);
    auto lent = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterSupportHeroData>();
    // The lent hero's id is the one hero row the fixture adds, so a portrait can be found for it.
    // The other members lend nobody and show none.
    lent->Hero =
        std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), LentHero);
    me->SupportHeros.push_back(lent);
    Join({ann, bob, cid, dan}, me);
    SetPeriods({Period(Group, -1, 6)});

    GuildCrusadeRankWnd& wnd = Open();
    wnd.ClickTab(1);
    EXPECT_EQ(wnd.CurrentTab(), GuildCrusadeRankWnd::RankType::GuildMemberRank);
    EXPECT_FALSE(wnd.GuildRankPart->activeSelf());
    EXPECT_TRUE(wnd.MemberRankPart->activeSelf());
    // The player's weeks add up to 300 + 200 = 500, level with Bob. Both get rank 2 and Cid gets
    // 4, since three totals are higher. On equal totals the player comes before Bob, as in the
    // guild's list.
    EXPECT_EQ(MemberLines(wnd), (std::vector<std::string>{"1 Ann 700 1", "2 Me 500 2", "2 Bob 500 2", "4 Cid 0 4"}));
    EXPECT_EQ(wnd.PlayerName->text(), "Me");
    EXPECT_EQ(wnd.PersonalPoint->text(), "500");
    EXPECT_EQ(wnd.PersonalRank->text(), "2");
    EXPECT_TRUE(wnd.HeroPic->sceneObject().activeSelf()) << "the lent hero has a row";
    // Cell 1 is the player's line and cell 3 Cid's, following the order checked above.
    auto* line = wnd.Scroller->visibleCells()[1].cell->getComponentInChildren<GuildCrusadeMemberRankObj>(true);
    EXPECT_EQ(line->PlayerLevel->text(), "Lv.20");
    EXPECT_TRUE(line->HeroPic->sceneObject().activeSelf());
    auto* cidLine = wnd.Scroller->visibleCells()[3].cell->getComponentInChildren<GuildCrusadeMemberRankObj>(true);
    EXPECT_FALSE(cidLine->HeroPic->sceneObject().activeSelf()) << "no lent hero";
    EXPECT_EQ(Colors::ToUInt32(cidLine->RankOutline->effectColor), 0xFF37373Cu);
}

TEST_F(CrusadeRankWndTest, WhenEveryTotalIsZeroEveryLineRanksNoneAndTheOwnRankIsUnranked) {
    auto me = Member(Me, "Me");
    Record(*me, Group, 1, 0);
    auto ann = Member(Guid::NewGuid(), "Ann");
    Record(*ann, Group, 1, 0);
    Join({ann}, me);
    GuildCrusadeRankWnd& wnd = Open();
    wnd.ClickTab(1);
    // With nothing but zeros the lines show rank 0 and the fourth badge, while the summary puts
    // the same case into words as "unranked". No period is set here, so the member tab does
    // without one.
    EXPECT_EQ(MemberLines(wnd), (std::vector<std::string>{"0 Me 0 4", "0 Ann 0 4"}));
    EXPECT_EQ(wnd.PersonalPoint->text(), "0");
    EXPECT_EQ(wnd.PersonalRank->text(), "unranked");
    EXPECT_FALSE(wnd.HeroPic->sceneObject().activeSelf());
    wnd.ClickTab(1);  // the tab shown: nothing
    EXPECT_EQ(wnd.CurrentTab(), GuildCrusadeRankWnd::RankType::GuildMemberRank);
}

TEST_F(CrusadeRankWndTest, TheEarlierRaidsRankingIsShownOnlyWhenTheStoredOneIsOfItsGroup) {
    constexpr uint32_t Earlier = Group - 1, Older = Group - 2;
    Join({});
    // The periods are deliberately not in order of time. Earlier ended 8 days ago and Older 20, so
    // taking the first or the oldest other period would ask for the wrong group.
    SetPeriods({Period(Group, -1, 6), Period(Older, -30, -20), Period(Earlier, -15, -8)});
    GuildCrusadeRankWnd& wnd = Open();

    // Nothing stored yet: fetched under the mask.
    wnd.ClickPerviousBtn();
    ASSERT_EQ(m_Host.SentOf<C2M_GetCrusadeRankData>().size(), 1u);
    EXPECT_EQ(m_Host.SentOf<C2M_GetCrusadeRankData>()[0]->CrusadeGroup, Earlier) << "the latest other period";
    EXPECT_TRUE(wnd.Fetching());
    wnd.ClickPerviousBtn();
    EXPECT_EQ(m_Host.SentOf<C2M_GetCrusadeRankData>().size(), 1u) << "one request at a time";
    // The reply is for Older although Earlier was asked for. The wait ends all the same, because
    // requests are matched by type, and the store now holds a ranking the window must not show as
    // Earlier's.
    Ranking(Older, {Entry(GuildId, "Lions", 1, 10, Older)});
    EXPECT_FALSE(wnd.Fetching());

    // A stored list of another group is fetched again rather than shown under this group.
    wnd.ClickPerviousBtn();
    // The stored ranking is Older's, so the click sends a second request instead of showing it.
    ASSERT_EQ(m_Host.SentOf<C2M_GetCrusadeRankData>().size(), 2u);
    Ranking(Earlier, {Entry(GuildId, "Lions", 2, 20, Earlier)});

    // Now it is the group's own: shown at once.
    wnd.ClickPerviousBtn();
    // The count stays at 2: the stored ranking is now Earlier's and needs no request. The window's
    // group changes along with the list.
    EXPECT_EQ(m_Host.SentOf<C2M_GetCrusadeRankData>().size(), 2u);
    EXPECT_EQ(wnd.CrusadeGroup, Earlier);
    EXPECT_EQ(GuildLines(wnd), (std::vector<std::string>{"2 Lions 20"}));
}

TEST_F(CrusadeRankWndTest, TheEarlierRaidButtonDoesNothingWithoutAnotherPeriod) {
    Join({});
    SetPeriods({Period(Group, -1, 6)});
    GuildCrusadeRankWnd& wnd = Open();
    // The button is switched on by hand so that SetData has something to hide; otherwise it would
    // already be off from Open.
    wnd.PerviousBtn->setActive(true);
    wnd.SetData(Group);
    EXPECT_FALSE(wnd.PerviousBtn->activeSelf()) << "the window only ever hides it";
    // The handler is called directly, past the hidden button, and must still send nothing when
    // there is no other period.
    wnd.ClickPerviousBtn();
    EXPECT_TRUE(m_Host.Sends.empty());
}

// The button is left as the asset has it (shown) only on the open period's ranking while another
// period is known; every other ranking hides it.
TEST_F(CrusadeRankWndTest, ThePreviousRaidButtonShowsOnTheOpenRankingWhenAnotherPeriodIsKnown) {
    constexpr uint32_t Earlier = Group - 1;
    // The button needs all three: an open period, another known period, and the open raid as the
    // one shown. Each later case takes away one of them.
    const struct {
        const char* what;
        bool open;  // the group's period is open now
        bool earlier;
        uint32_t shown;
        bool button;
    } cases[] = {
        {"open ranking, an earlier period", true, true, Group, true},
        {"open ranking, no other period", true, false, Group, false},
        {"the earlier ranking", true, true, Earlier, false},
        {"no open period", false, true, Group, false},
    };
    Join({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The closed variant ended a day before Now, so the same group is known but no longer
        // open.
        const auto own = c.open ? Period(Group, -1, 6) : Period(Group, -6, -1);
        if (c.earlier)
            SetPeriods({own, Period(Earlier, -15, -8)});
        else
            SetPeriods({own});
        GuildCrusadeRankWnd& wnd = Open(c.shown);
        EXPECT_EQ(wnd.PerviousBtn->activeSelf(), c.button);
        // Destroying takes effect with the next frame, so one is run here to have the old window
        // gone before the next case opens its own.
        Engine::destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(CrusadeRankWndTest, JumpingMovesTheListOnlyWhenTheOwnGuildStandsBelowTheFirstLine) {
    Join({});
    SetPeriods({Period(Group, -1, 6)});
    std::vector<std::shared_ptr<GuildCrusadeRankData>> entries;
    // Twelve lines are more than fit in view, which leaves the list room to scroll. Points fall
    // from 99 to 88 as the rank rises.
    for (int32_t rank = 1; rank <= 12; ++rank) entries.push_back(Entry(Guid::NewGuid(), "G", rank, 100 - rank));
    Ranking(Group, entries);
    GuildCrusadeRankWnd& wnd = Open();
    wnd.ClickJumpGuildRankBtn();
    EXPECT_EQ(wnd.Scroller->scrollOffset(), 0.0f) << "not in the ranking";

    // The entries are shared pointers, so this changes the object that was already delivered. The
    // ranking is delivered again and SetData called so that the window reads it anew.
    entries[0]->GuildId = GuildId;
    Ranking(Group, entries);
    wnd.SetData(Group);
    wnd.ClickJumpGuildRankBtn();
    EXPECT_EQ(wnd.Scroller->scrollOffset(), 0.0f) << "already first";

    entries[0]->GuildId = Guid::NewGuid();
    // Index 6 is rank 7. After the jump it has to be the first visible line, so the list moves
    // until the own guild is at the top.
    entries[6]->GuildId = GuildId;
    Ranking(Group, entries);
    wnd.SetData(Group);
    wnd.ClickJumpGuildRankBtn();
    EXPECT_GT(wnd.Scroller->scrollOffset(), 0.0f);
    EXPECT_EQ(wnd.Scroller->visibleCells().front().index, 6);
}

TEST_F(CrusadeRankWndTest, BackRunsTheHostsActionAndClosesWithoutTheBackKeyStack) {
    Join({});
    GuildCrusadeRankWnd& wnd = Open();
    // The window leaves the back key's stack alone, so closing goes through ClickBack only; the
    // reward window further down does register there.
    EXPECT_TRUE(Stack().ActionStack.empty());
    // The reference turns empty once the window is destroyed, so it can be tested afterwards where
    // the plain one could not. The frame that follows the click lets that happen.
    Engine::Ref<GuildCrusadeRankWnd> ref(&wnd);
    wnd.ClickBack();
    m_Clock.frames(1);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(ref);
}

TEST_F(CrusadeRankWndTest, WithoutAGuildTheWindowStaysUnfilled) {
    // Opened without the helper, since no host action is passed and no guild has been joined.
    // SetData then gives up before it takes over the group, so CrusadeGroup stays 0.
    GuildCrusadeRankWnd* wnd = GuildCrusadeRankWnd::Open(*m_Host.Canvas, nullptr);
    ASSERT_TRUE(wnd);
    wnd->SetData(Group);
    EXPECT_EQ(wnd->CrusadeGroup, 0u);
    EXPECT_EQ(wnd->GuildName->text(), "");
}

// ---- rank rewards ---------------------------------------------------------------------------------

class RankRewardTest : public CrusadeRankWndTest {
protected:
    static std::vector<std::string> Labels(const GuildCrusadeRankRewardCheckWnd& wnd) {
        std::vector<std::string> labels;
        // One label per reward row, in the order the window holds them, which is the order the
        // tests check.
        for (const auto& row : wnd.GuildCrusadeRankRewardObjs) labels.push_back(row->Rank->text());
        return labels;
    }
};

TEST_F(RankRewardTest, EachBandRunsFromThePreviousRowsRankOnTheRowsInRankOrder) {
    struct Case {
        std::vector<int32_t> ranks;  // in load order
        std::vector<std::string> labels;
    };
    // Sorted, the first case is 1, 3, 10, 50. The first row shows its own rank, and each following
    // one starts one past the rank before it: 2~3, then 4~10. The last row is open-ended, so its
    // 50 appears nowhere and the label is "11+". A single row counts as the first, not the last,
    // hence "7".
    const Case cases[] = {
        {{10, 1, 50, 3}, {"1", "2~3", "4~10", "11+"}},
        {{7}, {"7"}},
        {{1, 2, 5}, {"1", "2~2", "3+"}},
    };
    // Reward rows stay known for the whole test, so each case gets a group of its own; sharing one
    // would mix their bands.
    uint32_t group = 40;
    for (const auto& c : cases) {
        for (int32_t rank : c.ranks) AddRewardRow(group, rank);
        auto* wnd = GuildCrusadeRankRewardCheckWnd::Open(*m_Host.Canvas, *Period(group, -1, 6));
        ASSERT_TRUE(wnd);
        EXPECT_EQ(Labels(*wnd), c.labels);
        ++group;
    }
}

TEST_F(RankRewardTest, ItemsWithoutIdOrAmountAreHiddenAndTheBackKeyCloses) {
    AddRewardRow(Group, 1, RewardItem, 5);
    // A row whose item has amount 0 still gets its band; only the item is hidden, so two rows are
    // expected below.
    AddRewardRow(Group, 2, RewardItem, 0);
    auto* wnd = GuildCrusadeRankRewardCheckWnd::Open(*m_Host.Canvas, *Period(Group, -1, 6));
    ASSERT_TRUE(wnd);
    // This refers to the window's own list, so it may be read only until the back key closes the
    // window.
    const auto& rows = wnd->GuildCrusadeRankRewardObjs;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->GetItems[0]->sceneObject().activeSelf());
    EXPECT_EQ(rows[0]->GetItems[0]->m_ItemNum->text(), "5");
    EXPECT_FALSE(rows[0]->GetItems[1]->sceneObject().activeSelf()) << "item 0";
    EXPECT_FALSE(rows[1]->GetItems[0]->sceneObject().activeSelf()) << "amount 0";
    Engine::Ref<GuildCrusadeRankRewardCheckWnd> ref(wnd);
    // Opening adds exactly one entry to the back key's stack, and closing has to take it off
    // again, or the next press would go to a window that is gone.
    ASSERT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(RankRewardTest, AGroupWithoutRowsStillClosesByTheBackKey) {
    // Group 99 has no reward rows. The window opens empty and must still register with the back
    // key, or the player could not leave it that way.
    auto* wnd = GuildCrusadeRankRewardCheckWnd::Open(*m_Host.Canvas, *Period(99, -1, 6));
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->GuildCrusadeRankRewardObjs.empty());
    Engine::Ref<GuildCrusadeRankRewardCheckWnd> ref(wnd);
    BackKey();
    EXPECT_FALSE(ref);
}

TEST_F(RankRewardTest, TheRaidPageOpensTheRewardsOfThePeriodItShows) {
    // The page's action is static and would stay hooked for later tests. The destructor clears it
    // on every way out, including a failed ASSERT_TRUE, which returns early.
    struct Unhook {
        ~Unhook() { GuildCrusadeMainPage::OpenRankRewardCheckAction = nullptr; }
    } unhook;
    GuildCrusadeRankRewardCheckWnd::HookRaidPage();
    AddRewardRow(Group, 1);
    auto& page = m_Scene.createObject("Page", m_Host.Canvas).addComponent<GuildCrusadeMainPage>();
    // The page has no period yet, so the hooked action must open nothing.
    page.OpenRankRewardCheck();
    EXPECT_FALSE(page.sceneObject().getComponentInChildren<GuildCrusadeRankRewardCheckWnd>(true)) << "no period";
    page.NowOpenData = Period(Group, -1, 6);
    page.OpenRankRewardCheck();
    auto* rewards = page.sceneObject().getComponentInChildren<GuildCrusadeRankRewardCheckWnd>(true);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(Labels(*rewards), (std::vector<std::string>{"1"}));
}

TEST_F(RankRewardTest, TheRankingOpensTheRewardsOfItsGroupsPeriod) {
    Join({});
    AddRewardRow(Group, 1);
    // The open period belongs to another group. The rewards have to follow the group the ranking
    // shows, even though its raid is over, and not the raid now running.
    SetPeriods({Period(Group + 1, -1, 6), Period(Group, -10, -3)});
    GuildCrusadeRankWnd& wnd = Open();
    wnd.OpenRankRewardCheck();
    auto* rewards = wnd.sceneObject().getComponentInChildren<GuildCrusadeRankRewardCheckWnd>(true);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->NowOpenData->CrusadeGroupId, Group);
    EXPECT_EQ(Labels(*rewards), (std::vector<std::string>{"1"}));

    wnd.SetData(Group + 5);  // no period of that group: nothing opens
    // The first reward window is closed and a frame run, so that the search below cannot find the
    // old one and mistake it for a new one.
    rewards->CloseWnd();
    m_Clock.frames(1);
    wnd.OpenRankRewardCheck();
    EXPECT_FALSE(wnd.sceneObject().getComponentInChildren<GuildCrusadeRankRewardCheckWnd>(true));
}

}  // namespace
}  // namespace Velmo::Testing

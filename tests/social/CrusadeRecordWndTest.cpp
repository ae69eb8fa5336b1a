// The guild raid's finished weeks and a week's damage report: the record lines in stored order, the
// alerts instead of an empty window, the report's competition ranks with the boss health bar, the
// record window hidden behind the report, and the back keys.
#include "social/CrusadeRecordWnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "social/GuildCrusadeMainPage.h"
#include "tests/social/CrusadeRankFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::Guilds::Protocols::Structure::GuildCrusadeRecord;

// Drives the record window and the damage report against a guild built in memory and reads back
// the texts, sprites and fills they show. A test puts members and finished weeks into a guild with
// Join, then opens windows under m_Page through OpenRecords or OpenReport. A click on a record
// line runs the callback given by OpenRecords, which opens the report and passes it the record
// window to hide. The two refs are shared by all these steps: Open fills them, and closing a
// window empties its ref, so the tests check a ref to learn whether its window is still there.
class CrusadeRecordWndTest : public CrusadeRankTest {
protected:
    CrusadeRecordWndTest() { m_Page = &m_Scene.createObject("Page", m_Host.Canvas); }

    // The week is written into the finish day, so each record can be told apart by its date: week
    // 2 ends on 22 April and week 7 on 27 April, both at 12:30:15 UTC. Weeks above 10 would run
    // past the end of April.
    static std::shared_ptr<GuildCrusadeRecord> Finished(uint32_t group, int32_t week) {
        auto record = std::make_shared<GuildCrusadeRecord>();
        record->GuildId = GuildId;
        record->CrusadeGroup = group;
        record->Week = week;
        record->FinishTime = DateTime(2026, 4, 20 + week, 12, 30, 15, 0, DateTimeKind::Utc);
        return record;
    }
    // The week is the one shown as current in the heading and does not filter the lines: with the
    // default 4, a record of week 7 is still listed.
    GuildCrusadeRecordWnd* OpenRecords(int32_t week = 4) {
        return GuildCrusadeRecordWnd::Open(*m_Page, m_Records, *Period(Group, -1, 6), week,
                                           [this](int32_t w) { OpenReport(w); });
    }
    // m_Records may be an empty ref here, when a test opens the report without having opened the
    // record window first.
    GuildCrusadeWeekHurtReport* OpenReport(int32_t week) {
        return GuildCrusadeWeekHurtReport::Open(*m_Page, m_Report, m_Records, Group, week);
    }
    // Joins each line into "rank name damage sprite", so "1 Ann 900 1" ends with the name of the
    // rank background and not with a second rank.
    static std::vector<std::string> Lines(const GuildCrusadeWeekHurtReport& report) {
        std::vector<std::string> lines;
        for (const auto& line : report.GuildCrusadeWeekHurtObjs)
            lines.push_back(line->Rank->text() + " " + line->PlayerName->text() + " " + line->Hurt->text() + " " +
                            line->RankBackground->spriteName());
        return lines;
    }

    Engine::SceneObject* m_Page = nullptr;
    Engine::Ref<GuildCrusadeRecordWnd> m_Records;
    Engine::Ref<GuildCrusadeWeekHurtReport> m_Report;
};

TEST_F(CrusadeRecordWndTest, NoFinishedWeekOfTheGroupAlertsInsteadOfOpening) {
    auto guild = Join({});
    guild->GuildCrusadeRecords.push_back(Finished(Group + 1, 1));
    // The only finished week belongs to the next group, so after filtering by group there is
    // nothing to list.
    EXPECT_FALSE(OpenRecords());
    EXPECT_EQ(AlertText(), "no records");
    EXPECT_FALSE(m_Records);
}

TEST_F(CrusadeRecordWndTest, RecordLinesFollowTheStoredOrderWithTheirBossAndFinishTime) {
    // Pins the local zone to UTC+8, so that the stored 12:30:15 UTC reads 20:30:15 on any machine
    // that runs the test.
    Velmo::TimeZoneInfo::SetLocal(Velmo::TimeZoneInfo::Fixed(Velmo::TimeSpan(8, 0, 0)));
    auto guild = Join({});
    guild->GuildCrusadeRecords.push_back(Finished(Group, 2));
    guild->GuildCrusadeRecords.push_back(Finished(Group + 1, 1));
    guild->GuildCrusadeRecords.push_back(Finished(Group, 1));
    guild->GuildCrusadeRecords.push_back(Finished(Group, 7));  // past the last row: the last boss
    GuildCrusadeRecordWnd* wnd = OpenRecords();
    // Restored before the first ASSERT, because a failing ASSERT returns at once and would leave
    // the fixed zone in place for later tests.
    Velmo::TimeZoneInfo::SetLocal(nullptr);
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->Week->text(), "Now week 4");
    std::vector<std::string> lines;
    for (const auto& line : wnd->GuildCrusadeRecordObjs)
        lines.push_back(line->Week->text() + " " + line->BossName->text() + " " + line->FinishTime->text() + " " +
                        line->BossPic->spriteName());
    // Each boss's picture by its monster's sub group.
    EXPECT_EQ(lines, (std::vector<std::string>{"W2 Boss2 2026/04/22 20:30:15 52", "W1 Boss1 2026/04/21 20:30:15 51",
                                               "W7 Boss3 2026/04/27 20:30:15 53"}));
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    // The second Open must hand back the same window, rebuild its lines (three, not six) and add
    // no second entry to the back stack. Otherwise one back key would not be enough to close it.
    EXPECT_EQ(OpenRecords(), wnd) << "reused while it lives";
    EXPECT_EQ(wnd->GuildCrusadeRecordObjs.size(), 3u) << "the old lines go";
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    EXPECT_FALSE(m_Records);
}

TEST_F(CrusadeRecordWndTest, AWeeksReportRanksItsMembersByDamageAndHidesTheRecordsUntilItCloses) {
    auto me = Member(Me, "Me");
    Record(*me, Group, 2, 400);
    auto ann = Member(Guid::NewGuid(), "Ann");
    Record(*ann, Group, 2, 900);
    auto bob = Member(Guid::NewGuid(), "Bob");
    Record(*bob, Group, 2, 400);
    // Bob therefore shows 400. Adding both records up would give 405, and taking the latest would
    // give 5.
    Record(*bob, Group, 2, 5);  // a second record of the week: the first counts
    auto cid = Member(Guid::NewGuid(), "Cid");
    Record(*cid, Group, 2, 100);
    auto dan = Member(Guid::NewGuid(), "Dan");
    Record(*dan, Group, 1, 100);  // another week
    auto guild = Join({ann, bob, cid, dan}, me);
    guild->GuildCrusadeRecords.push_back(Finished(Group, 2));

    ASSERT_TRUE(OpenRecords());
    // Goes through the callback set in OpenRecords, which is why m_Report is filled without a
    // direct call to OpenReport.
    m_Records->GuildCrusadeRecordObjs[0]->ClickObj();
    ASSERT_TRUE(m_Report);
    EXPECT_FALSE(m_Records->sceneObject().activeSelf());
    EXPECT_EQ(m_Report->NowWeek->text(), "Week 2 damage");
    EXPECT_EQ(m_Report->BossName->text(), "Boss2");
    // Equal damage shares a rank and the next rank skips the places used: Ann is 1, the two with
    // 400 are both 2, and Cid is 4 because three members are ahead. Dan has no record of week 2
    // and is left out.
    EXPECT_EQ(Lines(*m_Report), (std::vector<std::string>{"1 Ann 900 1", "2 Me 400 2", "2 Bob 400 2", "4 Cid 100 4"}));
    const auto& first = *m_Report->GuildCrusadeWeekHurtObjs[0];
    EXPECT_EQ(first.PlayerLevel->text(), "20") << "a plain number";
    // 900 damage filling 0.9 of the bar means the boss of this week has 1000 health.
    EXPECT_FLOAT_EQ(first.HurtBar->fillAmount(), 0.9f);
    // Both windows are on the back stack with the report on top, so the first back key closes the
    // report and brings the records back.
    EXPECT_EQ(Stack().ActionStack.size(), 2u);

    BackKey();
    EXPECT_FALSE(m_Report);
    EXPECT_TRUE(m_Records->sceneObject().activeSelf());
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

TEST_F(CrusadeRecordWndTest, AWeekWithoutDamageRanksEveryoneNoneAndAWeekWithoutRecordsAlerts) {
    auto me = Member(Me, "Me");
    // A record with zero damage differs from having no record: week 3 opens with a line for each
    // member, while week 1, which has no records, alerts.
    Record(*me, Group, 3, 0);
    auto ann = Member(Guid::NewGuid(), "Ann");
    Record(*ann, Group, 3, 0);
    Join({ann}, me);
    EXPECT_FALSE(OpenReport(1));
    EXPECT_EQ(AlertText(), "no damage this week");
    // Removes the first alert, so that it does not stay on the canvas while the next report opens.
    AlertWnd::Delete();
    ASSERT_TRUE(OpenReport(3)) << "records of no damage are listed";
    // With no damage the rank is 0 for both instead of a shared 1, and the background is sprite 4,
    // the same one that Cid's fourth place gets in the ranking test.
    EXPECT_EQ(Lines(*m_Report), (std::vector<std::string>{"0 Me 0 4", "0 Ann 0 4"}));
}

TEST_F(CrusadeRecordWndTest, TheBarIsDamageOverHealthAndABossWithoutHealthGivesAnEmptyBar) {
    struct Case {
        int64_t hurt, hp;
        float fill;
    };
    // The fill is not capped: 1500 damage on 1000 health gives 1.5. With zero health a plain
    // division would give infinity for 300/0 and NaN for 0/0, so both must come out as 0.
    const Case cases[] = {{250, 1000, 0.25f}, {0, 1000, 0.0f}, {1500, 1000, 1.5f}, {300, 0, 0.0f}, {0, 0, 0.0f}};
    for (const auto& c : cases) {
        const float fill = GuildCrusadeWeekHurtObj::HurtFill(c.hurt, c.hp);
        EXPECT_FALSE(std::isnan(fill)) << c.hurt << "/" << c.hp;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.hurt << "/" << c.hp;
    }
    // The same rule through the window: this boss row has zero health, so 300 damage must leave
    // the bar at exactly 0.
    AddBossWeek(Group + 1, 1, 0);
    auto me = Member(Me, "Me");
    Record(*me, Group + 1, 1, 300);
    Join({}, me);
    // No record window is passed, so the report has nothing to hide or to show again.
    auto report = GuildCrusadeWeekHurtReport::Open(*m_Page, m_Report, nullptr, Group + 1, 1);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->GuildCrusadeWeekHurtObjs[0]->HurtBar->fillAmount(), 0.0f);
}

TEST_F(CrusadeRecordWndTest, AReportWithoutABossStaysEmptyButTheBackKeyClosesIt) {
    auto me = Member(Me, "Me");
    Record(*me, Group + 7, 1, 300);  // a group without boss rows
    Join({}, me);
    // Open still returns a window although the group has no boss to show. Such a window must also
    // be on the back stack, or the player could not leave it.
    auto report = GuildCrusadeWeekHurtReport::Open(*m_Page, m_Report, nullptr, Group + 7, 1);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->GuildCrusadeWeekHurtObjs.empty());
    EXPECT_EQ(report->BossName->text(), "");
    BackKey();
    EXPECT_FALSE(m_Report);
}

TEST_F(CrusadeRecordWndTest, TheRaidPagesRecordButtonAndRankArrowOpenTheseWindowsUnderThePage) {
    // The two actions are static and outlive the test. Clearing them in a destructor also covers
    // the early return of a failed ASSERT, after which a later test would otherwise run these
    // hooks.
    struct Unhook {
        ~Unhook() {
            GuildCrusadeMainPage::OpenCrusadgeInfoAction = nullptr;
            GuildCrusadeMainPage::ClickRankArrowAction = nullptr;
        }
    } unhook;
    // Has to come before the clicks below, since the page opens these windows only through the
    // actions set here.
    GuildCrusadeRecordWnd::HookRaidPage();
    auto& page = m_Page->addComponent<GuildCrusadeMainPage>();
    page.NowOpenData = Period(Group, -1, 6);
    auto me = Member(Me, "Me");
    Record(*me, Group, 1, 300);
    auto guild = Join({}, me);
    guild->GuildCrusadeRecords.push_back(Finished(Group, 1));

    page.ClickRankArrow();  // no progress yet: week 1
    // Windows opened by the hooks do not go into m_Records or m_Report, so they are looked up
    // under the page.
    auto* report = m_Page->getComponentInChildren<GuildCrusadeWeekHurtReport>(true);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->NowWeek->text(), "Week 1 damage");
    BackKey();

    page.OpenCrusadgeInfo();
    auto* records = m_Page->getComponentInChildren<GuildCrusadeRecordWnd>(true);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->Week->text(), "Now week 1");
    records->GuildCrusadeRecordObjs[0]->ClickObj();
    EXPECT_TRUE(m_Page->getComponentInChildren<GuildCrusadeWeekHurtReport>(true));
    // The hooked path must link the two windows as well: the report hides the record window and
    // the back key shows it again.
    EXPECT_FALSE(records->sceneObject().activeSelf());
    BackKey();
    EXPECT_TRUE(records->sceneObject().activeSelf());
    // A second press while the window is open must find the existing one, so the count under the
    // page stays at 1.
    page.OpenCrusadgeInfo();
    EXPECT_EQ(m_Page->getComponentsInChildren<GuildCrusadeRecordWnd>(true).size(), 1u) << "reused";
}

}  // namespace
}  // namespace Velmo::Testing

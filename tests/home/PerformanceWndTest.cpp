// The achievements page: the lists and red dots of both tabs, claim-all's two refusals without a
// request, a claim of one achievement judged like its row, and a personal story whose claim holds
// the back key until the claim is answered or times out.
#include "home/PerformanceWnd.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "tests/engine/LiveTree.h"
#include "tests/home/AchievementFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::QuestSystem::Protocols::C2M_GetAllQuestReward;
using GameCore::QuestSystem::Protocols::C2M_GetQuestReward;
using GameCore::QuestSystem::Protocols::M2C_GetQuestReward;

// Drives the achievements page with quest rows, records and heroes set up by the test, and
// compares the listed ids, the marks and the claims sent. Rows have to be added before Open, which
// regroups them, creates the page and then calls SetData to fill it. From there clicks are made by
// calling the page's or a row's own handlers, and replies are fed in or left to time out on the
// scripted clock. The empty routine here is what the stubbed dialog creator returns, so a story
// can open without a dialog being built.
Engine::Routine Nothing() { co_return; }

// m_Wnd is a Ref, so it can be tested after the page has gone, and m_Backs counts the calls of the
// page's back callback.
class PerformanceWndTest : public AchievementFixture {
protected:
    PerformanceWndTest() { Book(12, "Aria"); }
    // The page is destroyed and the scene stepped once while the fixture still exists, since the
    // back callback holds this. Clearing the creators drops a test's dialog stub, which refers to
    // that test's locals.
    ~PerformanceWndTest() override {
        if (m_Wnd) Engine::destroy(&m_Wnd->sceneObject());
        m_Scene.step(0.0f);
        WindowCreators::Clear();
    }
    void Open() {
        Regroup();
        m_Wnd = PerformanceWnd::Create(*GData::MainCanvas, [this] { ++m_Backs; });
        m_Clock.frames(2);
        ASSERT_TRUE(m_Wnd);
        m_Wnd->SetData();
        m_Clock.frames(1);
    }
    // Keeps the page's own order, so a comparison checks the sorting as well as the selection.
    std::vector<uint32_t> Listed() const {
        std::vector<uint32_t> ids;
        for (const auto& row : m_Wnd->AllQuestXmls) ids.push_back(row->Id);
        return ids;
    }
    // i counts the visible cells from the top of the list, not the quest ids; beyond the last
    // visible cell the result is null.
    QuestAchievementObj* Cell(size_t i) const {
        auto cells = m_Wnd->Scroller->visibleCells();
        return i < cells.size() ? cells[i].cell->getComponentInChildren<QuestAchievementObj>() : nullptr;
    }

    Engine::Ref<PerformanceWnd> m_Wnd;
    int m_Backs = 0;
};

TEST_F(PerformanceWndTest, TheTabsListTheirRowsClaimableFirstWithTheirRedDots) {
    Quest(1, QuestType::PlayerLevel, 30);
    Quest(2, QuestType::PlayerLevel, 10);
    // A finished quest with FinishShow set to NO drops out of the list, which is why 3 is missing
    // below.
    Quest(3, QuestType::PlayerLevel, 5).FinishShow = GameCore::Solution::NO;
    Quest(4, QuestType::PlayerLevel, 5).PreQuest = 1;   // passes its own check: listed
    Quest(5, QuestType::PlayerLevel, 50).PreQuest = 1;  // neither: hidden
    auto& story = Quest(30, QuestType::HeroLinkLevel, 5, QuestPlace::Adventurer);
    story.FinishTarget = 12;
    Record(3, Status::FINISH);
    Open();
    // Quests 2 and 4, which need levels 10 and 5, can be claimed and come first; 1 needs level 30
    // and follows.
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{2, 4, 1}));
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/Tabs/0/AchievementMark").activeSelf());
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Panel/Tabs/1/StoryMark").activeSelf());
    EXPECT_FALSE(m_Wnd->Tabs[0]->Interactable());
    EXPECT_EQ(m_Wnd->Scroller->cellSize.y, PerformanceWnd::CellViewSize);

    m_Wnd->ClickTabBtn(1);
    // The story asks for group 12 and no hero has been given to the account, so the tab is empty
    // and its mark is off.
    EXPECT_TRUE(Listed().empty()) << "no hero of the story's group";
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/NoQuestWord").activeSelf());
    EXPECT_FALSE(ObjectAt(*m_Wnd, "Panel/AllReportBtn").activeSelf());

    m_Wnd->SetData();
    EXPECT_EQ(m_Wnd->m_TabType, PerformanceWnd::TabType::Achievement) << "every showing starts on achievements";
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/AllReportBtn").activeSelf());
    ObjectAt(*m_Wnd, "Panel/BackBtn").getComponent<Engine::Button>()->onClick.invoke();
    EXPECT_EQ(m_Backs, 1);
}

TEST_F(PerformanceWndTest, ClaimAllRefusesWithoutARequestWhenNothingOrOnlySingleClaimsAreDue) {
    Quest(1, QuestType::PlayerLevel, 30).GetAll = GameCore::Solution::YES;
    Quest(2, QuestType::PlayerLevel, 10).GetAll = GameCore::Solution::NO;
    Open();
    struct Case {
        int32_t level;
        const char* alert;
        size_t sent;
    };
    // At level 5 neither quest is reached. At 12 quest 2 is, but its GetAll is NO, so it has to be
    // claimed singly and a different alert comes. At 30 quest 1 is reached too and one request
    // goes out. sent is a running total, as the messages are not cleared between cases.
    for (const Case& c : {Case{5, "string#3530", 0}, Case{12, "string#3531", 0}, Case{30, "", 1}}) {
        Level(c.level);
        // Removes the previous case's alert, so the text read below belongs to this click.
        AlertWnd::Delete();
        m_Clock.frames(1);
        m_Wnd->ClickGetAllAchievementReward();
        m_Clock.frames(1);
        EXPECT_EQ(AlertBody(), c.alert) << "level " << c.level;
        EXPECT_EQ(Sent<C2M_GetAllQuestReward>().size(), c.sent) << "level " << c.level;
    }
    EXPECT_EQ(Sent<C2M_GetAllQuestReward>().back()->TargetType, 5);
    EXPECT_TRUE(m_Wnd->IsSendProtocol());
    // The request is still unanswered, so this click must leave the count at 1.
    m_Wnd->ClickGetAllAchievementReward();
    EXPECT_EQ(Sent<C2M_GetAllQuestReward>().size(), 1u) << "nothing while one is out";
}

TEST_F(PerformanceWndTest, AClaimGoesOnlyForARowItsOwnButtonLights) {
    Quest(1, QuestType::PlayerLevel, 30);
    Quest(2, QuestType::PlayerLevel, 10);
    Quest(3, QuestType::PlayerLevel, 10);
    Record(3, Status::RECEIVE);
    Open();
    ASSERT_EQ(Listed(), (std::vector<uint32_t>{2, 1, 3}));
    // Cell 1 holds quest 1, whose level is not reached, and cell 2 holds quest 3, already
    // received. These go first, while no claim is out that could be the reason for their silence.
    m_Wnd->ClickAchievementObj(Cell(1));
    m_Wnd->ClickAchievementObj(Cell(2));
    EXPECT_TRUE(Sent<C2M_GetQuestReward>().empty());
    m_Wnd->ClickAchievementObj(Cell(0));
    ASSERT_EQ(Sent<C2M_GetQuestReward>().size(), 1u);
    EXPECT_EQ(Sent<C2M_GetQuestReward>()[0]->QuestId, 2u);
    EXPECT_TRUE(MaskUp());
}

TEST_F(PerformanceWndTest, APersonalStorysClaimHoldsTheBackKeyUntilItsAnswerOrItsTimeOut) {
    auto& story = Quest(30, QuestType::HeroLinkLevel, 5, QuestPlace::Adventurer);
    story.FinishTarget = 12;
    story.BeforeDialog = 801;
    story.AfterDialog = 802;
    OwnHero(12, 6);
    std::vector<DialogWndCreateArgs> opened;
    // The lambda is no coroutine itself, so it records the arguments at the call, whether or not
    // the returned routine is ever run.
    WindowCreators::DialogWnd = [&opened](const DialogWndCreateArgs& args) -> Engine::Routine {
        opened.push_back(args);
        return Nothing();
    };
    Open();
    EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/Tabs/1/StoryMark").activeSelf());
    m_Wnd->ClickTabBtn(1);
    ASSERT_EQ(Listed(), (std::vector<uint32_t>{30}));
    auto* row = m_Wnd->Scroller->visibleCells()[0].cell->getComponentInChildren<HeroPersonalStoryObj>();
    ASSERT_TRUE(row);

    // Neither a time-out nor the NotComplete answer completes the quest, so the same row can be
    // clicked again in the second pass.
    for (bool answered : {false, true}) {
        opened.clear();
        row->ClickObj();
        m_Clock.frames(30);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].DialogId, 801u);
        EXPECT_EQ(opened[0].SecondDialog, 802u);
        row->ClickObj();
        m_Clock.frames(30);
        EXPECT_EQ(opened.size(), 1u) << "a second click while one story opens does nothing";

        // The stub shows no dialog, so the test calls what its end would call; this is the point
        // where the claim is sent and the back key locked, not the click on the row.
        opened[0].BackAction();
        EXPECT_TRUE(m_Escape->Locked());
        EXPECT_EQ(Sent<C2M_GetQuestReward>().back()->QuestId, 30u);
        if (answered) {
            auto reply = std::make_shared<M2C_GetQuestReward>();
            reply->QuestId = 30;
            reply->Result = M2C_GetQuestReward::ResultType::NotComplete;
            Receive(reply);
        } else {
            // One second past the limit, so the wait has surely run out.
            m_Clock.advance(Kit::ReplyTimeoutSecs + 1.0f);
        }
        EXPECT_FALSE(m_Escape->Locked()) << (answered ? "refused" : "timed out");
        EXPECT_FALSE(m_Wnd->IsSendProtocol());
        m_Clock.frames(30);
        EXPECT_FALSE(MaskUp());
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing

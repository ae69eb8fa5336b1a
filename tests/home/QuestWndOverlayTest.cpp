// The quest overlay: the four red dots, the page switches and the back key through them, and the
// presentation of a claim's rewards: none, items, the title road on the achievements page, and a
// chest's items handed back to the quest page.
#include "home/QuestWndOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/home/QuestFixture.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::QuestSystem::Protocols;

// The achievements page as the overlay sees it: what it was asked to do.
class FakePerformanceWnd : public Engine::Component {
public:
    std::vector<std::string> Calls;
};

// Replaces the overlay's three creation hooks with recorders, so a test can see what was asked for
// and run the callbacks it was handed whenever it likes.
class QuestWndOverlayTest : public QuestFixture {
protected:
    QuestWndOverlayTest() {
        QuestWndOverlay::CreatePerformanceWnd = [this](Engine::SceneObject& parent, std::function<void()> back) {
            auto& page = m_Scene.createObject("PerformanceWnd", &parent).addComponent<FakePerformanceWnd>();
            // The component belongs to the scene object. This raw pointer stays null until the
            // overlay asks for the page, so tests assert it before reading Calls.
            m_Page = &page;
            m_PageBack = std::move(back);
            // Capturing the reference binds the component itself, not this hook's local name, so
            // the returned actions still work after the hook has ended.
            auto call = [&page](const char* what) { return [&page, what] { page.Calls.push_back(what); }; };
            return QuestWndOverlay::PerformancePage{&page, call("SetData"), call("RefreshSendPorotocol"),
                                                    call("GetQuestRewardCallBack")};
        };
        QuestWndOverlay::CreateGetDesignationWnd = [this](Engine::SceneObject&, std::shared_ptr<const QuestSetting> row,
                                                          std::function<void()> close, std::function<void()> change) {
            // Zero means either that no title window was asked for or that it came without a row,
            // so rows under test need a nonzero id.
            m_TitleRow = row ? row->Id : 0;
            m_TitleClose = std::move(close);
            m_TitleChange = std::move(change);
        };
        QuestWndOverlay::OpenFileRoom = [this](std::function<void()> back) { m_FileRoomBack = std::move(back); };
    }
    // The hooks are static and their lambdas hold this fixture. Left in place, they would call
    // into a destroyed object from the next test.
    ~QuestWndOverlayTest() override {
        QuestWndOverlay::CreatePerformanceWnd = nullptr;
        QuestWndOverlay::CreateGetDesignationWnd = nullptr;
        QuestWndOverlay::OpenFileRoom = nullptr;
    }
    // Rows and records the first drawing should show have to be added before this call. A later
    // change needs an explicit refresh or an event.
    void Open() {
        Engine::SceneObject& root = m_Scene.createObject("QuestWndOverlay", GData::MainCanvas.get());
        BuildQuestWndOverlay(root);
        m_Overlay = root.getComponent<QuestWndOverlay>();
        root.setActive(true);
        m_Overlay->Initialize();
        m_Clock.frames(1);
    }
    bool Dot(const Engine::Ref<Engine::SceneObject>& mark) const { return mark->activeSelf(); }
    static std::shared_ptr<Structure::GetItem> Got(uint32_t id, uint32_t amount) {
        auto item = std::make_shared<Structure::GetItem>();
        item->ItemId = id;
        item->Amount = amount;
        return item;
    }

    // A Ref, not a raw pointer, because the back key test checks that it turns false once the
    // overlay has gone.
    Engine::Ref<QuestWndOverlay> m_Overlay;
    FakePerformanceWnd* m_Page = nullptr;
    std::function<void()> m_PageBack, m_TitleClose, m_TitleChange, m_FileRoomBack;
    uint32_t m_TitleRow = 0;
};

TEST_F(QuestWndOverlayTest, TheDotsCountClaimableRowsWhosePreviousQuestWasClaimedInThisPeriod) {
    Add({1, QuestPlace::Normal});
    Add({20, QuestPlace::Cycle, QuestType::StageFinishTimes, 1, 0, FinishType::DayRefresh});
    // The level condition of 1 would be met by itself. The trailing 20 names the previous quest,
    // and a claim of it from yesterday does not unlock this row today.
    Add({21, QuestPlace::Cycle, QuestType::PlayerLevel, 1, 0, FinishType::DayRefresh, 20});
    Have(Record(20, Status::FINISH, true));  // claimed yesterday
    Add({50, QuestPlace::Achievement});
    // The record is stale, yet an achievement has no new period, so the row still counts as
    // claimed.
    Have(Record(50, Status::FINISH, true));
    Quests().SetGroupDatas();
    Open();
    EXPECT_TRUE(Dot(m_Overlay->NormalMark));
    EXPECT_FALSE(Dot(m_Overlay->CircleMark));
    EXPECT_FALSE(Dot(m_Overlay->PerformanceMark)) << "a title once claimed never lights the dot again";

    Add({51, QuestPlace::Achievement});
    // Grouping comes before the marks: row 51 has to be in its group when UpdateMark looks for
    // claimable rows.
    Quests().SetGroupDatas();
    m_Overlay->UpdateMark();
    EXPECT_TRUE(Dot(m_Overlay->PerformanceMark));
}

TEST_F(QuestWndOverlayTest, TheBackKeyClosesTheQuestPageThenLeavesForHome) {
    Open();
    m_Overlay->ClickQuestTab(static_cast<int>(QuestWnd::TabType::Normal));
    EXPECT_EQ(m_Overlay->m_PageTab, QuestWndOverlay::PageTab::QUEST);
    EXPECT_FALSE(m_Overlay->ButtonPart->activeSelf());
    EXPECT_EQ(m_Overlay->Background->sprite, m_Overlay->BlurBackground);
    // With a page open, the key closes that page and brings the buttons and the sharp background
    // back. The overlay itself stays.
    BackKey();
    EXPECT_EQ(m_Overlay->m_PageTab, QuestWndOverlay::PageTab::NONE);
    EXPECT_TRUE(m_Overlay->ButtonPart->activeSelf());
    EXPECT_EQ(m_Overlay->Background->sprite, m_Overlay->NormalBackground);
    EXPECT_FALSE(m_Overlay->m_QuestWnd->sceneObject().activeSelf());
    BackKey();
    // Leaving is not checked at once: the frames let the overlay be destroyed, after which no lock
    // may remain on the key.
    m_Clock.frames(20);
    EXPECT_FALSE(m_Overlay);
    EXPECT_FALSE(m_Escape->Locked());
}

TEST_F(QuestWndOverlayTest, ThePerformanceButtonOpensThePageAndASecondPressClosesIt) {
    Open();
    m_Overlay->ClickPeformanceBtn();
    ASSERT_TRUE(m_Page);
    EXPECT_EQ(m_Overlay->m_PageTab, QuestWndOverlay::PageTab::PERFORMANCE);
    EXPECT_EQ(m_Page->Calls, std::vector<std::string>{"SetData"});
    // The overlay passes this event on to the open page, which shows up as the last recorded call.
    QuestProtocolHandle::SendProtocolCallBack.Raise();
    EXPECT_EQ(m_Page->Calls.back(), "RefreshSendPorotocol");
    m_Overlay->ClickPeformanceBtn();
    EXPECT_EQ(m_Overlay->m_PageTab, QuestWndOverlay::PageTab::NONE);
    // Closing hides the page but does not destroy it, so m_Page can still be read here.
    EXPECT_FALSE(m_Page->sceneObject().activeSelf());
    EXPECT_EQ(m_Overlay->Background->sprite, m_Overlay->NormalBackground);
}

TEST_F(QuestWndOverlayTest, AClaimWithoutItemsRefreshesTheQuestPageAtOnce) {
    Add({1});
    Open();
    m_Overlay->ClickQuestTab(0);
    ASSERT_EQ(m_Overlay->m_QuestWnd->AllQuestXmls.size(), 1u);
    // The claimed record goes in before the event is raised, because the refresh works out from
    // the records which rows to list. Row 1 then drops out and its dot goes dark.
    Have(Record(1, Status::FINISH));
    QuestRewardInfo info;
    info.QuestId = 1;
    info.IsSingleQuest = true;
    QuestProtocolHandle::GetQuestRewardCallBack.Raise(info);
    EXPECT_TRUE(m_Overlay->m_QuestWnd->AllQuestXmls.empty());
    EXPECT_FALSE(m_Overlay->GetItemPart->activeSelf());
    EXPECT_FALSE(Dot(m_Overlay->NormalMark));
}

TEST_F(QuestWndOverlayTest, AnAchievementsTitleIsAnnouncedAfterItsItemsAndTheFileRoomLeadsBack) {
    auto row = Add({50, QuestPlace::Achievement});
    row->GetTitle = std::string("Pathfinder");
    Open();
    m_Overlay->ClickPeformanceBtn();
    QuestRewardInfo info;
    // The reward carries no items, so the title window is asked for straight away, with no item
    // popup to close first.
    info.QuestId = 50;
    QuestProtocolHandle::GetQuestRewardCallBack.Raise(info);
    EXPECT_EQ(m_TitleRow, 50u);
    ASSERT_TRUE(m_TitleChange);
    // Plays the player choosing to change the title: the overlay hides itself and hands the file
    // room the way back.
    m_TitleChange();
    m_Clock.frames(20);
    ASSERT_TRUE(m_FileRoomBack);
    EXPECT_FALSE(m_Overlay->sceneObject().activeSelf());
    m_FileRoomBack();
    EXPECT_TRUE(m_Overlay->sceneObject().activeSelf());
    // The page hears of the finished claim after the return from the file room, and the stored
    // reward is cleared so that it is not presented again.
    EXPECT_EQ(m_Page->Calls.back(), "GetQuestRewardCallBack");
    EXPECT_FALSE(m_Overlay->m_QuestRewardInfo);
    EXPECT_FALSE(m_Overlay->GetItemPart->activeSelf());
}

TEST_F(QuestWndOverlayTest, AChestsItemsAreShownAndTheirCloseRedrawsTheChests) {
    Item(5101);
    Item(5201);
    Open();
    m_Overlay->ClickQuestTab(static_cast<int>(QuestWnd::TabType::Circle));
    M2C_GetDailyActiveReward reply;
    reply.GetItems.push_back(Got(5101, 1));
    reply.GetItems.push_back(Got(5201, 2));
    // Raised directly, so this covers the presentation alone and no chest request is needed. Two
    // items lead to the popup for several items.
    QuestProtocolHandle::GetDailyActiveRewardCallBack.Raise(reply);
    EXPECT_TRUE(m_Overlay->GetItemPart->activeSelf());
    auto* popup = m_Overlay->GetItemPart->getComponentInChildren<MultiGetItem>();
    ASSERT_TRUE(popup);
    popup->CloseWnd();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Overlay->GetItemPart->activeSelf());
    EXPECT_FALSE(m_Escape->Locked());
    // With the popup closed and its hold on the key released, the key acts on the quest page
    // again.
    BackKey();
    EXPECT_EQ(m_Overlay->m_PageTab, QuestWndOverlay::PageTab::NONE);
}

}  // namespace
}  // namespace Velmo::Testing

// The story window's row loop, its taps and skip, and rows or assets that are missing, loop or are
// reloaded while it plays.
#include "story/DialogWnd.h"

#include <gtest/gtest.h>

#include "engine/UI/Button.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

using GameCore::DialogSetting;

class DialogWndTest : public StorySceneTest {
protected:
    void Tap() { At<Engine::Button>(*Window(), "ClickArea").onClick.invoke(); }
    // Until the row's line is typed out and waits for the player.
    void RunToLine(uint32_t id) {
        RunUntil([id] {
            DialogScreen* screen = Screen();
            return screen && screen->NowDialog && screen->NowDialog->Id == id && screen->IsDialogShow &&
                   !screen->ShowDilogTalk;
        });
    }
    DialogWndCreateArgs Args(uint32_t first, uint32_t second = 0) {
        DialogWndCreateArgs args;
        args.DialogId = first;
        args.SecondDialog = second;
        args.CanSkip = true;
        args.BackAction = [this] { ++m_Backs; };
        return args;
    }
    int m_Backs = 0;
};

TEST_F(DialogWndTest, AOneRowScenarioPlaysAndReportsTheRowAndZero) {
    AddRows({StoryRow(11, 0, "Only line.")});
    ASSERT_NE(Open(Args(11)), nullptr);
    RunToLine(11);
    EXPECT_EQ(LabelAt(*Screen(), "Frame/DialogTalk"), "Only line.");
    EXPECT_TRUE(Completions().empty());
    Tap();
    m_Clock.frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{11, 0}}));
    // The back key works again once the story is gone.
    EXPECT_FALSE(UIHost::EscapeStack()->Locked());
}

TEST_F(DialogWndTest, TheSecondChainPlaysOnceAfterTheFirstAndBothAreCounted) {
    AddRows({StoryRow(1, 2), StoryRow(2, 0), StoryRow(7, 8), StoryRow(8, 0)});
    DialogWnd* wnd = Open(Args(1, 7));
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->TotalSentences, 4);
    std::vector<uint32_t> played;
    for (uint32_t id : {1u, 2u, 7u, 8u}) {
        RunToLine(id);
        played.push_back(Screen()->NowDialog->Id);
        EXPECT_EQ(Window()->NowSentences, static_cast<int32_t>(played.size()));
        m_Clock.advance(0.3f);
        Tap();
    }
    m_Clock.frames(3);
    EXPECT_EQ(played, (std::vector<uint32_t>{1, 2, 7, 8}));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{1, 7}}));
}

TEST_F(DialogWndTest, ThePauseBeforeTheNextRowFollowsTheEndingRow) {
    struct Case {
        const char* name;
        std::string talk;
        float delay;
        float pause;
    };
    const Case cases[] = {
        {"no text, no delay", "", 0.0f, 0.0f},
        {"text, no delay", "Line.", 0.0f, 0.1f},
        {"a delay of its own", "Line.", 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GData::Settings().Dialog = nullptr;
        auto first = StoryRow(21, 22, c.talk);
        first->NextDialogDelayTime = c.delay;
        AddRows({first, StoryRow(22, 0)});
        ASSERT_NE(Open(Args(21)), nullptr);
        if (!c.talk.empty()) {
            RunToLine(21);
            Tap();
        }
        const float ended = RunUntil([] { return Window() && Window()->FinishDialogId == 21; });
        const float next = RunUntil([] { return Window() && Window()->NowDialog && Window()->NowDialog->Id == 22; });
        EXPECT_NEAR(next - ended, c.pause, 0.035f);
        RunToLine(22);
        Tap();
        m_Clock.frames(3);
        ASSERT_EQ(Window(), nullptr);
    }
}

TEST_F(DialogWndTest, TapsTooSoonOrInAutoAreIgnored) {
    AddRows({StoryRow(31, 32, std::string(60, 'a')), StoryRow(32, 0)});
    DialogWnd* wnd = Open(Args(31));
    ASSERT_NE(wnd, nullptr);
    RunUntil([] { return Screen() && Screen()->ShowDilogTalk; });
    // A second tap straight after the first must not end a line the player has not read yet.
    Tap();
    EXPECT_FALSE(Screen()->ShowDilogTalk);
    m_Clock.advance(0.1f);
    Tap();
    EXPECT_EQ(wnd->FinishDialogId, 0u);
    m_Clock.advance(0.15f);
    // Auto on: the player's taps no longer go on.
    Screen()->Auto = true;
    Tap();
    EXPECT_EQ(wnd->FinishDialogId, 0u);
    Screen()->Auto = false;
    Tap();
    EXPECT_EQ(wnd->FinishDialogId, 31u);
}

TEST_F(DialogWndTest, SkippingClosesAtOnceAndReportsNothing) {
    AddRows({StoryRow(41, 42), StoryRow(42, 0)});
    ASSERT_NE(Open(Args(41)), nullptr);
    RunToLine(41);
    At<Engine::Button>(*Screen(), "SkipBtnGroup/SkipBtn").onClick.invoke();
    AlertYesNoWnd* ask = OpenYesNo();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->CommentText->text(), GameCore::GameSettingContextExtensions::GetString(GData::Settings(), 2611));
    ask->ClickYesBtn();
    m_Clock.frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_TRUE(Completions().empty());
}

TEST_F(DialogWndTest, AMissingFirstRowClosesAtOnceAndStillReports) {
    AddRows({StoryRow(51, 0)});
    Open(Args(999));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{999, 0}}));
}

TEST_F(DialogWndTest, AMissingWindowAssetLetsTheCallerGoOn) {
    AddRows({StoryRow(61, 0)});
    Engine::AssetCatalogue::instance().remove(DialogWnd::Path);
    Open(Args(61));
    Engine::AssetCatalogue::instance().registerPrefab(DialogWnd::Path, BuildDialogWnd);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_TRUE(Completions().empty());
}

TEST_F(DialogWndTest, AChainLeadingBackToItselfIsCountedOnce) {
    AddRows({StoryRow(71, 72), StoryRow(72, 71)});
    DialogWnd* wnd = Open(Args(71, 72));
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->TotalSentences, 4);
    RunToLine(71);
}

TEST_F(DialogWndTest, AGameDataReloadMidStoryLeavesTheStoryPlayingTheRowsItOpenedWith) {
    AddRows({StoryRow(31, 32, "Before."), StoryRow(32, 33, "During."), StoryRow(33, 0, "After.")});
    ASSERT_NE(Open(Args(31)), nullptr);
    RunToLine(31);
    // The reload empties the tables in place while the story is on screen, ...
    GData::Settings().Clear();
    m_Clock.advance(0.3f);
    Tap();
    RunToLine(32);
    EXPECT_EQ(LabelAt(*Screen(), "Frame/DialogTalk"), "During.");
    // ... then fills them with rows of their own.
    AddRows({StoryRow(31, 32, "New."), StoryRow(32, 0, "New end.")});
    m_Clock.advance(0.3f);
    Tap();
    RunToLine(33);
    EXPECT_EQ(LabelAt(*Screen(), "Frame/DialogTalk"), "After.");
    m_Clock.advance(0.3f);
    Tap();
    m_Clock.frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{31, 0}}));
}

}  // namespace
}  // namespace Velmo::Testing

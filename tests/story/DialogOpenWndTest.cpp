// The developers' story panel: what its fields accept, the story it opens (which reports nothing
// to the server, played to its end or skipped), and the game-data reload.
#include "story/DialogOpenWnd.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/Button.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

class DialogOpenWndTest : public StorySceneTest {
protected:
    DialogOpenWndTest() {
        for (auto [id, text] : {std::pair<uint32_t, const char*>{2604, "First row"},
                                {2605, "Second chain"},
                                {2608, "No such row"},
                                {2609, "Not a number"}})
            AddText(id, text);
        AddRows({StoryRow(11, 12, "First."), StoryRow(12, 0, "Second."), StoryRow(21, 0, "Other.")});
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DialogOpenWnd::Path);
        m_Panel = &m_Scene.instantiate(*prefab->component<DialogOpenWnd>(), GData::MainCanvas.get());
        m_Panel->sceneObject().setActive(true);
        m_Clock.frames(2);
    }
    static void AddText(uint32_t id, const char* text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::string(text);
        AddRow(GData::Settings().String, row);
    }
    std::string Start(const std::string& first, const std::string& second) {
        m_Panel->InputFirstDialog->setText(first);
        m_Panel->InputSecondDialog->setText(second);
        m_Panel->ClickStart();
        m_Clock.frames(3);
        return m_Panel->Message->text();
    }
    DialogOpenWnd* m_Panel = nullptr;
};

TEST_F(DialogOpenWndTest, TheFieldsShowTheirHintsAndBadInputOpensNothing) {
    EXPECT_EQ(m_Panel->FirstHint->text(), "First row");
    EXPECT_EQ(m_Panel->SecondHint->text(), "Second chain");
    struct Case {
        const char* first;
        const char* second;
        const char* message;
    };
    for (const Case& c : {Case{"0", "", "No such row"}, Case{"99", "", "No such row"}, Case{"", "", "Not a number"},
                          Case{"abc", "", "Not a number"}, Case{"11", "x", "Not a number"},
                          Case{"-1", "", "Not a number"}, Case{"4294967296", "", "Not a number"}}) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(Start(c.first, c.second), c.message);
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(DialogOpenWndTest, AStoryPlayedOrSkippedFromThePanelReportsNothing) {
    EXPECT_EQ(Start(" 11 ", ""), "");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->TotalSentences, 2) << "an empty second field plays the first chain only";
    for (uint32_t id : {11u, 12u}) {
        RunUntil([id] {
            DialogScreen* screen = Screen();
            return screen && screen->NowDialog && screen->NowDialog->Id == id && screen->IsDialogShow &&
                   !screen->ShowDilogTalk;
        });
        m_Clock.advance(0.3f);
        At<Engine::Button>(*Window(), "ClickArea").onClick.invoke();
    }
    RunUntil([] { return Window() == nullptr; });
    EXPECT_NE(m_Panel, nullptr) << "the panel stays";

    EXPECT_EQ(Start("21", "11"), "") << "the second id need not be checked";
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->TotalSentences, 3);
    Screen()->ClickSkip();
    m_Clock.frames(2);
    ASSERT_NE(OpenYesNo(), nullptr);
    OpenYesNo()->ClickYesBtn();
    RunUntil([] { return Window() == nullptr; });
    m_Clock.frames(5);
    EXPECT_TRUE(Completions().empty());
}

}  // namespace
}  // namespace Velmo::Testing

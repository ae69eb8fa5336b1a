// The narration page's typing, taps and auto mode, stepped on the test's clock.
#include "story/DialogNarratingStory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "gamecore/DialogSetting.h"
#include "story/StoryTalkText.h"
#include "tests/engine/LiveTree.h"

namespace Velmo::Testing {
namespace {

using namespace Engine;

const std::string Twenty = "abcdefghijklmnopqrst";

TEST(StoryTalkTextTest, TypingStepsShowOneCharacterMoreOrAWholeColourRun) {
    const std::string run = "<color=#ff0000>ab</color>";  // 25 characters
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> steps;
    };
    const Case cases[] = {
        {"empty", "", {0}},
        {"plain", "abc", {0, 1, 2, 3}},
        {"a run first", run + "xy", {25, 26, 27}},
        {"a run inside", "x" + run, {0, 26}},
        {"a run without its closing slash takes the rest", "<color=#ff0000>abc", {18}},
        {"a slash too close to the '<' does not close", "<c/xxxxxxxxxxxxxxxx/123456789", {26, 27, 28, 29}},
        {"'<' not followed by 'c'", "<b>", {0, 1, 2, 3}},
        {"characters, not bytes", "\xE5\xA4\x9C\xE6\x99\x9A", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoryTalkText::TypingSteps(c.text), c.steps);
    }
}

class DialogNarratingStoryTest : public testing::Test {
protected:
    DialogNarratingStoryTest() {
        DialogNarratingStory::Build(*m_Template);
        m_Page = &m_Scene.instantiate(*m_Template->getComponent<DialogNarratingStory>(), &m_Parent);
        m_Page->CloseAction = [this] { ++m_Closed; };
        m_Scene.step(0);
    }
    const GameCore::DialogSetting* Row(std::string talk) {
        auto row = std::make_unique<GameCore::DialogSetting>();
        row->NameType = GameCore::NameType::NARRATING_STORY;
        row->Talk = std::move(talk);
        m_Rows.push_back(std::move(row));
        return m_Rows.back().get();
    }
    void Show(std::string talk, bool isAuto = false) { m_Page->SetData(Row(std::move(talk)), isAuto); }
    void Wait(float seconds) {
        m_Clock.frames(static_cast<int>(std::lround(seconds / DialogNarratingStory::StepSeconds)));
    }
    bool Tap() { return Pointer::tap(ObjectAt(*m_Page, "ClickArea")); }
    bool ArrowShown() { return ObjectAt(*m_Page, "Arrow").activeSelf(); }
    const std::string& Text() { return LabelAt(*m_Page, "StoryTalk"); }

    Scene m_Scene;
    // Frames of one typing step, so every wait ends on a frame.
    ScriptedClock m_Clock{m_Scene, DialogNarratingStory::StepSeconds};
    SceneObject& m_Parent = m_Scene.createObject("DialogNarratingStoryPart");
    std::unique_ptr<SceneObject> m_Template = SceneObject::createDetached("DialogNarratingStory");
    Ref<DialogNarratingStory> m_Page;
    std::vector<std::unique_ptr<GameCore::DialogSetting>> m_Rows;
    int m_Closed = 0;
};

TEST_F(DialogNarratingStoryTest, TwentyCharactersShowTheirArrowAfterOnePointZeroFiveSeconds) {
    Show(Twenty);
    EXPECT_EQ(Text(), "");
    Wait(0.5f);
    EXPECT_EQ(Text().size(), 10u);
    Wait(0.5f);
    EXPECT_EQ(Text(), Twenty);
    EXPECT_FALSE(ArrowShown());
    Wait(0.1f);
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(m_Page->ShowDilogTalk);
    Wait(3.0f);
    EXPECT_EQ(m_Closed, 0);  // waits for a tap
    EXPECT_TRUE(Tap());
    EXPECT_EQ(m_Closed, 1);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(m_Closed, 1);  // once per line
}

TEST_F(DialogNarratingStoryTest, ATapWhileTypingCompletesTheLineAndTheNextEndsIt) {
    GData::Character().SetData(nullptr);
    Show("Welcome, {0}. The night is long.");
    Wait(0.2f);
    Tap();
    EXPECT_EQ(Text(), "Welcome, Player. The night is long.");
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(m_Closed, 0);
    Wait(2.0f);
    EXPECT_EQ(Text(), "Welcome, Player. The night is long.");  // the stopped typing writes nothing more
    Tap();
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(DialogNarratingStoryTest, ARowWithoutTextTypesNothingAndWaitsForATap) {
    Show("abc");
    Wait(0.5f);
    Tap();
    ASSERT_EQ(m_Closed, 1);
    Show("");
    Wait(2.0f);
    EXPECT_EQ(Text(), "abc");  // the label keeps what it showed
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(m_Closed, 1);
    Tap();
    EXPECT_EQ(m_Closed, 2);
}

TEST_F(DialogNarratingStoryTest, AutoModeEndsALineOneSecondAfterItIsComplete) {
    Show(Twenty, true);
    Wait(1.1f);
    ASSERT_TRUE(ArrowShown());
    Tap();  // ignored in auto mode
    EXPECT_EQ(m_Closed, 0);
    Wait(0.9f);
    EXPECT_EQ(m_Closed, 0);
    Wait(0.1f);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(DialogNarratingStoryTest, SwitchingAutoOnEndsTheLineASecondLaterCompletingItFirst) {
    Show(Twenty);
    Wait(0.3f);
    m_Page->ResetAuto(true);
    Wait(0.95f);
    EXPECT_EQ(m_Closed, 0);
    Wait(0.1f);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_EQ(Text(), Twenty);

    // Switching auto off does not end a line.
    Show(Twenty);
    m_Page->ResetAuto(false);
    Wait(5.0f);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(DialogNarratingStoryTest, EveryAskForTheAutoCloseEndsALineOnce) {
    // The typing ends in auto mode and auto is switched on again within the second.
    Show(Twenty, true);
    Wait(1.2f);
    m_Page->ResetAuto(true);
    Wait(3.0f);
    EXPECT_EQ(m_Closed, 1);

    // An auto close asked for on the line before does not end the next line early.
    m_Closed = 0;
    m_Page->CloseAction = [this] {
        if (++m_Closed == 1) Show(Twenty, true);
    };
    Show("ab", true);
    Wait(0.2f);               // typed by 0.15 s: its auto close is due at 1.15 s
    m_Page->ResetAuto(true);  // a second one due at 1.2 s
    Wait(1.0f);
    ASSERT_EQ(m_Closed, 1);
    EXPECT_FALSE(m_Page->IsClose);
    Wait(0.5f);
    EXPECT_EQ(m_Closed, 1);  // the second line is still being typed or waiting its own second
    Wait(2.0f);
    EXPECT_EQ(m_Closed, 2);
}

}  // namespace
}  // namespace Velmo::Testing

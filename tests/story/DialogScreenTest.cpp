// The story screen: typing time with and without the frame's fade-in and a voice, colour runs
// typed in one step, completing a line at once, the auto advance once per row, the skip question
// and the buttons the tutorial's opening rows hide.
#include "story/DialogScreen.h"

#include <gtest/gtest.h>

#include "engine/UI/Button.h"
#include "story/DialogLoadInfo.h"
#include "gamecore/StringSettingBase.h"
#include "story/TalkLogWnd.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StoryScene.h"
#include "ui/Extensions/ComponentExtension.h"

namespace Velmo::Testing {
namespace {

using GameCore::DialogSetting;

class DialogScreenTest : public StorySceneTest {
protected:
    // Fine frames: each typing step waits for the first frame past its time.
    DialogScreenTest() : StorySceneTest(0.001f) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DialogWnd::Path);
        const DialogWnd* wnd = prefab ? prefab->component<DialogWnd>() : nullptr;
        m_Screen = &ComponentExtension::Duplicate(*wnd->DialogScreenTemplate, GData::WorldParent.get(), false);
        m_Screen->FinishDialogAction = [this] { ++m_Finishes; };
        m_Screen->ResetClickAction = [this] { ++m_Resets; };
        m_Screen->ClickSkipAction = [this] { ++m_Skips; };
        m_Screen->SetSkip(true);
        m_Screen->sceneObject().setActive(true);
        m_Screen->Initialize(m_Info);
    }
    const DialogSetting& Row(uint32_t id, std::string talk) {
        m_Rows.push_back(StoryRow(id, 0, std::move(talk)));
        return *m_Rows.back();
    }
    std::string Talk() const { return m_Screen->DialogTalk->text(); }
    bool Complete() const { return m_Screen->Arrow->activeSelf() && !m_Screen->ShowDilogTalk; }
    // Seconds from opening the line until it is complete.
    float TypingSecs(const DialogSetting& row) {
        const float start = m_Scene.time().time;
        m_Screen->OpenDialog(&row);
        return RunUntil([this] { return Complete(); }) - start;
    }

    std::shared_ptr<DialogLoadInfo> m_Info = std::make_shared<DialogLoadInfo>();
    std::vector<std::shared_ptr<DialogSetting>> m_Rows;
    DialogScreen* m_Screen = nullptr;
    int m_Finishes = 0;
    int m_Resets = 0;
    int m_Skips = 0;
};

TEST_F(DialogScreenTest, ALineTakesThreeHundredthsASecondACharacterAndTheFrameFadesInFirst) {
    struct Case {
        const char* name;
        bool frameShown;
        float voiceSecs;
        float secs;
    };
    const Case cases[] = {
        {"frame hidden", false, 0.0f, 1.9f},
        {"frame shown", true, 0.0f, 1.2f},
        {"a longer voice", true, 3.0f, 3.0f},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Screen->DialogFrameCanvasGroup->setAlpha(c.frameShown ? 1.0f : 0.0f);
        const DialogSetting& row = Row(++id, std::string(40, 'x'));
        if (c.voiceSecs > 0.0f) {
            m_Rows.back()->VoicePack = std::string("rin");
            m_Rows.back()->Voice = std::string("v" + std::to_string(id));
            m_Info->Voices.Set("rin/v" + std::to_string(id), std::make_shared<Engine::AudioClip>("v", c.voiceSecs));
        }
        EXPECT_NEAR(TypingSecs(row), c.secs, 0.05f);
        EXPECT_EQ(Talk(), std::string(40, 'x'));
    }
}

TEST_F(DialogScreenTest, AColourRunIsTypedInOneStep) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<size_t> lengths;  // the label's length after each step
    };
    const std::string run = "<color=#ff8800>AB</color>";
    const Case cases[] = {
        {"at the start", run + "cdefgh", {25, 26, 27, 28, 29, 30, 31}},
        {"in the middle", "ab" + run + "c", {1, 2, 27, 28}},
        {"without its closing tag", "a<color=#ff8800>AB", {1, 18}},
        {"a '<' not followed by c", "a<b", {1, 2, 3}},
    };
    uint32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
        m_Screen->OpenDialog(&Row(++id, c.line));
        std::vector<size_t> lengths{Talk().size()};
        while (!Complete()) {
            m_Clock.advance(DialogScreen::CharSecs);
            if (Talk().size() != lengths.back()) lengths.push_back(Talk().size());
        }
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(Talk(), c.line);
    }
}

TEST_F(DialogScreenTest, AClickCompletesTheLineWithTheNameAndTheKeptTextThenGoesOn) {
    m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
    m_Screen->OpenDialog(&Row(301, "First."));
    RunUntil([this] { return Complete(); });
    DialogSetting& second = *m_Rows.emplace_back(StoryRow(302, 0, "Well met, {0}, friend."));
    second.NextAtSameFrame = GameCore::Solution::YES;
    m_Screen->OpenDialog(&second);
    m_Clock.advance(0.1f);
    m_Screen->ClickNext();
    // No account record: the player is "Player".
    EXPECT_EQ(Talk(), "First.\nWell met, Player, friend.");
    EXPECT_TRUE(Complete());
    EXPECT_EQ(m_Resets, 1);
    EXPECT_EQ(m_Finishes, 0);
    m_Screen->ClickNext();
    EXPECT_EQ(m_Finishes, 1);
}

TEST_F(DialogScreenTest, AutoGoesOnOneSecondAfterTheLineOncePerRow) {
    m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
    m_Screen->Auto = true;
    const DialogSetting& row = Row(401, "Auto.");
    m_Screen->OpenDialog(&row);
    const float done = RunUntil([this] { return Complete(); });
    const float asked = RunUntil([this] { return m_Finishes == 1; });
    EXPECT_NEAR(asked - done, 1.0f, 0.03f);
    // The same row opened again is not advanced again.
    m_Screen->OpenDialog(&row);
    RunUntil([this] { return Complete(); });
    m_Clock.advance(1.5f);
    EXPECT_EQ(m_Finishes, 1);
}

TEST_F(DialogScreenTest, ARowWithoutTextGoesOnAtOnceAndClicksWaitForTheNextLine) {
    m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
    m_Screen->OpenDialog(&Row(501, ""));
    EXPECT_EQ(m_Finishes, 1);
    m_Clock.advance(0.2f);
    EXPECT_EQ(m_Screen->FrameAlpha(), 0.0f);
    m_Screen->ClickNext();
    EXPECT_EQ(m_Finishes, 1);
    EXPECT_EQ(m_Resets, 0);
    EXPECT_TRUE(m_Screen->DialogLogWnd->DialogXmls.empty());
}

TEST_F(DialogScreenTest, SkipAsksFirstAndNoGoesOnInAuto) {
    m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
    m_Screen->OpenDialog(&Row(601, std::string(30, 'y')));
    m_Clock.advance(0.1f);
    m_Screen->Auto = true;
    m_Screen->ClickSkip();
    EXPECT_TRUE(Complete());
    ASSERT_NE(OpenYesNo(), nullptr);
    OpenYesNo()->ClickNoBtn();
    EXPECT_EQ(m_Skips, 0);
    EXPECT_EQ(m_Finishes, 1);
    m_Screen->SetSkip(false);
    m_Clock.frames(2);
    m_Screen->ClickSkip();
    m_Clock.frames(2);
    EXPECT_EQ(OpenYesNo(), nullptr);
}

TEST_F(DialogScreenTest, TheTutorialsOpeningRowsHideSkipAndMenu) {
    struct Case {
        uint32_t id;
        bool shown;
    };
    const Case cases[] = {{30001000, true}, {30001001, false}, {30001025, false}, {30001026, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        m_Screen->SetGuideHideBtn(Row(c.id, "Line."));
        m_Screen->OpenCloseBtn();
        EXPECT_EQ(m_Screen->SkipBtnGroup->sceneObject().activeSelf(), c.shown);
        EXPECT_EQ(m_Screen->MenuBtnGroup->sceneObject().activeSelf(), c.shown);
    }
}

TEST_F(DialogScreenTest, TheMenuCountsSentencesAndFullScreenMovesTheFrameOut) {
    auto text = std::make_shared<GameCore::StringSetting>();
    text->id = DialogScreen::SentencesTextId;
    text->text = std::string("{0}/{1}");
    AddRow(GData::Settings().String, text);
    m_Screen->DialogFrameCanvasGroup->setAlpha(1.0f);
    m_Screen->SetSentences(3, 13);
    EXPECT_TRUE(m_Screen->BtnArea->activeSelf());
    EXPECT_EQ(LabelAt(*m_Screen, "BtnArea/Sentences"), "3/13");
    At<Engine::Button>(*m_Screen, "BtnArea/FullScreenBtn").onClick.invoke();
    m_Clock.advance(0.45f);
    EXPECT_TRUE(m_Screen->FullArea->activeSelf());
    EXPECT_EQ(m_Screen->DialogFrame->transform().localPosition(), DialogScreen::FrameOutPos);
    m_Screen->CloseFull();
    m_Clock.advance(0.45f);
    EXPECT_FALSE(m_Screen->FullArea->activeSelf());
    EXPECT_EQ(m_Screen->DialogFrame->transform().localPosition(), DialogScreen::FramePos);
    // An invisible frame does not move.
    m_Screen->DialogFrameCanvasGroup->setAlpha(0.0f);
    m_Screen->DialogFrameMove(true, true);
    m_Clock.advance(0.45f);
    EXPECT_EQ(m_Screen->DialogFrame->transform().localPosition(), DialogScreen::FramePos);
}

}  // namespace
}  // namespace Velmo::Testing

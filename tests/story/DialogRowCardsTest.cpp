// The story window around title and narration rows: the card or page takes the text box's place
// with the portraits and buttons gone, a run of narration rows shares one page, and a row's end
// goes through its scene-out cover and wait straight to the next row. A first chain that ends on narration
// removes the page when the second chain starts, so the second chain's rows still end.
#include "story/DialogRowCards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UI/Pointer.h"
#include "story/DialogSceneEffects.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "story/TalkLogWnd.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

using GameCore::NameType;
using GameCore::SceneOut;

std::shared_ptr<GameCore::DialogSetting> Card(uint32_t id, uint32_t next, NameType type, std::string talk = "Night.") {
    auto row = StoryRow(id, next, std::move(talk));
    row->NameType = type;
    return row;
}

class DialogRowCardsTest : public StorySceneTest {
protected:
    DialogRowCardsTest() : StorySceneTest(0.05f) {
        DialogCards::Factory = [] { return std::make_unique<DialogRowCards>(); };
    }
    ~DialogRowCardsTest() override { DialogCards::Factory = nullptr; }

    static DialogRowCards* Cards() {
        DialogWnd* wnd = Window();
        return wnd ? dynamic_cast<DialogRowCards*>(wnd->Cards.get()) : nullptr;
    }
    static DialogNarratingStory* Page() { return Cards() ? Cards()->m_DialogNarratingStory.get() : nullptr; }
    static DialogTitle* TitleCard() { return Cards() ? Cards()->m_DialogTitle.get() : nullptr; }
    static uint32_t NowId() { return Window() && Window()->NowDialog ? Window()->NowDialog->Id : 0; }
    static bool PortraitsShown() { return Window() && Window()->LeftHeroPart && Window()->LeftHeroPart->activeSelf(); }
    static bool ButtonsShown() {
        return Screen() && Screen()->MenuBtnGroup && Screen()->MenuBtnGroup->sceneObject().activeSelf();
    }
    static size_t Logged() {
        return Screen() && Screen()->DialogLogWnd ? static_cast<size_t>(Screen()->DialogLogWnd->cellCount()) : 0;
    }
    // Waits for the page's line to be complete, then taps it to the end.
    void EndLine() {
        RunUntil([] { return Page() && Page()->Arrow && Page()->Arrow->activeSelf(); });
        Engine::Pointer::tap(ObjectAt(*Page(), "ClickArea"));
    }
    void TapTitle() {
        RunUntil([] { return TitleCard() && TitleCard()->TitleClickArea && TitleCard()->TitleClickArea->activeSelf(); });
        Engine::Pointer::tap(ObjectAt(*TitleCard(), "TitleClickArea"));
    }
};

TEST_F(DialogRowCardsTest, ARunOfNarrationRowsSharesOnePage) {
    AddRows({Card(1, 2, NameType::NARRATING_STORY), Card(2, 3, NameType::NARRATING_STORY),
             Card(3, 4, NameType::NARRATING_STORY), StoryRow(4, 0)});
    Open({.DialogId = 1, .CanSkip = true});
    RunUntil([] { return Page() != nullptr; });
    const DialogNarratingStory* page = Page();
    for (uint32_t id : {1u, 2u}) {
        SCOPED_TRACE(id);
        EndLine();
        RunUntil([id] { return NowId() == id + 1 && Page() && Page()->NowDialog && Page()->NowDialog->Id == id + 1; });
        EXPECT_EQ(Page(), page);
        EXPECT_FALSE(PortraitsShown());
        EXPECT_EQ(Logged(), id);
    }
    EndLine();
    RunUntil([] { return NowId() == 4; });
    EXPECT_EQ(Logged(), 3u);
    EXPECT_TRUE(PortraitsShown());
    EXPECT_FALSE(Page());  // SceneOut NONE: removed at once
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(DialogRowCardsTest, ASlowSceneOutHoldsTheTitleRowForItsWaitAfterTheCardCloses) {
    auto title = Card(11, 12, NameType::TITLE);
    title->SceneOut = SceneOut::BLACK_ALPHA_IN_SLOW;
    AddRows({title, StoryRow(12, 0)});
    Open({.DialogId = 11, .CanSkip = true});
    TapTitle();
    const float closed = RunUntil([] { return !TitleCard(); });
    EXPECT_TRUE(Window()->IsTitleAni);
    EXPECT_TRUE(PortraitsShown());
    const float chosen = RunUntil([] { return !Window()->IsTitleAni; });
    EXPECT_NEAR(chosen - closed, 1.3f, 0.11f);
    RunUntil([] { return NowId() == 12; });
}

TEST_F(DialogRowCardsTest, ATitleFollowedByNarrationLeavesTheButtonsHidden) {
    AddRows({Card(21, 22, NameType::TITLE), Card(22, 0, NameType::NARRATING_STORY)});
    Open({.DialogId = 21, .CanSkip = true});
    RunUntil([] { return TitleCard() != nullptr; });
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(PortraitsShown());
    TapTitle();
    RunUntil([] { return Page() != nullptr; });
    EXPECT_FALSE(ButtonsShown());
}

TEST_F(DialogRowCardsTest, AFirstChainEndingOnNarrationLetsTheSecondChainEnd) {
    AddRows({Card(31, 0, NameType::NARRATING_STORY), StoryRow(41, 0, "Second.")});
    Open({.DialogId = 31, .SecondDialog = 41, .CanSkip = true});
    EndLine();
    RunUntil([] { return NowId() == 41; });
    EXPECT_FALSE(Page());
    EXPECT_TRUE(PortraitsShown());
    // The second chain's row ends through the screen and the window closes.
    RunUntil([] { return Screen() && !Screen()->ShowDilogTalk && Screen()->IsDialogShow; });
    Window()->ClickNext();
    RunUntil([] { return Window() == nullptr; });
    EXPECT_EQ(Completions(), (std::vector<std::vector<uint32_t>>{{31, 41}}));
}

TEST_F(DialogRowCardsTest, TheTitleAndNarrationRowsCoverTheSceneInTheirSceneOutColour) {
    struct Case {
        NameType type;
        SceneOut out;
        float wait;
        Engine::Color colour;
    };
    const Case cases[] = {
        {NameType::TITLE, SceneOut::BLACK_ALPHA_IN_SLOW, 1.3f, Engine::Color::black()},
        {NameType::NARRATING_STORY, SceneOut::WHITE_ALPHA_IN, 0.3f, Engine::Color::white()},
    };
    uint32_t id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const uint32_t next = id + 2;
        auto card = Card(id + 1, next, c.type);
        card->SceneOut = c.out;
        id = next;
        AddRows({card, StoryRow(next, 0)});
        Open({.DialogId = card->Id, .CanSkip = true});
        if (c.type == NameType::TITLE)
            TapTitle();
        else
            EndLine();
        // The screen's scene layers come with the first cover.
        const float closed = RunUntil([] { return Screen() && Screen()->getComponent<DialogSceneEffects>(); });
        ASSERT_TRUE(Screen() && Screen()->getComponent<DialogSceneEffects>());
        DialogSceneEffects& fx = *Screen()->getComponent<DialogSceneEffects>();
        const float chosen = RunUntil([] { return !Window()->IsTitleAni && !Window()->IsNarratingStory; });
        EXPECT_NEAR(chosen - closed, c.wait, 0.06f);
        RunUntil([next] { return NowId() == next; });
        // The screen starts the picture transparent: the cover shows only once its colour is set opaque.
        EXPECT_EQ(fx.SceneBackground->color, c.colour);
        EXPECT_FLOAT_EQ(fx.SceneAlpha(), 1.0f);
        Window()->ClickSkip();
        RunUntil([] { return Window() == nullptr; });
    }
}

}  // namespace
}  // namespace Velmo::Testing

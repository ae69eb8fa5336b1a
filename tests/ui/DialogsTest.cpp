// The back-key stack and the message dialogs: lock, the tutorial quit box, the top action, the
// singleton alert refilled in place, an alert opened from an alert's action, the yes/no box, the
// input box and the tip.
#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
#include "engine/UI/WindowBuilder.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertTip.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Dialogs/InputWnd.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"

namespace Velmo::Testing {
namespace {

using Engine::Pointer::tap;

// Plays the user against the dialogs: buttons are tapped by their object path, the back key is
// pressed, and labels, open windows and the shared action stack are read back. An EscapeEntry adds
// an action to that stack and takes it out on Remove or on destruction; the alert, the yes/no box
// and the tip add entries too, and the key goes to the topmost one. An EscapeLock stops the key
// before either the stack or the tutorial's quit box is reached. Many tests step m_Clock by a
// frame before looking whether a closed box is gone, and callbacks count into locals of the test.
void Tap(Engine::Component& wnd, const char* button) { tap(ObjectAt(wnd, button)); }

class DialogsTest : public KitTest {};

TEST_F(DialogsTest, TheLockSilencesTheBackKeyAlsoDuringTheTutorial) {
    int runs = 0;
    EscapeEntry entry;
    entry.Push([&] { ++runs; });
    EscapeLock lock;
    lock.Hold();
    BackKey();
    EXPECT_EQ(runs, 0);
    auto& guide = m_Scene.createObject("Guide").addComponent<GuideWnd>();
    GuideWnd::Instance = &guide;
    BackKey();
    // With the lock held the key does not even open the quit box, so the lock is asked before the
    // tutorial is.
    EXPECT_TRUE(Shown<AlertYesNoWnd>().empty());
    lock.Release();
    // Both the hold and the guide have to go before the next press: with the guide still set, the
    // key would ask about quitting instead of running the entry.
    GuideWnd::Instance = nullptr;
    BackKey();
    // One run for three presses: those made under the lock are dropped, not kept for later.
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogsTest, DuringTheTutorialTheBackKeyAsksOnceWhetherToQuit) {
    int runs = 0;
    EscapeEntry entry;
    entry.Push([&] { ++runs; });
    GuideWnd::Instance = &m_Scene.createObject("Guide").addComponent<GuideWnd>();
    BackKey();
    ASSERT_EQ(Shown<AlertYesNoWnd>().size(), 1u);
    AlertYesNoWnd* box = Shown<AlertYesNoWnd>()[0];
    EXPECT_EQ(LabelAt(*box, "Panel/Comment"), "string#2067");
    EXPECT_EQ(LabelAt(*box, "Panel/Title"), "string#1013");
    EXPECT_EQ(LabelAt(*box, "Panel/YesBtn/Text"), "string#1002");
    EXPECT_EQ(LabelAt(*box, "Panel/NoBtn/Text"), "string#1001");
    // Further presses neither add a second box nor answer the open one.
    BackKey();
    BackKey();
    EXPECT_EQ(Shown<AlertYesNoWnd>().size(), 1u);
    EXPECT_EQ(runs, 0);  // the stack is not consulted while the overlay exists

    Tap(*box, "Panel/NoBtn");
    m_Clock.frames(1);
    EXPECT_TRUE(Shown<AlertYesNoWnd>().empty());
    EXPECT_EQ(m_Host.Quits, 0);
    // After a No the tutorial goes on, so the next press has to ask again.
    BackKey();
    ASSERT_EQ(Shown<AlertYesNoWnd>().size(), 1u);
    Tap(*Shown<AlertYesNoWnd>()[0], "Panel/YesBtn");
    EXPECT_EQ(m_Host.Quits, 1);

    // The overlay gone, the tutorial is over: the stack answers again.
    Engine::destroy(GuideWnd::Instance.get());
    m_Clock.frames(1);
    BackKey();
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogsTest, TheTopActionRunsOnEveryPressUntilItsWindowCloses) {
    int below = 0;
    int top = 0;
    bool busy = true;
    EscapeEntry lower, upper, empty;
    lower.Push([&] { ++below; });
    // The action may take out its own entry while it is running, so the stack has to cope with
    // losing the top in the middle of a call.
    upper.Push([&] {
        ++top;
        if (!busy) upper.Remove();  // the window closes and takes its entry out
    });
    BackKey();
    BackKey();
    // Running an action does not remove its entry: two presses give two runs.
    EXPECT_EQ(top, 2);
    busy = false;
    BackKey();
    EXPECT_EQ(top, 3);
    BackKey();
    EXPECT_EQ(below, 1);
    empty.Push(nullptr);  // a null entry does nothing
    BackKey();
    // The null entry on top takes the press. Had it fallen through to `lower`, the count would be
    // 2.
    EXPECT_EQ(below, 1);
}

TEST_F(DialogsTest, AWindowClosedUnderAnotherLeavesTheOthersEntryInPlace) {
    std::vector<std::string> runs;
    EscapeEntry first, second;
    first.Push([&] { runs.push_back("first"); });
    second.Push([&] { runs.push_back("second"); });
    // Remove has to find its own entry, not pop the top; popping would take out "second" and leave
    // the closed window's action to run.
    first.Remove();  // the first window closed while the second was still shown
    BackKey();
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
    first.Remove();  // twice changes nothing
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    {
        // The inner scope plays a window that is destroyed without calling Remove.
        EscapeEntry third;
        third.Push([&] { runs.push_back("third"); });
    }  // a window destroyed takes its entry with it
    BackKey();
    EXPECT_EQ(runs, (std::vector<std::string>{"second", "second"}));
}

TEST_F(DialogsTest, LocksAreCountedAndGoWithTheirHolder) {
    int runs = 0;
    EscapeEntry entry;
    entry.Push([&] { ++runs; });
    EscapeLock a, b;
    a.Hold();
    // Two holds and the single release further down must leave `a` with nothing held, so that only
    // `b` blocks the key at the first press.
    a.Hold();  // a second hold of one lock counts once
    {
        // If the copy took over the hold, its destruction at the end of this scope could release
        // what `a` still holds.
        EscapeLock copy = a;  // a copied window holds nothing
        EXPECT_FALSE(copy.Held());
    }
    b.Hold();
    a.Release();
    BackKey();
    EXPECT_EQ(runs, 0) << "the other window still holds the key";
    {
        // The holders overlap: `b` lets go while `gone` holds, so the count runs 1, 2, 1 and
        // reaches 0 only when `gone` is destroyed.
        EscapeLock gone;
        gone.Hold();
        b.Release();
    }  // destroyed mid-step: its hold goes with it
    EXPECT_FALSE(Stack().Locked());
    BackKey();
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogsTest, TheAlertIsRefilledInPlaceAndRunsOnlyTheLatestActions) {
    std::vector<std::string> runs;
    // The first number is the message's text id; the 0 after it picks the default button text,
    // string#1002.
    AlertWnd* first = AlertWnd::Create(
        5, 0, [&] { runs.push_back("ok1"); }, [&] { runs.push_back("close1"); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelAt(*first, "Panel/Title"), "string#1013");
    EXPECT_EQ(LabelAt(*first, "Panel/Comment"), "string#5");
    EXPECT_EQ(LabelAt(*first, "Panel/OkBtn/Text"), "string#1002");
    AlertWnd* second = AlertWnd::Create(
        "Title", "Second", "Go", [&] { runs.push_back("ok2"); }, nullptr);
    // Create returns the box already open, so a pointer kept from an earlier call shows the later
    // content.
    EXPECT_EQ(second, first);
    EXPECT_EQ(Shown<AlertWnd>().size(), 1u);
    // The refill must not add a second entry, or one would stay behind after the box closes.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    EXPECT_EQ(LabelAt(*second, "Panel/Title"), "Title");
    EXPECT_EQ(LabelAt(*second, "Panel/Comment"), "Second");
    EXPECT_EQ(LabelAt(*second, "Panel/OkBtn/Text"), "Go");
    EXPECT_GT(ObjectAt(*second, "Panel/Comment").transform().size().y, 0.0f);
    Tap(*second, "Panel/OkBtn");
    // Neither ok1 nor close1 may run: the refill drops the first caller's actions without calling
    // them, and its null close action replaces close1.
    EXPECT_EQ(runs, std::vector<std::string>{"ok2"});
    // Instance and the stack entry are cleared by the tap itself; the box is looked for only after
    // the next frame.
    EXPECT_EQ(AlertWnd::Instance, nullptr);
    EXPECT_TRUE(Stack().ActionStack.empty());
    m_Clock.frames(1);
    EXPECT_TRUE(Shown<AlertWnd>().empty());
    EXPECT_EQ(m_Host.Canvas->childCount(), 0u);
}

TEST_F(DialogsTest, TitleAndButtonIdsZeroFallBackToTheDefaults) {
    AlertWnd* alert = AlertWnd::Create(0u, 7u, 0u);
    EXPECT_EQ(LabelAt(*alert, "Panel/Title"), "string#1013");
    EXPECT_EQ(LabelAt(*alert, "Panel/Comment"), "string#7");
    EXPECT_EQ(LabelAt(*alert, "Panel/OkBtn/Text"), "string#1002");
    // Refills the open box, so `alert` is still the right pointer for the checks that follow.
    AlertWnd::Create(8u, 9u, 10u);
    EXPECT_EQ(LabelAt(*alert, "Panel/Title"), "string#8");
    EXPECT_EQ(LabelAt(*alert, "Panel/OkBtn/Text"), "string#10");
    AlertWnd::Delete();
    EXPECT_EQ(AlertWnd::Instance, nullptr);
}

TEST_F(DialogsTest, TheBackKeyRunsTheCloseActionOfAnAlertAndTheNoActionOfAQuestion) {
    std::vector<std::string> runs;
    AlertWnd::Create(
        1, 0, [&] { runs.push_back("ok"); }, [&] { runs.push_back("close"); });
    // The key counts as closing, not as agreeing: only the close action runs.
    BackKey();
    EXPECT_EQ(runs, std::vector<std::string>{"close"});
    AlertYesNoWnd::Create(
        2, [&] { runs.push_back("yes"); }, [&] { runs.push_back("no"); }, 0.0f);
    BackKey();
    EXPECT_EQ(runs, (std::vector<std::string>{"close", "no"}));
    EXPECT_TRUE(Stack().ActionStack.empty());
}

// An OK or close action may open a new message box: the new box is shown, with its own entry.
struct FromActionCase {
    const char* Name;
    // True goes through the OK button, false through the back key, which runs the close action.
    bool ByOk;
};
// GoogleTest finds this by overload and prints the case by its name instead of as raw bytes.
void PrintTo(const FromActionCase& c, std::ostream* os) { *os << c.Name; }

class AlertFromActionTest : public DialogsTest, public testing::WithParamInterface<FromActionCase> {};

TEST_P(AlertFromActionTest, ShowsTheNewBox) {
    int secondOk = 0;
    const auto openNext = [&] {
        AlertWnd::Create(
            "", "Next", "", [&] { ++secondOk; }, nullptr);
    };
    AlertWnd* first = GetParam().ByOk ? AlertWnd::Create("", "First", "", openNext, nullptr)
                                      : AlertWnd::Create("", "First", "", nullptr, openNext);
    if (GetParam().ByOk)
        Tap(*first, "Panel/OkBtn");
    else
        BackKey();
    ASSERT_NE(AlertWnd::Instance, nullptr);
    // A different object, not a refill: the closing box has to give up Instance before it runs its
    // action, or Create would refill the box that is about to vanish.
    EXPECT_NE(AlertWnd::Instance.get(), first);
    EXPECT_EQ(LabelAt(*AlertWnd::Instance, "Panel/Comment"), "Next");
    m_Clock.frames(1);
    ASSERT_EQ(Shown<AlertWnd>().size(), 1u);
    EXPECT_EQ(Shown<AlertWnd>()[0], AlertWnd::Instance.get());
    // One entry is left, so closing the first box took out its own entry and not the one just
    // added by the new box.
    ASSERT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();  // the new box's own entry
    EXPECT_EQ(AlertWnd::Instance, nullptr);
    EXPECT_EQ(secondOk, 0);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

// The last argument turns Name into the test's suffix, so names have to be unique and made of
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Actions, AlertFromActionTest,
                         testing::Values(FromActionCase{"Ok", true}, FromActionCase{"Close", false}),
                         [](const testing::TestParamInfo<FromActionCase>& info) { return std::string(info.param.Name); });

TEST_F(DialogsTest, AQuestionAnsweredWithAnotherQuestionLeavesTheNewOnesEntry) {
    int yes = 0;
    AlertYesNoWnd* first = AlertYesNoWnd::Create(
        1,
        [&] {
            // The new question opens while the first is still handling its tap, so for a moment
            // both may have an entry on the stack.
            AlertYesNoWnd::Create(
                2, [&] { ++yes; }, nullptr, 0.0f);
        },
        nullptr, 0.0f);
    Tap(*first, "Panel/YesBtn");
    m_Clock.frames(1);
    ASSERT_EQ(Shown<AlertYesNoWnd>().size(), 1u);
    EXPECT_EQ(LabelAt(*Shown<AlertYesNoWnd>()[0], "Panel/Comment"), "string#2");
    ASSERT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_TRUE(Shown<AlertYesNoWnd>().empty());
    EXPECT_EQ(yes, 0);
}

TEST_F(DialogsTest, YesNoBoxesAreNewPerCallAndKeepTheirMaskInPlace) {
    AlertYesNoWnd* a = AlertYesNoWnd::Create("T", "Q1", "Y", "N", nullptr, nullptr, 0.0f);
    AlertYesNoWnd* b = AlertYesNoWnd::Create("Q2", nullptr, nullptr, 0.5f);
    EXPECT_NE(a, b);
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
    ASSERT_NE(a->Mask, nullptr);
    // A dim value of 0 makes the mask fully transparent, yet it stays active in the tree, as the
    // next check shows.
    EXPECT_EQ(At<Engine::Image>(*a, "Mask").color, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ObjectAt(*a, "Mask").activeInHierarchy());
    EXPECT_EQ(At<Engine::Image>(*b, "Mask").color.a, 0.5f);
    EXPECT_EQ(LabelAt(*a, "Panel/YesBtn/Text"), "Y");
    EXPECT_EQ(LabelAt(*b, "Panel/Title"), "string#1013");
    m_Clock.frames(1);
    EXPECT_EQ(a->transform().localScale(), Engine::Vector3::one());
    BackKey();  // the latest box answers first, and is gone at once
    EXPECT_EQ(Shown<AlertYesNoWnd>(), std::vector<AlertYesNoWnd*>{a});
    EXPECT_TRUE(a->sceneObject().activeSelf());
}

TEST_F(DialogsTest, TheInputBoxHandsOverItsTextAndTakesNoPartInTheBackKeyStack) {
    std::vector<std::string> entered;
    int closed = 0;
    InputWnd::Argument arg;
    arg.Title = "Rename";
    arg.PlaceholderWord = "Old name";
    arg.EnterAction = [&](const std::string& text) { entered.push_back(text); };
    arg.CloseAction = [&] { ++closed; };
    InputWnd* box = InputWnd::Create(m_Host.Canvas, arg);
    ASSERT_NE(box, nullptr);
    // With no entry of its own, the input box cannot be closed by the back key, which the second
    // half of the test tries.
    EXPECT_TRUE(Stack().ActionStack.empty());
    m_Clock.frames(1);
    EXPECT_EQ(LabelAt(*box, "Panel/Title"), "Rename");
    EXPECT_EQ(LabelAt(*box, "Panel/Input/Placeholder"), "Old name");
    EXPECT_EQ(LabelAt(*box, "Panel/EnterBtn/Text"), "string#1002");
    // The placeholder is only a hint: the text starts empty, so "Old name" is not handed over as
    // input.
    EXPECT_EQ(At<Engine::InputField>(*box, "Panel/Input").text(), "");
    At<Engine::InputField>(*box, "Panel/Input").type("New name");
    Tap(*box, "Panel/EnterBtn");
    EXPECT_EQ(entered, std::vector<std::string>{"New name"});
    EXPECT_EQ(closed, 0);
    m_Clock.frames(1);
    EXPECT_TRUE(Shown<InputWnd>().empty());

    // Fields not named here keep their defaults, so this box has a close action but no enter
    // action.
    InputWnd* other = InputWnd::Create(m_Host.Canvas, {.EnterWord = "Send", .CloseAction = [&] { ++closed; }});
    m_Clock.frames(1);
    EXPECT_EQ(LabelAt(*other, "Panel/EnterBtn/Text"), "Send");
    BackKey();
    EXPECT_EQ(closed, 0);
    Tap(*other, "Panel/CloseBtn");
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogsTest, ATipPlacesItsMessageAndClosesOnTheBackKey) {
    Engine::SceneObject& tpl = m_Scene.createObject("TipTemplate");
    Engine::WindowBuilder<AlertTip> b(tpl);
    b.bind(&AlertTip::MessagePart, b.object("MessagePart").transform());
    Engine::Label& text = b.label("MessagePart/Text", &AlertTip::MessageText);
    b.bind(&AlertTip::MessageRectTransform, text.transform());
    // The template is switched off so that its copy starts inactive too; position and message can
    // then be set before the copy is activated.
    tpl.setActive(false);

    AlertTip& copy = m_Scene.instantiate(b.window(), m_Host.Canvas);
    copy.Position = {10.0f, -20.0f, 0.0f};
    copy.Message = "Locked";
    copy.sceneObject().setActive(true);
    // Activation alone adds the entry, before a frame has passed; the placement is checked one
    // frame later.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    m_Clock.frames(1);
    EXPECT_EQ(ObjectAt(copy, "MessagePart").transform().localPosition(), Engine::Vector3(10.0f, -20.0f, 0.0f));
    EXPECT_EQ(LabelAt(copy, "MessagePart/Text"), "Locked");
    EXPECT_GT(ObjectAt(copy, "MessagePart/Text").transform().size().y, 0.0f);
    BackKey();
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_TRUE(Shown<AlertTip>().empty());
}

TEST_F(DialogsTest, WithoutAHostBoxesGoUnderTheRootAndTextsFallBack) {
    // With no host there is no canvas to put the box under and no table to read texts from. The
    // box must still open, at the root, and show the id as text.
    UIHost::Install(nullptr);
    AlertWnd* alert = AlertWnd::Create(3, 0);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->sceneObject().parent(), nullptr);
    EXPECT_EQ(LabelAt(*alert, "Panel/Comment"), "string#3");
    alert->ClickOkBtn();
    EXPECT_EQ(AlertWnd::Instance, nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

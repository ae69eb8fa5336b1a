// The draw confirmation: its texts, one answer per dialog, and the back key as its no button.
#include "gacha/AlertDrawWnd.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

// The confirmation is built in the constructor with callbacks that only count, so a double answer
// shows as a wrong number. Each test answers through the buttons or the back key, then checks both
// counts and that the back-key stack is empty.
class AlertDrawWndTest : public KitTest {
protected:
    AlertDrawWndTest() {
        m_Wnd = AlertDrawWnd::Create(
            "Title", "Spend 300?", "Yes", "No", [this] { ++m_Yes; }, [this] { ++m_No; });
        m_Clock.frames(1);
    }

    AlertDrawWnd* m_Wnd = nullptr;
    int m_Yes = 0, m_No = 0;
};

TEST_F(AlertDrawWndTest, ItShowsItsTextsOffTheOriginAndAnswersOnce) {
    ASSERT_NE(m_Wnd, nullptr);
    EXPECT_EQ(m_Wnd->sceneObject().parent(), m_Host.Canvas);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Comment"), "Spend 300?");
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/YesBtn/Text"), "Yes");
    EXPECT_EQ(m_Wnd->transform().localPosition(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    m_Wnd->ClickYesBtn();
    m_Wnd->ClickNoBtn();
    EXPECT_EQ(m_Yes, 1);
    EXPECT_EQ(m_No, 0);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(AlertDrawWndTest, TheBackKeyIsTheNoButton) {
    ASSERT_EQ(Stack().ActionStack.size(), 1u);
    // The Ref is taken while the dialog still exists, because the back key destroys it: m_Wnd
    // would then dangle, while the Ref turns false.
    const Engine::Ref<AlertDrawWnd> wnd(m_Wnd);
    BackKey();
    EXPECT_EQ(m_No, 1);
    EXPECT_EQ(m_Yes, 0);
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_FALSE(wnd);
}

}  // namespace
}  // namespace Velmo::Testing

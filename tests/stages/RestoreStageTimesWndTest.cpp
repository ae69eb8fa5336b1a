// The daily-limit restore dialog: restores left in the period, points and clears before and after,
// and the confirmation that checks the day and the price again before the owner's request.
#include "stages/RestoreStageTimesWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/AreaFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;

// Opens the dialog for main stage 31, which allows 5 clears a day. A restore costs 40 points and 3
// are allowed per period. m_Requests collects the stage ids the dialog passes to its owner, so an
// empty list means that no request went out.
class RestoreStageTimesWndTest : public AreaTest {
protected:
    RestoreStageTimesWndTest() {
        SetParameters(
            {{ParameterDefine::Add_Stage_Limit_Times, 3}, {ParameterDefine::Add_Stage_Limit_Times_Shop_Id, 900}});
        Shop(900, 40);
        Area(1, AreaStageType::MAIN);
        m_Stage = &AddStage(31, StageType::MAIN, 1);
        m_Stage->TimesLimit = 5;
    }
    RestoreStageTimesWnd& Dialog() {
        Engine::SceneObject& root = m_Scene.createObject("RestoreStageTimesWnd");
        BuildRestoreStageTimesWnd(root);
        root.setActive(true);
        auto& wnd = *root.getComponent<RestoreStageTimesWnd>();
        // The dialog sends nothing itself; confirming calls this action.
        wnd.StartRestoreAction = [this](const StageSetting* xml) { m_Requests.push_back(xml->Id); };
        wnd.SetData(m_Stage);
        return wnd;
    }

    StageSetting* m_Stage = nullptr;
    std::vector<uint32_t> m_Requests;
};

// The comment's three numbers are the price, the restores left and the restores allowed. One used
// in the running period leaves 3 - 1 = 2. Points go from 100 to 100 - 40 = 60, and the clears left
// go from 0 back to 5.
TEST_F(RestoreStageTimesWndTest, RestoresLeftCountFromThePeriod) {
    Points(100);
    const struct {
        const char* Name;
        bool PeriodOver;
        const char* Comment;
    } cases[] = {{"one used this period", false, "string#6402 40,2,3"},
                 {"the period has turned", true, "string#6402 40,3,3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto record = Record(31, 1, 5);
        record->DailyTimesRestoreAmount = 1;
        // The period ended one second before Now, so the restore already used no longer counts and
        // all 3 are left.
        if (c.PeriodOver) record->RefreshRestoreTime = Now.AddSeconds(-1);
        RestoreStageTimesWnd& wnd = Dialog();
        EXPECT_EQ(LabelAt(wnd, "Panel/Comment"), c.Comment);
        EXPECT_EQ(LabelAt(wnd, "Panel/Point/OldPoint"), "100");
        EXPECT_EQ(LabelAt(wnd, "Panel/Point/AfterPoint"), "60");
        EXPECT_EQ(LabelAt(wnd, "Panel/Times/OldTimes"), "0");
        EXPECT_EQ(LabelAt(wnd, "Panel/Times/AfterTimes"), "5");
        wnd.CloseWnd();
        // The frame lets the closed dialog go before the next case opens its own.
        m_Clock.frames(1);
    }
}

// Conditions can change while the dialog is open, so ClickEnter checks them again. Exactly 40
// points are enough and 39 are not. The dialog closes in each case, whether or not a request goes
// out.
TEST_F(RestoreStageTimesWndTest, ConfirmingAsksOnlyWhileStillUsedUpAndAffordable) {
    const struct {
        const char* Name;
        uint32_t Points;
        bool DayTurned;
        bool Request;
    } cases[] = {{"used up and affordable", 40, false, true},
                 {"points short", 39, false, false},
                 {"the daily refresh has passed", 40, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Requests.clear();
        Points(c.Points);
        Record(31, 1, 5);
        RestoreStageTimesWnd& wnd = Dialog();
        Engine::Ref<RestoreStageTimesWnd> alive(&wnd);
        EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);
        // The clock moves only after the dialog has been filled, so the new day can be noticed
        // only by a check at the moment of confirming.
        if (c.DayTurned) GData::SetServerTime(Now.AddHours(6));
        wnd.ClickEnter();
        m_Clock.frames(1);
        EXPECT_EQ(m_Requests.size(), c.Request ? 1u : 0u);
        EXPECT_FALSE(alive);
        EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
        // The server time is shared state. Left moved, it would make the next case start on the
        // wrong day.
        GData::SetServerTime(Now);
    }
}

// A stage never played has no clears to give back. The text stays empty and no request goes out,
// even though 100 points would cover the price of 40.
TEST_F(RestoreStageTimesWndTest, WithoutARecordTheDialogOnlyCloses) {
    Points(100);
    RestoreStageTimesWnd& wnd = Dialog();
    EXPECT_EQ(LabelAt(wnd, "Panel/Comment"), "");
    wnd.ClickEnter();
    EXPECT_TRUE(m_Requests.empty());
}

TEST_F(RestoreStageTimesWndTest, CreateShowsTheFilledDialogUnderTheParent) {
    Points(100);
    Record(31, 1, 5);
    // Create is a coroutine, so the dialog exists only after the host has run it for some frames.
    m_Host.RoutineHost->startRoutine(RestoreStageTimesWnd::Create(
        *m_Host.Canvas, m_Stage, [this](const StageSetting* xml) { m_Requests.push_back(xml->Id); }));
    m_Clock.frames(3);
    auto* wnd = m_Host.Canvas->getComponentInChildren<RestoreStageTimesWnd>(false);
    ASSERT_NE(wnd, nullptr);
    // The record has no restores used, so all 3 are still left.
    EXPECT_EQ(LabelAt(*wnd, "Panel/Comment"), "string#6402 40,3,3");
    // The tap goes through the pointer and so also checks that the button is wired to the
    // confirmation.
    Engine::Pointer::tap(ObjectAt(*wnd, "Panel/EnterBtn"));
    m_Clock.frames(1);
    EXPECT_EQ(m_Requests, (std::vector<uint32_t>{31}));
    // Confirming removes the dialog from the canvas by the next frame.
    EXPECT_EQ(m_Host.Canvas->getComponentInChildren<RestoreStageTimesWnd>(false), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

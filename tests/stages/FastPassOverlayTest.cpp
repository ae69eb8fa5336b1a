// The sweep controller with its count dialog: the count's bounds from uses, AP and daily clears,
// the dialog that closes at once (still ending the owner's flow) when not one clear can be swept,
// typed, slid and held-arrow counts, and the road from the count to the owner's request and from
// a reply through the animation to the report.
#include "stages/FastPassOverlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamecore/StageSystem/StageSetting.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::StageSystem::StageSetting;
using Reply = FastPassReport::Reply;

// The id ties the two halves of the setup together: the StageSetting the dialog is opened with and
// the StageData record in the stage store that holds its daily clears.
constexpr uint32_t StageId = 1203;

// The tests drive the sweep controller through its public calls and watch it through the three
// actions an owner supplies, which only record here: m_Sent for a confirmed count, m_Again for a
// repeat and m_Ends for a flow that is over. A test sets the player's state with APAndUses and
// DailyLimit, calls Open, then opens the dialog or the report on the overlay it returns. State set
// after Open has to be in place before OpenFastPassWnd, where the bounds are read.
class FastPassOverlayTest : public FatigueFixture {
protected:
    FastPassOverlayTest() {
        Text(FastPassWnd::TitleTextId, "sweep {0}");
        m_Stage.Id = StageId;
        m_Stage.Name = std::string("Bridge");
        m_Stage.CostAP = 10;
    }

    // Create is a routine, so it needs a component to run on, and the network component serves for
    // that. The callback wires the owner's actions and keeps the overlay; the four frames let the
    // routine finish building. On return the overlay has started and holds both its dialog and its
    // report, still hidden.
    FastPassOverlay& Open() {
        m_Network->startRoutine(FastPassOverlay::Create(*GData::MainCanvas, [this](FastPassOverlay& overlay) {
            overlay.FastPassAction = [this](uint32_t stage, uint32_t times) { m_Sent.push_back({stage, times}); };
            overlay.AgainFastPassAction = [this](uint32_t stage) { m_Again.push_back(stage); };
            overlay.EndAction = [this] { ++m_Ends; };
            m_Overlay = &overlay;
        }));
        m_Clock.frames(4);
        EXPECT_TRUE(m_Overlay && m_Overlay->Started());
        EXPECT_TRUE(m_Overlay->FastPassWnd && m_Overlay->FastPassReport);
        EXPECT_FALSE(m_Overlay->FastPassWnd->sceneObject().activeSelf());
        EXPECT_FALSE(m_Overlay->FastPassReport->sceneObject().activeSelf());
        return *m_Overlay;
    }
    // AP at Now, so that AP reads as max - points.
    static void APAndUses(int32_t ap, uint32_t uses) {
        // One point takes 3 minutes, so 35 AP means a record that is full in 3 * (50 - 35) = 45
        // minutes, which reads as 50 - 15. The record is relative to Now, so the server time has
        // to be put at Now as well. Tests that call this before Open ask for 50 AP: that is full
        // already, and the frames Open runs cannot change it.
        Load(Record(TimeSpan::FromMinutes(3.0 * (MaxAP - ap)), 0, uses));
        GData::SetServerTime(Now);
    }
    // The stage's daily limit with `done` clears today.
    void DailyLimit(uint32_t limit, uint32_t done) {
        // The limit belongs to the stage's setting and the clears done to the store's record, so
        // both are written. A limit of 0 stands for no limit, whatever the record says.
        m_Stage.TimesLimit = limit;
        auto record = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
        record->StageId = StageId;
        record->DailyTimes = done;
        record->RefreshTime = Now + TimeSpan::FromHours(5);
        GData::Get<StageManager>().UpdateStage(record);
    }

    // OpenFastPassWnd takes the address of this setting, so it lives in the fixture and not in a
    // test's inner scope. Changing it between two openings changes what the next one shows.
    StageSetting m_Stage;
    // Empty until the callback given to Create has run, which is why Open tests it before using
    // it.
    Engine::Ref<FastPassOverlay> m_Overlay;
    std::vector<std::pair<uint32_t, uint32_t>> m_Sent;
    std::vector<uint32_t> m_Again;
    int m_Ends = 0;
};

TEST_F(FastPassOverlayTest, TheCountIsBoundByUsesAPAndDailyClears) {
    struct Case {
        const char* name;
        int32_t ap;
        uint32_t uses;
        int32_t costAP;
        uint32_t limit, done;
        uint32_t canUse;
        float sliderMin;
        float height;
        std::string apNew;
    };
    // The count is the smallest of the bounds that apply. First row: 35 / 10 gives 3 sweeps
    // against 8 uses, so 3. Second: 5 by AP and 5 by uses, but 3 - 2 = 1 clear left today, so 1.
    // Third: a cost of 0 must not be divided by, and the 4 uses alone decide. The slider starts at
    // 1, except where the maximum is itself 1: there it starts at 0, so that its range is not
    // empty. The background is 440 high, and 480 when the daily part is shown.
    const Case cases[] = {
        {"cost 10, 35 AP, 8 uses, no limit", 35, 8, 10, 0, 0, 3, 1.0f, 440.0f, "25"},
        {"a daily limit with one clear left", 50, 5, 10, 3, 2, 1, 0.0f, 480.0f, "40"},
        {"cost 0: AP does not bound", 7, 4, 0, 0, 0, 4, 1.0f, 440.0f, "7"},
    };
    FastPassOverlay& overlay = Open();
    FastPassWnd& wnd = *overlay.FastPassWnd;
    // One overlay serves the three cases, so this also checks that a new opening replaces the
    // bounds, texts and height left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        APAndUses(c.ap, c.uses);
        m_Stage.CostAP = c.costAP;
        DailyLimit(c.limit, c.done);
        overlay.OpenFastPassWnd(&m_Stage);
        ASSERT_TRUE(wnd.sceneObject().activeSelf());
        EXPECT_EQ(wnd.CanUseTimes, c.canUse);
        EXPECT_EQ(wnd.TitleText->text(), "sweep Bridge");
        EXPECT_EQ(wnd.StageTimesPart->activeSelf(), c.limit != 0);
        EXPECT_EQ(wnd.Background->transform().size().y, c.height);
        EXPECT_EQ(wnd.TimesSlider->minValue(), c.sliderMin);
        EXPECT_EQ(wnd.TimesSlider->maxValue(), static_cast<float>(c.canUse));
        EXPECT_EQ(wnd.TimesSlider->value(), 1.0f);
        EXPECT_EQ(wnd.TimesInput->text(), "1");
        EXPECT_EQ(wnd.SelectTimes, 1u);
        EXPECT_EQ(wnd.APOldValue->text(), std::to_string(c.ap));
        // The new value is what remains after the selected count, here one sweep: 35 - 10 = 25.
        EXPECT_EQ(wnd.APNewValue->text(), c.apNew);
        EXPECT_EQ(wnd.TimesOldValue->text(), std::to_string(c.uses));
        EXPECT_EQ(wnd.TimesNewValue->text(), std::to_string(c.uses - 1));
        // The daily texts are checked only where there is a limit, since the part that holds them
        // is hidden otherwise. With 2 of 3 clears done they read 1 and 0.
        if (c.limit != 0) {
            EXPECT_EQ(wnd.StageTimesOldValue->text(), std::to_string(c.limit - c.done));
            EXPECT_EQ(wnd.StageTimesNewValue->text(), std::to_string(c.limit - c.done - 1));
        }
        // Going back closes the dialog and runs EndAction, which gives the three ends counted
        // after the loop.
        wnd.ClickBack();
    }
    EXPECT_EQ(m_Ends, 3);
}

TEST_F(FastPassOverlayTest, NotOneClearToSweepClosesAtOnceAndEndsTheOwnersFlow) {
    struct Case {
        const char* name;
        int32_t ap;
        uint32_t uses;
        uint32_t limit, done;
    };
    // In each row just one bound falls to 0 while the other two would still allow a sweep: no
    // uses, 2 - 2 daily clears, or 9 AP against a cost of 10, which rounds down to 0.
    const Case cases[] = {
        {"no uses left", 50, 0, 0, 0},
        {"no daily clears left", 50, 5, 2, 2},
        {"AP short of one clear", 9, 5, 0, 0},
    };
    FastPassOverlay& overlay = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row so that the check below means exactly one end for this opening, not a
        // sum that could hide a missing or doubled one.
        m_Ends = 0;
        APAndUses(c.ap, c.uses);
        DailyLimit(c.limit, c.done);
        overlay.OpenFastPassWnd(&m_Stage);
        EXPECT_FALSE(overlay.FastPassWnd->sceneObject().activeSelf());
        EXPECT_EQ(m_Ends, 1);
    }
    m_Ends = 0;
    // A null stage takes the same way out as a count of 0: the owner is told that the flow is over
    // and is not left waiting.
    overlay.OpenFastPassWnd(nullptr);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(FastPassOverlayTest, TypedSlidAndHeldCounts) {
    APAndUses(50, 4);
    FastPassOverlay& overlay = Open();
    FastPassWnd& wnd = *overlay.FastPassWnd;
    overlay.OpenFastPassWnd(&m_Stage);
    // AP would allow 50 / 10 = 5, so it is the 4 uses that bind here. The steps below rely on this
    // maximum.
    ASSERT_EQ(wnd.CanUseTimes, 4u);

    // A number above the maximum is cut to it, and the field, the count, the slider and the AP
    // preview move together: 4 sweeps leave 50 - 40 = 10 AP.
    wnd.TimesInput->setText("99");
    EXPECT_EQ(wnd.TimesInput->text(), "4");
    EXPECT_EQ(wnd.SelectTimes, 4u);
    EXPECT_EQ(wnd.TimesSlider->value(), 4.0f);
    EXPECT_EQ(wnd.APNewValue->text(), "10");
    // The text is refused as a whole. Reading just its leading digit would have given 2.
    wnd.TimesInput->setText("2x");
    EXPECT_EQ(wnd.SelectTimes, 4u) << "letters leave the count";

    // The slider feeds the same count as the field, so the text follows it, and the uses left
    // become 4 - 2 = 2.
    wnd.TimesSlider->setValue(2.0f);
    EXPECT_EQ(wnd.SelectTimes, 2u);
    EXPECT_EQ(wnd.TimesInput->text(), "2");
    EXPECT_EQ(wnd.TimesNewValue->text(), "2");

    // Held arrows step ten times a second and stop at the bounds.
    wnd.AddDown();
    // A second at that rate is enough for about ten steps, but from 2 the count can rise only to
    // 4.
    m_Clock.advance(1.0f);
    wnd.AddUp();
    EXPECT_EQ(wnd.SelectTimes, 4u);
    wnd.DecDown();
    // One frame of the scripted clock is 0.1 seconds, a single step, so the count goes from 4 to
    // 3.
    m_Clock.frames(1);
    EXPECT_EQ(wnd.SelectTimes, 3u);
    m_Clock.advance(1.0f);
    wnd.DecUp();
    // The arrows stop at 1, though a typed count may be 0, as the end of this test shows.
    EXPECT_EQ(wnd.SelectTimes, 1u);
    EXPECT_EQ(wnd.TimesInput->text(), "1");
    wnd.AddUp();  // not the arrow held: nothing
    EXPECT_EQ(wnd.NowArrowType, FastPassWnd::ArrowChangeValueType::NONE);

    // A typed 0 is kept and goes to the server, which refuses it.
    wnd.TimesInput->setText("0");
    EXPECT_EQ(wnd.SelectTimes, 0u);
    // With 0 sweeps selected the preview takes nothing off the 4 uses.
    EXPECT_EQ(wnd.TimesNewValue->text(), "4");
    wnd.ClickEnter();
    EXPECT_FALSE(wnd.sceneObject().activeSelf());
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0], (std::pair<uint32_t, uint32_t>{StageId, 0}));
    // Confirming hides the dialog without EndAction, because the flow goes on with the request.
    // Only leaving without a request ends it here.
    EXPECT_EQ(m_Ends, 0);
}

TEST_F(FastPassOverlayTest, TheBackKeyClosesTheShownDialog) {
    APAndUses(50, 4);
    FastPassOverlay& overlay = Open();
    overlay.OpenFastPassWnd(&m_Stage);
    m_Scene.input().releaseBackKey();
    // The frame gives the back-key handling its turn after the release. The result has to match
    // ClickBack: dialog hidden, one end.
    m_Clock.frames(1);
    EXPECT_FALSE(overlay.FastPassWnd->sceneObject().activeSelf());
    EXPECT_EQ(m_Ends, 1);
}

TEST_F(FastPassOverlayTest, AReplyPlaysTheAnimationThenOpensTheReport) {
    APAndUses(50, 4);
    FastPassOverlay& overlay = Open();
    auto reply = std::make_shared<Reply>();
    reply->StageId = StageId;
    // The same level as the fixture's account, so no level-up popup locks the report and
    // ClickAgain below takes effect.
    reply->OldLevel = 1;
    overlay.OpenFastPassReport(reply);
    m_Clock.frames(1);
    // The animation is looked up among the overlay's children because it exists only while it
    // plays. The report stays hidden for that time.
    auto* ani = overlay.sceneObject().getComponentInChildren<StageSkip2>();
    ASSERT_TRUE(ani);
    EXPECT_FALSE(overlay.FastPassReport->sceneObject().activeSelf());
    // Longer than the animation runs, so afterwards its component is gone and the report is up
    // with the very reply that was passed in.
    m_Clock.advance(1.5f);
    EXPECT_EQ(overlay.sceneObject().getComponentInChildren<StageSkip2>(), nullptr);
    ASSERT_TRUE(overlay.FastPassReport->sceneObject().activeSelf());
    EXPECT_EQ(overlay.FastPassReport->Data, reply);

    overlay.FastPassReport->ClickAgain();
    EXPECT_FALSE(overlay.FastPassReport->sceneObject().activeSelf());
    EXPECT_EQ(m_Again, std::vector<uint32_t>{StageId});
    // Sweeping again passes the stage id to the owner and keeps the flow open, so no end is
    // counted.
    EXPECT_EQ(m_Ends, 0);
}

// ApplyFastPassReply and FastPassFailTextId are static, so no overlay is opened. Each record in
// the reply goes to its own store, and a missing one must leave that store as it was.
TEST_F(FastPassOverlayTest, ASuccessfulReplyGoesToTheStoresAndARefusalHasItsAlert) {
    APAndUses(50, 4);
    const auto potion = Own(APItem, 1);
    Reply reply;
    reply.StageId = StageId;
    reply.UpdateAccount = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    reply.UpdateAccount->Level = 2;
    reply.UpdateCointData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    reply.UpdateCointData->Money = 900;
    reply.UpdateFatigueData = Record(TimeSpan::FromMinutes(30), 0, 2);
    reply.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(Guid(), StageId);
    reply.UpdateStage->WinTimes = 4;
    // The entry carries the unique id of the potion already owned, and 6 is the new amount, not a
    // gain: the store ends at 6, not 1 + 6.
    reply.UpdateItems.push_back(std::make_shared<ItemData>(potion->UniqueId, Guid(), APItem, 6));
    // A null entry in the list has to be passed over without upsetting the items beside it.
    reply.UpdateItems.push_back(nullptr);
    FastPassOverlay::ApplyFastPassReply(reply);
    EXPECT_EQ(GData::Character().Level(), 2);
    EXPECT_EQ(GData::CoinManager().Money(), 900u);
    EXPECT_EQ(Fatigue().Data()->FastPassTimes, 2u);
    EXPECT_EQ(GData::Get<StageManager>().GetStage(StageId)->WinTimes, 4u);
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(APItem)->Amount, 6u);

    // A reply without records leaves them.
    FastPassOverlay::ApplyFastPassReply(Reply{});
    EXPECT_EQ(GData::Character().Level(), 2);
    EXPECT_EQ(Fatigue().Data()->FastPassTimes, 2u);

    // Pairs of result code and text id. Codes 1 and 2 share a text, while 0 and 9 give 0.
    const std::pair<int, uint32_t> alerts[] = {{0, 0},   {1, 210}, {2, 210}, {3, 212}, {4, 292},
                                               {5, 278}, {6, 211}, {7, 293}, {8, 300}, {9, 0}};
    for (const auto& [result, text] : alerts)
        EXPECT_EQ(FastPassOverlay::FastPassFailTextId(static_cast<Reply::ResultType>(result)), text) << result;
}

}  // namespace
}  // namespace Velmo::Testing

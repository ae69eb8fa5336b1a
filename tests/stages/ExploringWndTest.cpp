// The running expedition: the speed-up price by time left, the uncapped countdown, the automatic
// collect and its time-out, speed-up and cancel through their dialogs, the walkers' depth, steps,
// action draws and their wait-run-feeling-jump cycle, and the departure animation.
#include "stages/ExploringWnd.h"

#include <gtest/gtest.h>

#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"
#include <deque>

#include "core/Utilities/Probability.h"
#include "heroes/HeroSD.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/ExploreScreenFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ExploreSystem::Protocols::C2M_CancelExplore;
using GameCore::ExploreSystem::Protocols::C2M_FinishExplore;
using Action = ExploringHero::ActionType;

// Checks the running expedition from its plain rules up to its live objects. The rule tests call
// static functions with tables of input and expected output, so they need no scene. The fixture
// tests give the view a record, let its opening pass, and then use its buttons and the clock to
// see which requests go out and when the buttons work again. The walker and departure tests build
// their object alone under the canvas, the walker with scripted random draws so that each action
// is known beforehand. Times in the price table are in ticks.
constexpr int64_t Hour = TimeSpan::TicksPerHour;

// Each band includes its upper bound: exactly one hour still costs 5, and a single tick more costs
// 10. The same holds at three and eight hours; beyond eight the price stays at 20.
TEST(ExploringWndRules, SpeedupCostsByTimeLeftWithInclusiveBounds) {
    const struct {
        int64_t ticks;
        uint32_t cost;
    } cases[] = {
        {59 * TimeSpan::TicksPerMinute + 59 * TimeSpan::TicksPerSecond, 5},
        {Hour, 5},
        {Hour + 1, 10},
        {3 * Hour, 10},
        {3 * Hour + 1, 15},
        {8 * Hour, 15},
        {8 * Hour + 1, 20},
        {100 * Hour, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(ExploringWnd::SpeedupCost(c.ticks), c.cost) << c.ticks;
}

// Depth is x / 1000 + 0.54 * (y + 195). At (450, -115) that is 0.45 + 43.2 = 43.65, and on the
// bottom edge at x = 0 it is 0. Height decides, while the small share of x separates walkers that
// stand at the same height.
TEST(ExploringWndRules, DepthGrowsTowardsTheTopOfTheArea) {
    EXPECT_FLOAT_EQ(ExploringWnd::CalculationPositionZ(0.0f, -195.0f), 0.0f);
    EXPECT_FLOAT_EQ(ExploringWnd::CalculationPositionZ(450.0f, -115.0f), 0.45f + 0.54f * 80.0f);
    EXPECT_FLOAT_EQ(ExploringWnd::CalculationPositionZ(-90.0f, -150.0f), -0.09f + 0.54f * 45.0f);
}

// A step is 0.8 on each axis the direction uses, and an axis at its edge stays put. When nothing
// can move, the direction turns on until something can. In the top right corner RIGHT_UP and then
// UP are both blocked, and LEFT_UP moves x alone, from 450 to 449.2. After DOWN, the last
// direction, comes RIGHT_DOWN, the first.
TEST(ExploringWndRules, ABlockedStepTurnsToTheNextDirectionAndMovesWhatItCan) {
    using D = DirectionType;
    const struct {
        const char* name;
        Engine::Vector3 from;
        D direction;
        Engine::Vector3 to;
        D turned;
    } cases[] = {
        {"free", {100.0f, -150.0f, 0.0f}, D::RIGHT, {100.8f, -150.0f, 0.0f}, D::RIGHT},
        {"right edge", {450.0f, -150.0f, 0.0f}, D::RIGHT, {450.0f, -149.2f, 0.0f}, D::RIGHT_UP},
        {"top right corner", {450.0f, -115.0f, 0.0f}, D::RIGHT_UP, {449.2f, -115.0f, 0.0f}, D::LEFT_UP},
        {"bottom, wraps to the first direction", {-90.0f, -195.0f, 0.0f}, D::DOWN, {-89.2f, -195.0f, 0.0f}, D::RIGHT_DOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExploringHeroRunInfo info;
        info.Direction = c.direction;
        info.Position = c.from;
        const ExploringHeroRunInfo next = ExploringWnd::CalculationHeroRunInfo(info);
        EXPECT_EQ(next.Direction, c.turned);
        EXPECT_FLOAT_EQ(next.Position.x, c.to.x);
        EXPECT_FLOAT_EQ(next.Position.y, c.to.y);
        // Depth has to follow the new position, not the one the step began from.
        EXPECT_FLOAT_EQ(next.Position.z, ExploringWnd::CalculationPositionZ(c.to.x, c.to.y));
    }
}

// Draws run from 0 to 99. Below 25 gives a feeling, 25 to 49 a jump, and 50 or more a run, or a
// jump if the walker cannot run.
TEST(ExploringWndRules, TheDrawsAfterWaitingPickTheActionAndTheDirection) {
    const struct {
        int32_t r;
        bool canRun;
        Action action;
    } actions[] = {
        {0, true, Action::FEELING}, {24, true, Action::FEELING},  {25, true, Action::JUMP},
        {49, true, Action::JUMP},   {50, true, Action::RUN},      {99, true, Action::RUN},
        {50, false, Action::JUMP},  {10, false, Action::FEELING},
    };
    for (const auto& c : actions) EXPECT_EQ(ExploringHero::NextFromWait(c.r, c.canRun), c.action) << c.r << c.canRun;
    using D = DirectionType;
    // Seven directions take 12 values each, counted down from 99, and DOWN takes the remaining 16:
    // 7 * 12 + 16 = 100. Both ends of each range are listed, so a bound that is off by one shows
    // up.
    const std::pair<int32_t, D> directions[] = {
        {99, D::RIGHT_DOWN}, {88, D::RIGHT_DOWN}, {87, D::RIGHT}, {76, D::RIGHT},
        {75, D::RIGHT_UP},   {64, D::RIGHT_UP},   {63, D::UP},    {52, D::UP},
        {51, D::LEFT_UP},    {40, D::LEFT_UP},    {39, D::LEFT},  {28, D::LEFT},
        {27, D::LEFT_DOWN},  {16, D::LEFT_DOWN},  {15, D::DOWN},  {0, D::DOWN},
    };
    for (const auto& [b, direction] : directions) EXPECT_EQ(ExploringHero::DirectionOf(b), direction) << b;
}

// Fixture with one destination, one hero row and a view that has no record yet. A test hands over
// the record itself, through Show() or SetData().
class ExploringWndTest : public ExploreScreenTest {
protected:
    ExploringWndTest() {
        ExploreRow(7);
        HeroRow(300, GameCore::HeroSystem::RankType::SR);
        m_View = &Panel<ExploringWnd>(BuildExploringWnd);
    }
    // The view of a running expedition, past its opening.
    ExplorePtr Show(TimeSpan left, std::vector<Guid> heros = {}) {
        ExplorePtr data = Running(7, left, std::move(heros));
        m_View->SetData(data);
        // The buttons ignore taps during the opening, so a test that presses one straight after
        // Show() relies on this half second.
        m_Clock.advance(0.5f);
        return data;
    }
    // Joins the three labels as they are, without leading zeros: 26 hours, 3 minutes and 4 seconds
    // read 26:3:4.
    std::string Countdown() {
        return LabelAt(*m_View, "Interface/Time/Hour") + ":" + LabelAt(*m_View, "Interface/Time/Minute") + ":" +
               LabelAt(*m_View, "Interface/Time/Second");
    }
    // True counts cancels and false counts finish requests. The automatic collect and the speed-up
    // send the same message, so both add to the second count.
    size_t Sent(bool cancel) const {
        return cancel ? m_Client->SentOf<C2M_CancelExplore>().size() : m_Client->SentOf<C2M_FinishExplore>().size();
    }

    ExploringWnd* m_View = nullptr;
};

TEST_F(ExploringWndTest, TheCountdownShowsWholeHoursBeyondADay) {
    // The extra 600 milliseconds make up for the half second that Show() lets pass: 4.6 - 0.5 =
    // 4.1 seconds, shown as 4. The day is not split off, so the hours read 26 and not 2.
    Show(TimeSpan(26, 3, 4) + TimeSpan::FromMilliseconds(600));
    EXPECT_EQ(LabelAt(*m_View, "Interface/ExploreName"), "Explore7");
    EXPECT_EQ(Countdown(), "26:3:4");
}

// The automatic collect must go out once only, even after it has timed out, while the player can
// still ask by hand.
TEST_F(ExploringWndTest, AtTheFinishItCollectsOnceAndATimeOutGivesTheButtonsBack) {
    const ExplorePtr data = Show(TimeSpan::FromSeconds(2));
    EXPECT_EQ(Sent(false), 0u);
    Advance(TimeSpan::FromSeconds(2));
    ASSERT_EQ(Sent(false), 1u);
    EXPECT_EQ(m_Client->SentOf<C2M_FinishExplore>()[0]->ExploreUID, data->UniqueId);
    EXPECT_EQ(Countdown(), "0:0:0");
    EXPECT_TRUE(m_View->ShowResult);
    EXPECT_TRUE(m_View->FinishPending());

    // A pending collect does not block the cancel, so both requests are out together and the wait
    // below has to release both.
    m_View->ClickCancelBtn();
    ASSERT_NE(YesNo(), nullptr);
    YesNo()->ClickYesBtn();
    EXPECT_TRUE(m_View->CancelPending());
    Advance(TimeSpan::FromSeconds(11));
    EXPECT_FALSE(m_View->FinishPending());
    EXPECT_FALSE(m_View->CancelPending());
    EXPECT_EQ(Kit::Request::InFlightCount(), 0u);
    // The automatic collect is not repeated; the speed-up still asks.
    EXPECT_EQ(Sent(false), 1u);
    // With no time left the price is the lowest one, 5, which these points just cover.
    SetPoints(5, 0);
    m_View->ClickSpeedupBtn();
    ASSERT_NE(YesNo(), nullptr);
    YesNo()->ClickYesBtn();
    // This second finish request comes from the speed-up, as the automatic one was still at 1
    // after the time-out.
    EXPECT_EQ(Sent(false), 2u);
}

// The two numbers given to SetPoints() count together: 3 + 7 pays a price of 10, and 3 + 6 is one
// short.
TEST_F(ExploringWndTest, TheSpeedupAsksForThePointsItCanPayAndRefusesWhatItCannot) {
    ExploreRow(9);
    SetPoints(3, 7);
    // 2 hours cost 10: the player has exactly that.
    Show(TimeSpan::FromHours(2));
    m_View->ClickSpeedupBtn();
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_EQ(YesNoText(), "string#2959 10,10,0");
    YesNo()->ClickYesBtn();
    EXPECT_EQ(Sent(false), 1u);
    EXPECT_TRUE(m_View->FinishPending());
    m_View->ClickSpeedupBtn();
    EXPECT_EQ(YesNo(), nullptr) << "a collect is pending";
    // Marks the request as answered without delivering a reply, which ends the pending state but
    // leaves the view and its record as they were.
    Kit::Request::Arrived(GameCore::ExploreSystem::Protocols::M2C_FinishExplore::StaticType());  // refused
    SetPoints(3, 6);
    m_View->ClickSpeedupBtn();
    EXPECT_EQ(YesNo(), nullptr);
    // Too few points bring an alert in place of the dialog, and the count of finish requests stays
    // at 1.
    EXPECT_EQ(AlertComment(), "string#2960");
    EXPECT_EQ(Sent(false), 1u);
}

// Presses both buttons before the opening is over and expects no dialog, then checks that a second
// cancel is held back until the first one is answered.
TEST_F(ExploringWndTest, ButtonsWaitForTheOpeningAndTheCancelIsSentOnce) {
    ExplorePtr data = Running(7, TimeSpan::FromHours(1));
    m_View->SetData(data);
    m_View->ClickCancelBtn();
    m_View->ClickSpeedupBtn();
    EXPECT_EQ(YesNo(), nullptr);
    m_Clock.advance(0.5f);
    // Full scale shows that the opening tween has ended, so the taps that follow should count.
    EXPECT_FLOAT_EQ(At<Velmo::UI::TweenScale>(*m_View, "Interface/CancelBtn").transform().localScale().x, 1.0f);

    m_View->ClickCancelBtn();
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_EQ(YesNoText(), "string#2961");
    YesNo()->ClickYesBtn();
    ASSERT_EQ(Sent(true), 1u);
    EXPECT_EQ(m_Client->SentOf<C2M_CancelExplore>()[0]->ExploreUID, data->UniqueId);
    m_View->ClickCancelBtn();
    EXPECT_EQ(YesNo(), nullptr);
    Kit::Request::Arrived(GameCore::ExploreSystem::Protocols::M2C_CancelExplore::StaticType());  // refused
    m_View->ClickCancelBtn();
    EXPECT_NE(YesNo(), nullptr);
}

// A walker belongs to a hero's unique id and not to its row, so two heroes of row 300 get one
// walker each.
TEST_F(ExploringWndTest, OnlyTheHeroesFoundWalkAndEachKeepsItsWalker) {
    HeroPtr a = AddHero(300, 10), b = AddHero(300, 12);
    // Of the three ids only the first belongs to a hero the player has: the second is empty and
    // the third is unknown. Both are skipped without an error.
    ExplorePtr data = Show(TimeSpan::FromHours(1), {a->UniqueId, Guid(), Guid::NewGuid()});
    ASSERT_EQ(m_View->ExploringHeros.size(), 1u);
    ExploringHero* walker = m_View->ExploringHeros.at(a->UniqueId).get();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->HeroId, "500");
    const Engine::Vector3 at = walker->transform().localPosition();
    // The starting x is only checked against the borders, whereas the starting y is a fixed -150.
    EXPECT_GE(at.x, ExploringWnd::LeftBorder);
    EXPECT_LE(at.x, ExploringWnd::RightBorder);
    EXPECT_FLOAT_EQ(at.y, -150.0f);
    EXPECT_TRUE(walker->Started);

    // The record is changed in place and given to the view again. That adds the missing walker and
    // keeps the first one, so a walker already under way does not start over.
    data->ExploreHero_2 = b->UniqueId;
    m_View->SetData(data);
    m_Clock.frames(1);
    EXPECT_EQ(m_View->ExploringHeros.size(), 2u);
    EXPECT_EQ(m_View->ExploringHeros.at(a->UniqueId).get(), walker);
    m_View->OpenHero(false);
    EXPECT_FALSE(walker->sceneObject().activeSelf());
}

// Answers the draws it is given, in order; waits always draw the shortest time.
class ScriptedRandom final : public Utilities::Random {
public:
    std::deque<int32_t> Draws;
    // An empty queue answers 0, which after a wait means a feeling. The test therefore queues its
    // numbers before the wait they are meant for has ended.
    int32_t Next() override {
        if (Draws.empty()) return 0;
        const int32_t value = Draws.front();
        Draws.pop_front();
        return value;
    }
    double NextDouble() override { return 0.0; }
};

// Takes one walker through run, feeling and jump, with a wait after each. The walker calls the
// window's step function directly, so no window is needed.
TEST_F(ExploringWndTest, AWalkerRunsShowsAFeelingAndJumpsBetweenWaits) {
    ScriptedRandom random;
    // The random source is static and points at a local object. Restore is declared after that
    // object and so resets the pointer before the object is destroyed, also when an ASSERT ends
    // the test early.
    Utilities::Probability::SetR(&random);
    struct Restore {
        ~Restore() { Utilities::Probability::SetR(nullptr); }
    } restore;
    Engine::SceneObject& root = m_Scene.createObject("Walker", m_Canvas);
    BuildExploringHero(root);
    auto& walker = *root.getComponent<ExploringHero>();
    // The id, the step function and the position are set before the object is activated and runs
    // its first frame.
    walker.HeroId = "500";
    walker.CalculationRunFunc = &ExploringWnd::CalculationHeroRunInfo;
    root.transform().setLocalPosition({100.0f, -150.0f, 0.0f});
    root.setActive(true);
    m_Clock.frames(1);
    EXPECT_EQ(walker.NowAction, Action::WAIT);

    // Runs the clock until the action comes up, with a limit of 60 so that an action that never
    // comes fails the test and does not hang it.
    const auto until = [&](Action action) { return m_Clock.runUntil([&] { return walker.NowAction == action; }, 60); };
    // 60 is at least 50 and gives a run; 80 falls within 76 to 87 and gives RIGHT.
    random.Draws = {60, 80};  // run, to the right
    ASSERT_TRUE(until(Action::RUN));
    EXPECT_EQ(walker.RunInfo.Direction, DirectionType::RIGHT);
    m_Clock.frames(5);
    // Six steps, not five: the frame in which the run began has already moved the walker once. 100
    // + 6 * 0.8 = 104.8.
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 100.0f + 6 * 0.8f);
    EXPECT_LT(walker.m_HeroSD->transform().localScale().x, 0.0f) << "mirrored to face right";
    ASSERT_TRUE(until(Action::WAIT));
    // 10 is below 25 and gives a feeling. The picture draw counts from 0 and the sprite names from
    // 1, so 1 shows Feeling_2.
    random.Draws = {10, 1};  // a feeling, the second picture
    const float stopped = root.transform().localPosition().x;
    m_Clock.advance(1.0f);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, stopped) << "waiting stands still";

    ASSERT_TRUE(until(Action::FEELING));
    EXPECT_TRUE(walker.FeelingObj->activeSelf());
    EXPECT_EQ(walker.FeelPic->spriteName(), "Feeling_2");
    ASSERT_TRUE(until(Action::WAIT));
    EXPECT_FALSE(walker.FeelingObj->activeSelf());

    // 30 lies within 25 to 49. A jump needs no second draw, unlike the run and the feeling.
    random.Draws = {30};  // a jump
    ASSERT_TRUE(until(Action::JUMP));
    EXPECT_TRUE(walker.JumpTween->enabled());
    ASSERT_TRUE(until(Action::WAIT));
    EXPECT_FALSE(walker.JumpTween->enabled());
}

// The animation has to hide its unused figures, hold the back key while it plays, call back
// exactly once and remove itself.
TEST_F(ExploringWndTest, TheDepartureShowsOneFigurePerHeroLocksTheBackKeyAndEndsItself) {
    Engine::SceneObject& root = m_Scene.createObject("Ani", m_Canvas);
    BuildExploreAni(root);
    auto& ani = *root.getComponent<ExploreAni>();
    int ended = 0;
    ani.m_CallBackAction = [&] { ++ended; };
    ani.SetData({500, 501}, true);
    m_Clock.frames(1);
    EXPECT_TRUE(Locked());
    // Two ids are given, so slots 0 and 1 are shown and the others are switched off.
    for (size_t i = 0; i < ExploreAni::Slots; ++i)
        EXPECT_EQ(ani.m_StartHeroSDs[i]->sceneObject().activeSelf(), i < 2) << i;
    EXPECT_EQ(ani.m_Ani->currentState(), "P1");
    // The end falls between 3.0 and 3.6 seconds, and the callback count is read on both sides of
    // it.
    m_Clock.advance(3.0f);
    EXPECT_EQ(ended, 0);
    m_Clock.advance(0.6f);
    EXPECT_EQ(ended, 1);
    // The object is looked up by name, because root and ani refer to something that is gone by
    // now.
    EXPECT_EQ(m_Canvas->find("Ani"), nullptr);
    EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace Velmo::Testing

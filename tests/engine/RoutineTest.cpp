// Routines: every kind of wait under scaled and unscaled time, nesting, errors and stopping.
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Velmo::Engine;

namespace {

class Host : public Component {
public:
    // Stays -1 until a wait routine reaches mark(), so -1 in a test means "not resumed yet".
    std::int64_t resumedAt = -1;
    int steps = 0;
    bool flag = false;
    std::vector<std::string> trace;

    Routine waitGame(float s) {
        co_await WaitForSeconds{s};
        mark();
    }
    Routine waitReal(float s) {
        co_await WaitForSecondsRealtime{s};
        mark();
    }
    Routine waitFrames(int n) {
        // Suspends n times; with n = 0 the loop is skipped and mark() runs without any wait.
        for (int i = 0; i < n; ++i) co_await NextFrame{};
        mark();
    }
    Routine waitFlag() {
        // The condition reads the flag through this, so the Host must live as long as the wait. A
        // test releases the routine by changing the flag from outside.
        WaitUntil until{[this] { return flag; }};
        co_await std::move(until);
        mark();
    }
    Routine waitWhileFlag() {
        WaitWhile whileSet{[this] { return flag; }};
        co_await std::move(whileSet);
        mark();
    }
    Routine endOfFrame() {
        trace.push_back("begin");
        co_await EndOfFrame{};
        trace.push_back("end-of-frame");
        co_await NextFrame{};
        trace.push_back("next");
    }
    Routine inner() {
        trace.push_back("inner-begin");
        co_await NextFrame{};
        trace.push_back("inner-end");
    }
    // The child's entries land between the two of outer, which shows that awaiting a routine runs
    // it in place and continues the caller only after it ends.
    Routine outer() {
        trace.push_back("outer-begin");
        Routine child = inner();
        co_await std::move(child);
        trace.push_back("outer-end");
    }
    Routine failing() {
        // The wait comes first so that the throw happens in a later frame, when startRoutine has
        // long returned and can't pass the error to its caller.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine catching() {
        try {
            Routine child = failing();
            co_await std::move(child);
        } catch (const std::runtime_error& e) {
            trace.push_back(e.what());
        }
    }
    // Has no end of its own; only stopping it or its host ends it. steps is 1 as soon as it starts
    // and grows by one per resumed frame.
    Routine counting() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }

protected:
    // Marks where the component updates fall in the trace, so the tests can tell whether a routine
    // resumed before or after them.
    void update() override { trace.push_back("update"); }

private:
    void mark() { resumedAt = scene()->time().frameCount; }
};

// One wait routine and the frame in which it must resume. Only Host methods that take a float fit
// make.
struct WaitCase {
    const char* name;
    float timeScale;
    Routine (Host::*make)(float);
    float seconds;
    std::int64_t frame;  // -1: still waiting after 40 frames
};
// GoogleTest finds this by argument type and prints the case name in messages instead of the raw
// bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAtExpectedFrame) {
    const WaitCase& c = GetParam();
    Scene scene;
    ScriptedClock clock(scene, 0.25f);
    scene.setTimeScale(c.timeScale);
    auto& host = scene.createObject("H").addComponent<Host>();
    // The parentheses around host.*c.make are required, because a call binds tighter than the
    // member pointer operator.
    host.startRoutine((host.*c.make)(c.seconds));
    clock.frames(40);
    EXPECT_EQ(host.resumedAt, c.frame);
}

// With steps of 0.25 s, a wait of 1 s of game time takes 4 frames at scale 1, and 8 at scale 0.5,
// where a frame adds 0.125 s. Real time ignores the scale. A wait of 0.9 s also takes 4 frames:
// three give 0.75 s, the fourth reaches 1.0 s. A zero wait still costs one frame.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"GameNormal", 1.0f, &Host::waitGame, 1.0f, 4},
                                           WaitCase{"GameHalfSpeed", 0.5f, &Host::waitGame, 1.0f, 8},
                                           WaitCase{"GameDoubleSpeed", 2.0f, &Host::waitGame, 1.0f, 2},
                                           WaitCase{"GamePaused", 0.0f, &Host::waitGame, 1.0f, -1},
                                           WaitCase{"GameZeroWaitsOneFrame", 1.0f, &Host::waitGame, 0.0f, 1},
                                           WaitCase{"RealHalfSpeed", 0.5f, &Host::waitReal, 1.0f, 4},
                                           WaitCase{"RealPaused", 0.0f, &Host::waitReal, 1.0f, 4},
                                           WaitCase{"RealJustUnder", 1.0f, &Host::waitReal, 0.9f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // The clock and the host are built from scene, so scene must stay declared before them.
    ScriptedClock clock{scene, 0.1f};
    Host& host = scene.createObject("H").addComponent<Host>();
};

TEST_F(RoutineTest, NextFrameCountsFrames) {
    host.startRoutine(host.waitFrames(3));
    clock.frames(5);
    EXPECT_EQ(host.resumedAt, 3);
}

TEST_F(RoutineTest, UntilAndWhileConditions) {
    // A second Host on the same object has its own flag, so the two opposite conditions are tested
    // side by side: one waits for true, the other for false.
    auto& other = host.sceneObject().addComponent<Host>();
    other.flag = true;
    host.startRoutine(host.waitFlag());
    other.startRoutine(other.waitWhileFlag());
    clock.frames(3);
    EXPECT_EQ(host.resumedAt, -1);
    EXPECT_EQ(other.resumedAt, -1);
    host.flag = true;
    other.flag = false;
    // Flags changed between frames are noticed when the next frame runs, hence frame 4 after the
    // three that left both waiting.
    clock.frames(1);
    EXPECT_EQ(host.resumedAt, 4);
    EXPECT_EQ(other.resumedAt, 4);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterUpdatesOfTheSameFrame) {
    // Runs the first frame and drops its "update", so that the trace below starts with the
    // routine.
    clock.frames(1);
    host.trace.clear();
    host.startRoutine(host.endOfFrame());
    clock.frames(2);
    // "begin" is logged inside startRoutine, before any frame. Frame 1 gives "update" and
    // "end-of-frame", frame 2 "update" and "next": a routine waiting for the next frame also
    // resumes after the updates.
    EXPECT_EQ(host.trace, (std::vector<std::string>{"begin", "update", "end-of-frame", "update", "next"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndReturnsToCaller) {
    clock.frames(1);
    host.trace.clear();
    host.startRoutine(host.outer());
    // startRoutine runs the routine, and the child it awaits, up to the first real suspension
    // before it returns, so both entries exist without a frame.
    EXPECT_EQ(host.trace, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    clock.frames(1);
    EXPECT_EQ(host.trace, (std::vector<std::string>{"outer-begin", "inner-begin", "update", "inner-end", "outer-end"}));
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ErrorReachesAwaitingRoutineOrConsole) {
    ScopedConsoleCapture console;
    host.startRoutine(host.catching());
    clock.frames(2);
    // Searches the trace instead of comparing it whole, since update() adds entries of its own.
    EXPECT_NE(std::find(host.trace.begin(), host.trace.end(), "boom"), host.trace.end());
    EXPECT_FALSE(console.contains("boom"));

    // Nobody awaits this routine, so its error goes to the console with the name of the object,
    // and the routine counts as ended.
    host.startRoutine(host.failing());
    clock.frames(2);
    EXPECT_TRUE(console.contains("Routine on 'H' failed: boom"));
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineHandle) {
    RoutineHandle counting = host.startRoutine(host.counting());
    auto& waiter = host.sceneObject().addComponent<Host>();
    struct Local {
        // A static function without captures: its parameters are kept in the coroutine, so the
        // handle stays valid after the call. The Host is held by reference only and must outlive
        // the routine.
        static Routine waitFor(Host& h, RoutineHandle other) {
            co_await other;
            h.trace.push_back("other done");
        }
    };
    waiter.startRoutine(Local::waitFor(waiter, counting));
    clock.frames(3);
    EXPECT_TRUE(waiter.trace.empty() || waiter.trace.back() != "other done");
    // Being stopped ends the wait just as finishing would; the waiter goes on in the next frame.
    host.stopRoutine(counting);
    EXPECT_FALSE(counting.isRunning());
    clock.frames(1);
    EXPECT_EQ(waiter.trace.back(), "other done");
}

TEST_F(RoutineTest, StopsWithHostDestructionAndDeactivationButNotDisable) {
    RoutineHandle h = host.startRoutine(host.counting());
    EXPECT_EQ(host.steps, 1);
    // Disabling the component leaves the routine running: 1 step at the start and 2 more frames
    // make 3. Deactivating the object stops it at once, and the count stays at 3.
    host.setEnabled(false);
    clock.frames(2);
    EXPECT_EQ(host.steps, 3);
    host.sceneObject().setActive(false);
    EXPECT_FALSE(h.isRunning());
    clock.frames(2);
    EXPECT_EQ(host.steps, 3);
    EXPECT_THROW(host.startRoutine(host.counting()), std::logic_error);

    // The object must be active again before a routine can start on it.
    host.sceneObject().setActive(true);
    h = host.startRoutine(host.counting());
    // Destruction waits for the end of the frame, so a frame must run first. Afterwards host
    // refers to a destroyed component; only the handle and the scene may be read.
    destroy(&host);
    clock.frames(1);
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

}  // namespace

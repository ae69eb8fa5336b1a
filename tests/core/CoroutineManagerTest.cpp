/*
 * These tests check in which cycle each routine steps, waits, resumes, fails or is stopped. Small
 * scripted routines write "name@cycle" marks into a shared Env, the fixture's Cycle advances the
 * number and runs the manager once, and the test compares the marks with the expected order. Time
 * comes from a scripted stopwatch and clock, and log records are collected by a target attached
 * for the length of each test, so no test has to sleep or read real output.
 */
#include "core/Coroutines/CoroutineManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"

namespace Velmo::Coroutines {
namespace {

using Loggers::Logger;
using Loggers::LogLevel;
using Loggers::LogRecord;
using Strings = std::vector<std::string>;

// What the routines below see and record: the cycle number, the scripted stopwatch and the events.
struct Env {
    int cycle = 0;
    int64_t stopwatchMs = 0;
    Strings events;
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(cycle)); }
};

// Marks each of its steps; ends at the step after the last mark.
Routine Steps(Env* env, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        env->Mark(name);
        co_yield nullptr;
    }
}

// Templated so that one routine can yield wait objects, a shared operation or a plain int. The gap
// between its two marks is how many cycles the yielded value costs.
template <typename Wait>
Routine Waits(Env* env, std::string name, Wait wait) {
    env->Mark(name + " waits");
    co_yield std::move(wait);
    env->Mark(name + " resumes");
}

// The handle is passed by pointer and read in the first step, not when the routine is created. A
// test may therefore start the waiter first and fill in the handle afterwards, as long as that
// happens before the first cycle.
Routine WaitsFor(Env* env, std::string name, const Coroutine* other) {
    env->Mark(name + " waits");
    co_yield *other;
    env->Mark(name + " resumes");
}

Routine Parent(Env* env) {
    env->Mark("parent");
    // Yielding a routine nests it: the child takes the following steps in the parent's place, and
    // the parent goes on only after the child has ended.
    co_yield Steps(env, "child", 2);
    env->Mark("parent resumes");
}

// Takes the given stopwatch time in each step.
Routine Busy(Env* env, std::vector<int64_t> stepMs) {
    for (int64_t ms : stepMs) {
        // Moving the scripted stopwatch inside the step makes the manager measure exactly this
        // duration for it.
        env->stopwatchMs += ms;
        co_yield nullptr;
    }
}

Routine Throws(Env* env) {
    env->Mark("throws");
    co_yield nullptr;
    throw std::runtime_error("broken step");
}

// With a null target the routine stops itself. The mark after the stop shows that the running step
// is still finished, and the mark after the yield shows whether the routine was stepped again.
Routine Stops(Env* env, CoroutineManager* manager, const Coroutine* target, std::string name) {
    env->Mark(name);
    if (target)
        manager->StopCoroutine(*target);
    else
        manager->StopCurrentCoroutine();
    env->Mark(name + " after stop");
    co_yield nullptr;
    env->Mark(name + " stepped again");
}

Routine Starts(Env* env, CoroutineManager* manager) {
    env->Mark("starter");
    manager->StartCoroutine(Steps(env, "started", 1));
    co_yield nullptr;
}

class CoroutineManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The target captures this fixture, so TearDown has to detach it before the fixture is
        // destroyed; otherwise the shared logger would keep calling into a dead object.
        m_Token = Logger::Instance().AttachTarget([this](const LogRecord& r) { records.push_back(r); });
    }
    void TearDown() override { Logger::Instance().DetachTarget(m_Token); }

    bool Cycle(CoroutineManager& manager) {
        // Counted before the manager runs, so marks of the first cycle read "@1". Calling Execute
        // directly leaves the number unchanged.
        ++env.cycle;
        return manager.Execute();
    }
    void Cycles(CoroutineManager& manager, int count) {
        for (int i = 0; i < count; ++i) Cycle(manager);
    }
    Strings Contents(LogLevel level) const {
        Strings texts;
        for (const auto& r : records)
            if (r.Level == level) texts.push_back(r.Content);
        return texts;
    }

    // Declared before the stopwatch override, whose callback reads it. Members are destroyed in
    // reverse order, so it outlives that override.
    Env env;
    std::vector<LogRecord> records;
    ScopedTimeOverride restoreClock;
    Utilities::ScopedStopwatchOverride restoreStopwatch{
        [this] { return env.stopwatchMs * TimeSpan::TicksPerMillisecond; }};

private:
    Logger::TargetToken m_Token = 0;
};

TEST_F(CoroutineManagerTest, EveryRoutineStepsOncePerCycleUntilItEnds) {
    CoroutineManager manager;
    EXPECT_FALSE(manager.Execute());
    manager.StartCoroutine(Steps(&env, "a", 2));
    manager.StartCoroutine(Steps(&env, "b", 1));
    EXPECT_EQ(manager.CoroutineCount(), 2);
    EXPECT_TRUE(Cycle(manager));
    EXPECT_TRUE(Cycle(manager));
    // Execute returns whether routines remain. In cycle 2 "b" ends but "a" is still there; in
    // cycle 3 "a" takes its final step without a mark, and nothing is left.
    EXPECT_FALSE(Cycle(manager));
    EXPECT_EQ(env.events, (Strings{"a@1", "b@1", "a@2"}));
    EXPECT_EQ(manager.CoroutineCount(), 0);
}

TEST_F(CoroutineManagerTest, WaitsTakeACycleToEnterAndOneToLeave) {
    CoroutineManager manager;
    bool ready = false;
    struct Operation final : IAsyncOperation {
        bool done = false;
        bool IsCompleted() const override { return done; }
    };
    auto operation = std::make_shared<Operation>();
    manager.StartCoroutine(Waits(&env, "zero", WaitForSeconds(0)));
    manager.StartCoroutine(Waits(&env, "until", WaitUntil([&] { return ready; })));
    manager.StartCoroutine(Waits(&env, "while", WaitWhile([&] { return !ready; })));
    manager.StartCoroutine(Waits(&env, "async", std::shared_ptr<IAsyncOperation>(operation)));
    // An int is no wait at all, so this routine simply resumes in the next cycle, one earlier than
    // WaitForSeconds(0).
    manager.StartCoroutine(Waits(&env, "other value", 42));
    manager.StartCoroutine(Parent(&env));
    Cycles(manager, 3);
    // Changed between cycles 3 and 4, so the checks in cycles 2 and 3 fail, the one in cycle 4
    // succeeds, and the routines resume in cycle 5.
    ready = true;
    operation->done = true;
    Cycles(manager, 3);
    EXPECT_EQ(env.events,
              (Strings{"zero waits@1", "until waits@1", "while waits@1", "async waits@1", "other value waits@1",
                       "parent@1", "other value resumes@2", "child@2", "zero resumes@3", "child@3",
                       // child ended in 4, its parent resumes in 5; the conditions held in 4.
                       "until resumes@5", "while resumes@5", "async resumes@5", "parent resumes@5"}));
}

TEST_F(CoroutineManagerTest, TimeSpansCountFromTheWaitsFirstCheck) {
    CoroutineManager manager;
    manager.StartCoroutine(Waits(&env, "span", WaitForSeconds(1.5)));
    const DateTime base(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    int64_t clockSeconds = 0;
    Clock::SetUtcNowSource([&] { return base.AddSeconds(static_cast<double>(clockSeconds)); });
    // The clock reads base plus 2 s in cycle 3, which completes the wait, and the routine resumes
    // in cycle 4.
    manager.StartCoroutine(Waits(&env, "utc", WaitToTime(base.AddSeconds(2))));
    // The local zone must be set before the Local deadline is used. At +9 hours, base + 9 h + 3 s
    // local is base + 3 s in UTC, which the clock reaches in cycle 4.
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan(9, 0, 0)));
    manager.StartCoroutine(
        Waits(&env, "local", WaitToTime(DateTime::SpecifyKind(base.AddHours(9).AddSeconds(3), DateTimeKind::Local))));
    // Both time sources move after each cycle, so cycle n sees (n - 1) * 500 ms on the stopwatch
    // and n - 1 seconds on the clock.
    for (int i = 0; i < 6; ++i) {
        Cycle(manager);
        env.stopwatchMs += 500;
        clockSeconds += 1;
    }
    // The span's timer starts in cycle 2 at 500 ms and reaches 1.5 s in cycle 5.
    EXPECT_EQ(env.events, (Strings{"span waits@1", "utc waits@1", "local waits@1", "utc resumes@4", "local resumes@5",
                                   "span resumes@6"}));
}

TEST_F(CoroutineManagerTest, WaitingForAnotherRoutineDependsOnHandleOrder) {
    {
        CoroutineManager manager;
        Coroutine other = manager.StartCoroutine(Steps(&env, "lower", 1));  // ends in cycle 2
        // Routines step in the order they were started. In cycle 2 "lower" ends before the waiter
        // makes its check, so the wait is over in that same cycle and the waiter resumes in cycle
        // 3.
        manager.StartCoroutine(WaitsFor(&env, "waiter", &other));
        Cycles(manager, 4);
        EXPECT_EQ(env.events, (Strings{"lower@1", "waiter waits@1", "waiter resumes@3"}));
    }
    // Restarts the cycle numbers and clears the marks. The manager of the first block is already
    // gone, and the Env object keeps its address for the routines that follow.
    env = Env{};
    {
        CoroutineManager manager;
        Coroutine other;
        manager.StartCoroutine(WaitsFor(&env, "waiter", &other));
        // Here the waiter checks in cycle 2 before "higher" ends in that cycle. It notices the end
        // only in cycle 3 and resumes in 4, one cycle later than above.
        other = manager.StartCoroutine(Steps(&env, "higher", 1));
        Cycles(manager, 4);
        EXPECT_EQ(env.events, (Strings{"waiter waits@1", "higher@1", "waiter resumes@4"}));
    }
}

TEST_F(CoroutineManagerTest, StartingAndStoppingDuringACycle) {
    CoroutineManager manager;
    Coroutine victim;
    manager.StartCoroutine(Starts(&env, &manager));
    const Coroutine self = manager.StartCoroutine(Stops(&env, &manager, nullptr, "self"));
    manager.StartCoroutine(Steps(&env, "after self", 2));
    victim = manager.StartCoroutine(Steps(&env, "victim", 3));
    // Started after the victim, so the victim has already made its first mark when it is stopped
    // in cycle 1. Its other two steps never happen.
    manager.StartCoroutine(Stops(&env, &manager, &victim, "stopper"));
    manager.StartCoroutine(Steps(&env, "last", 2));
    Cycles(manager, 3);
    EXPECT_FALSE(manager.HaveCoroutine(self));
    EXPECT_FALSE(manager.HaveCoroutine(victim));
    // A routine started in a step runs in the same cycle; stopped routines finish the running step
    // and never step again, and the walk skips nobody.
    EXPECT_EQ(env.events, (Strings{"starter@1", "self@1", "self after stop@1", "after self@1", "victim@1", "stopper@1",
                                   "stopper after stop@1", "last@1", "started@1", "after self@2",
                                   "stopper stepped again@2", "last@2"}));
    EXPECT_EQ(manager.CoroutineCount(), 0);
}

TEST_F(CoroutineManagerTest, StoppingByHandleTakesEffectAtOnce) {
    CoroutineManager manager;
    const Coroutine a = manager.StartCoroutine(Steps(&env, "a", 5));
    const Coroutine b = manager.StartCoroutine(Steps(&env, "b", 5));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.IsValid());
    Cycle(manager);
    manager.StopCoroutine(a);
    // The handle is gone right after the stop, without another cycle to clean it up.
    EXPECT_FALSE(manager.HaveCoroutine(a));
    EXPECT_TRUE(manager.HaveCoroutine(b));
    manager.StopCoroutine(a);  // no longer there: nothing happens
    Cycle(manager);
    manager.StopAllCoroutines();
    // StopAllCoroutines leaves nothing to step, so this cycle adds no mark and reports that no
    // routine remains.
    EXPECT_FALSE(Cycle(manager));
    EXPECT_EQ(env.events, (Strings{"a@1", "b@1", "b@2"}));
}

TEST_F(CoroutineManagerTest, FailingStepsLeaveExecuteOrAreRemovedWhenCaptured) {
    {
        CoroutineManager manager;
        manager.StartCoroutine(Throws(&env));
        Cycle(manager);
        try {
            // The first cycle only reaches the yield; the throw comes in the second step. By
            // default it passes out of Execute unchanged.
            Cycle(manager);
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "broken step");
        }
        // The current handle is reset to the empty one even when a step leaves by an exception.
        EXPECT_EQ(manager.CurrentCoroutine(), Coroutine());
    }
    env = Env{};
    CoroutineManagerOptions options;
    // With this option the failing routine is dropped and the cycle carries on, so "next" still
    // makes its mark in cycle 2.
    options.CatchAndRemoveFrameFailed = true;
    CoroutineManager manager(options);
    manager.StartCoroutine(Throws(&env));
    manager.StartCoroutine(Steps(&env, "next", 3));
    Cycles(manager, 4);
    EXPECT_EQ(manager.CoroutineCount(), 0);
    EXPECT_EQ(env.events, (Strings{"throws@1", "next@1", "next@2", "next@3"}));
    const Strings errors = Contents(LogLevel::Error);
    // The records cover the whole test, so exactly two errors also show that the first manager
    // logged none before letting its exception out. The pair is a fixed message followed by the
    // exception's text.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Execute coroutine frame failed! will remove it.");
    EXPECT_NE(errors[1].find("broken step"), std::string::npos);
}

TEST_F(CoroutineManagerTest, SlowStepsAndCyclesAreLoggedPastTheirBudgets) {
    CoroutineManagerOptions options;
    options.WarnSlow = true;
    CoroutineManager manager(options);
    // Each list gives one routine's time per cycle. Read by column, the cycles take 100 + 200 + 0,
    // 101 + 0 + 0 and 100 + 100 + 101 ms.
    manager.StartCoroutine(Busy(&env, {100, 101, 100}));
    manager.StartCoroutine(Busy(&env, {200, 0, 100}));
    manager.StartCoroutine(Busy(&env, {0, 0, 101}));
    Cycles(manager, 3);
    const Strings warnings = Contents(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 4u);
    // Cycle 1: exactly 100 ms logs nothing, 200 ms does; the cycle's 300 ms are within budget.
    EXPECT_TRUE(warnings[0].starts_with("Execute coroutine frame slowly 200 ms\nBy ")) << warnings[0];
    // Cycle 2: 101 ms is just past the limit for one step, while the cycle as a whole stays far
    // below its own.
    EXPECT_TRUE(warnings[1].starts_with("Execute coroutine frame slowly 101 ms\nBy ")) << warnings[1];
    // Cycle 3: 100 + 100 + 101 ms.
    EXPECT_TRUE(warnings[2].starts_with("Execute coroutine frame slowly 101 ms\nBy ")) << warnings[2];
    // The cycle's total is logged after the warnings for its steps, and 301 ms is the first whole
    // millisecond past 300.
    EXPECT_EQ(warnings[3], "Execute 3 coroutines slowly 301 ms");
    EXPECT_EQ(manager.Step(), CoroutineManager::StepDebugFlag::Execute_End);
}

TEST_F(CoroutineManagerTest, DumpDescribesEachRoutine) {
    // The logger is shared by all tests, so the Debug level is switched on only around the dump
    // and switched off again afterwards.
    Logger::Instance().SetLevel(LogLevel::Debug, true);
    CoroutineManagerOptions options;
    options.DetailCoroutineTime = true;
    options.StartCoroutineStackTrace = true;
    CoroutineManager manager(options);
    manager.DumpLabel = "Tools";
    manager.StartCoroutine(Busy(&env, {5, 7}));
    // Its running time counts from its first step, after the other's 5 ms.
    manager.StartCoroutine(Parent(&env));
    Cycles(manager, 2);
    manager.DumpCoroutines();
    Logger::Instance().SetLevel(LogLevel::Debug, false);
    const Strings dumps = Contents(LogLevel::Debug);
    ASSERT_EQ(dumps.size(), 1u);
    const std::string& d = dumps[0];
    EXPECT_TRUE(d.starts_with("Tools contain 2 coroutines\n")) << d;
    EXPECT_NE(d.find("Execute: 2 frames/ Last: 7 ms/ Max: 7 ms/ Total: 12 ms"), std::string::npos) << d;
    // Total is the time elapsed since the first step, not the sum of the steps: both steps take 0
    // ms, yet the stopwatch goes from 5 to 12 ms, giving 7. Depth 1 is the nested child, listed
    // before its parent, which follows the caret.
    EXPECT_NE(d.find("Velmo::Coroutines::Routine\nExecute: 2 frames/ Last: 0 ms/ Max: 0 ms/ Total: 7 ms depth 1\n^ "
                     "Velmo::Coroutines::Routine\nStart From: \nat "),
              std::string::npos)
        << d;
    // The recorded start trace names the file that called StartCoroutine.
    EXPECT_NE(d.find("CoroutineManagerTest.cpp"), std::string::npos) << d;
}

TEST_F(CoroutineManagerTest, BadArgumentsAndForeignThreadsAreRefused) {
    CoroutineManager manager;
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one braced list.
    for (auto call : {+[](CoroutineManager& m) { m.StopCoroutine(Coroutine()); },
                      +[](CoroutineManager& m) { (void)m.HaveCoroutine(Coroutine()); }}) {
        try {
            call(manager);
            ADD_FAILURE();
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Coroutine not available");
            EXPECT_EQ(e.ParamName(), "coroutine");
        }
    }
    EXPECT_THROW(manager.StartCoroutine(std::unique_ptr<IRoutine>()), ArgumentNullException);
    EXPECT_THROW(WaitUntil(nullptr), ArgumentNullException);
    EXPECT_THROW(WaitWhile(nullptr), ArgumentNullException);
    try {
        WaitToTime(DateTime(2024, 1, 1));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Not supported for Unspecified DateTime.");
    }

    std::string refused;
    int32_t count = -1;
    // The exception has to be caught inside the thread, since one that escapes a std::thread ends
    // the process. Reading the count from a foreign thread is allowed; starting a routine is not.
    // The immediate join makes the captured locals safe to read afterwards.
    std::thread([&] {
        count = manager.CoroutineCount();
        try {
            manager.StartCoroutine(Steps(&env, "x", 1));
        } catch (const InvalidOperationException& e) {
            refused = e.what();
        }
    }).join();
    EXPECT_EQ(refused, "This method call only for create thread.");
    EXPECT_EQ(count, 0);

    CoroutineManagerOptions options;
    // With the check disabled, the same call from another thread goes through and the routine is
    // added.
    options.DisableThreadSafeCheck = true;
    CoroutineManager unchecked(options);
    std::thread([&] { unchecked.StartCoroutine(Steps(&env, "x", 1)); }).join();
    EXPECT_EQ(unchecked.CoroutineCount(), 1);
}

// The co_return makes this a coroutine, so the nested Execute runs in its first step and not when
// the routine is created.
Routine Reenters(CoroutineManager* manager) {
    manager->Execute();
    co_return;
}

TEST_F(CoroutineManagerTest, ExecuteFromInsideAStepIsRefused) {
    CoroutineManager manager;
    manager.StartCoroutine(Reenters(&manager));
    // The inner call is refused with an exception, which leaves the routine's step and then the
    // outer Execute, because failures are not captured here.
    EXPECT_THROW(manager.Execute(), InvalidOperationException);
    // The failed routine is gone and the manager no longer counts as executing, so a later call
    // works and finds nothing to run.
    EXPECT_FALSE(manager.Execute());
}

}  // namespace
}  // namespace Velmo::Coroutines

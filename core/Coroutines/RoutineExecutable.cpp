/*
 * Advances one started routine by a step at a time and turns what it yields into a wait. When a
 * yielded value calls for waiting, Execute pushes the yielding routine on m_StackFrame and makes
 * the wait, or the nested routine, current; when that ends, the outer one is popped and resumed.
 * Waits are routines too, so nesting, disposal and description treat them like any other.
 */
#include "core/Coroutines/RoutineExecutable.h"

#include <charconv>

#include "core/Coroutines/CoroutineManager.h"

namespace Velmo::Coroutines {
namespace {

// Each wait is a routine that yields nothing while it waits and ends when the wait is over, so it
// is first checked in the cycle after the yield.

class AsyncOperationWait final : public IRoutine {
public:
    explicit AsyncOperationWait(std::shared_ptr<IAsyncOperation> operation) : m_Operation(std::move(operation)) {}
    // Only completion is looked at; a result or error of the operation is not fetched here.
    bool MoveNext() override { return !m_Operation->IsCompleted(); }
    YieldValue& Current() override { return m_None; }
    std::string ToString() const override { return "AsyncOperationWait"; }

private:
    std::shared_ptr<IAsyncOperation> m_Operation;
    YieldValue m_None;
};

class InstructionWait final : public IRoutine {
public:
    explicit InstructionWait(std::shared_ptr<CustomYieldInstruction> instruction)
        : m_Instruction(std::move(instruction)) {}
    bool MoveNext() override { return m_Instruction->KeepWaiting(); }
    YieldValue& Current() override { return m_None; }
    std::string ToString() const override { return m_Instruction->ToString(); }

private:
    std::shared_ptr<CustomYieldInstruction> m_Instruction;
    YieldValue m_None;
};

// The time counts from the first check, not from the yield. With a cycle every 50 ms and a span of
// 120 ms, a yield at 0 starts the timer at 50; the checks at 100 and 150 see 50 and 100 ms, the
// one at 200 sees 150 and ends the wait, and the outer routine resumes at 250. A zero or negative
// span ends at the first check.
class TimeSpanWait final : public IRoutine {
public:
    explicit TimeSpanWait(TimeSpan span) : m_Span(span) {}
    bool MoveNext() override {
        m_Timer.Start();  // at the first check; later calls keep it running
        return m_Timer.Elapsed() < m_Span;
    }
    YieldValue& Current() override { return m_None; }
    std::string ToString() const override { return WaitForTimeSpan(m_Span).ToString(); }

private:
    TimeSpan m_Span;
    Utilities::Stopwatch m_Timer;
    YieldValue m_None;
};

class CoroutineWait final : public IRoutine {
public:
    CoroutineWait(CoroutineManager& manager, Coroutine coroutine) : m_Manager(manager), m_Coroutine(coroutine) {}
    // An empty handle is tested first because HaveCoroutine throws on it; here it just ends the
    // wait. A routine that yields its own handle waits until it is stopped.
    bool MoveNext() override { return m_Coroutine.IsValid() && m_Manager.HaveCoroutine(m_Coroutine); }
    YieldValue& Current() override { return m_None; }
    std::string ToString() const override { return "Wait for " + m_Coroutine.ToString(); }

private:
    CoroutineManager& m_Manager;
    Coroutine m_Coroutine;
    YieldValue m_None;
};

std::string MillisecondsText(double ms) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, ms);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace

RoutineExecutable::RoutineExecutable(uint32_t identity, CoroutineManager* manager, std::unique_ptr<IRoutine> routine,
                                     std::string source)
    : m_Identity(identity), m_Manager(manager), m_CurrentRoutine(std::move(routine)), m_Source(std::move(source)) {
    m_StackFrame.reserve(5);
}

// A null answer means no wait: the yielding routine stays current and resumes in the next cycle. A
// nested routine is moved out of the value, so it can be taken only once.
std::unique_ptr<IRoutine> RoutineExecutable::WaitRoutineFor(YieldValue& value) {
    switch (value.GetKind()) {
    case YieldValue::Kind::Routine: return value.TakeRoutine();
    case YieldValue::Kind::AsyncOperation: return std::make_unique<AsyncOperationWait>(value.Operation());
    case YieldValue::Kind::Instruction: return std::make_unique<InstructionWait>(value.Instruction());
    case YieldValue::Kind::TimeSpan: return std::make_unique<TimeSpanWait>(value.Span());
    case YieldValue::Kind::Coroutine: return std::make_unique<CoroutineWait>(*m_Manager, value.Handle());
    case YieldValue::Kind::None:
    case YieldValue::Kind::Other: return nullptr;
    }
    return nullptr;
}

// Returning to an outer routine costs a step of its own. If A yields B in cycle 1 and B ends in
// cycle 2, that cycle only pops A and answers false; A resumes in cycle 3. True comes only when
// the current routine ends with no outer one left.
bool RoutineExecutable::Execute() {
    ++m_FrameCount;
    if (m_CurrentRoutine && m_CurrentRoutine->MoveNext()) {
        // The wait is built before m_CurrentRoutine is moved, since the yielded value belongs to
        // that routine.
        if (auto nested = WaitRoutineFor(m_CurrentRoutine->Current())) {
            m_StackFrame.push_back(std::move(m_CurrentRoutine));
            m_CurrentRoutine = std::move(nested);
        }
        return false;
    }
    if (m_StackFrame.empty()) return true;
    m_CurrentRoutine = std::move(m_StackFrame.back());
    m_StackFrame.pop_back();
    return false;
}

// The stopwatch keeps running between steps, so its total includes the waiting, and a step is the
// difference of two readings: 1200 before and 1215 after give 15 ms. A throwing step is recorded
// too before the error goes on.
bool RoutineExecutable::ExecuteTimed() {
    m_Stopwatch.Start();
    const int64_t before = m_Stopwatch.ElapsedMilliseconds();
    bool finished = true;
    try {
        finished = Execute();
    } catch (...) {
        m_LastFrameElapsedMilliseconds = m_Stopwatch.ElapsedMilliseconds() - before;
        m_MaxLastFrameElapsedMilliseconds = std::max(m_MaxLastFrameElapsedMilliseconds, m_LastFrameElapsedMilliseconds);
        throw;
    }
    m_LastFrameElapsedMilliseconds = m_Stopwatch.ElapsedMilliseconds() - before;
    m_MaxLastFrameElapsedMilliseconds = std::max(m_MaxLastFrameElapsedMilliseconds, m_LastFrameElapsedMilliseconds);
    if (finished) m_Stopwatch.Stop();
    return finished;
}

// Counters, timings and source text are kept, so ToString can still describe the routine for a
// slow-step warning. A later step would find no routine and report finished.
void RoutineExecutable::Dispose() {
    if (m_Disposed) return;
    while (!m_StackFrame.empty()) m_StackFrame.pop_back();
    m_CurrentRoutine.reset();
    m_Stopwatch.Stop();
    m_Manager = nullptr;
    m_Disposed = true;
}

std::string RoutineExecutable::ToString() const {
    std::string text;
    if (m_CurrentRoutine && m_CurrentRoutine->Current().HasValue())
        text += m_CurrentRoutine->Current().ToString() + "@\n";
    if (m_CurrentRoutine) text += m_CurrentRoutine->ToString();
    const TimeSpan total = m_Stopwatch.Elapsed();
    // A total below ten seconds is shown in milliseconds, a longer one as a clock text: 9.5 s
    // gives 9500 ms, 75 s gives 00:01:15.
    text +=
        "\nExecute: " + std::to_string(m_FrameCount) +
        " frames/ Last: " + std::to_string(m_LastFrameElapsedMilliseconds) +
        " ms/ Max: " + std::to_string(m_MaxLastFrameElapsedMilliseconds) + " ms/ Total: " +
        (total < TimeSpan::FromSeconds(10) ? MillisecondsText(total.TotalMilliseconds()) + " ms" : DurationText(total));
    if (!m_StackFrame.empty()) {
        text += " depth " + std::to_string(m_StackFrame.size());
        for (auto it = m_StackFrame.rbegin(); it != m_StackFrame.rend(); ++it) text += "\n^ " + (*it)->ToString();
    }
    if (!m_Source.empty()) text += "\nStart From: \n" + m_Source;
    if (m_Disposed) text += "\n(Coroutine Disposed)";
    return text;
}

}  // namespace Velmo::Coroutines

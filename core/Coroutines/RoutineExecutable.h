// One started routine: the routine whose step runs next and the stack of outer routines that wait
// for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Coroutines/Routine.h"
#include "core/Utilities/Stopwatch.h"

namespace Velmo::Coroutines {

class CoroutineManager;

class RoutineExecutable {
public:
    RoutineExecutable(uint32_t identity, CoroutineManager* manager, std::unique_ptr<IRoutine> routine,
                      std::string source);
    ~RoutineExecutable() { Dispose(); }
    RoutineExecutable(const RoutineExecutable&) = delete;
    RoutineExecutable& operator=(const RoutineExecutable&) = delete;

    // Runs one step; true when the routine has finished.
    bool Execute();
    // The same step, timed into LastFrameElapsedMilliseconds and MaxLastFrameElapsedMilliseconds.
    bool ExecuteTimed();
    // Releases the suspended routines (top first) and the current one; later calls do nothing.
    void Dispose();

    uint32_t Identity() const { return m_Identity; }
    CoroutineManager* Manager() const { return m_Manager; }
    int64_t FrameCount() const { return m_FrameCount; }
    int64_t LastFrameElapsedMilliseconds() const { return m_LastFrameElapsedMilliseconds; }
    int64_t MaxLastFrameElapsedMilliseconds() const { return m_MaxLastFrameElapsedMilliseconds; }
    // Running time since the first step (zero without detail timing).
    TimeSpan Elapsed() const { return m_Stopwatch.Elapsed(); }
    size_t Depth() const { return m_StackFrame.size(); }
    const std::string& Source() const { return m_Source; }
    bool Disposed() const { return m_Disposed; }

    std::string ToString() const;

private:
    std::unique_ptr<IRoutine> WaitRoutineFor(YieldValue& value);

    uint32_t m_Identity;
    CoroutineManager* m_Manager;
    std::vector<std::unique_ptr<IRoutine>> m_StackFrame;
    std::unique_ptr<IRoutine> m_CurrentRoutine;
    int64_t m_FrameCount = 0;
    Utilities::Stopwatch m_Stopwatch;
    int64_t m_LastFrameElapsedMilliseconds = 0;
    int64_t m_MaxLastFrameElapsedMilliseconds = 0;
    std::string m_Source;
    bool m_Disposed = false;
};

}  // namespace Velmo::Coroutines

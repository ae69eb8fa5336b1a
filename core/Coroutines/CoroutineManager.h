// A scheduler of resumable routines for hosts without a game engine (servers, tools). The host
// calls Execute once per cycle; every live routine advances by one step per cycle, in the order of
// their handles. A yielded value can make a routine wait for a nested routine, a time span, an
// instant, a condition, an asynchronous operation or the end of another routine.
//
// Single-threaded: unless the check is disabled, the table may be touched only from the thread
// that created the manager.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Coroutines/Coroutine.h"
#include "core/Coroutines/CoroutineManagerOptions.h"
#include "core/Coroutines/Routine.h"
#include "core/Coroutines/RoutineExecutable.h"
#include "core/Utilities/Stopwatch.h"

namespace Velmo::Coroutines {

class CoroutineManager {
public:
    enum class StepDebugFlag : uint8_t {
        None = 0,
        Frame_Begin = 2,
        Frame_Remove = 4,
        Frame_End = 15,
        Execute_End = 255
    };

    CoroutineManager() : CoroutineManager(CoroutineManagerOptions{}) {}
    explicit CoroutineManager(const CoroutineManagerOptions& options);
    ~CoroutineManager();
    CoroutineManager(const CoroutineManager&) = delete;
    CoroutineManager& operator=(const CoroutineManager&) = delete;

    // Runs one cycle and answers whether any routine remains. Chosen from the options; a host may
    // replace it.
    std::function<bool()> Execute;

    // Registers the routine under a new handle; its first step runs in the next cycle that reaches
    // it (this same cycle when started from a step). A null routine throws ArgumentNullException.
    Coroutine StartCoroutine(std::unique_ptr<IRoutine> routine,
                             std::source_location from = std::source_location::current());
    template <typename R>
    requires std::derived_from<R, IRoutine>
        Coroutine StartCoroutine(R&& routine, std::source_location from = std::source_location::current()) {
        return StartCoroutine(std::unique_ptr<IRoutine>(new R(std::move(routine))), from);
    }

    // Releases and removes the routine; an empty handle throws ArgumentException, an unknown one
    // does nothing. A routine stopped during its own step ends when that step returns.
    void StopCoroutine(Coroutine coroutine);
    void StopCurrentCoroutine();
    void StopAllCoroutines();
    bool HaveCoroutine(Coroutine coroutine) const;

    int32_t CoroutineCount() const { return static_cast<int32_t>(m_Executables.size()); }
    Coroutine CurrentCoroutine() const {
        return m_CurrentExecutable ? Coroutine(m_CurrentExecutable->Identity()) : Coroutine();
    }
    static std::thread::id CurrentThreadId() { return std::this_thread::get_id(); }
    std::thread::id TargetThreadId() const { return m_TargetThreadId; }

    // Logs the table as one Debug record.
    void DumpCoroutines() const;
    std::string DumpLabel = "Velmo.Coroutines.CoroutineManager";

    StepDebugFlag Step() const { return m_Step; }
    uint16_t PreFrameWarnThresholdMs;
    uint16_t PreCycleWarnThresholdMs;

private:
    using Entry = std::pair<uint32_t, std::unique_ptr<RoutineExecutable>>;

    void ThreadCheck() const;
    bool RunCycle(bool warnSlow);
    // One step through the chosen executor; with failure capture a failing step counts as finished.
    bool RunStep(RoutineExecutable& executable);
    // Takes the entry at index out of the table, keeping the walk of a running cycle in place.
    void RemoveAt(size_t index);
    std::vector<Entry>::const_iterator Find(uint32_t identity) const;
    static uint32_t NextHandle();

    static std::atomic<uint32_t> HandleCounter;

    CoroutineManagerOptions m_Options;
    std::thread::id m_TargetThreadId;
    // Kept sorted by handle.
    std::vector<Entry> m_Executables;
    RoutineExecutable* m_CurrentExecutable = nullptr;
    bool m_InCycle = false;
    // Index of the routine the running cycle is at.
    std::ptrdiff_t m_WalkIndex = 0;
    // Routines removed during the current step: released once the step is over, destroyed after
    // the slow-step warning has described them.
    std::vector<std::unique_ptr<RoutineExecutable>> m_Removed;
    Utilities::Stopwatch m_FrameStopwatch;
    Utilities::Stopwatch m_CycleStopwatch;
    StepDebugFlag m_Step = StepDebugFlag::None;
};

}  // namespace Velmo::Coroutines

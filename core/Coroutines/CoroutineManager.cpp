/*
 * Keeps started routines in a table sorted by handle and walks it once per cycle. StartCoroutine
 * inserts an entry, the Execute function set in the constructor leads to RunCycle, and RunCycle
 * hands the executable at m_WalkIndex to RunStep. A step may start or stop routines, itself
 * included, so insertions and RemoveAt shift m_WalkIndex along with the entries, while m_Removed
 * keeps owning what was taken out. Disposal of the routine being stepped waits until its step has
 * returned.
 */
#include "core/Coroutines/CoroutineManager.h"

#include <algorithm>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"

namespace Velmo::Coroutines {
namespace {

Loggers::Logger& Log() { return Loggers::Logger::Instance(); }

std::string SourceText(const std::source_location& from) {
    return std::string("at ") + from.function_name() + " in " + from.file_name() + ":" + std::to_string(from.line());
}

}  // namespace

// Shared by all managers in the process, so handles of two managers differ until the counter
// wraps; atomic because those managers may belong to different threads.
std::atomic<uint32_t> CoroutineManager::HandleCounter{0};

CoroutineManager::CoroutineManager(const CoroutineManagerOptions& options)
    : PreFrameWarnThresholdMs(options.PreFrameWarnThresholdMs), PreCycleWarnThresholdMs(options.PreCycleWarnThresholdMs),
      m_Options(options), m_TargetThreadId(std::this_thread::get_id()) {
    if (options.Capacity > 0) m_Executables.reserve(static_cast<size_t>(options.Capacity));
    const bool warnSlow = options.WarnSlow;
    // Capturing this stays valid because the manager can be neither copied nor moved. The warning
    // thresholds are not captured, so a host can change them between cycles.
    Execute = [this, warnSlow] { return RunCycle(warnSlow); };
}

CoroutineManager::~CoroutineManager() {
    for (auto& entry : m_Executables) entry.second->Dispose();
}

uint32_t CoroutineManager::NextHandle() {
    uint32_t current = HandleCounter.load();
    for (;;) {
        // Handle 0 is skipped: a fresh counter holds 0, so the first call answers 1 and stores 2;
        // after 4294967295 the counter wraps to 0 and the next handle is 1 again. A failed
        // exchange reloads current before the retry.
        const uint32_t handle = current == Coroutine::NoneId ? 1 : current;
        if (HandleCounter.compare_exchange_weak(current, handle + 1)) return handle;
    }
}

void CoroutineManager::ThreadCheck() const {
    if (!m_Options.DisableThreadSafeCheck && std::this_thread::get_id() != m_TargetThreadId)
        throw InvalidOperationException("This method call only for create thread.");
}

std::vector<CoroutineManager::Entry>::const_iterator CoroutineManager::Find(uint32_t identity) const {
    auto it = std::lower_bound(m_Executables.begin(), m_Executables.end(), identity,
                               [](const Entry& e, uint32_t id) { return e.first < id; });
    // The search stops at the first handle not below the wanted one, so equality must still be
    // checked: among 3, 5 and 9, looking for 6 lands on 9 and answers end.
    return it != m_Executables.end() && it->first == identity ? it : m_Executables.end();
}

Coroutine CoroutineManager::StartCoroutine(std::unique_ptr<IRoutine> routine, std::source_location from) {
    ThreadCheck();
    if (!routine) throw ArgumentNullException("routine");
    const uint32_t handle = NextHandle();
    auto it = std::lower_bound(m_Executables.begin(), m_Executables.end(), handle,
                               [](const Entry& e, uint32_t id) { return e.first < id; });
    // Reachable only after the counter has wrapped while an old routine still holds the number.
    // The handle is used up, so another call tries the next one.
    if (it != m_Executables.end() && it->first == handle)
        throw ArgumentException("An item with the same key has already been added.");
    // Taken before the insertion, which may reallocate and invalidate the iterator.
    const auto index = it - m_Executables.begin();
    m_Executables.insert(it, Entry(handle, std::make_unique<RoutineExecutable>(
                                               handle, this, std::move(routine),
                                               m_Options.StartCoroutineStackTrace ? SourceText(from) : std::string())));
    // Only after the counter wrapped can a new handle sort before the routine being stepped; it
    // then waits for the next cycle instead of shifting the walk back onto a routine already run.
    if (m_InCycle && index <= m_WalkIndex) ++m_WalkIndex;
    return Coroutine(handle);
}

void CoroutineManager::RemoveAt(size_t index) {
    // Ownership leaves the table before the disposal, so code run by the routine's destructors
    // finds a table without this entry.
    std::unique_ptr<RoutineExecutable> executable = std::move(m_Executables[index].second);
    m_Executables.erase(m_Executables.begin() + static_cast<std::ptrdiff_t>(index));
    // With the walk at 2, removing index 0 moves the stepped routine to 1 and the walk follows, so
    // the loop's increment reaches the next routine. Removing index 0 with the walk at 0 leaves
    // -1, hence the signed index.
    if (m_InCycle && static_cast<std::ptrdiff_t>(index) <= m_WalkIndex) --m_WalkIndex;
    // The routine whose step is running cannot be released under its own feet.
    if (executable.get() != m_CurrentExecutable) executable->Dispose();
    if (m_InCycle) m_Removed.push_back(std::move(executable));
}

void CoroutineManager::StopCoroutine(Coroutine coroutine) {
    ThreadCheck();
    if (!coroutine.IsValid()) throw ArgumentException("Coroutine not available", "coroutine");
    const auto it = Find(coroutine.Identity);
    if (it != m_Executables.end()) RemoveAt(static_cast<size_t>(it - m_Executables.cbegin()));
}

void CoroutineManager::StopCurrentCoroutine() {
    ThreadCheck();
    if (m_CurrentExecutable) {
        const auto it = Find(m_CurrentExecutable->Identity());
        if (it != m_Executables.end()) RemoveAt(static_cast<size_t>(it - m_Executables.cbegin()));
    }
}

void CoroutineManager::StopAllCoroutines() {
    ThreadCheck();
    while (!m_Executables.empty()) RemoveAt(m_Executables.size() - 1);
}

bool CoroutineManager::HaveCoroutine(Coroutine coroutine) const {
    ThreadCheck();
    if (!coroutine.IsValid()) throw ArgumentException("Coroutine not available", "coroutine");
    // A routine stopped during its own step counts as gone at once, even while that step is still
    // running.
    return Find(coroutine.Identity) != m_Executables.end();
}

bool CoroutineManager::RunStep(RoutineExecutable& executable) {
    const auto step = [&] { return m_Options.DetailCoroutineTime ? executable.ExecuteTimed() : executable.Execute(); };
    if (!m_Options.CatchAndRemoveFrameFailed) return step();
    try {
        return step();
    } catch (const std::exception& ex) {
        Log().Error("Execute coroutine frame failed! will remove it.");
        Log().Error(ex);
    } catch (...) {
        Log().Error("Execute coroutine frame failed! will remove it.");
        Log().Error("unknown error");
    }
    return true;
}

bool CoroutineManager::RunCycle(bool warnSlow) {
    ThreadCheck();
    // A nested cycle would resume the routine whose step is running.
    if (m_InCycle) throw InvalidOperationException("Execute called from a coroutine step.");
    m_InCycle = true;
    // Runs on a normal return and on an escaping error. m_InCycle is cleared before the disposals
    // because RemoveAt appends to m_Removed only within a cycle; a stop made by a routine's
    // destructor would otherwise grow the vector being iterated.
    struct CycleEnd {
        CoroutineManager& m;
        ~CycleEnd() {
            m.m_CurrentExecutable = nullptr;
            m.m_InCycle = false;
            for (auto& e : m.m_Removed) e->Dispose();
            m.m_Removed.clear();
        }
    } cycleEnd{*this};

    size_t count = 0;
    if (warnSlow) {
        m_Step = StepDebugFlag::None;
        m_CycleStopwatch.Restart();
        count = m_Executables.size();
    }
    for (m_WalkIndex = 0; m_WalkIndex < static_cast<std::ptrdiff_t>(m_Executables.size()); ++m_WalkIndex) {
        // The pointer survives starts and stops made by the step: the table moves only the owning
        // pointers, and a stopped executable lives on in m_Removed.
        RoutineExecutable* executable = m_Executables[static_cast<size_t>(m_WalkIndex)].second.get();
        if (warnSlow) {
            m_Step = StepDebugFlag::Frame_Begin;
            m_FrameStopwatch.Restart();
        }
        m_CurrentExecutable = executable;
        bool finished = false;
        try {
            finished = RunStep(*executable);
        } catch (...) {
            m_CurrentExecutable = nullptr;
            // An escaping error ends the cycle: later routines get no step, and the failing entry
            // is not removed here.
            throw;
        }
        m_CurrentExecutable = nullptr;
        // A routine that stopped itself has already left the table and m_WalkIndex has moved back,
        // so removing by that index would hit another routine. This case is therefore tested
        // before finished.
        const bool stoppedDuringStep =
            std::ranges::any_of(m_Removed, [executable](const auto& removed) { return removed.get() == executable; });
        if (stoppedDuringStep) {
            executable->Dispose();
        } else if (finished) {
            if (warnSlow) m_Step = StepDebugFlag::Frame_Remove;
            RemoveAt(static_cast<size_t>(m_WalkIndex));
        }
        if (warnSlow) {
            m_Step = StepDebugFlag::Frame_End;
            const int64_t ms = m_FrameStopwatch.ElapsedMilliseconds();
            if (ms > PreFrameWarnThresholdMs)
                Log().Warning("Execute coroutine frame slowly " + std::to_string(ms) + " ms\nBy " +
                              executable->ToString());
        }
        m_Removed.clear();
    }
    if (warnSlow) {
        const int64_t ms = m_CycleStopwatch.ElapsedMilliseconds();
        if (ms > PreCycleWarnThresholdMs)
            Log().Warning("Execute " + std::to_string(count) + " coroutines slowly " + std::to_string(ms) + " ms");
        m_Step = StepDebugFlag::Execute_End;
    }
    return !m_Executables.empty();
}

void CoroutineManager::DumpCoroutines() const {
    std::string text;
    // The text is built from the routines' own descriptions; a std::exception from one of them is
    // logged and the dump dropped instead of reaching the caller.
    try {
        std::vector<const RoutineExecutable*> routines;
        routines.reserve(m_Executables.size());
        for (const auto& entry : m_Executables) routines.push_back(entry.second.get());
        text = (DumpLabel.empty() ? std::string("Velmo.Coroutines.CoroutineManager") : DumpLabel) + " contain " +
               std::to_string(routines.size()) + " coroutines";
        for (const RoutineExecutable* r : routines) {
            text += '\n';
            text += r->ToString();
        }
    } catch (const std::exception& ex) {
        Log().Error(std::string("DumpCoroutines fail: ") + ex.what());
        return;
    }
    Log().Debug(text);
}

}  // namespace Velmo::Coroutines

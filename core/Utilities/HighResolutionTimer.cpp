#include "core/Utilities/HighResolutionTimer.h"

#include <chrono>
#include <cmath>
#include <pthread.h>
#include <sched.h>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

using Clock = std::chrono::steady_clock;

void Spin(int iterations) {
    for (int i = 0; i < iterations; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        asm volatile("" ::: "memory");
#endif
    }
}

constexpr double kOneHourMs = 3'600'000.0;

}  // namespace

const int64_t HighResolutionTimer::Frequency = Clock::period::den / Clock::period::num;
const double HighResolutionTimer::TickLength =
    static_cast<double>(1000.0f / static_cast<float>(HighResolutionTimer::Frequency));
const bool HighResolutionTimer::IsHighResolution = HighResolutionTimer::Frequency >= 1'000'000;

HighResolutionTimer::HighResolutionTimer(float intervalMilliseconds) : _interval(1.0f) {
    SetInterval(intervalMilliseconds);
}

HighResolutionTimer::~HighResolutionTimer() {
    Stop(true);
    std::vector<std::thread> retired;
    std::thread own;
    {
        std::lock_guard lock(_threadMutex);
        retired = std::move(_retired);
        own = std::move(_thread);
    }
    for (std::thread& t : retired)
        if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
    // Destroyed from its own handler: the thread sees it is stopped as soon as the handler returns.
    if (own.joinable()) own.detach();
    for (std::thread& t : retired)
        if (t.joinable()) t.detach();
}

void HighResolutionTimer::SetInterval(float value) {
    if (value < 0.0f || std::isnan(value))
        throw ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "value");
    _interval.store(value);
}

HighResolutionTimer::HandlerId HighResolutionTimer::AddElapsed(ElapsedHandler handler) {
    if (!handler) throw ArgumentNullException("value");
    const HandlerId id = _nextHandlerId.fetch_add(1);
    auto chain = _elapsed.load();
    for (;;) {
        auto next = std::make_shared<Chain>(*chain);
        next->push_back(Handler{id, handler});
        if (_elapsed.compare_exchange_weak(chain, std::shared_ptr<const Chain>(std::move(next)))) return id;
    }
}

void HighResolutionTimer::RemoveElapsed(HandlerId id) {
    auto chain = _elapsed.load();
    for (;;) {
        auto next = std::make_shared<Chain>(*chain);
        std::erase_if(*next, [id](const Handler& h) { return h.id == id; });
        if (_elapsed.compare_exchange_weak(chain, std::shared_ptr<const Chain>(std::move(next)))) return;
    }
}

void HighResolutionTimer::Start() {
    if (_isRunning.load()) return;
    std::thread previous;
    {
        std::lock_guard lock(_threadMutex);
        if (_thread.joinable()) {
            // The previous thread has been told to stop; wait for it unless it is the caller, which
            // then ends when its handler returns and is joined by the destructor.
            if (_thread.get_id() == std::this_thread::get_id())
                _retired.push_back(std::move(_thread));
            else
                previous = std::move(_thread);
        }
    }
    // Joined outside the lock: the old thread's last handler may still call Start or Stop.
    if (previous.joinable()) previous.join();
    std::lock_guard lock(_threadMutex);
    if (_isRunning.load() || _thread.joinable()) return;  // started meanwhile from a handler
    const uint64_t generation = _generation.fetch_add(1) + 1;
    _isRunning.store(true);
    _thread = std::thread([this, generation] {
        // Wait until Start has stored the thread: a handler that stops or restarts the timer
        // from this thread reads it.
        { std::lock_guard published(_threadMutex); }
        Run(generation);
    });
    if (_useHighPriorityThread) {
        // Real-time scheduling needs privileges the process may lack; then the thread keeps the
        // normal priority, which only makes the timer less punctual.
        sched_param param{};
        param.sched_priority = sched_get_priority_max(SCHED_FIFO);
        (void)pthread_setschedparam(_thread.native_handle(), SCHED_FIFO, &param);
    }
}

void HighResolutionTimer::Stop(bool joinThread) {
    _isRunning.store(false);
    if (!joinThread) return;
    std::thread running;
    {
        std::lock_guard lock(_threadMutex);
        if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) running = std::move(_thread);
    }
    // Outside the lock, so that a handler still running may call Start or Stop.
    if (running.joinable()) running.join();
}

void HighResolutionTimer::Run(uint64_t generation) {
    auto start = Clock::now();
    const auto elapsedMs = [&] { return static_cast<double>((Clock::now() - start).count()) * TickLength; };
    float target = 0.0f;
    while (Current(generation)) {
        target += _interval.load();
        double elapsed = elapsedMs();
        while (elapsed < static_cast<double>(target)) {
            const double remaining = static_cast<double>(target) - elapsed;
            if (remaining < 1.0)
                Spin(10);
            else if (remaining < 5.0)
                Spin(100);
            else if (remaining < 15.0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!Current(generation)) return;
            elapsed = elapsedMs();
        }
        const auto chain = _elapsed.load();
        for (const Handler& h : *chain) h.handler(elapsed - static_cast<double>(target));
        if (!Current(generation)) return;
        // Restart each hour so that the float target never grows coarse.
        if (elapsedMs() >= kOneHourMs) {
            start = Clock::now();
            target = 0.0f;
        }
    }
}

}  // namespace Velmo::Utilities

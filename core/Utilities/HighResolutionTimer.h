// Raises an event at a fixed interval in milliseconds from a background thread, waiting by short
// spins near the deadline and by sleeps further away. Each event carries how late it fired.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmo::Utilities {

class HighResolutionTimer {
public:
    using ElapsedHandler = std::function<void(double lateMilliseconds)>;
    using HandlerId = uint64_t;

    // Ticks per second of the clock the thread reads.
    static const int64_t Frequency;
    // Milliseconds per tick: 1000 / Frequency in single precision, then widened.
    static const double TickLength;
    static const bool IsHighResolution;

    HighResolutionTimer() : HighResolutionTimer(1.0f) {}
    explicit HighResolutionTimer(float intervalMilliseconds);
    // Stops the thread and waits for it.
    ~HighResolutionTimer();
    HighResolutionTimer(const HighResolutionTimer&) = delete;
    HighResolutionTimer& operator=(const HighResolutionTimer&) = delete;

    float Interval() const { return _interval.load(); }
    // A negative or not-a-number interval throws ArgumentOutOfRangeException for "value".
    void SetInterval(float value);
    bool IsRunning() const { return _isRunning.load(); }
    bool UseHighPriorityThread() const { return _useHighPriorityThread; }
    // Takes effect at the next Start.
    void SetUseHighPriorityThread(bool value) { _useHighPriorityThread = value; }

    // Handlers may be added and removed from any thread, the timer's own included.
    HandlerId AddElapsed(ElapsedHandler handler);
    void RemoveElapsed(HandlerId id);

    void Start();
    // With joinThread, waits for the thread to end unless called from that thread.
    void Stop(bool joinThread = true);

private:
    struct Handler {
        HandlerId id;
        ElapsedHandler handler;
    };
    using Chain = std::vector<Handler>;

    void Run(uint64_t generation);
    bool Current(uint64_t generation) const { return _isRunning.load() && _generation.load() == generation; }

    std::atomic<float> _interval;
    std::atomic<bool> _isRunning{false};
    // A restarted timer gets a new generation, so a thread left over from before never resumes.
    std::atomic<uint64_t> _generation{0};
    std::atomic<std::shared_ptr<const Chain>> _elapsed{std::make_shared<const Chain>()};
    std::atomic<HandlerId> _nextHandlerId{1};
    bool _useHighPriorityThread = false;
    // Guards _thread and _retired, which Start and Stop reach from the timer's own thread too.
    std::mutex _threadMutex;
    std::thread _thread;
    std::vector<std::thread> _retired;
};

}  // namespace Velmo::Utilities

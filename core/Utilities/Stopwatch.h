// Measures elapsed time from a monotonic timestamp source in 100-ns ticks. The source is the
// steady clock unless a test replaces it with a scripted one, so timing code never needs a sleep
// to be tested.
#pragma once

#include <cstdint>
#include <functional>

#include "core/System/TimeSpan.h"

namespace Velmo::Utilities {

class Stopwatch {
public:
    using TimestampSource = std::function<int64_t()>;
    static constexpr int64_t Frequency = TimeSpan::TicksPerSecond;

    // Ticks of the current source; only differences mean anything.
    static int64_t GetTimestamp();
    // An empty source restores the steady clock.
    static void SetTimestampSource(TimestampSource source);

    static Stopwatch StartNew() {
        Stopwatch sw;
        sw.Start();
        return sw;
    }

    void Start() {
        if (!m_Running) {
            m_StartTimestamp = GetTimestamp();
            m_Running = true;
        }
    }
    void Stop() {
        if (m_Running) {
            m_Elapsed += GetTimestamp() - m_StartTimestamp;
            m_Running = false;
        }
    }
    void Reset() {
        m_Elapsed = 0;
        m_Running = false;
    }
    void Restart() {
        m_Elapsed = 0;
        m_StartTimestamp = GetTimestamp();
        m_Running = true;
    }

    bool IsRunning() const { return m_Running; }
    int64_t ElapsedTicks() const { return m_Running ? m_Elapsed + GetTimestamp() - m_StartTimestamp : m_Elapsed; }
    TimeSpan Elapsed() const { return TimeSpan(ElapsedTicks()); }
    // Whole milliseconds, truncated toward zero.
    int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::TicksPerMillisecond; }

private:
    int64_t m_Elapsed = 0;
    int64_t m_StartTimestamp = 0;
    bool m_Running = false;
};

// Restores the steady clock when a test ends.
class ScopedStopwatchOverride {
public:
    ScopedStopwatchOverride() = default;
    explicit ScopedStopwatchOverride(Stopwatch::TimestampSource source) {
        Stopwatch::SetTimestampSource(std::move(source));
    }
    ~ScopedStopwatchOverride() { Stopwatch::SetTimestampSource({}); }
    ScopedStopwatchOverride(const ScopedStopwatchOverride&) = delete;
    ScopedStopwatchOverride& operator=(const ScopedStopwatchOverride&) = delete;
};

}  // namespace Velmo::Utilities

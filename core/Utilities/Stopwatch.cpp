/*
 * Reads time from a replaceable source guarded by a mutex, or from the steady clock when none is
 * set.
 */
#include "core/Utilities/Stopwatch.h"

#include <chrono>
#include <mutex>

namespace Velmo::Utilities {
namespace {

std::mutex g_SourceLock;
Stopwatch::TimestampSource g_Source;

}  // namespace

int64_t Stopwatch::GetTimestamp() {
    {
        std::lock_guard lock(g_SourceLock);
        // Runs with the lock held, so the source must not call GetTimestamp or SetTimestampSource
        // itself.
        if (g_Source) return g_Source();
    }
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

void Stopwatch::SetTimestampSource(TimestampSource source) {
    std::lock_guard lock(g_SourceLock);
    g_Source = std::move(source);
}

}  // namespace Velmo::Utilities

/*
 * Picks a spin, a yield or a sleep from the number of steps already taken, performs it and
 * advances that number.
 */
#include "core/Utilities/SpinWait.h"

#include <chrono>
#include <limits>
#include <thread>

namespace Velmo::Utilities {
namespace {

void Spin(int32_t iterations) {
    for (int32_t i = 0; i < iterations; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        asm volatile("" ::: "memory");
#endif
    }
}

}  // namespace

bool SpinWait::IsSingleProcessor() {
    // hardware_concurrency may answer 0 when the number is unknown; that counts as several
    // processors.
    static const bool single = std::thread::hardware_concurrency() == 1;
    return single;
}

SpinWait::Step SpinWait::StepFor(int32_t count, bool singleProcessor) {
    if (count > 10 || singleProcessor) {
        // Count 29 gives y = 19 and sleeps 1 ms, as does 49; 30 to 48 yield. A single processor
        // yields from count 0 on, since spinning there only delays the thread being waited for.
        const int32_t y = count >= 10 ? count - 10 : count;
        return Step{0, y % 20 == 19 ? 1 : 0};
    }
    // The shift count is taken modulo 32, so a count set negative by hand stays defined.
    return Step{4 << (count & 31), -1};
}

void SpinWait::SpinOnce() {
    const Step step = StepFor(Count, IsSingleProcessor());
    if (step.sleepMilliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(step.sleepMilliseconds));
    else if (step.sleepMilliseconds == 0)
        std::this_thread::yield();
    else
        Spin(step.spinIterations);
    // Wraps to 10, not 0, so a long wait does not repeat the short spins.
    Count = Count == std::numeric_limits<int32_t>::max() ? 10 : Count + 1;
}

}  // namespace Velmo::Utilities

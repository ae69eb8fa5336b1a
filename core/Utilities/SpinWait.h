// One back-off step for busy waiting: short spins that double, then giving up the time slice,
// with a 1 ms sleep every twentieth step.
#pragma once

#include <cstdint>

namespace Velmo::Utilities {

struct SpinWait {
    // What one step does for a given count: spin that many iterations, or sleep (0 ms meaning
    // give up the time slice).
    struct Step {
        int32_t spinIterations = 0;
        int32_t sleepMilliseconds = -1;
    };

    int32_t Count = 0;

    static bool IsSingleProcessor();
    static Step StepFor(int32_t count, bool singleProcessor);

    void SpinOnce();
};

}  // namespace Velmo::Utilities

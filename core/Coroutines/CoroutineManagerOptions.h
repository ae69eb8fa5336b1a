// Settings of a CoroutineManager, read once at its construction.
#pragma once

#include <cstdint>

namespace Velmo::Coroutines {

struct CoroutineManagerOptions {
    // Time every step and cycle and log the slow ones.
    bool WarnSlow = false;
    // Keep per-routine step timings for descriptions.
    bool DetailCoroutineTime = false;
    // Record where each routine was started.
    bool StartCoroutineStackTrace = false;
    // A failing step is logged and its routine removed instead of the error leaving Execute.
    bool CatchAndRemoveFrameFailed = false;
    bool DisableThreadSafeCheck = false;
    // Initial room of the routine table, not a limit.
    int32_t Capacity = 500;
    // A step longer than this is logged (with WarnSlow).
    uint16_t PreFrameWarnThresholdMs = 100;
    // A cycle longer than this is logged (with WarnSlow).
    uint16_t PreCycleWarnThresholdMs = 300;
};

}  // namespace Velmo::Coroutines

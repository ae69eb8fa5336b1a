// The tutorial draw's state for the rest of the run: the seed the server handed the tutorial, the
// generator made from it on the first tutorial draw (later draws continue its sequence) and the
// number of local draws made with it. The tutorial's reply handler sets the seed and raises
// ConfirmAction after a successful confirmation.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Utilities/MersenneTwister.h"
#include "platform/EventSource.h"

struct GuideDrawState {
    static inline int32_t Seed = 0;
    static inline std::unique_ptr<Velmo::Utilities::MersenneTwister> Rand;
    static inline int32_t DrawTimes = 0;
    static inline Velmo::Platform::EventSource<> ConfirmAction;

    static void Reset() {
        Seed = 0;
        Rand.reset();
        DrawTimes = 0;
    }
};

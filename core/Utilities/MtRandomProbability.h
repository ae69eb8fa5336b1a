// The probability helpers over the older MtRandom generator; one word per draw. No game feature
// uses them.
#pragma once

#include "core/Utilities/MtRandom.h"
#include "core/Utilities/Probability.h"

#include <cstdint>
#include <span>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Velmo::Utilities {

#define VELMO_MT_RANDOM_OBSOLETE [[deprecated("This class is obsolete. Use Velmo.Utilities.MersenneTwister instead.")]]

class MtRandomProbability {
public:
    MtRandomProbability() = delete;

    // w = r.genrand_int32() >> 1.
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t GetRandomInt(MtRandom& r);
    // 0 for n = 0 without a draw, else w remainder n.
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t GetRandomInt(MtRandom& r, std::int32_t n);
    // Inclusive at both ends, bounds in either order; equal bounds answer lower without a draw.
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t GetRandomInt(MtRandom& r, std::int32_t lower, std::int32_t upper);
    VELMO_MT_RANDOM_OBSOLETE static bool Prob100(MtRandom& r, std::int32_t prob);
    VELMO_MT_RANDOM_OBSOLETE static bool Prob1000(MtRandom& r, std::int32_t prob);
    // One word times 2^-32, narrowed to float.
    VELMO_MT_RANDOM_OBSOLETE static float GetRandomFloat(MtRandom& r);
    VELMO_MT_RANDOM_OBSOLETE static float GetRandomFloat(MtRandom& r, float a, float b);
    VELMO_MT_RANDOM_OBSOLETE static float GetNormalDistribution(MtRandom& r, float k, float K);
    VELMO_MT_RANDOM_OBSOLETE static float GetNormalDistribution(MtRandom& r, float k, float K, float a, float b);
    // The weighted pick of Probability, drawing GetRandomInt(r, total).
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb);
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb,
                                                                        std::int32_t divider);
    VELMO_MT_RANDOM_OBSOLETE static std::int32_t CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb,
                                                                        std::int32_t divider,
                                                                        const Cumulativeter& cumulativeter);

private:
    static const Cumulativeter& DefaultCumulativeter();
};

#undef VELMO_MT_RANDOM_OBSOLETE

}  // namespace Velmo::Utilities

#pragma GCC diagnostic pop

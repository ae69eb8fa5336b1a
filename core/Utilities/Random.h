// The random source that generators and the probability helpers share. The base class is itself a
// usable, clock-seeded generator for presentation code; its sequence is deliberately unspecified and
// nothing that has to match the server may draw from it.
#pragma once

#include <cstdint>
#include <span>

namespace Velmo::Utilities {

class Random {
public:
    Random();
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // 0 .. 2147483646.
    virtual std::int32_t Next();
    // 0 .. maxValue - 1 (0 when maxValue is 0); a negative bound throws ArgumentOutOfRangeException.
    virtual std::int32_t Next(std::int32_t maxValue);
    // minValue .. maxValue - 1 (minValue when they are equal); minValue > maxValue throws.
    virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    virtual void NextBytes(std::span<std::uint8_t> buffer);
    // [0, 1).
    virtual double NextDouble();

protected:
    // [0, 1); the building block of the base class's own operations only.
    virtual double Sample();

private:
    std::uint64_t _state;
};

}  // namespace Velmo::Utilities

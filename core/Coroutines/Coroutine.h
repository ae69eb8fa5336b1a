// The handle of a routine started on a CoroutineManager. 0 is the empty handle.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Coroutines {

struct Coroutine {
    static constexpr uint32_t NoneId = 0;

    uint32_t Identity = NoneId;

    constexpr Coroutine() = default;
    constexpr explicit Coroutine(uint32_t identity) : Identity(identity) {}

    constexpr bool IsValid() const { return Identity != NoneId; }
    constexpr bool operator==(const Coroutine&) const = default;
    std::string ToString() const { return "Coroutine(" + std::to_string(Identity) + ")"; }
};

}  // namespace Velmo::Coroutines

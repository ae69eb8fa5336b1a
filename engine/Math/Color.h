// RGBA colour with float channels in 0..1.
#pragma once

#include <algorithm>

namespace Velmo::Engine {

// Plain value type that defaults to opaque white; the constructors store channels as given, so
// only the interpolation factor is ever clamped, and equality compares the floats exactly.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Interpolation with t clamped to 0..1.
    static Color lerp(Color from, Color to, float t) {
        // Keeps the result between the two colours: a factor of 1.5 gives `to` itself.
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Velmo::Engine

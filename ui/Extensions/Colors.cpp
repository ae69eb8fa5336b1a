/*
 * Converts colours between floats, packed integers, bytes and hue-based values, keeping no state;
 * FromUInt32 unpacks its bytes and leaves the division to the byte form of NewColor.
 */
#include "ui/Extensions/Colors.h"

#include <algorithm>
#include <cmath>

using Velmo::Engine::Color;

namespace {

// Truncates rather than rounds: 0.5 becomes 127.5 and so 127.
uint32_t Channel(float value) { return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

}  // namespace

uint32_t Colors::ToUInt32(Color color) {
    return Channel(color.a) << 24 | Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
}

Color Colors::FromUInt32(uint32_t argbCode) {
    // Each cast keeps the low eight bits after the shift: 0x80FF0000 gives red 255, green 0, blue
    // 0 and alpha 128.
    return NewColor(static_cast<uint8_t>(argbCode >> 16), static_cast<uint8_t>(argbCode >> 8),
                    static_cast<uint8_t>(argbCode), static_cast<uint8_t>(argbCode >> 24));
}

Color Colors::NewColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

Color Colors::NewColor(float h, float s, float v, float a) {
    if (s == 0.0f) return {v, v, v, 1.0f};
    const float sector = h / 60.0f;
    const float floorSector = std::floor(sector);
    const int i = static_cast<int>(floorSector);
    const float f = sector - floorSector;
    const float p = (1.0f - s) * v;
    const float fs = f * s;
    const float q = (1.0f - fs) * v;
    const float rest = 1.0f - f;
    const float rs = rest * s;
    const float t = (1.0f - rs) * v;
    // Hue 90 gives sector 1.5, so i is 1 and f is 0.5; with s and v at 1, p is 0 and q is 0.5, and
    // the result is (0.5, 1, 0).
    switch (i) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
    }
}

// Colour conversions: packed ARGB integers, bytes and hue/saturation/value.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math/Color.h"

class Colors {
public:
    // Each channel clamped to 0..1, times 255, truncated; alpha in the top byte, then red, green, blue.
    static uint32_t ToUInt32(Velmo::Engine::Color color);
    static Velmo::Engine::Color FromUInt32(uint32_t argbCode);
    static Velmo::Engine::Color NewColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Hue in degrees, saturation and value 0..1; a grey (saturation 0) has alpha 1.
    static Velmo::Engine::Color NewColor(float h, float s, float v, float a);
};

class StringBuilderExtensions {
public:
    // Empties the builder and returns it.
    static std::string& Clear(std::string& builder) {
        builder.clear();
        return builder;
    }
};

/*
 * Stateless helpers that scale a vector, list or sum the hashes of a bundle manifest, and shift a
 * server time to UTC by the zone in the game settings.
 */
#include "app/Logging/EngineExtension.h"

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"

using Velmo::Engine::BundleManifest;
using Velmo::Engine::Vector3;

Vector3 EngineExtension::Multiply(Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    if (x) v.x = v.x * *x;
    if (y) v.y = v.y * *y;
    if (z) v.z = v.z * *z;
    return v;
}

std::string EngineExtension::Dump(const BundleManifest& manifest) {
    std::string text = "AssetBundleManifest\n";
    for (const auto& entry : manifest.entries()) {
        // Matches at position 0 only: "map_01" is left out, "minimap" stays.
        if (entry.name.rfind("map", 0) == 0) continue;
        text += entry.name + ": " + entry.hash.toString() + "\n";
    }
    return text;
}

uint32_t EngineExtension::TotalHash(const BundleManifest& manifest) {
    uint32_t total = 0;
    for (const auto& entry : manifest.entries()) {
        // The hash's text is its sixteen bytes in order; the words are read little-endian.
        const std::string hex = entry.hash.toString();
        uint32_t sum = 0;
        for (int word = 0; word < 4; ++word) {
            uint32_t value = 0;
            for (int b = 3; b >= 0; --b) {
                const std::string pair = hex.substr(static_cast<size_t>((word * 4 + b) * 2), 2);
                // Walks the word's bytes from last to first, so the text "01000000" reads as 1,
                // not 16777216. Both sums are unsigned and wrap, and the order of the bundles does
                // not change the total.
                value = (value << 8) | static_cast<uint32_t>(std::stoul(pair, nullptr, 16));
            }
            sum += value;
        }
        total += sum;
    }
    return total;
}

Velmo::DateTime DateTimeExtensions::ToServerUtcTime(Velmo::DateTime time) {
    // With zone 9, 12:00 becomes 03:00 of the same day.
    return time.AddHours(static_cast<double>(-GData::Settings().TimeZone));
}

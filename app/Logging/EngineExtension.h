// Small helpers on vectors, bundle manifests and server times, and the build's revision stub.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/System/DateTime.h"
#include "engine/Bundles/BundleManifest.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

class EngineExtension {
public:
    // Each component times its factor; an absent factor leaves it.
    static Velmo::Engine::Vector3 Multiply(Velmo::Engine::Vector3 v, std::optional<float> x = std::nullopt,
                                           std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    // "AssetBundleManifest", then "name: hash" per bundle not starting with "map".
    static std::string Dump(const Velmo::Engine::BundleManifest& manifest);
    // The wrapping sum of the four 32-bit words of every bundle's hash, "map" bundles included.
    static uint32_t TotalHash(const Velmo::Engine::BundleManifest& manifest);
};

class DateTimeExtensions {
public:
    // A wall-clock time of the game server's zone turned into UTC.
    static Velmo::DateTime ToServerUtcTime(Velmo::DateTime time);
};

class SvnRevisionStub : public Velmo::Engine::Component {
public:
    int m_Revision = 0;
    int Revision() const { return m_Revision; }
};

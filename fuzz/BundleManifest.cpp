// Hostile text for the bundle manifest: malformed text is rejected with its error, never a crash,
// and a manifest it accepts must serialize to text that parses back to the same manifest.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Bundles/BundleManifest.h"

using Velmo::Engine::BundleManifest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    BundleManifest manifest;
    try {
        manifest = BundleManifest::parse(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::string once = manifest.serialize();
    BundleManifest again;
    try {
        again = BundleManifest::parse(once);
    } catch (const std::invalid_argument&) {
        std::abort();  // its own output must be a valid manifest
    }
    if (again.serialize() != once) std::abort();
    for (const auto& name : manifest.allAssetBundles()) {
        if (manifest.assetBundleHash(name) != again.assetBundleHash(name)) std::abort();
        if (manifest.allDependencies(name) != again.allDependencies(name)) std::abort();
    }
    return 0;
}

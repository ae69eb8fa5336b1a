/*
 * Turns asset paths into bundle names and picks the platform's folder name. GuessBundleName does
 * the searching: it maps a path with AssetPathToBundleName, compares the result with the list, and
 * climbs one folder at a time until something matches. Nothing here keeps state, and case is
 * folded for ASCII A to Z only, whatever the locale.
 */
#include "app/Bundles/NamingPaths.h"

#include "app/Platform/PlatformServices.h"
#include "core/Loggers/Logger.h"

namespace Velmo::AssetBundles {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Also keeps b[i] in range below, since the loop counts by a's length.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string NamingPaths::AssetPathToBundleName(std::string_view assetPath) {
    std::string out(assetPath);
    for (char& c : out)
        if (c == '/') c = '-';
    for (char& c : out)
        if (c == '.') c = '_';
    return out;
}

std::string NamingPaths::NormalizeBundleName(std::string_view name) { return Lower(name); }

std::string NamingPaths::GetPlatformForAssetBundles(Platform::RuntimePlatform platform) {
    using Platform::RuntimePlatform;
    switch (platform) {
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "Linux";
    case RuntimePlatform::OSXPlayer: return "OSX";
    case RuntimePlatform::WindowsPlayer: return "Windows";
    case RuntimePlatform::WebGLPlayer: return "WebGL";
    // A platform not listed above gets its ToString name unchanged.
    default: return std::string(Platform::ToString(platform));
    }
}

std::string NamingPaths::GetPlatformName() {
    const auto& device = PlatformServices::Current().Device;
    return GetPlatformForAssetBundles(device ? device->Platform() : Platform::RuntimePlatform::LinuxPlayer);
}

std::string NamingPaths::GuessBundleName(std::string_view assetName, const std::vector<std::string>* allBundles) {
    if (!allBundles) {
        Loggers::Logger::Instance().Error("GuessBundleName require AssetBundleManifest initialized.");
        return AssetPathToBundleName(assetName);
    }
    // With "a/b/c.png" the names tried are "a-b-c_png", "a-b" and "a", so the deepest match wins.
    // The result is spelt from the path: a listed "A-B" yields "a-b".
    std::string_view candidate = assetName;
    while (true) {
        const std::string mapped = AssetPathToBundleName(candidate);
        for (const std::string& bundle : *allBundles)
            if (EqualsIgnoreCase(bundle, mapped)) return mapped;
        const size_t slash = candidate.find_last_of('/');
        if (slash == std::string_view::npos) break;
        candidate = candidate.substr(0, slash);
    }
    // An unlisted path, or an empty list, ends here without a log entry.
    return AssetPathToBundleName(assetName);
}

}  // namespace Velmo::AssetBundles

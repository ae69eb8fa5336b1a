// Packs a folder into bundle archives plus a manifest bundle, so tests and the loopback server
// serve real bundles. Every file below the folder becomes the asset `assetPrefix` + its relative
// path; by default a file goes into the bundle named after its folder's asset path ("/" becomes
// "-", "." becomes "_", lower case), e.g. "Assets/Bundles/GUI/Guide/HelpWnd.prefab" into
// "assets-bundles-gui-guide".
#pragma once

#include "engine/Bundles/BundleManifest.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmo::Engine {

struct PackOptions {
    std::string assetPrefix = "Assets/Bundles/";
    // Name of the manifest bundle file, like the platform folder.
    std::string manifestName = "Android";
    // Bundle of an asset path; empty result leaves the file out.
    std::function<std::string(const std::string& assetPath)> bundleOf;
    // Dependencies by bundle name; every name must be a packed bundle.
    std::map<std::string, std::vector<std::string>> dependencies;
};

class BundlePacker {
public:
    static std::string defaultBundleOf(const std::string& assetPath);
    // Writes one archive per bundle and the manifest bundle into `output`; returns the manifest.
    static BundleManifest packFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                                     const PackOptions& options = {});
};

}  // namespace Velmo::Engine

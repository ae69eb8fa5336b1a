// Names of bundles: the bundle that holds an asset path, and the folder name of the running
// platform under the asset server's base URL.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device/RuntimePlatform.h"

namespace Velmo::AssetBundles {

class NamingPaths {
public:
    // "/" becomes "-", then "." becomes "_".
    static std::string AssetPathToBundleName(std::string_view assetPath);
    // Lower case, invariant.
    static std::string NormalizeBundleName(std::string_view name);

    static std::string GetPlatformForAssetBundles(Platform::RuntimePlatform platform);
    // The running platform's folder name (from the installed device; "Linux" without one).
    static std::string GetPlatformName();

    // The full path, then each parent folder, mapped and compared with every bundle name ignoring
    // case; the first match, else the mapped full path. Without a list: logs and maps the path.
    static std::string GuessBundleName(std::string_view assetName, const std::vector<std::string>* allBundles);
};

}  // namespace Velmo::AssetBundles

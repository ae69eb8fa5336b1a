// The manifest of a bundle set: every bundle's name, content hash and direct dependencies. It is
// shipped inside the manifest bundle as the asset "AssetBundleManifest", in a line format:
//
//     VelmoBundleManifest 1
//     bundle assets-bundles-gui-guide 0123456789abcdef0123456789abcdef
//     depends assets-bundles-common
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Bundles/Hash128.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class BundleManifest final : public Asset {
public:
    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    static constexpr const char* AssetName = "AssetBundleManifest";

    BundleManifest() : Asset(AssetName) {}
    explicit BundleManifest(std::vector<Entry> entries);

    // Rejects malformed text with an error naming the line and what was wrong.
    static BundleManifest parse(std::string_view text);
    std::string serialize() const;

    std::vector<std::string> allAssetBundles() const;
    // Invalid (all zero) for a bundle the manifest does not list.
    Hash128 assetBundleHash(std::string_view name) const;
    std::vector<std::string> directDependencies(std::string_view name) const;
    // Direct and indirect dependencies, each once, depth first in listed order.
    std::vector<std::string> allDependencies(std::string_view name) const;
    const std::vector<Entry>& entries() const { return m_Entries; }

private:
    const Entry* find(std::string_view name) const;
    std::vector<Entry> m_Entries;
};

// A bundle name is used as a file name in the cache: lower-case letters, digits, "-", "_" and
// "." only, and not "." or "..".
bool isValidBundleName(std::string_view name);

}  // namespace Velmo::Engine

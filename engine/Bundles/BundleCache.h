// The bundle cache on disk: downloaded bundles kept by name and manifest hash, so an unchanged
// bundle is read from the device after its first download. Files live at <root>/<name>/<hash>.
#pragma once

#include "engine/Bundles/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root) : m_Root(std::move(root)) {}

    // The cache bundle requests use; its folder can be moved (tests use a temporary one).
    static BundleCache& instance();
    void setRoot(std::filesystem::path root);
    std::filesystem::path root() const;

    // Exactly this version of the bundle is cached.
    bool isVersionCached(std::string_view name, const Hash128& hash) const;
    std::vector<Hash128> cachedVersions(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> read(std::string_view name, const Hash128& hash) const;
    // Written to a temporary file first and then renamed, so a crash leaves no half bundle.
    void store(std::string_view name, const Hash128& hash, const std::vector<std::uint8_t>& bytes);
    // Removes every cached bundle; false when something could not be removed.
    bool clear();

private:
    std::filesystem::path fileOf(std::string_view name, const Hash128& hash) const;
    mutable std::mutex m_Mutex;
    std::filesystem::path m_Root;
};

}  // namespace Velmo::Engine

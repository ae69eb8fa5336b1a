/*
 * Keeps bundle files in a folder on disk, one subfolder per bundle name and one file per hash. The
 * methods that use the folder hold one mutex for their whole run, so a reader in this process does
 * not meet a half-finished store. fileOf takes no lock itself: its callers already hold the mutex,
 * and a std::mutex must not be locked twice by one thread.
 */
#include "engine/Bundles/BundleCache.h"

#include "engine/Bundles/BundleManifest.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Velmo::Engine {

BundleCache& BundleCache::instance() {
    static BundleCache cache(std::filesystem::temp_directory_path() / "velmo-bundle-cache");
    return cache;
}

void BundleCache::setRoot(std::filesystem::path root) {
    std::lock_guard lock(m_Mutex);
    // Only the path changes; files stored under the old root stay there.
    m_Root = std::move(root);
}

std::filesystem::path BundleCache::root() const {
    std::lock_guard lock(m_Mutex);
    return m_Root;
}

std::filesystem::path BundleCache::fileOf(std::string_view name, const Hash128& hash) const {
    // Names come from a downloaded manifest or URL: never let one leave the cache folder.
    if (!isValidBundleName(name))
        throw std::invalid_argument("Bundle cache: invalid bundle name '" + std::string(name) + "'.");
    return m_Root / std::string(name) / hash.toString();
}

bool BundleCache::isVersionCached(std::string_view name, const Hash128& hash) const {
    std::lock_guard lock(m_Mutex);
    std::error_code ec;
    // The name is tested first so that a bad one gives false here, where fileOf would throw, as it
    // does for read and store.
    return isValidBundleName(name) && std::filesystem::is_regular_file(fileOf(name, hash), ec);
}

std::vector<Hash128> BundleCache::cachedVersions(std::string_view name) const {
    std::lock_guard lock(m_Mutex);
    std::vector<Hash128> out;
    if (!isValidBundleName(name)) return out;
    std::error_code ec;
    // A missing folder sets the error code and gives an end iterator, so a bundle never stored has
    // an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(m_Root / std::string(name), ec))
        if (auto h = Hash128::parse(entry.path().filename().string()); h && entry.is_regular_file()) out.push_back(*h);
    return out;
}

std::optional<std::vector<std::uint8_t>> BundleCache::read(std::string_view name, const Hash128& hash) const {
    std::lock_guard lock(m_Mutex);
    std::ifstream in(fileOf(name, hash), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BundleCache::store(std::string_view name, const Hash128& hash, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(m_Mutex);
    const auto file = fileOf(name, hash);
    std::filesystem::create_directories(file.parent_path());
    auto temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when written out, so the flush comes before the check. The
        // block then closes the file ahead of the rename.
        out.flush();
        if (!out) throw std::runtime_error("Bundle cache: cannot write " + temp.string());
    }
    std::filesystem::rename(temp, file);
}

bool BundleCache::clear() {
    std::lock_guard lock(m_Mutex);
    std::error_code ec;
    if (!std::filesystem::exists(m_Root, ec)) return true;
    std::filesystem::remove_all(m_Root, ec);
    return !ec;
}

}  // namespace Velmo::Engine

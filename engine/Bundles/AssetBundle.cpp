/*
 * Reads and writes the bundle archive and turns its entries into assets on demand. Parsing copies
 * every entry out of the archive and refuses the whole of it on the first error. A load then goes
 * from findPath, which settles on one stored path, to make, which builds the asset and remembers
 * it in m_Loaded. The asynchronous loads run the same synchronous code later, from a callback that
 * holds the bundle.
 */
#include "engine/Bundles/AssetBundle.h"

#include "engine/Assets/AudioClip.h"
#include "engine/Assets/PictureHeader.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/SoundHeader.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlasText.h"
#include "engine/Console.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Velmo::Engine {
namespace {

constexpr std::uint32_t kVersion = 1;

// A cursor over bytes it does not own, so they must outlive it. Both reads check the length before
// touching the data, and their text argument names the part that was cut short.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}
    std::size_t remaining() const { return m_Bytes.size() - m_Pos; }
    std::uint32_t u32(const char* what) {
        need(4, what);
        std::uint32_t v = 0;
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. Widening before the shift keeps
        // the top byte out of the sign bit of an int.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_Bytes[m_Pos + i]) << (8 * i);
        m_Pos += 4;
        return v;
    }
    std::span<const std::uint8_t> take(std::size_t n, const char* what) {
        need(n, what);
        auto s = m_Bytes.subspan(m_Pos, n);
        m_Pos += n;
        return s;
    }

private:
    void need(std::size_t n, const char* what) const {
        // Comparing with what is left, rather than adding n to the position, cannot overflow
        // however large a length the archive states.
        if (n > remaining()) throw std::runtime_error(std::string("Bundle archive is truncated in ") + what + ".");
    }
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
};

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a signed char holds for
               // bytes above 0x7F.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::parse(std::string name, std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    const auto magic = r.take(4, "the header");
    if (!std::equal(magic.begin(), magic.end(), "VBUN"))
        throw std::runtime_error("Bundle archive: not an archive (bad magic).");
    const std::uint32_t version = r.u32("the header");
    if (version != kVersion)
        throw std::runtime_error("Bundle archive: unsupported version " + std::to_string(version) + ".");
    const std::uint32_t count = r.u32("the header");
    // Each entry takes at least its two lengths.
    if (count > r.remaining() / 8)
        throw std::runtime_error("Bundle archive: entry count " + std::to_string(count) + " exceeds the data.");
    Entries entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t pathLen = r.u32("an entry path length");
        const auto path = r.take(pathLen, "an entry path");
        const std::uint32_t dataLen = r.u32("an entry data length");
        const auto data = r.take(dataLen, "an entry's data");
        std::string p(path.begin(), path.end());
        if (p.empty()) throw std::runtime_error("Bundle archive: entry " + std::to_string(i) + " has an empty path.");
        // A map keeps the first of two equal keys, so without this check a repeated path would
        // silently lose its second entry.
        if (!entries.emplace(std::move(p), std::vector<std::uint8_t>(data.begin(), data.end())).second)
            throw std::runtime_error("Bundle archive: entry " + std::to_string(i) + " repeats a path.");
    }
    if (r.remaining() != 0) throw std::runtime_error("Bundle archive: trailing bytes after the last entry.");
    return std::make_shared<AssetBundle>(std::move(name), std::move(entries));
}

// The map is walked in key order, so equal entries give equal bytes whatever order they were added
// in.
std::vector<std::uint8_t> AssetBundle::write(const Entries& entries) {
    std::vector<std::uint8_t> out{'V', 'B', 'U', 'N'};
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [path, data] : entries) {
        putU32(out, static_cast<std::uint32_t>(path.size()));
        out.insert(out.end(), path.begin(), path.end());
        putU32(out, static_cast<std::uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

std::vector<std::string> AssetBundle::allAssetNames() const {
    std::vector<std::string> out;
    for (const auto& [path, data] : m_Entries) out.push_back(path);
    return out;
}

// Tries the exact path, then the path without regard to case, then the bare asset name, so a full
// path wins over another entry's short name. Where several entries match in one pass, the first in
// map order is taken. The result points at a key of m_Entries, which does not change after
// construction.
const std::string* AssetBundle::findPath(std::string_view path) const {
    if (auto it = m_Entries.find(std::string(path)); it != m_Entries.end()) return &it->first;
    for (const auto& [p, data] : m_Entries)
        if (equalsIgnoreCase(p, path)) return &p;
    for (const auto& [p, data] : m_Entries)
        if (equalsIgnoreCase(assetNameOf(p), path)) return &p;
    return nullptr;
}

// The path must be a key of m_Entries, as findPath returns it; at() throws for another. The
// catalogue is asked first, and each later step runs only while there is no asset yet, so the
// order of the steps is their priority.
std::shared_ptr<Asset> AssetBundle::make(const std::string& path) {
    // A remembered null counts as found too, so a malformed atlas is parsed and warned about once,
    // not at every load.
    if (auto it = m_Loaded.find(path); it != m_Loaded.end()) return it->second;
    std::shared_ptr<Asset> asset = AssetCatalogue::instance().load(path);
    const auto& bytes = m_Entries.at(path);
    if (!asset && path == BundleManifest::AssetName) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A malformed manifest throws from here before anything is remembered, so the next load
        // parses it again.
        asset = std::make_shared<BundleManifest>(BundleManifest::parse(text));
    }
    // An atlas entry is our text form or nothing: a text asset in its place would only fail
    // later, at the cast, without saying why.
    if (!asset && endsWithIgnoreCase(path, SpriteAtlasExtension)) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        try {
            asset = ParseSpriteAtlas(assetNameOf(path), text);
        } catch (const std::invalid_argument& e) {
            Console::warning("Bundle " + m_Name + ": entry " + path + " is no sprite atlas: " + e.what());
        }
        m_Loaded[path] = asset;
        return asset;
    }
    // Only the exact text makes an empty template: any other unknown template (a window whose
    // builder is not linked in) stays no template, as windows expect their own component on one.
    if (!asset && endsWithIgnoreCase(path, PrefabExtension) &&
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == EmptyPrefabText)
        asset = std::make_shared<Prefab>(assetNameOf(path), SceneObject::createDetached(assetNameOf(path)));
    // A picture is a sprite of its native size, so a folder of frames loads as a frame set.
    if (!asset)
        if (const auto size = ReadPictureSize(bytes))
            asset = std::make_shared<Sprite>(assetNameOf(path),
                                             Vector2(static_cast<float>(size->width), static_cast<float>(size->height)));
    if (!asset)
        if (const auto length = ReadSoundLength(bytes)) asset = std::make_shared<AudioClip>(assetNameOf(path), *length);
    // The last resort takes whatever bytes are left, so it must stay behind the picture and sound
    // checks.
    if (!asset) asset = std::make_shared<TextAsset>(assetNameOf(path), bytes);
    m_Loaded[path] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetBundle::loadAsset(std::string_view path) {
    if (m_Unloaded) return nullptr;
    const std::string* p = findPath(path);
    return p ? make(*p) : nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::loadAllAssets() {
    std::vector<std::shared_ptr<Asset>> out;
    if (m_Unloaded) return out;
    // Follows path order and leaves out entries that gave no asset, so the result can be shorter
    // than allAssetNames().
    for (const auto& [path, data] : m_Entries)
        if (auto asset = make(path)) out.push_back(std::move(asset));
    return out;
}

std::shared_ptr<AssetRequest> AssetBundle::loadAssetAsync(std::string_view path) {
    auto request = std::make_shared<AssetRequest>();
    // The path is copied because the caller's view may be gone when the callback runs. Whether the
    // bundle is unloaded is also checked only then, so an unload in between gives null.
    completeNextFrame(request, [self = shared_from_this(), p = std::string(path)] { return self->loadAsset(p); });
    return request;
}

std::shared_ptr<AllAssetsRequest> AssetBundle::loadAllAssetsAsync() {
    auto request = std::make_shared<AllAssetsRequest>();
    // The AssetRequest made here only serves to schedule the callback and gets null as its result.
    // The assets reach the caller through the captured request.
    completeNextFrame(std::make_shared<AssetRequest>(), [self = shared_from_this(), request] {
        request->complete(self->loadAllAssets());
        return nullptr;
    });
    return request;
}

// Clearing drops just the bundle's own references. Without it, the remembered assets live at least
// as long as the bundle, though loads no longer hand them out.
void AssetBundle::unload(bool unloadAllLoadedObjects) {
    m_Unloaded = true;
    if (unloadAllLoadedObjects) m_Loaded.clear();
}

}  // namespace Velmo::Engine

/*
 * Packs in two passes: the first groups file contents by bundle name in memory, the second turns
 * each group into an archive, writes it and hashes it. The manifest bundle goes out last because
 * it needs those hashes, so an error on the way leaves no new manifest, though archives already
 * written stay in the output folder. Failures are reported by exception.
 */
#include "engine/Bundles/BundlePacker.h"

#include "engine/Bundles/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace Velmo::Engine {
namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("BundlePacker: cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("BundlePacker: cannot write " + p.string());
}

}  // namespace

// Uses only the folder part, so "Assets/Bundles/UI.v2/Icon.png" gives "assets-bundles-ui_v2". A
// path without a slash is used whole: "Icon.png" gives "icon_png".
std::string BundlePacker::defaultBundleOf(const std::string& assetPath) {
    const auto slash = assetPath.find_last_of('/');
    std::string folder = slash == std::string::npos ? assetPath : assetPath.substr(0, slash);
    for (char& c : folder) {
        if (c == '/')
            c = '-';
        else if (c == '.')
            c = '_';
        else
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folder;
}

BundleManifest BundlePacker::packFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                                        const PackOptions& options) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration order is unspecified; sorting makes the order of reads, and the error
    // met first, repeatable.
    std::sort(files.begin(), files.end());

    std::map<std::string, AssetBundle::Entries> bundles;
    for (const auto& file : files) {
        // generic_string yields "/" on every platform, the separator that defaultBundleOf splits
        // on.
        const std::string assetPath = options.assetPrefix + std::filesystem::relative(file, source).generic_string();
        const std::string bundle = options.bundleOf ? options.bundleOf(assetPath) : defaultBundleOf(assetPath);
        if (bundle.empty()) continue;
        // Checked before the output folder is touched, so a bad name stops the run with nothing
        // written.
        if (!isValidBundleName(bundle))
            throw std::invalid_argument("BundlePacker: invalid bundle name '" + bundle + "' for " + assetPath);
        bundles[bundle][assetPath] = readFile(file);
    }

    std::filesystem::create_directories(output);
    std::vector<BundleManifest::Entry> entries;
    // The map iterates in name order, so the manifest entries come out sorted by bundle name.
    for (const auto& [name, content] : bundles) {
        const auto bytes = AssetBundle::write(content);
        writeFile(output / name, bytes);
        std::vector<std::string> deps;
        if (auto it = options.dependencies.find(name); it != options.dependencies.end()) deps = it->second;
        // The hash covers the finished archive bytes, exactly those written to disk, rather than
        // the source files.
        entries.push_back({name, Hash128::compute(bytes), std::move(deps)});
    }
    // The loop above looks up packed names only, so a misspelt key would otherwise be dropped
    // without notice.
    for (const auto& [name, deps] : options.dependencies)
        if (!bundles.count(name))
            throw std::invalid_argument("BundlePacker: dependencies given for unknown bundle '" + name + "'.");
    BundleManifest manifest(std::move(entries));
    const std::string text = manifest.serialize();
    AssetBundle::Entries manifestEntries;
    manifestEntries[BundleManifest::AssetName] = std::vector<std::uint8_t>(text.begin(), text.end());
    writeFile(output / options.manifestName, AssetBundle::write(manifestEntries));
    return manifest;
}

}  // namespace Velmo::Engine

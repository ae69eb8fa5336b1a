/*
 * Reads, checks, writes and queries the list of bundles with their hashes and dependencies. parse
 * checks the form of the lines, while the constructor checks names and references, so a manifest
 * built in code obeys the same rules as one read from text. The queries go through find, and an
 * unknown name gives an empty result, not an error.
 */
#include "engine/Bundles/BundleManifest.h"

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Velmo::Engine {

// Names serve as folder names in the cache, so no separator may pass. Dots are allowed inside a
// name, which is why "." and ".." are ruled out on their own. Capital letters are refused.
bool isValidBundleName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

BundleManifest::BundleManifest(std::vector<Entry> entries) : Asset(AssetName), m_Entries(std::move(entries)) {
    std::set<std::string, std::less<>> names;
    for (const auto& e : m_Entries) {
        if (!isValidBundleName(e.name))
            throw std::invalid_argument("Bundle manifest: invalid bundle name '" + e.name + "'.");
        if (!names.insert(e.name).second)
            throw std::invalid_argument("Bundle manifest: bundle '" + e.name + "' is listed twice.");
    }
    // A second pass, because a bundle may depend on one listed after it. Cycles are accepted here.
    for (const auto& e : m_Entries)
        for (const auto& d : e.dependencies)
            if (!names.count(d))
                throw std::invalid_argument("Bundle manifest: bundle '" + e.name + "' depends on unknown bundle '" + d +
                                            "'.");
}

BundleManifest BundleManifest::parse(std::string_view text) {
    std::vector<Entry> entries;
    std::size_t lineNo = 0;
    bool header = false;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string_view> words;
        for (std::size_t pos = 0; pos < line.size();) {
            const auto sp = line.find(' ', pos);
            const auto end = sp == std::string_view::npos ? line.size() : sp;
            // Repeated spaces make no empty words: in "depends  ui" the second space is found at
            // the position where the search starts, so nothing is added and the next word starts
            // at 9.
            if (end > pos) words.push_back(line.substr(pos, end - pos));
            pos = end + 1;
        }
        // A line of spaces is as empty as an empty one.
        if (words.empty()) continue;
        // Throws every time, so the code after a failed check, such as the use of *hash, is not
        // reached. Skipped blank lines still count in the line number.
        auto fail = [&](const std::string& what) {
            throw std::invalid_argument("Bundle manifest line " + std::to_string(lineNo) + ": " + what);
        };
        if (!header) {
            if (words.size() != 2 || words[0] != "VelmoBundleManifest" || words[1] != "1")
                fail("expected the header 'VelmoBundleManifest 1'.");
            header = true;
            continue;
        }
        if (words[0] == "bundle") {
            if (words.size() != 3) fail("'bundle' needs a name and a hash.");
            auto hash = Hash128::parse(words[2]);
            if (!hash) fail("'" + std::string(words[2]) + "' is not a 32-digit hexadecimal hash.");
            entries.push_back({std::string(words[1]), *hash, {}});
        } else if (words[0] == "depends") {
            if (words.size() != 2) fail("'depends' needs one bundle name.");
            if (entries.empty()) fail("'depends' before any 'bundle'.");
            // A 'depends' line belongs to the nearest 'bundle' line above it.
            entries.back().dependencies.emplace_back(words[1]);
        } else {
            fail("unknown keyword '" + std::string(words[0]) + "'.");
        }
    }
    // Reached without a header when the text is empty or has only blank lines.
    if (!header) throw std::invalid_argument("Bundle manifest: empty text.");
    return BundleManifest(std::move(entries));
}

std::string BundleManifest::serialize() const {
    std::ostringstream out;
    out << "VelmoBundleManifest 1\n";
    for (const auto& e : m_Entries) {
        out << "bundle " << e.name << ' ' << e.hash.toString() << '\n';
        for (const auto& d : e.dependencies) out << "depends " << d << '\n';
    }
    return out.str();
}

// The pointer leads into m_Entries, so it is good only while this manifest lives.
const BundleManifest::Entry* BundleManifest::find(std::string_view name) const {
    for (const auto& e : m_Entries)
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> BundleManifest::allAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& e : m_Entries) out.push_back(e.name);
    return out;
}

Hash128 BundleManifest::assetBundleHash(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->hash : Hash128{};
}

std::vector<std::string> BundleManifest::directDependencies(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->dependencies : std::vector<std::string>{};
}

// Walks depth first and lists each bundle where it is first met. If a needs b and c, and b needs c
// and a, the result for a is b, c. A bundle comes before the dependencies first met through it, so
// this is not a dependencies-first order.
std::vector<std::string> BundleManifest::allDependencies(std::string_view name) const {
    std::vector<std::string> out;
    // Starting with the name itself keeps it out of its own list, and marking bundles as seen ends
    // the walk on a cycle.
    std::set<std::string, std::less<>> seen{std::string(name)};
    std::function<void(std::string_view)> walk = [&](std::string_view n) {
        for (const auto& d : directDependencies(n))
            if (seen.insert(d).second) {
                out.push_back(d);
                walk(d);
            }
    };
    walk(name);
    return out;
}

}  // namespace Velmo::Engine

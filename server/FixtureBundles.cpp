/*
 * Turns the lines of bundles.txt into a folder tree of placeholder files. A line is a path whose
 * tokens are replaced by names collected from the local tables, so one line can give many files.
 * PlaceholderAsset then picks the bytes by extension. The names are collected once and shared by
 * later calls. An error stops the run at its line and leaves the files written so far.
 */
#include "server/FixtureBundles.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/Assets/SpriteAtlasText.h"
#include "engine/Bundles/AssetBundle.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {

namespace fs = std::filesystem;

namespace {

// 1 x 1, one transparent pixel: a whole picture, not just a header, in case it is ever decoded.
constexpr unsigned char Png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
    0x01, 0xE9, 0xFA, 0xDC, 0xD8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

// One MPEG 1 layer III frame, 32 kbit/s, 32 kHz, mono: 144 bytes, silent (all side data zero).
std::string SilentMp3() {
    // The frame length follows from the format: 144 * 32000 bit/s / 32000 Hz = 144 bytes. All but
    // the four header bytes stay zero.
    std::string frame(144, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x18';
    frame[3] = '\xC0';
    return frame;
}

// Sets, because the same unit can occur in many rows and in both fixtures, and its files need
// writing once.
struct FixtureUnits {
    std::set<std::string> Heroes;
    std::set<std::string> Monsters;
    // "folder/icon" of every item whose two parts are plain names.
    std::set<std::string> ItemIcons;
};

// Keeps a table's text from adding a folder level or climbing out of one: "m5001" passes, while
// "a/b", ".." and an empty name do not.
bool IsPlainName(const std::string& text) {
    return !text.empty() && text.find('/') == std::string::npos && text.find("..") == std::string::npos;
}

const FixtureUnits& AllFixtureUnits() {
    // The tables are read on the first call. If that throws, the static stays unset and the next
    // call reads them again.
    static const FixtureUnits units = [] {
        FixtureUnits all;
        for (bool battle : {false, true}) {
            const auto tables = LoadLocalTables(ReadLocalTableFiles(battle));
            // A table may be absent and a row may be null; both are passed over, as is an id of 0.
            if (tables->Hero)
                for (const auto& row : *tables->Hero)
                    if (row && row->SubGroupID != 0) all.Heroes.insert(std::to_string(row->SubGroupID));
            // Hero-book ids join the sub groups in one set, so "{hero}" covers both.
            if (tables->HeroBook)
                for (const auto& row : *tables->HeroBook)
                    if (row && row->Id != 0) all.Heroes.insert(std::to_string(row->Id));
            if (tables->Monster)
                for (const auto& row : *tables->Monster)
                    if (row && row->SubGroupId != 0) all.Monsters.insert(std::to_string(row->SubGroupId));
            if (tables->Item)
                for (const auto& row : *tables->Item) {
                    if (!row) continue;
                    const std::string folder = StrOrEmpty(row->FolderName);
                    const std::string icon = StrOrEmpty(row->Icon);
                    if (IsPlainName(folder) && IsPlainName(icon)) all.ItemIcons.insert(folder + "/" + icon);
                }
        }
        return all;
    }();
    return units;
}

std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the token is not
    // expanded again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts only in the last path part: "a.b/c" has no extension, and "a/b.c.png" has
    // ".png".
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot);
}

}  // namespace

std::string PlaceholderAsset(const std::string& path) {
    const std::string extension = Extension(path);
    // The comparison is exact, so ".PNG" is not taken as a picture and ends in the throw below.
    if (extension == ".png") return std::string(std::begin(Png), std::end(Png));
    if (extension == ".mp3") return SilentMp3();
    if (extension == Engine::AssetBundle::SpriteAtlasExtension)
        return Engine::WriteSpriteAtlas({{Engine::assetNameOf(path), {1, 1}}});
    if (extension == Engine::AssetBundle::PrefabExtension) return std::string(Engine::AssetBundle::EmptyPrefabText);
    // Named without an extension, as a hero's animated figure or the shop's background from the
    // tables is: only its bundle is found; the entry loads as no template and no picture.
    if (extension.empty()) return {};
    throw std::invalid_argument("no placeholder for an asset of extension '" + extension + "': " + path);
}

void WriteFixtureBundleSources(const fs::path& source) {
    const fs::path listPath = fs::path(VELMO_SERVER_DATA_DIR) / "bundles.txt";
    std::ifstream list(listPath);
    if (!list) throw std::runtime_error("local-game-server: cannot read " + listPath.string());
    const FixtureUnits& units = AllFixtureUnits();
    int number = 0;
    for (std::string line; std::getline(list, line);) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        // A list with Windows line ends may keep its carriage return here, and it would become
        // part of the file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with("#")) continue;
        const auto refuse = [&](const std::string& what) {
            throw std::runtime_error("local-game-server: bundles.txt line " + std::to_string(number) + ": " + what);
        };
        // Checked before the tokens are replaced. Ids are plain numbers and item names have passed
        // IsPlainName, so neither brings a ".." of its own.
        if (line.starts_with("/") || line.find("..") != std::string::npos) refuse("'" + line + "' leaves the folder");
        std::vector<std::string> paths{line};
        // Each token found multiplies the paths: a line with "{hero}" and "{itemicon}", given 2
        // heroes and 3 icons, becomes 2, then 6 paths. A token with no values leaves none, and the
        // line writes nothing.
        for (const auto& [token, values] : {std::pair{"{hero}", &units.Heroes}, std::pair{"{monster}", &units.Monsters},
                                            std::pair{"{itemicon}", &units.ItemIcons}}) {
            if (line.find(token) == std::string::npos) continue;
            std::vector<std::string> expanded;
            for (const std::string& path : paths)
                for (const std::string& value : *values) expanded.push_back(ReplaceAll(path, token, value));
            paths = std::move(expanded);
        }
        for (const std::string& path : paths) {
            std::string bytes;
            try {
                bytes = PlaceholderAsset(path);
            } catch (const std::invalid_argument& e) {
                // Adds the line number to the error; refuse throws, so no file is written for this
                // path.
                refuse(e.what());
            }
            const fs::path file = source / path;
            fs::create_directories(file.parent_path());
            // Replaces an earlier file of that name. Binary mode keeps bytes such as 0x0A in the
            // picture from being changed on Windows.
            std::ofstream(file, std::ios::binary) << bytes;
        }
    }
}

}  // namespace Velmo::Testing

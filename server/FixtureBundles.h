// The placeholder assets the local server packs into its bundles: every asset that
// server/data/bundles.txt names, as a stand-in of its kind, so that the client finds under each
// path it asks for an asset of the type it asks for.
#pragma once

#include <filesystem>
#include <string>

namespace Velmo::Testing {

// The placeholder bytes of an asset path by its extension: a 1 x 1 picture (.png), one silent
// frame of sound (.mp3), an atlas of one 1 x 1 sprite named after the file (.spriteatlas) or an
// empty template (.prefab); an empty entry for a path without an extension (its bundle is found,
// the entry loads as no template and no picture). Throws for any other extension.
std::string PlaceholderAsset(const std::string& path);

// Writes every asset of server/data/bundles.txt below `source` as its placeholder; in a line,
// "{hero}" stands for every hero sub group and hero-book row of both fixtures' tables (the
// general one and the battle one), "{monster}" for every monster sub group, "{itemicon}" for every
// item's icon folder and name ("material/m5001"). Throws, naming the
// line, for a path that climbs out of the folder or has no placeholder.
void WriteFixtureBundleSources(const std::filesystem::path& source);

}  // namespace Velmo::Testing

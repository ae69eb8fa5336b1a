// The app's own folders: the data folder (project-relative "Assets/" paths resolve under it) and
// the streaming-assets folder that ships copies of the game data and of the bundles. The
// composition root sets them before the first frame; both default to the current folder.
#pragma once

#include <string>
#include <string_view>

class AppPaths {
public:
    static std::string DataPath();
    static void SetDataPath(std::string path);
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // folder + "/" + name, without doubling a separator the folder already ends with.
    static std::string Combine(std::string_view folder, std::string_view name);
    // A file under the streaming assets as a URL: "file://" + path on this platform (plain paths
    // only on Android and in the browser build).
    static std::string StreamingAssetUrl(std::string_view name);
};

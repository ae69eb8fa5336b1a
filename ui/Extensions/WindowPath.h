// Where a window's interface asset lies in the bundles: the bundle root, "GUI/", a folder, the
// window's name and the interface-asset extension.
#pragma once

#include <string>
#include <string_view>

struct WindowPath {
    static constexpr std::string_view AssetBundleRoot = "Assets/Bundles/";
    static constexpr std::string_view InterfaceAssetExtension = ".prefab";

    // "GUI/Guide/HelpWnd" -> "Assets/Bundles/GUI/Guide/HelpWnd.prefab".
    static std::string InBundles(std::string_view guiPath) {
        std::string path(AssetBundleRoot);
        path += guiPath;
        path += InterfaceAssetExtension;
        return path;
    }
};

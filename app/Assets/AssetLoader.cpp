#include "app/Assets/AssetLoader.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool AssetLoader::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

bool AssetLoader::IsResourcesPath(std::string_view path) {
    constexpr std::string_view needle = "/resources/";
    for (size_t i = 0; i + needle.size() <= path.size(); ++i)
        if (StartsWithIgnoreCase(path.substr(i), needle)) return true;
    return false;
}

std::string AssetLoader::WithoutExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1))
        path = path.substr(0, dot);
    return std::string(path);
}

void AssetLoader::CheckSource(const std::string& assetPath, bool all) {
    ServerOption* option = ServerOption::Instance();
    if (!option) throw Velmo::InvalidOperationException("Call LoadAsync without a ServerOption in the scene.");
    switch (option->AssetLoaderSource) {
    case AssetSource::AssetBundleUrl: return;
    case AssetSource::AssetDatabase:
        throw Velmo::InvalidOperationException(all ? "Call LoadAllAsync with ServerOption.Instance.AssetLoaderSource "
                                                     "is AssetSource.AssetDatabase at non-editor."
                                                   : "Call LoadAsync with ServerOption.Instance.AssetLoaderSource is "
                                                     "AssetSource.AssetDatabase at non-editor.");
    }
    throw Velmo::ArgumentOutOfRangeException(std::string(all ? "Unknow AssetLoaderSource Type Of LoadAllAsync: "
                                                             : "Unknow AssetLoaderSource Type Of LoadAsync: ") +
                                                 assetPath,
                                             "AssetLoaderSource");
}

/*
 * Keeps two folder paths behind one mutex and builds file paths and URLs from them; the getters
 * return copies, so a later set can't change a string already handed out.
 */
#include "app/Platform/AppPaths.h"

#include <mutex>

namespace {

std::mutex g_Mutex;
std::string g_DataPath = ".";
std::string g_StreamingAssetsPath = ".";

}  // namespace

std::string AppPaths::DataPath() {
    std::lock_guard lock(g_Mutex);
    return g_DataPath;
}

void AppPaths::SetDataPath(std::string path) {
    std::lock_guard lock(g_Mutex);
    g_DataPath = std::move(path);
}

std::string AppPaths::StreamingAssetsPath() {
    std::lock_guard lock(g_Mutex);
    return g_StreamingAssetsPath;
}

void AppPaths::SetStreamingAssetsPath(std::string path) {
    std::lock_guard lock(g_Mutex);
    g_StreamingAssetsPath = std::move(path);
}

std::string AppPaths::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    // Removes one leading slash: "data/" and "/a.txt" give "data/a.txt", while "data" with an
    // empty name gives "data/".
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    out += name;
    return out;
}

std::string AppPaths::StreamingAssetUrl(std::string_view name) {
    return "file://" + Combine(StreamingAssetsPath(), name);
}

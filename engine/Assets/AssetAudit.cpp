#include "engine/Assets/AssetAudit.h"

#include "engine/Console.h"

#include <algorithm>
#include <mutex>

namespace Velmo::Engine::AssetAudit {

namespace {

std::mutex g_Mutex;
std::vector<std::string> g_Reports;

}  // namespace

void Report(std::string_view gap) {
    {
        std::lock_guard lock(g_Mutex);
        if (std::find(g_Reports.begin(), g_Reports.end(), gap) != g_Reports.end()) return;
        g_Reports.emplace_back(gap);
    }
    std::string line = "Asset gap: ";
    line.append(gap);
    Console::error(line);
}

std::vector<std::string> Reports() {
    std::lock_guard lock(g_Mutex);
    return g_Reports;
}

void Clear() {
    std::lock_guard lock(g_Mutex);
    g_Reports.clear();
}

}  // namespace Velmo::Engine::AssetAudit

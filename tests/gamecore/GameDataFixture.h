// Loads the fixture game data (tests/data/gamedata, one file per table file) into a context, the
// way the loading screen feeds the XML steps. A step whose file is missing fails the load, so a new
// table brings its fixture file with it.
#pragma once

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "gamecore/GameSettingContext.h"

namespace GameCore::Testing {

inline std::filesystem::path GameDataDir() { return std::filesystem::path(VELMO_TEST_DATA_DIR) / "gamedata"; }

inline std::string ReadGameDataFile(const std::string& name) {
    std::ifstream in(GameDataDir() / name, std::ios::binary);
    if (!in) throw std::runtime_error("fixture game data has no " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `replaced` gives other contents for some files.
inline void LoadGameData(GameSettingContext& context, const std::map<std::string, std::string>& replaced = {}) {
    context.LoadFromXmlFiles([&](const Velmo::Settings::LoadXmlFileStep& step) {
        auto it = replaced.find(step.FileName);
        step.LoadXml(it != replaced.end() ? it->second : ReadGameDataFile(step.FileName));
    });
}

// Empties the process-wide indexes that row load checks fill (they outlive every context), so that
// a test which loaded the fixture leaves none of its rows to the next one.
inline void ClearProcessWideIndexes() {
    GameSettingContext context(GameSettingContext::ClientOptions());
    context.Clear();
}

}  // namespace GameCore::Testing

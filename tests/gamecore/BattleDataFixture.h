// Loads the battle fixture data (server/data/battle) into a context: every table file found there,
// the general fixture game data (server/data/gamedata) for the rest.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "gamecore/GameSettingContext.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::Testing {

inline std::filesystem::path BattleDataDir() { return std::filesystem::path(VELMO_SERVER_DATA_DIR) / "battle"; }

inline std::string ReadBattleDataFile(const std::string& name) {
    const std::filesystem::path path = BattleDataDir() / name;
    if (!std::filesystem::exists(path)) return ReadGameDataFile(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read battle fixture " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `replaced` gives other contents for some files.
inline void LoadBattleData(GameSettingContext& context, const std::map<std::string, std::string>& replaced = {}) {
    context.LoadFromXmlFiles([&](const Velmo::Settings::LoadXmlFileStep& step) {
        auto it = replaced.find(step.FileName);
        step.LoadXml(it != replaced.end() ? it->second : ReadBattleDataFile(step.FileName));
    });
}

}  // namespace GameCore::Testing

// Loads the fixture game data (server/data/gamedata, one file per table file) into a context, the
// way the loading screen feeds the XML steps. A step whose file is missing fails the load, so a new
// table brings its fixture file with it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"

namespace GameCore::Testing {

// An experience table of these (level, player experience) rows.
inline std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, ExpSetting>>
ExpRows(std::initializer_list<std::pair<uint32_t, int64_t>> rows) {
    auto table = std::make_shared<Velmo::Settings::SettingDictionary<uint32_t, ExpSetting>>();
    for (const auto& [level, exp] : rows) {
        auto row = std::make_shared<ExpSetting>();
        row->Level = level;
        row->PlayerExp = exp;
        table->AddRange(std::vector{row});
    }
    return table;
}

inline std::filesystem::path GameDataDir() { return std::filesystem::path(VELMO_SERVER_DATA_DIR) / "gamedata"; }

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

// Empties the row indexes that the look-ups without a context read (the current context's, or
// those of rows checked by hand), so that a test leaves none of its rows to the next one.
inline void ClearProcessWideIndexes() { GameSettingContext::IndexesInUse().Clear(); }

// The environment table with the game's time zone as its one row.
inline std::string EnvironmentXml(const char* timeZone) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n  <environment_variable id=\"1\" value=\"") +
           timeZone + "\" />\n</root>\n";
}

// The fixture game data with the game's time zone at +09, so that table times read in that zone
// differ from UTC and from the machine's zone.
class ZonedGameDataTest : public ::testing::Test {
protected:
    void SetUp() override { LoadGameData(m_Context, {{"environment_variable.xml", EnvironmentXml("+09")}}); }
    void TearDown() override { ClearProcessWideIndexes(); }
    GameSettingContext m_Context{GameSettingContext::ClientOptions()};
};

}  // namespace GameCore::Testing

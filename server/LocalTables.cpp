#include "server/LocalTables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "gamecore/GameSettingContext.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace fs = std::filesystem;

namespace {

fs::path DataDir() { return fs::path(VELMO_SERVER_DATA_DIR) / "gamedata"; }
fs::path BattleDataDir() { return fs::path(VELMO_SERVER_DATA_DIR) / "battle"; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("local-game-server: cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

LocalTableFiles ReadLocalTableFiles(bool battle) {
    LocalTableFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(DataDir()))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    if (battle)
        for (const fs::directory_entry& entry : fs::directory_iterator(BattleDataDir()))
            if (entry.path().extension() == ".xml") files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

std::shared_ptr<GameCore::GameSettingContext> LoadLocalTables(const LocalTableFiles& files) {
    auto tables = std::make_shared<GameCore::GameSettingContext>(GameCore::GameSettingContext::ClientOptions());
    tables->LoadFromXmlFiles([&](const Settings::LoadXmlFileStep& step) {
        const auto file = files.find(step.FileName);
        if (file == files.end()) throw std::runtime_error("local-game-server: no table file " + step.FileName);
        step.LoadXml(file->second);
    });
    return tables;
}

const GameCore::GameSettingContext& LocalTablesOf(const LocalAccount& account) {
    if (account.Tables) return *account.Tables;
    static const auto general = LoadLocalTables(ReadLocalTableFiles(false));
    return *general;
}

}  // namespace Velmo::Testing

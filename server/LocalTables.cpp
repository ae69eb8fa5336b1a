/*
 * Reads the fixture's table files into a map of texts, edits them in that form and loads the
 * result into a game-data context. `SetLocalParameters` and `AddLocalRows` change only the map, so
 * they belong between `ReadLocalTableFiles` and `LoadLocalTables`. Files that cannot be read,
 * parsed or found end in a `std::runtime_error` that names them. Accounts without tables of their
 * own share one general context, and the calendar function takes its time zone from whichever
 * context it is given.
 */
#include "server/LocalTables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "gamecore/GameSettingContext.h"
#include "gamecore/Settings.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace fs = std::filesystem;

namespace {

// The folder is a macro that the build must define, so it is fixed at compile time.
fs::path DataDir() { return fs::path(VELMO_SERVER_DATA_DIR) / "gamedata"; }
fs::path BattleDataDir() { return fs::path(VELMO_SERVER_DATA_DIR) / "battle"; }

// Binary mode keeps the bytes as they are on disk.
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
    // Runs second on purpose: assigning by file name replaces the general text of the same name
    // and leaves the other general files in place. Only `.xml` files are taken from this folder.
    if (battle)
        for (const fs::directory_entry& entry : fs::directory_iterator(BattleDataDir()))
            if (entry.path().extension() == ".xml") files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

void SetLocalParameters(LocalTableFiles& files, const std::map<uint32_t, uint32_t>& parameters) {
    // Without parameters the text is not even parsed, so it stays byte for byte as read.
    if (parameters.empty()) return;
    const auto file = files.find("parameter.xml");
    if (file == files.end()) throw std::runtime_error("local-game-server: no table file parameter.xml");
    pugi::xml_document document;
    // `parse_declaration` keeps the file's own XML declaration as a node, so that saving writes it
    // back; comments in the file are dropped.
    const pugi::xml_parse_result parsed =
        document.load_buffer(file->second.data(), file->second.size(), pugi::parse_default | pugi::parse_declaration);
    pugi::xml_node root = document.child("root");
    if (!parsed || !root)
        throw std::runtime_error(std::string("local-game-server: parameter.xml is unreadable: ") +
                                 (parsed ? "no root element" : parsed.description()));
    for (const auto& [id, value] : parameters) {
        const std::string key = std::to_string(id);
        // The table refuses two rows of one id: the fixture's row goes.
        while (pugi::xml_node held = root.find_child_by_attribute("parameter", "id", key.c_str()))
            root.remove_child(held);
        // The new row goes last and carries nothing over from the one removed. With 7 set to 0, a
        // row of id 7 and value 1 disappears and `id="7" value="0"` is appended.
        pugi::xml_node row = root.append_child("parameter");
        row.append_attribute("id") = key.c_str();
        row.append_attribute("value") = std::to_string(value).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    // Stored only once everything has succeeded, so an exception above leaves the map unchanged.
    file->second = text.str();
}

// Works file by file in name order, so when a later file fails, the earlier ones already hold
// their new rows. Ids are not compared with the existing rows here.
void AddLocalRows(LocalTableFiles& files, const std::map<std::string, std::string>& rows) {
    for (const auto& [name, xml] : rows) {
        const auto file = files.find(name);
        if (file == files.end()) throw std::runtime_error("local-game-server: no table file " + name);
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(file->second.data(), file->second.size(),
                                                                   pugi::parse_default | pugi::parse_declaration);
        pugi::xml_node root = document.child("root");
        if (!parsed || !root)
            throw std::runtime_error("local-game-server: " + name +
                                     " is unreadable: " + (parsed ? "no root element" : parsed.description()));
        pugi::xml_document added;
        // `parse_fragment` accepts an empty text and characters outside any element, which is why
        // both are checked for separately below.
        const pugi::xml_parse_result read =
            added.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
        if (!read || !added.first_child())
            throw std::runtime_error("local-game-server: the rows added to " + name +
                                     " are unreadable: " + (read ? "no element" : read.description()));
        for (pugi::xml_node row : added.children()) {
            if (row.type() != pugi::node_element)
                throw std::runtime_error("local-game-server: the rows added to " + name + " hold text outside a row");
            // A deep copy, since `added` and its nodes are gone at the end of this pass.
            root.append_copy(row);
        }
        std::ostringstream text;
        document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
        file->second = text.str();
    }
}

// The loader decides which files it wants and asks for each by name; the callback hands over the
// text from the map.
std::shared_ptr<GameCore::GameSettingContext> LoadLocalTables(const LocalTableFiles& files) {
    auto tables = std::make_shared<GameCore::GameSettingContext>(GameCore::GameSettingContext::ClientOptions());
    tables->LoadFromXmlFiles([&](const Settings::LoadXmlFileStep& step) {
        const auto file = files.find(step.FileName);
        if (file == files.end()) throw std::runtime_error("local-game-server: no table file " + step.FileName);
        step.LoadXml(file->second);
    });
    return tables;
}

// The reference must not outlive the account's tables when it has its own; the shared ones last as
// long as the process.
const GameCore::GameSettingContext& LocalTablesOf(const LocalAccount& account) {
    return account.Tables ? *account.Tables : ServedLocalTables();
}

const GameCore::GameSettingContext& ServedLocalTables() {
    // A static local is initialised once even when several threads arrive together, and if loading
    // throws, the next call tries again.
    static const auto general = LoadLocalTables(ReadLocalTableFiles(false));
    return *general;
}

// Shifts the time into the zone, finds the next boundary there and shifts back. With a zone of 8,
// 17:00 UTC is 01:00 local on the following day; the next local midnight is 23 hours away, so the
// result is 16:00 UTC.
DateTime NextLocalStart(const GameCore::GameSettingContext& tables, DateTime time, LocalPeriod period) {
    const double hours = tables.TimeZone;
    const DateTime local = time.AddHours(hours);
    DateTime next;
    switch (period) {
    case LocalPeriod::Day: next = GameCore::Settings::GetNextDailyRefreshTime(local, TimeSpan::Zero()); break;
    case LocalPeriod::Week: next = GameCore::Settings::GetNextWeeklyRefreshTime(local, TimeSpan::Zero()); break;
    case LocalPeriod::Month: next = GameCore::Settings::GetNextMonthlyRefreshTime(local, TimeSpan::Zero()); break;
    }
    return next.AddHours(-hours);
}

}  // namespace Velmo::Testing

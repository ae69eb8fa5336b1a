/*
 * Looks up the loading screen's texts by id and supplies a readable substitute when a text is
 * missing, so the screen can report failures even if its own table did not load.
 */
#include "app/Loading/LocalSettingContext.h"

LocalSettingContext::LocalSettingContext() : SettingContext(Velmo::Settings::SettingContextOptions()) {}

void LocalSettingContext::RegisterTables(TableRegistry& tables) { tables.Add("String", String); }

const GameCore::StringSetting* LocalSettingContext::Find(uint32_t id) const {
    // String stays null until the table is loaded; that counts as a missing row.
    return String ? String->Find(id) : nullptr;
}

std::string LocalSettingContext::GetString(uint32_t id) const {
    const GameCore::StringSetting* row = Find(id);
    if (!row || !row->text) return "string#" + std::to_string(id);
    return *row->text;
}

std::string LocalSettingContext::GetString(uint32_t id, std::string_view ifNotFound) const {
    const GameCore::StringSetting* row = Find(id);
    if (!row || !row->text) return std::string(ifNotFound);
    return *row->text;
}

std::string LocalSettingContext::FormatArgs(uint32_t id, std::span<const Velmo::Text::FormatArg> args) const {
    // Unlike GetString, a row without text gives an empty string here. Only a missing row reaches
    // the substitute below: id 7 with "a" and "b" gives "string#7 a,b".
    if (const GameCore::StringSetting* row = Find(id))
        return Velmo::Text::FormatArgs(Velmo::StrOrEmpty(row->text), args);
    std::string joined;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) joined += ',';
        joined += args[i].ToString();
    }
    return Velmo::Text::Format("string#{0} {1}", id, joined);
}

// Preferences kept in an SQLite file: Save() commits every pending write in one transaction, so a
// crash leaves the file at the last saved state.
#pragma once

#include "platform/Preferences/IPreferences.h"
#include "platform/Preferences/PreferenceTable.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;

namespace Velmo::Platform {

class SqlitePreferences final : public IPreferences {
public:
    // Opens or creates the file and reads every value. A file that is no database, or that holds a
    // row this store cannot have written, is refused with an error naming the path and the row.
    explicit SqlitePreferences(std::filesystem::path file);
    // Saves what is pending, as an application quitting does; a failure is reported on stderr.
    ~SqlitePreferences() override;

    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    // Throws with SQLite's message on failure; the writes stay pending for the next Save().
    void Save() override;

    const std::filesystem::path& File() const { return m_File; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };

    void Execute(const char* sql);
    void Load();
    void Write(std::string_view key, PreferenceValue value);
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, DatabaseCloser> m_Db;
    PreferenceTable m_Table;
    // Key to new value, or to nothing for a delete, since the last Save().
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> m_Pending;
};

}  // namespace Velmo::Platform

// In-process preferences for tests: keeps values in memory and remembers what each Save() made
// durable, so a test can tell a value that was saved from one that was only set.
#pragma once

#include <stdexcept>

#include "platform/Preferences/IPreferences.h"
#include "platform/Preferences/PreferenceTable.h"

namespace Velmo::Platform {

class MemoryPreferences final : public IPreferences {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return m_Table.GetString(key, defaultValue);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        return m_Table.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return m_Table.GetFloat(key, defaultValue);
    }

    void SetString(std::string_view key, std::string_view value) override { m_Table.Set(key, std::string(value)); }
    void SetInt(std::string_view key, std::int32_t value) override { m_Table.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { m_Table.Set(key, value); }

    bool HasKey(std::string_view key) const override { return m_Table.Has(key); }
    void DeleteKey(std::string_view key) override { m_Table.Erase(key); }

    // While set, Save() fails as a full disk or a locked file makes the store refuse: it throws and
    // the writes stay pending, as the file store keeps them.
    bool RefuseSaves = false;

    void Save() override {
        if (RefuseSaves) throw std::runtime_error("The preferences file is locked.");
        m_Saved = m_Table;
        ++m_SaveCount;
    }

    int SaveCount() const { return m_SaveCount; }
    // The values as of the last Save(): what a crash would leave.
    const PreferenceTable& Saved() const { return m_Saved; }
    const PreferenceTable& Current() const { return m_Table; }

private:
    PreferenceTable m_Table;
    PreferenceTable m_Saved;
    int m_SaveCount = 0;
};

}  // namespace Velmo::Platform

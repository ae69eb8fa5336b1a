// The in-memory table of typed preference values shared by every preferences store.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Velmo::Platform {

using PreferenceValue = std::variant<std::string, std::int32_t, float>;

class PreferenceTable {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    bool Has(std::string_view key) const;
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    // True when the key was present.
    bool Erase(std::string_view key);

    const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return m_Values; }

private:
    template <typename T>
    const T* FindAs(std::string_view key) const;

    std::map<std::string, PreferenceValue, std::less<>> m_Values;
};

}  // namespace Velmo::Platform

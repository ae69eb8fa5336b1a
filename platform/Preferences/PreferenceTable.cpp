/*
 * Typed lookup and changes over one ordered map from key to variant. The typed getters go through
 * FindAs and Find, so a missing key and a value of another type both end as a null pointer and
 * give the default. Nothing is converted: an int 3 read with GetFloat gives the default, not 3.0.
 */
#include "platform/Preferences/PreferenceTable.h"

namespace Velmo::Platform {

template <typename T>
const T* PreferenceTable::FindAs(std::string_view key) const {
    const PreferenceValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

std::string PreferenceTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

std::int32_t PreferenceTable::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = FindAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceTable::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = FindAs<float>(key);
    return value ? *value : defaultValue;
}

bool PreferenceTable::Has(std::string_view key) const { return Find(key) != nullptr; }

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
    // The map's transparent comparison takes the string_view as it is, so no temporary string is
    // built for a lookup.
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        m_Values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool PreferenceTable::Erase(std::string_view key) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return false;
    m_Values.erase(it);
    return true;
}

}  // namespace Velmo::Platform

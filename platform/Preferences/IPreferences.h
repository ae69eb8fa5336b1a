// The device's local preferences: typed values by key that persist across runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Platform {

// Each key holds one value of one type. Reading a key with a getter of another type gives the
// default, so a caller never misreads a value that something else wrote differently.
// Writes reach the disk at Save(); not thread-safe (the main thread owns it).
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Makes every write so far durable: after Save() returns, a crash keeps these values.
    virtual void Save() = 0;
};

}  // namespace Velmo::Platform

// The hero pickers' stored choice: one compact JSON object under a plain key chosen by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SelectInfo {
    bool IsHaveHero = false;
    std::vector<int32_t> ElementSelect;
    int32_t SortTarget = 0;

    bool operator==(const SelectInfo&) const = default;

    // {"IsHaveHero":...,"ElementSelect":[...],"SortTarget":...}
    std::string ToJson() const;
    // None for empty text; unreadable or wrongly typed text also reads as none, with a log line.
    // A missing key keeps its default.
    static std::optional<SelectInfo> FromJson(std::string_view text, std::string_view key);

    static std::optional<SelectInfo> Load(const std::string& key);
    // Written and committed at once; a commit the store refuses is logged and stays pending.
    void Save(const std::string& key) const;
};

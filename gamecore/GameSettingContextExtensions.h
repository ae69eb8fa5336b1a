// The lookups every feature uses on the game-data context: texts by id (with the "string#"
// fallbacks), composite formatting of a text, integer parameters with their fallbacks, and the
// name checks against forbidden characters and reserved words. Unloaded tables count as missing
// rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"

namespace GameCore {

class GameSettingContextExtensions {
public:
    // The text row's text; "string#" and the id when the row or its text is missing.
    static std::string GetString(const GameSettingContext& settings, uint32_t id);
    static std::string GetString(const GameSettingContext& settings, uint32_t id, std::string_view ifNotFound);

    // The text composite-formatted with the arguments (a placeholder past them is a
    // FormatException); for a missing row "string#{id} " followed by the arguments' texts
    // joined by ",".
    static std::string FormatArgs(const GameSettingContext& settings, uint32_t id,
                                  std::span<const Velmo::Text::FormatArg> args);
    template <class... Args>
    static std::string Format(const GameSettingContext& settings, uint32_t id, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return FormatArgs(settings, id, {});
        } else {
            const Velmo::Text::FormatArg list[] = {Velmo::Text::FormatArg(args)...};
            return FormatArgs(settings, id, list);
        }
    }

    // The parameter row's value; ifNotFound when the row is missing.
    static int32_t GetIntParameter(const GameSettingContext& settings, ParameterDefine define, int32_t ifNotFound);
    // The value (0 for a missing row) as int32_t, uint32_t (a negative value throws
    // Velmo::OverflowException), float or std::string (decimal text).
    template <class T>
    static T GetParameter(const GameSettingContext& settings, ParameterDefine define) {
        int32_t value = GetIntParameter(settings, define, 0);
        if constexpr (std::is_same_v<T, int32_t>) {
            return value;
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            if (value < 0) throw Velmo::OverflowException("Value was either too large or too small for a UInt32.");
            return static_cast<uint32_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<float>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::to_string(value);
        } else {
            static_assert(sizeof(T) == 0, "parameters convert to int32_t, uint32_t, float or std::string");
        }
    }

    // Whether the word holds an apostrophe, double quote or backslash, or with isAllWord one of
    // "~`!@#$^&*()[]{}=+-_|%<>/?,:; " as well.
    static bool HaveSpecialWord(const GameSettingContext& settings, std::string_view word, bool isAllWord);
    // Whether the word contains, case-sensitively, the text of any Reserved (or Filter) row.
    static bool HaveReservedWord(const GameSettingContext& settings, std::string_view word);
    static bool HaveFilterWord(const GameSettingContext& settings, std::string_view word);
};

}  // namespace GameCore

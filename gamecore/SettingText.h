// The list columns of game-data rows: texts split at separator characters (empty pieces kept)
// and pieces read as numbers the way the rows read them (surrounding white space and a sign
// allowed; anything else, or a value out of range, is no number).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace GameCore::SettingText {

// Splits at every character of `separators`; n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

std::optional<uint32_t> TryParseUInt32(std::string_view text);
std::optional<int32_t> TryParseInt32(std::string_view text);

}  // namespace GameCore::SettingText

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
// A decimal real in the invariant form: surrounding white space, a sign, "," group separators in
// the integer part, a fraction, an exponent, "Infinity" and "NaN". A magnitude past the float
// range is no number; one below it reads as zero.
std::optional<float> TryParseSingle(std::string_view text);

// An id list column: the text split at `separators`, each piece an unsigned number; an empty text
// is an empty list. A piece that is not a number throws Velmo::FormatException naming `what` (the
// row and column), the text and the piece.
std::vector<uint32_t> ParseUInt32List(std::string_view text, std::string_view separators, std::string_view what);

}  // namespace GameCore::SettingText

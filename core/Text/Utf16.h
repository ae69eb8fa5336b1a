// Lengths in UTF-16 units of UTF-8 text: the wire and the tables hold UTF-8, but the system counts
// lengths and limits (name limits, alignment, display widths) in UTF-16 units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velmo::Text {

// Decodes one code point at text[pos], advancing pos. An invalid or truncated sequence yields one
// U+FFFD for its longest valid beginning, as a replacing decoder does.
char32_t NextCodePoint(std::string_view text, size_t& pos);

// The number of UTF-16 units the text takes: one per code point, two above U+FFFF.
size_t Utf16Length(std::string_view text);

}  // namespace Velmo::Text

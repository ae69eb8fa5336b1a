#include "gamecore/SettingText.h"

#include <limits>

namespace GameCore::SettingText {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Sign and magnitude of an integer text; false when it is not one or the magnitude passes limit.
bool ParseMagnitude(std::string_view text, uint64_t limit, bool& negative, uint64_t& magnitude) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return false;
    magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > limit) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (separators.find(text[i]) == std::string_view::npos) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<uint32_t> TryParseUInt32(std::string_view text) {
    bool negative;
    uint64_t magnitude;
    if (!ParseMagnitude(text, std::numeric_limits<uint32_t>::max(), negative, magnitude)) return std::nullopt;
    if (negative && magnitude != 0) return std::nullopt;
    return static_cast<uint32_t>(magnitude);
}

std::optional<int32_t> TryParseInt32(std::string_view text) {
    bool negative;
    uint64_t magnitude;
    if (!ParseMagnitude(text, uint64_t{1} << 31, negative, magnitude)) return std::nullopt;
    if (!negative && magnitude > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

}  // namespace GameCore::SettingText

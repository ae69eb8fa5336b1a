#include "core/Utilities/CommandLineArgs.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulated as a magnitude so that the most negative value parses too.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

std::vector<std::string> ReadOwnArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) return {};
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        args.emplace_back(all, start, end - start);
        start = end + 1;
    }
    return args;
}

}  // namespace

CommandLineArgs::CommandLineArgs(std::string_view commandLine) {
    size_t start = 0;
    for (;;) {
        const size_t space = commandLine.find(' ', start);
        m_Args.emplace_back(
            commandLine.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
}

const CommandLineArgs& CommandLineArgs::Environment() {
    static const CommandLineArgs environment(ReadOwnArguments());
    return environment;
}

std::optional<std::string> CommandLineArgs::Command() const {
    if (m_Args.empty()) return std::nullopt;
    return m_Args.front();
}

std::vector<std::string> CommandLineArgs::GetAll(std::string_view name) const {
    std::vector<std::string> result;
    for (const std::string& arg : m_Args) {
        const std::string_view a(arg);
        if (a.size() >= 2 + name.size() && a.starts_with("--") && a.substr(2, name.size()) == name)
            result.push_back(arg);
    }
    return result;
}

bool CommandLineArgs::Has(std::string_view name) const { return !GetAll(name).empty(); }

std::vector<std::string> CommandLineArgs::GetValues(std::string_view name) const {
    std::vector<std::string> values;
    for (const std::string& arg : GetAll(name)) {
        const size_t eq = arg.find('=');
        values.push_back(eq == std::string::npos ? std::string() : arg.substr(eq + 1));
    }
    return values;
}

std::optional<std::string> CommandLineArgs::GetFirstValue(std::string_view name) const {
    auto values = GetValues(name);
    if (values.empty()) return std::nullopt;
    return std::move(values.front());
}

std::optional<std::string> CommandLineArgs::GetLastValue(std::string_view name) const {
    auto values = GetValues(name);
    if (values.empty()) return std::nullopt;
    return std::move(values.back());
}

bool CommandLineArgs::TryGetIntAt(int32_t index, int32_t& value) const {
    if (index < 0)
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.", "index");
    value = 0;
    if (index >= Length()) return false;
    const auto parsed = ParseInt32(m_Args[static_cast<size_t>(index)]);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

std::string CommandLineArgs::ToString() const {
    std::string joined;
    for (size_t i = 0; i < m_Args.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += m_Args[i];
    }
    return "[CommandLineArgs: " + joined + "]";
}

}  // namespace Velmo::Utilities

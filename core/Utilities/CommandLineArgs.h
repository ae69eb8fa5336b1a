// Reads options written as "--name=value" from a process's arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Utilities {

class CommandLineArgs {
public:
    explicit CommandLineArgs(std::vector<std::string> args) : m_Args(std::move(args)) {}
    // Splits at every single space, with no quoting: two spaces give an empty argument.
    explicit CommandLineArgs(std::string_view commandLine);

    // The process's own arguments, the program first.
    static const CommandLineArgs& Environment();

    const std::vector<std::string>& Args() const { return m_Args; }
    std::optional<std::string> Command() const;
    int32_t Length() const { return static_cast<int32_t>(m_Args.size()); }

    // Arguments beginning with "--" and name; a longer option with the same beginning matches too.
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Has(std::string_view name) const;
    // The text after each match's first "=", or the empty text when it has none.
    std::vector<std::string> GetValues(std::string_view name) const;
    std::optional<std::string> GetFirstValue(std::string_view name) const;
    std::optional<std::string> GetLastValue(std::string_view name) const;

    // Parses argument index as a 32-bit integer (surrounding white space and a sign allowed);
    // false and 0 at or past the end; a negative index throws ArgumentOutOfRangeException.
    bool TryGetIntAt(int32_t index, int32_t& value) const;

    std::string ToString() const;

    auto begin() const { return m_Args.begin(); }
    auto end() const { return m_Args.end(); }

private:
    std::vector<std::string> m_Args;
};

}  // namespace Velmo::Utilities

// The engine console: where engine warnings and errors escaping hooks and routines are written.
// The app attaches its logger here; tests capture lines with ScopedConsoleCapture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

enum class LogType { Log, Warning, Error };

class Console {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void log(std::string_view text) { write(LogType::Log, text); }
    static void warning(std::string_view text) { write(LogType::Warning, text); }
    static void error(std::string_view text) { write(LogType::Error, text); }
    static void write(LogType type, std::string_view text);
    // Replaces the sink (null restores the default, standard error); returns the previous one.
    static Sink setSink(Sink sink);
};

// Collects console lines for the lifetime of the object.
class ScopedConsoleCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    ScopedConsoleCapture();
    ~ScopedConsoleCapture();
    ScopedConsoleCapture(const ScopedConsoleCapture&) = delete;
    ScopedConsoleCapture& operator=(const ScopedConsoleCapture&) = delete;

    const std::vector<Line>& lines() const { return m_Lines; }
    bool contains(std::string_view fragment) const;

private:
    std::vector<Line> m_Lines;
    Console::Sink m_Previous;
};

}  // namespace Velmo::Engine

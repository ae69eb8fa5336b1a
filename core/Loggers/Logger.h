// The library's process-wide logger: five levels switched on and off one by one, a timestamp
// source, and attached targets that receive every record passing the level filter. Any thread may
// log; attaching and detaching swap the whole target chain atomically, so a record being logged
// sees either the old or the new chain.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/System/DateTime.h"
#include "core/Text/Format.h"

namespace Velmo::Loggers {

enum class LogLevel : uint8_t {
    Debug = 1,
    Notice = 2,
    Warning = 4,
    Severe = 8,
    Error = 16,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// The member's name for a single level ("Warning"); a combination is written as its number.
std::string ToString(LogLevel level);

struct LogRecord {
    LogLevel Level{};
    std::string Content;
    DateTime Time;
};

class ILogTarget {
public:
    virtual ~ILogTarget() = default;
    virtual void Log(const LogRecord& log) = 0;
};

class Logger {
public:
    using Callback = std::function<void(const LogRecord&)>;
    using TimeGenerator = std::function<DateTime()>;

    static Logger& Instance();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Replaces the timestamp source (by default the local current time).
    void TimestampMaker(TimeGenerator value);

    // True when every bit of `level` is enabled.
    bool operator[](LogLevel level) const;
    // Sets or clears the bits of `level`.
    void SetLevel(LogLevel level, bool enabled);

    // A callback has no identity of its own in C++, so attaching one answers a token to detach it by.
    using TargetToken = uint64_t;
    TargetToken AttachTarget(Callback callback);
    void AttachTarget(std::shared_ptr<ILogTarget> target);
    // Remove the last-attached equal entry; nothing happens when there is none.
    void DetachTarget(TargetToken callback);
    void DetachTarget(const std::shared_ptr<ILogTarget>& target);

    // Composite formatting of `format` with `args` ("{0}", "{1:X8}", doubled braces); without
    // arguments the format is the content unchanged, braces included. Formatting and the
    // timestamp happen even when the level filter then drops the record.
    template <class... Args>
    void Log(LogLevel level, std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            Dispatch(level, std::string(format));
        else
            Dispatch(level, Text::Format(format, args...));
    }
    void Log(const LogRecord& record);

    template <class... Args>
    void Debug(std::string_view format, const Args&... args) {
        Log(LogLevel::Debug, format, args...);
    }
    template <class... Args>
    void Notice(std::string_view format, const Args&... args) {
        Log(LogLevel::Notice, format, args...);
    }
    template <class... Args>
    void Warning(std::string_view format, const Args&... args) {
        Log(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    void Severe(std::string_view format, const Args&... args) {
        Log(LogLevel::Severe, format, args...);
    }
    template <class... Args>
    void Error(std::string_view format, const Args&... args) {
        Log(LogLevel::Error, format, args...);
    }
    // "{0}{1}{2}": the error's text, a line break and its stack trace (C++ errors carry none).
    void Error(const std::exception& ex);

    // Five Notice records describing the process.
    void LogEnvironmentInfo();

private:
    Logger();

    struct Entry {
        Callback Function;                   // set for a callback
        std::shared_ptr<ILogTarget> Target;  // set for a target object
        TargetToken Token = 0;
    };
    using Chain = std::vector<Entry>;

    void Dispatch(LogLevel level, std::string content);
    template <class Change>
    void ReplaceChain(Change change);

    std::atomic<std::shared_ptr<const TimeGenerator>> m_TimeGenerator;
    std::atomic<uint8_t> m_LogLevel;
    std::atomic<std::shared_ptr<const Chain>> m_OnLog;
    std::atomic<TargetToken> m_NextToken{1};
};

}  // namespace Velmo::Loggers

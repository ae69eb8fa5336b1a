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

    // `format` is delivered unchanged (braces included): there are no arguments to place.
    void Log(LogLevel level, std::string_view format);
    void Log(const LogRecord& record);

    void Debug(std::string_view text) { Log(LogLevel::Debug, text); }
    void Notice(std::string_view text) { Log(LogLevel::Notice, text); }
    void Warning(std::string_view text) { Log(LogLevel::Warning, text); }
    void Severe(std::string_view text) { Log(LogLevel::Severe, text); }
    void Error(std::string_view text) { Log(LogLevel::Error, text); }
    // The error's text form and a line break (C++ errors carry no stack trace).
    void Error(const std::exception& ex);

    // Five Notice records describing the process.
    void LogEnvironmentInfo();

private:
    Logger();

    struct Entry {
        Callback Function;              // set for a callback
        std::shared_ptr<ILogTarget> Target;  // set for a target object
        TargetToken Token = 0;
    };
    using Chain = std::vector<Entry>;

    template <class Change>
    void ReplaceChain(Change change);

    std::atomic<std::shared_ptr<const TimeGenerator>> m_TimeGenerator;
    std::atomic<uint8_t> m_LogLevel;
    std::atomic<std::shared_ptr<const Chain>> m_OnLog;
    std::atomic<TargetToken> m_NextToken{1};
};

}  // namespace Velmo::Loggers

// The game's own log facade. Its operations are compiled empty in this build: callers across the
// game keep calling them and their texts go nowhere. Library code logs through Velmo::Loggers.
#pragma once

class LogManager {
public:
    template <class Message>
    static void Log(const Message&) {}
    template <class... Args>
    static void LogFormat(const Args&...) {}  // (format, args...) or (context, format, args...)
    template <class Message>
    static void LogWarning(const Message&) {}
    template <class... Args>
    static void LogWarningFormat(const Args&...) {}
    template <class Message>
    static void LogError(const Message&) {}
    template <class... Args>
    static void LogErrorFormat(const Args&...) {}  // (format, args...) or (context, format, args...)
};

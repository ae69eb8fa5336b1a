/*
 * Filters log records by level and hands them to the attached callbacks and target objects on the
 * calling thread. The formatting methods meet in Dispatch, which adds the time and passes the
 * record to Log. The target list is never edited in place: attaching and detaching publish a
 * changed copy, while Log walks the list it loaded.
 */
#include "core/Loggers/Logger.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "core/System/Errors.h"

namespace Velmo::Loggers {

std::string ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Notice: return "Notice";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Severe: return "Severe";
    case LogLevel::Error: return "Error";
    }
    // Reached for combined levels: Notice | Error gives "18".
    return std::to_string(static_cast<int>(level));
}

Logger& Logger::Instance() {
    static Logger instance;
    return instance;
}

// Debug starts disabled. The chain starts as an empty list, not a null pointer, because Log and
// ReplaceChain dereference it unchecked.
Logger::Logger()
    : m_TimeGenerator(std::make_shared<const TimeGenerator>([] { return DateTime::Now(); })),
      m_LogLevel(static_cast<uint8_t>(LogLevel::Notice | LogLevel::Warning | LogLevel::Severe | LogLevel::Error)),
      m_OnLog(std::make_shared<const Chain>()) {}

void Logger::TimestampMaker(TimeGenerator value) {
    if (!value) throw ArgumentNullException("value");
    m_TimeGenerator.store(std::make_shared<const TimeGenerator>(std::move(value)));
}

// With the initial mask of 30, Debug | Notice (3) gives 30 & 3 = 2, so the answer is false
// although Notice is on.
bool Logger::operator[](LogLevel level) const {
    const auto bits = static_cast<uint8_t>(level);
    return (m_LogLevel.load(std::memory_order_relaxed) & bits) == bits;
}

void Logger::SetLevel(LogLevel level, bool enabled) {
    const auto bits = static_cast<uint8_t>(level);
    if (enabled)
        m_LogLevel.fetch_or(bits, std::memory_order_relaxed);
    else
        m_LogLevel.fetch_and(static_cast<uint8_t>(~bits), std::memory_order_relaxed);
}

// Copies the chain, changes the copy and swaps it in. If another thread swapped first, the
// exchange reloads current and the change runs again on the newer chain. A change may therefore
// run several times and must not move from its captures or have other effects.
template <class Change>
void Logger::ReplaceChain(Change change) {
    std::shared_ptr<const Chain> current = m_OnLog.load();
    for (;;) {
        auto next = std::make_shared<Chain>(*current);
        change(*next);
        if (m_OnLog.compare_exchange_weak(current, std::shared_ptr<const Chain>(std::move(next)))) return;
    }
}

Logger::TargetToken Logger::AttachTarget(Callback callback) {
    if (!callback) throw ArgumentNullException("callback");
    // Taken outside the change so that a retry keeps the same token. Counting starts at 1, leaving
    // 0 to mean "no callback".
    const TargetToken token = m_NextToken.fetch_add(1);
    ReplaceChain([&](Chain& chain) { chain.push_back(Entry{callback, nullptr, token}); });
    return token;
}

void Logger::AttachTarget(std::shared_ptr<ILogTarget> target) {
    if (!target) throw ArgumentNullException("target");
    ReplaceChain([&](Chain& chain) { chain.push_back(Entry{{}, target, 0}); });
}

void Logger::DetachTarget(TargetToken callback) {
    if (callback == 0) throw ArgumentNullException("callback");
    ReplaceChain([&](Chain& chain) {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (!it->Target && it->Token == callback) {
                // A reverse iterator's base is one position past its element, hence the step
                // before erasing.
                chain.erase(std::next(it).base());
                return;
            }
    });
}

// Searches from the back, so a target attached twice loses its later entry and keeps the earlier
// one.
void Logger::DetachTarget(const std::shared_ptr<ILogTarget>& target) {
    if (!target) throw ArgumentNullException("target");
    ReplaceChain([&](Chain& chain) {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (it->Target == target) {
                chain.erase(std::next(it).base());
                return;
            }
    });
}

void Logger::Dispatch(LogLevel level, std::string content) {
    std::shared_ptr<const TimeGenerator> time = m_TimeGenerator.load();
    Log(LogRecord{level, std::move(content), (*time)()});
}

// The loaded chain stays alive and unchanged for the whole loop, so a target may attach or detach
// during the call, and one detached meanwhile can still receive this record. An exception from a
// target reaches the caller and skips the targets after it.
void Logger::Log(const LogRecord& record) {
    if (!(*this)[record.Level]) return;
    std::shared_ptr<const Chain> chain = m_OnLog.load();
    for (const Entry& entry : *chain) {
        const LogRecord copy = record;
        if (entry.Target)
            entry.Target->Log(copy);
        else
            entry.Function(copy);
    }
}

// Bypasses formatting, so braces in the error's text are kept as they are.
void Logger::Error(const std::exception& ex) {
    // "{0}{1}{2}" over the error's text, a line break and an (absent) stack trace.
    Dispatch(LogLevel::Error, std::string(ex.what()) + "\n");
}

namespace {

// The command line as pasted into a shell: arguments joined by " \" and a line break.
std::string CommandLine() {
    // Linux separates the arguments here with zero bytes. If the file cannot be opened, the result
    // is an empty string.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string joined;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        if (!joined.empty()) joined += " \\\n";
        joined.append(all, start, end - start);
        start = end + 1;
    }
    return joined;
}

}  // namespace

void Logger::LogEnvironmentInfo() {
    Notice("Process#: {0}", std::to_string(::getpid()));
    // The program carries no version of its own.
    Notice("Executor: {0}", "0.0.0.0");
    Notice("Cpu Core: {0}", std::to_string(std::thread::hardware_concurrency()));
    Notice("Run-time: {0}", std::string("C++ ") + std::to_string(__cplusplus) + ", " + __VERSION__);
    Notice("Commands: {0}", CommandLine());
}

}  // namespace Velmo::Loggers

/*
 * Formats a log record as one line of text and writes it to standard output, flushing each time so
 * that lines appear promptly.
 */
#include "core/Loggers/ConsoleLogTarget.h"

#include <cstdio>

namespace Velmo::Loggers {

std::string ConsoleLogTarget::FormatLine(const LogRecord& log) {
    return Text::Format("[{0}]{1:yyyy/MM/dd HH:mm:ss.fff}: {2}", ToString(log.Level), log.Time, log.Content);
}

void ConsoleLogTarget::Log(const LogRecord& log) {
    // The line break is joined on first so that one write carries the whole line.
    const std::string line = FormatLine(log) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace Velmo::Loggers

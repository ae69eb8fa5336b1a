#include "core/Loggers/ConsoleLogTarget.h"

#include <cstdio>

namespace Velmo::Loggers {

std::string ConsoleLogTarget::FormatLine(const LogRecord& log) {
    const DateTime& t = log.Time;
    char time[32];
    std::snprintf(time, sizeof time, "%04d/%02d/%02d %02d:%02d:%02d.%03d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second(), t.Millisecond());
    return "[" + ToString(log.Level) + "]" + time + ": " + log.Content;
}

void ConsoleLogTarget::Log(const LogRecord& log) {
    const std::string line = FormatLine(log) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace Velmo::Loggers

// The library's own log target: one line per record on standard output.
#pragma once

#include <string>

#include "core/Loggers/Logger.h"

namespace Velmo::Loggers {

class ConsoleLogTarget : public ILogTarget {
public:
    // "[{0}]{1:yyyy/MM/dd HH:mm:ss.fff}: {2}" over the level's name, the time and the content.
    static std::string FormatLine(const LogRecord& log);
    void Log(const LogRecord& log) override;
};

}  // namespace Velmo::Loggers

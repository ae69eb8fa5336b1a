// Forwards the library logger's records to the engine console, and works as a text writer that
// flushes to it line by line.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "core/Loggers/Logger.h"

class EngineLogWriter : public Velmo::Loggers::ILogTarget {
public:
    std::string Buffer;

    void Flush();
    void Write(char value);
    void Write(std::string_view value);
    void Write(const char* value, int index, int count);
    void CheckLastCharOrFlash(char lastChar);

    // "[{level}]: {content}": Debug and Notice as plain messages, Warning as a warning, Severe
    // and Error as errors; a combination of levels is not shown.
    void Log(const Velmo::Loggers::LogRecord& log) override;

private:
    std::mutex m_Mutex;
};

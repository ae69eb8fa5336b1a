/*
 * Collects written text in a buffer and sends it to the console once a write ends in a newline,
 * while log records bypass the buffer and go straight out.
 */
#include "app/Logging/EngineLogWriter.h"

#include "engine/Console.h"

using Velmo::Engine::Console;
using Velmo::Loggers::LogLevel;

void EngineLogWriter::Flush() {
    std::string text;
    {
        std::lock_guard lock(m_Mutex);
        text = std::move(Buffer);
        Buffer.clear();
    }
    // Logged after the lock is released, so a slow console does not hold up other writers.
    Console::log(text);
}

void EngineLogWriter::Write(char value) {
    {
        std::lock_guard lock(m_Mutex);
        Buffer += value;
    }
    // Must run outside the lock: Flush takes the same mutex, which is not recursive.
    CheckLastCharOrFlash(value);
}

void EngineLogWriter::Write(std::string_view value) {
    {
        std::lock_guard lock(m_Mutex);
        Buffer += value;
    }
    if (!value.empty()) CheckLastCharOrFlash(value.back());
}

void EngineLogWriter::Write(const char* value, int index, int count) {
    Write(std::string_view(value + index, static_cast<size_t>(count)));
}

void EngineLogWriter::CheckLastCharOrFlash(char lastChar) {
    // Only the last character counts: "a\nb" stays buffered until a later write ends in a newline
    // or Flush is called.
    if (lastChar == '\n') Flush();
}

void EngineLogWriter::Log(const Velmo::Loggers::LogRecord& log) {
    std::string text(1, '[');
    text.append(Velmo::Loggers::ToString(log.Level)).append("]: ").append(log.Content);
    switch (log.Level) {
    case LogLevel::Debug:
    case LogLevel::Notice: Console::log(text); return;
    case LogLevel::Warning: Console::warning(text); return;
    case LogLevel::Severe:
    case LogLevel::Error: Console::error(text); return;
    }
}

/*
 * Passes console lines to one process-wide sink, or to standard error while none is set. A mutex
 * guards the sink, and setSink hands back the old one so that a capture can reinstate it.
 */
#include "engine/Console.h"

#include <iostream>
#include <mutex>

namespace Velmo::Engine {
namespace {
std::mutex g_Mutex;
Console::Sink g_Sink;

void writeDefault(LogType type, std::string_view text) {
    const char* prefix = type == LogType::Error ? "[Error] " : type == LogType::Warning ? "[Warning] " : "";
    std::cerr << prefix << text << '\n';
}
}  // namespace

void Console::write(LogType type, std::string_view text) {
    // Copied under the lock but called outside it, so a sink may itself write to the console
    // without deadlocking.
    Sink sink;
    {
        std::lock_guard lock(g_Mutex);
        sink = g_Sink;
    }
    if (sink)
        sink(type, text);
    else
        writeDefault(type, text);
}

Console::Sink Console::setSink(Sink sink) {
    std::lock_guard lock(g_Mutex);
    Sink previous = std::move(g_Sink);
    g_Sink = std::move(sink);
    return previous;
}

ScopedConsoleCapture::ScopedConsoleCapture() {
    m_Previous = Console::setSink([this](LogType type, std::string_view text) {
        m_Lines.push_back({type, std::string(text)});
    });
}

// Reinstates the sink found at construction, so nested captures must end in reverse order of
// creation.
ScopedConsoleCapture::~ScopedConsoleCapture() { Console::setSink(std::move(m_Previous)); }

bool ScopedConsoleCapture::contains(std::string_view fragment) const {
    for (const auto& line : m_Lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Velmo::Engine

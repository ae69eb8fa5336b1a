// Collects what the library logger is given while it lives, with Debug records switched on. The
// lines live in shared state, so a record that a socket thread was logging while the capture
// detached still has somewhere to go.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Loggers/Logger.h"

namespace Velmo::Testing {

class LogCapture {
public:
    LogCapture() {
        m_DebugWasOn = Loggers::Logger::Instance()[Loggers::LogLevel::Debug];
        Loggers::Logger::Instance().SetLevel(Loggers::LogLevel::Debug, true);
        m_Token = Loggers::Logger::Instance().AttachTarget([state = m_State](const Loggers::LogRecord& r) {
            std::lock_guard lock(state->Mutex);
            state->Lines.push_back(r.Content);
        });
    }
    ~LogCapture() {
        Loggers::Logger::Instance().DetachTarget(m_Token);
        Loggers::Logger::Instance().SetLevel(Loggers::LogLevel::Debug, m_DebugWasOn);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_State->Mutex);
        return m_State->Lines;
    }
    size_t Count(std::string_view line) const {
        std::lock_guard lock(m_State->Mutex);
        return static_cast<size_t>(std::count(m_State->Lines.begin(), m_State->Lines.end(), line));
    }
    bool Contains(std::string_view fragment) const {
        std::lock_guard lock(m_State->Mutex);
        return std::any_of(m_State->Lines.begin(), m_State->Lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    void Clear() {
        std::lock_guard lock(m_State->Mutex);
        m_State->Lines.clear();
    }

private:
    struct State {
        std::mutex Mutex;
        std::vector<std::string> Lines;
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
    Loggers::Logger::TargetToken m_Token = 0;
    bool m_DebugWasOn = false;
};

}  // namespace Velmo::Testing

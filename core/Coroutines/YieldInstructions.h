// Values a routine can yield to wait: a condition object, a time span, an absolute time, or an
// asynchronous operation.
#pragma once

#include <functional>
#include <string>

#include "core/System/DateTime.h"
#include "core/System/TimeSpan.h"

namespace Velmo::Coroutines {

// Waits while KeepWaiting is true, checked once per cycle.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() const = 0;
    virtual std::string ToString() const { return "CustomYieldInstruction"; }
};

// Waits until a UTC instant.
class WaitToTime : public CustomYieldInstruction {
public:
    // An instant of unspecified kind throws ArgumentException; a local one is converted to UTC.
    explicit WaitToTime(DateTime expire);
    DateTime Expire() const { return m_Expire; }
    bool KeepWaiting() const override { return DateTime::UtcNow() < m_Expire; }
    std::string ToString() const override;

private:
    DateTime m_Expire;
};

// Waits until the predicate is true.
class WaitUntil : public CustomYieldInstruction {
public:
    // An empty predicate throws ArgumentNullException.
    explicit WaitUntil(std::function<bool()> predicate);
    const std::function<bool()>& Predicate() const { return m_Predicate; }
    bool KeepWaiting() const override { return !m_Predicate(); }
    std::string ToString() const override { return "WaitUntil"; }

private:
    std::function<bool()> m_Predicate;
};

// Waits while the predicate is true.
class WaitWhile : public CustomYieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate);
    const std::function<bool()>& Predicate() const { return m_Predicate; }
    bool KeepWaiting() const override { return m_Predicate(); }
    std::string ToString() const override { return "WaitWhile"; }

private:
    std::function<bool()> m_Predicate;
};

// Waits for a span of stopwatch time, counted from the wait's first check.
class WaitForTimeSpan {
public:
    explicit WaitForTimeSpan(TimeSpan span) : m_TimeSpan(span) {}
    virtual ~WaitForTimeSpan() = default;
    TimeSpan GetTimeSpan() const { return m_TimeSpan; }
    std::string ToString() const;

private:
    TimeSpan m_TimeSpan;
};

class WaitForSeconds : public WaitForTimeSpan {
public:
    // Rounded to whole ticks.
    explicit WaitForSeconds(double seconds);
};

// An operation that completes elsewhere (a worker thread, a socket); polled once per cycle.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsCompleted() const = 0;
};

// Text of a duration as "[-][d.]hh:mm:ss[.fffffff]".
std::string DurationText(TimeSpan span);

}  // namespace Velmo::Coroutines

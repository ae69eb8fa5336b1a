// The error kinds the core library raises. Each carries the message the system defines; argument
// errors also carry the parameter name they concern.
#pragma once

#include <stdexcept>
#include <string>

namespace Velmo {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), m_ParamName(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return m_ParamName; }

private:
    std::string m_ParamName;
};

// A required argument was missing; the message is the parameter's name.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName) : ArgumentException(paramName, paramName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input ended inside a value.
class EndOfStreamException : public std::runtime_error {
public:
    EndOfStreamException() : std::runtime_error("Unable to read beyond the end of the stream.") {}
    using std::runtime_error::runtime_error;
};

// Input that is not in the expected form (a malformed number, an over-long length prefix, ...).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input/output failure: a file, device or connection read or write that failed or was refused.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation on an object that has been disposed; the message names the object's type.
class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException("Cannot access a disposed object. Object name: '" + objectName + "'."),
          m_ObjectName(objectName) {}
    const std::string& ObjectName() const noexcept { return m_ObjectName; }

private:
    std::string m_ObjectName;
};

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

// A call that this platform has no implementation for.
class PlatformNotSupportedException : public NotSupportedException {
public:
    using NotSupportedException::NotSupportedException;
};

// A number outside the range of the type it is converted to.
class OverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmo

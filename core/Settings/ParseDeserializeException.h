// The errors of reading a table document: the reader's own invalid-document error, and the
// detailed error that names the row type, the attribute and the line it sits on.
#pragma once

#include <exception>
#include <string>

#include "core/System/Errors.h"

namespace Velmo::Settings {

// "There is an error in XML document (line, column)." with 1-based numbers (columns in UTF-16
// units); InnerMessage says what was wrong.
class XmlDocumentException : public InvalidOperationException {
public:
    XmlDocumentException(int line, int column, std::string inner)
        : InvalidOperationException("There is an error in XML document (" + std::to_string(line) + ", " +
                                    std::to_string(column) + ")."),
          m_Line(line), m_Column(column), m_Inner(std::move(inner)) {}
    int Line() const { return m_Line; }
    int Column() const { return m_Column; }
    const std::string& InnerMessage() const { return m_Inner; }

private:
    int m_Line;
    int m_Column;
    std::string m_Inner;
};

// "Load xml data to {T} type error occurred\nPosition: Line l Char c\nAttribute: 'a'\nContent: \n{line}";
// Cause() is the reader's error it replaces.
class ParseDeserializeException : public InvalidOperationException {
public:
    ParseDeserializeException(const std::string& message, XmlDocumentException cause)
        : InvalidOperationException(message), m_Cause(std::move(cause)) {}
    const XmlDocumentException& Cause() const { return m_Cause; }

private:
    XmlDocumentException m_Cause;
};

}  // namespace Velmo::Settings

// UTF-8 checks for the string encoding: text goes on the wire as well-formed UTF-8, and
// malformed bytes in either direction become U+FFFD, one per maximal malformed subsequence.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Velmo::Serialization {

class Utf8 {
public:
    static bool IsValid(std::string_view bytes);
    // The bytes with every malformed subsequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view bytes);
};

}  // namespace Velmo::Serialization

// DateTime and TimeSpan formatting behind Format, in the invariant culture.
#pragma once

#include <string>
#include <string_view>

#include "core/System/DateTime.h"
#include "core/System/TimeSpan.h"

namespace Velmo::Text::DateTimeFormatter {

std::string FormatDateTime(const DateTime& value, std::string_view format);
std::string FormatTimeSpan(const TimeSpan& value, std::string_view format);

}  // namespace Velmo::Text::DateTimeFormatter

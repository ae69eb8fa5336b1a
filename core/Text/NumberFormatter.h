// Number formatting behind Format: a value becomes sign, decimal digits and a decimal-point
// position, and the standard and custom formats work on those digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/System/Decimal.h"

namespace Velmo::Text::NumberFormatter {

std::string FormatSigned(int64_t value, int bits, std::string_view format);
std::string FormatUnsigned(uint64_t value, int bits, std::string_view format);
std::string FormatDouble(double value, std::string_view format);
std::string FormatFloat(float value, std::string_view format);
std::string FormatDecimal(const Decimal& value, std::string_view format);

}  // namespace Velmo::Text::NumberFormatter

// How long ago a guild member's latest raid attack was, for the raid page's attack strip: the
// largest of days, hours and minutes that counts at least one, else whole seconds.
#pragma once

#include <cstdint>
#include <string>

#include "core/System/DateTime.h"

namespace CrusadeRecordAge {

inline constexpr uint32_t DaysTextId = 5762;
inline constexpr uint32_t HoursTextId = 5763;
inline constexpr uint32_t MinutesTextId = 5764;
inline constexpr uint32_t SecondsTextId = 5765;

struct Age {
    uint32_t TextId = SecondsTextId;
    int64_t Count = 0;
};
// A negative age (a clock behind the record) is 0 seconds.
Age Of(Velmo::DateTime now, Velmo::DateTime updateTime);
std::string Text(Velmo::DateTime now, Velmo::DateTime updateTime);

}  // namespace CrusadeRecordAge

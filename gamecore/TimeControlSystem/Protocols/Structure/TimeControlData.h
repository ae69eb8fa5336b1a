// A server rule that opens a stage, an area or a login-gift group only at certain dates, hours
// and weekdays. A subject without a rule is always open.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::TimeControlSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

enum class TimeControlType : uint8_t { STAGE = 1, AREA_STAGE = 2, LOGINGIFT_GROUP = 6 };
VELMO_ENUM(TimeControlType, "GameCore.TimeControlSystem.Protocols.Structure.TimeControlType")

class TimeControlData : public ProtocolBase {
public:
    int64_t UniqueId = 0;
    TimeControlType ControlType{};
    uint32_t Parameter = 0;
    Velmo::DateTime StartTime;  // any value in year 1: no start limit
    Velmo::DateTime EndTime;    // exclusive; any value in year 1: no end
    Velmo::String StartPeriod;  // daily window start as a duration text; empty, unparsable or zero: 00:00
    Velmo::String EndPeriod;    // daily window end (exclusive); empty, unparsable or zero: end of day
    uint32_t OpenDays = 0;      // 0 every weekday; 1..7 only Monday..Sunday; anything else no day

    // `nowTime` is the server clock as it stands; no zone shift is applied.
    bool IsOpen(Velmo::DateTime nowTime) const;
    // One weekday, not a set: OpenDays 3 opens Wednesdays only.
    bool IsOpenDay(Velmo::DayOfWeek day) const;
    // The admitted weekdays, Sunday first.
    std::vector<Velmo::DayOfWeek> GetOpenDays() const;

    VELMO_RECORD(TimeControlData, "GameCore.TimeControlSystem.Protocols.Structure.TimeControlData", ProtocolBase,
                 UniqueId, ControlType, Parameter, StartTime, EndTime, StartPeriod, EndPeriod, OpenDays)
};

}  // namespace GameCore::TimeControlSystem::Protocols::Structure

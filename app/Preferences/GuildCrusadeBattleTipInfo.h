// The guild-raid battle tip record as the preferences store keeps it (JSON).
#pragma once

#include <cstdint>

#include "core/System/DateTime.h"

namespace GameCore::BattleSystem::Structure {

class GuildCrusadeBattleTipInfo {
public:
    Velmo::DateTime RecordTime;
    uint32_t CrusadeGroupId = 0;
    int32_t Times = 0;

    bool operator==(const GuildCrusadeBattleTipInfo& o) const {
        return RecordTime == o.RecordTime && RecordTime.Kind() == o.RecordTime.Kind() &&
               CrusadeGroupId == o.CrusadeGroupId && Times == o.Times;
    }
};

}  // namespace GameCore::BattleSystem::Structure

// The guild raid's records: the raid windows, a guild's state and finished weeks in a raid group,
// a member's result per week and the ranking rows.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::Guilds::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

// One raid window. After its end it stays open until the world server has settled the results.
class GuildCrusadeOpenData : public ProtocolBase {
public:
    int64_t UniqueId = 0;
    uint32_t CrusadeGroupId = 0;
    // Settlement mark: the window counts as settled once this is at or past EndTime; an earlier
    // value leaves NeedClear true after the end.
    Velmo::DateTime LastClearingTime;
    Velmo::DateTime StartTime;
    Velmo::DateTime EndTime;

    // Half-open range: with start 100 and end 200, 100 and 199 are valid but 200 is not. At 200
    // NeedClear can take over, so the two never hold together.
    bool Valid(Velmo::DateTime nowTime) const { return StartTime <= nowTime && nowTime < EndTime; }
    // Ended, but not yet settled.
    bool NeedClear(Velmo::DateTime nowTime) const { return nowTime >= EndTime && LastClearingTime < EndTime; }
    // With start 100, end 200 and last clearing 150, time 250 is still open through NeedClear;
    // once LastClearingTime reaches 200 it is closed. The separate start test matters only when
    // EndTime lies before StartTime, since NeedClear does not look at the start.
    bool IsOpen(Velmo::DateTime nowTime) const {
        return (Valid(nowTime) || NeedClear(nowTime)) && nowTime >= StartTime;
    }

    VELMO_RECORD(GuildCrusadeOpenData, "GameCore.Guilds.Protocols.Structure.GuildCrusadeOpenData", ProtocolBase,
                 UniqueId, CrusadeGroupId, LastClearingTime, StartTime, EndTime)
};

// GuildData holds an array of these, so CrusadeGroup is needed to tell one guild's entries apart.
class GuildCrusadeData : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    uint32_t CrusadeGroup = 0;
    int32_t Week = 0;
    int64_t CrusadePoint = 0;
    int32_t Rank = 0;
    int64_t TotalHurt = 0;
    VELMO_RECORD(GuildCrusadeData, "GameCore.Guilds.Protocols.Structure.GuildCrusadeData", ProtocolBase, GuildId,
                 CrusadeGroup, Week, CrusadePoint, Rank, TotalHurt)
};

class GuildCrusadeRecord : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    Velmo::Guid GuildId;
    uint32_t CrusadeGroup = 0;
    int32_t Week = 0;
    Velmo::DateTime FinishTime;
    VELMO_RECORD(GuildCrusadeRecord, "GameCore.Guilds.Protocols.Structure.GuildCrusadeRecord", ProtocolBase, UniqueId,
                 GuildId, CrusadeGroup, Week, FinishTime)
};

// GuildCharacterData keeps these in a field named GuildCrusadeRecords; the field of the same name
// in GuildData holds GuildCrusadeRecord instead.
class GuildCrusadePersonalRecord : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    Velmo::Guid AccountId;
    Velmo::Guid GuildId;
    uint32_t CrusadeGroup = 0;
    int32_t Rank = 0;
    int32_t Week = 0;
    int64_t Hurt = 0;
    int64_t LastHurt = 0;
    Velmo::DateTime UpdateTime;
    int32_t GetFlag = 0;  // taken-gift flags
    VELMO_RECORD(GuildCrusadePersonalRecord, "GameCore.Guilds.Protocols.Structure.GuildCrusadePersonalRecord",
                 ProtocolBase, UniqueId, AccountId, GuildId, CrusadeGroup, Rank, Week, Hurt, LastHurt, UpdateTime,
                 GetFlag)
};

// Carries the guild's name and level itself, so a row can be shown without the GuildData.
// GuildLevel is a signed 32-bit value here, while GuildDataCommon stores Level in 8 bits.
class GuildCrusadeRankData : public ProtocolBase {
public:
    Velmo::Guid GuildId;
    Velmo::String GuildName;
    int32_t GuildLevel = 0;
    uint32_t CrusadeGroup = 0;
    int32_t MemberAmount = 0;
    int64_t Point = 0;
    int32_t Rank = 0;
    VELMO_RECORD(GuildCrusadeRankData, "GameCore.Guilds.Protocols.Structure.GuildCrusadeRankData", ProtocolBase,
                 GuildId, GuildName, GuildLevel, CrusadeGroup, MemberAmount, Point, Rank)
};

}  // namespace GameCore::Guilds::Protocols::Structure

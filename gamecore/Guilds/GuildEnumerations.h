// The guild enumerations shared by the guild records and messages.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"

namespace GameCore::Guilds {

enum class GuildLeaveReason : uint8_t { None = 0, Abort = 1, KickOut = 2, Dissolve = 3 };
VELMO_ENUM(GuildLeaveReason, "GameCore.Guilds.GuildLeaveReason")

enum class PolicyType : uint8_t { None = 0, SlowPace = 1, General = 2, QuickPace = 3 };
VELMO_ENUM(PolicyType, "GameCore.Guilds.PolicyType")

// Bit flags; a vice president has every right but granting.
enum class GuildMemberPermission : uint8_t {
    None = 0,
    GeneralMember = 1,
    EditBulletinFlag = 2,
    EditRecruitRuleFlag = 4,
    ApplyJoinFlag = 8,
    KickGeneralMemberFlag = 16,
    GrantFlag = 32,
    VicePresident = 31,
    President = 63,
};
VELMO_ENUM(GuildMemberPermission, "GameCore.Guilds.GuildMemberPermission")

constexpr GuildMemberPermission operator|(GuildMemberPermission a, GuildMemberPermission b) {
    return static_cast<GuildMemberPermission>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr GuildMemberPermission operator&(GuildMemberPermission a, GuildMemberPermission b) {
    return static_cast<GuildMemberPermission>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
// True when `value` holds every bit of `flag`.
constexpr bool HasFlag(GuildMemberPermission value, GuildMemberPermission flag) { return (value & flag) == flag; }

}  // namespace GameCore::Guilds

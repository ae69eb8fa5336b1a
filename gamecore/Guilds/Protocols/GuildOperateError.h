// The outcome of a guild operation, and which players a guild-character query asks for.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"

namespace GameCore::Guilds::Protocols {

// No member has a value from 25 to 44.
enum class GuildOperateError : uint8_t {
    // The starting value of Error in M2C_GuildOperateResponse and M2C_CreateGuild, so a reply
    // nobody fills in reports no error.
    None = 0,
    CharacterSessionError = 1,
    NoCharacterData = 2,
    NoGuildData = 3,
    NoPermission = 4,
    NameDuplicate = 5,
    JoinColldown = 6,
    AlreadyIsMember = 7,
    InApplyingLimit = 8,
    AlreadyInApplying = 9,
    NotApplying = 10,
    ContentIsEmpty = 11,
    NotPublicForJoin = 12,
    RecruitLevelLimit = 13,
    MemberLimit = 14,
    LeaveWithPresident = 15,
    AlreadyHasAppointPermission = 16,
    NoGuildSkillData = 17,
    SkillAllocateColldown = 18,
    SkillAllocateOverGuildLimit = 19,
    InsufficientResources = 20,
    SkillAllocateTotalPointOverUsable = 21,
    BuffTypeInActive = 22,
    ContentHasReserveKeyword = 23,
    ContentHasSymbol = 24,
    // The numbering jumps from 24 to 45 here. The value must stay written out: without it the
    // compiler would continue at 25 and shift the two members below as well.
    GuildNameLengthError = 45,
    OpenCrusadeNotLeaveGuild = 46,
    MainHeroError = 47,
};
VELMO_ENUM(GuildOperateError, "GameCore.Guilds.Protocols.GuildOperateError")

enum class QueryGuildCharacterOptions : uint8_t { None = 0, InApplying = 1, Member = 2 };
// Unlike GuildMemberPermission, this type gets no operators to combine members, so a query names
// one option.
VELMO_ENUM(QueryGuildCharacterOptions, "GameCore.Guilds.Protocols.QueryGuildCharacterOptions")

}  // namespace GameCore::Guilds::Protocols

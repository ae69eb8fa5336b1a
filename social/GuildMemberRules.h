// What the member lists decide from the records alone: the online-time text every guild list
// shows, the member order, the figurehead picture, the AP-support rules and what the manage
// button offers by the player's rank.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Stores/IGuildManager.h"
#include "core/System/DateTime.h"
#include "core/System/TimeSpan.h"

namespace GuildMemberRules {

using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::Protocols::Structure::GuildSupportCharacter;
using Member = IGuildManager::GuildCharacterPtr;

inline constexpr uint32_t OnlineNowText = 4069;
inline constexpr uint32_t OnlineMinutesText = 4070;
inline constexpr uint32_t OnlineHoursText = 4071;
inline constexpr uint32_t OnlineDaysText = 4072;
inline constexpr uint32_t OnlineWeeksText = 4073;
inline constexpr uint32_t OnlineMonthsText = 4074;

inline constexpr uint32_t SupportTitle = 4601;
inline constexpr uint32_t SupportUsedUpText = 4648;
inline constexpr uint32_t SupportAlreadyText = 4649;
inline constexpr uint32_t SupportLimitText = 4676;
inline constexpr uint32_t SupportButtonText = 1002;

// "LV{0}" on every member row.
std::string LevelText(uint32_t level);
// The time since the member was last online, in its largest whole unit; a month and more reads
// as one month.
std::string OnlineTimeText(Velmo::TimeSpan online);

// Most recently online first, then the higher rank; stable; the player's own record first.
std::vector<Member> Ordered(std::span<const Member> members, const Velmo::Guid& self);

// The hero book id of the member's figurehead: the picture group of its lent hero, or of the
// viewing player's initial hero when it has none; 0 when that book row is missing.
uint32_t FigureheadBookId(uint32_t deputyHeroId);

// A support record counts until its refresh time.
bool IsCurrent(const GuildSupportCharacter* record, Velmo::DateTime now);
// Parameter 1008: how often a member may be supported in a period.
int32_t BeSupportedLimit();
bool CanGive(const GuildSupportCharacter* mine, const Velmo::Guid& member, Velmo::DateTime now);
bool CanReceive(const GuildSupportCharacter* theirs, int32_t limit, Velmo::DateTime now);

// Why the support button refuses before sending: used up, already supported, the member's limit.
enum class SupportRefusal : uint8_t { None, UsedUp, Already, MemberAtLimit };
SupportRefusal RefuseSupport(const GuildSupportCharacter* mine, const GuildSupportCharacter* theirs,
                             const Velmo::Guid& member, int32_t limit, Velmo::DateTime now);
// What the grey support button explains; None when it explains nothing.
SupportRefusal ExplainGreySupport(const GuildSupportCharacter* mine, const GuildSupportCharacter* theirs,
                                  const Velmo::Guid& member, int32_t limit, Velmo::DateTime now);

// The only player ranks the member page knows.
bool IsPageRank(GuildMemberPermission permission);
// Whether the manage button shows on a row; none for a player rank the page does not know.
std::optional<bool> ManageShown(GuildMemberPermission player, GuildMemberPermission row, bool ownRow, size_t memberCount);

enum class Panel : uint8_t { None, Leave, Exclude, Dissolve, Manage, ManageSub };
// The panel the manage button opens; none for a player rank the page does not know.
std::optional<Panel> PanelFor(GuildMemberPermission player, GuildMemberPermission row, bool ownRow);

}  // namespace GuildMemberRules

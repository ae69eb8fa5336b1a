// The guild's local rules: the support count of a period, the create-guild name checks, and the
// checks the guild pages make before they send (invite id search, invitation and withdrawal
// rights and limit, the vice-president count, leaving while a raid runs). Each refusal is a text
// id the caller shows; none means the step may go on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Stores/IGuildManager.h"
#include "core/System/DateTime.h"

namespace GameCore {
class GameSettingContext;
}

namespace GuildRules {

using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::Protocols::GuildOperateError;

// The supports a day the client allows, the vice presidents a guild may have.
inline constexpr int32_t SupportLimit = 5;
inline constexpr int32_t VicePresidentLimit = 2;
inline constexpr size_t InviteIdLength = 10;

inline constexpr uint32_t InviteIdEmptyText = 4659;
inline constexpr uint32_t InviteIdNotNumberText = 4660;
inline constexpr uint32_t InviteIdLengthText = 4661;
inline constexpr uint32_t InviteIdSelfText = 3259;
inline constexpr uint32_t NotPresidentText = 4658;
inline constexpr uint32_t InviteLimitText = 4666;
inline constexpr uint32_t CrusadeOpenText = 4126;

// Whether the value is a member of the enumeration (the server may send one this client lacks).
bool IsKnownPermission(GuildMemberPermission permission);
bool IsKnownError(GuildOperateError error);

// The members a support record supported in its period: 0 once the period ended or when it was
// never set.
int32_t GetSupportCount(const GameCore::Guilds::Protocols::Structure::GuildSupportCharacter* support,
                        Velmo::DateTime now);

// The first refusal of a new guild's name: empty, a symbol (the blank is one), a reserved word,
// 11 or more UTF-16 units; None when it passes.
GuildOperateError CheckGuildName(const GameCore::GameSettingContext& settings, std::string_view name);

// The invitation search's checks of the typed text, in order: empty, not a signed 64-bit integer,
// not 10 characters long, the player's own invite id.
std::optional<uint32_t> CheckFindInviteId(std::string_view text, std::string_view ownInviteId);

// The player's permission; None without a member record or with a value this client lacks.
GuildMemberPermission SelfPermission(const IGuildManager& guild);
// Editing the bulletin: the player's permission has the bulletin bit, whatever the rest of the
// value is (a value this client lacks included).
bool CanEditBulletin(const IGuildManager& guild);
// Inviting a player: only the president, and not past the outstanding invitations' limit.
std::optional<uint32_t> CheckAddInvite(const IGuildManager& guild);
// Withdrawing an invitation: only the president.
std::optional<uint32_t> CheckCancelInvite(const IGuildManager& guild);

int32_t VicePresidentCount(std::span<const IGuildManager::GuildCharacterPtr> members);
// Another vice president may be appointed.
bool CanAppointVicePresident(std::span<const IGuildManager::GuildCharacterPtr> members);
// The appointment button's count, "(v/2)".
std::string VicePresidentCountText(std::span<const IGuildManager::GuildCharacterPtr> members);

// Leaving, kicking and dissolving wait while a raid period is open.
std::optional<uint32_t> CheckLeaveDuringCrusade(const IGuildManager& guild);

}  // namespace GuildRules

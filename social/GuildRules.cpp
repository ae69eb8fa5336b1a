/*
 * Stateless checks and counts that the guild pages run on the client before they send anything.
 * They read the guild through a const manager or a span of members and change nothing. Checks with
 * several refusals test in a fixed order and stop at the first, so the order decides which text
 * the player sees. The invitation rights go through SelfPermission, which turns a missing record
 * or an unknown value into None.
 */
#include "social/GuildRules.h"

#include <algorithm>
#include <charconv>

#include "core/Text/Utf16.h"
#include "gamecore/GameSettingContextExtensions.h"

namespace GuildRules {

using GameCore::Guilds::Protocols::Structure::GuildSupportCharacter;

// There is no default branch: an enumerator added later, or a mix of flags that equals no listed
// value, yields false until it gets a case here.
bool IsKnownPermission(GuildMemberPermission permission) {
    switch (permission) {
    case GuildMemberPermission::None:
    case GuildMemberPermission::GeneralMember:
    case GuildMemberPermission::EditBulletinFlag:
    case GuildMemberPermission::EditRecruitRuleFlag:
    case GuildMemberPermission::ApplyJoinFlag:
    case GuildMemberPermission::KickGeneralMemberFlag:
    case GuildMemberPermission::GrantFlag:
    case GuildMemberPermission::VicePresident:
    case GuildMemberPermission::President: return true;
    }
    return false;
}

bool IsKnownError(GuildOperateError error) {
    const auto value = static_cast<uint8_t>(error);
    // Two ranges, since values between ContentHasSymbol and GuildNameLengthError are not known
    // errors. The first needs no lower bound because the value is unsigned.
    return value <= static_cast<uint8_t>(GuildOperateError::ContentHasSymbol) ||
           (value >= static_cast<uint8_t>(GuildOperateError::GuildNameLengthError) &&
            value <= static_cast<uint8_t>(GuildOperateError::MainHeroError));
}

int32_t GetSupportCount(const GuildSupportCharacter* support, Velmo::DateTime now) {
    // The end is exclusive: at exactly RefreshTime the count is already 0.
    if (!support || support->RefreshTime == Velmo::DateTime::MinValue() || now >= support->RefreshTime) return 0;
    // A default Guid marks an unused slot, so three slots with one default count as 2.
    return static_cast<int32_t>(std::count_if(support->SupportChars.begin(), support->SupportChars.end(),
                                              [](const Velmo::Guid& id) { return id != Velmo::Guid(); }));
}

GuildOperateError CheckGuildName(const GameCore::GameSettingContext& settings, std::string_view name) {
    using Extensions = GameCore::GameSettingContextExtensions;
    if (name.empty()) return GuildOperateError::ContentIsEmpty;
    if (Extensions::HaveSpecialWord(settings, name, true)) return GuildOperateError::ContentHasSymbol;
    if (Extensions::HaveReservedWord(settings, name)) return GuildOperateError::ContentHasReserveKeyword;
    // Ten units pass. A character outside the basic plane takes two units, so five of them pass
    // and six are refused.
    if (Velmo::Text::Utf16Length(name) >= 11) return GuildOperateError::GuildNameLengthError;
    return GuildOperateError::None;
}

namespace {

// A signed 64-bit integer as the system's integer parse takes it: blanks around, one sign, digits.
bool ParsesAsInt64(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so one plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers missing digits and overflow. The end test refuses trailing characters:
    // "12a" parses as 12 but stops before the "a".
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<uint32_t> CheckFindInviteId(std::string_view text, std::string_view ownInviteId) {
    if (text.empty()) return InviteIdEmptyText;
    if (!ParsesAsInt64(text)) return InviteIdNotNumberText;
    if (Velmo::Text::Utf16Length(text) != InviteIdLength) return InviteIdLengthText;
    if (text == ownInviteId) return InviteIdSelfText;
    return std::nullopt;
}

GuildMemberPermission SelfPermission(const IGuildManager& guild) {
    const auto self = guild.Self();
    if (!self || !IsKnownPermission(self->Permission)) return GuildMemberPermission::None;
    return self->Permission;
}

bool CanEditBulletin(const IGuildManager& guild) {
    const auto self = guild.Self();
    // Reads the raw value, because SelfPermission would turn an unknown one into None and lose the
    // bit.
    return self && GameCore::Guilds::HasFlag(self->Permission, GuildMemberPermission::EditBulletinFlag);
}

std::optional<uint32_t> CheckAddInvite(const IGuildManager& guild) {
    if (SelfPermission(guild) != GuildMemberPermission::President) return NotPresidentText;
    // Rank is tested first, so a member who is not president never sees the limit text.
    if (guild.AlreadyInvitedCharacters().size() >= static_cast<size_t>(IGuildManager::InInviteLimit))
        return InviteLimitText;
    return std::nullopt;
}

std::optional<uint32_t> CheckCancelInvite(const IGuildManager& guild) {
    if (SelfPermission(guild) != GuildMemberPermission::President) return NotPresidentText;
    return std::nullopt;
}

int32_t VicePresidentCount(std::span<const IGuildManager::GuildCharacterPtr> members) {
    return static_cast<int32_t>(std::count_if(members.begin(), members.end(), [](const auto& member) {
        // An exact comparison, not a flag test; null entries are skipped.
        return member && member->Permission == GuildMemberPermission::VicePresident;
    }));
}

bool CanAppointVicePresident(std::span<const IGuildManager::GuildCharacterPtr> members) {
    return VicePresidentCount(members) < VicePresidentLimit;
}

std::string VicePresidentCountText(std::span<const IGuildManager::GuildCharacterPtr> members) {
    // Capped for display: three vice presidents still show "(2/2)".
    const int32_t shown = std::min(VicePresidentCount(members), VicePresidentLimit);
    return "(" + std::to_string(shown) + "/" + std::to_string(VicePresidentLimit) + ")";
}

std::optional<uint32_t> CheckLeaveDuringCrusade(const IGuildManager& guild) {
    if (guild.NowOpenCrusade()) return CrusadeOpenText;
    return std::nullopt;
}

}  // namespace GuildRules

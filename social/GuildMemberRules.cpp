/*
 * Turns guild records into the answers the member lists need: texts, order, picture id, support
 * checks and manage choices. The functions keep no state of their own; settings and the initial
 * hero come from GData, and everything else, the current time included, is passed in. The support
 * checks share IsCurrent, Holds, HasFreeSlot and AtLimit, so a change to one of these reaches
 * several answers. ManageShown and PanelFor belong together, since PanelFor does not itself check
 * whether the button may show on that row.
 */
#include "social/GuildMemberRules.h"

#include <algorithm>

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"

namespace GuildMemberRules {

using Text = GameCore::GameSettingContextExtensions;

std::string LevelText(uint32_t level) { return "LV" + std::to_string(level); }

std::string OnlineTimeText(Velmo::TimeSpan online) {
    const auto& settings = GData::Settings();
    const double days = online.TotalDays();
    // Every test is strictly greater and every count truncates toward zero.
    if (days > 30) return Text::Format(settings, OnlineMonthsText, 1);
    // Twenty days gives 20 / 7 = 2.86, so two weeks. Exactly seven days fails this test and reads
    // as seven days.
    if (days > 7) return Text::Format(settings, OnlineWeeksText, static_cast<int64_t>(days / 7));
    if (days > 1) return Text::Format(settings, OnlineDaysText, static_cast<int64_t>(days));
    // The total is used, not the hour part, so exactly one day falls through to here and reads as
    // 24 hours.
    if (online.TotalHours() > 1)
        return Text::Format(settings, OnlineHoursText, static_cast<int64_t>(online.TotalHours()));
    if (online.TotalMinutes() > 1)
        return Text::Format(settings, OnlineMinutesText, static_cast<int64_t>(online.TotalMinutes()));
    // One minute or less ends here, and so does a negative span.
    return Text::GetString(settings, OnlineNowText);
}

std::vector<Member> Ordered(std::span<const Member> members, const Velmo::Guid& self) {
    std::vector<Member> out;
    // Null records are dropped first because the comparison and the search below read through the
    // pointers.
    for (const auto& member : members)
        if (member) out.push_back(member);
    std::stable_sort(out.begin(), out.end(), [](const Member& a, const Member& b) {
        // A shorter time since last online sorts first; the rank's numeric value only breaks ties.
        if (a->OnlineTimes != b->OnlineTimes) return a->OnlineTimes < b->OnlineTimes;
        return static_cast<uint8_t>(a->Permission) > static_cast<uint8_t>(b->Permission);
    });
    const auto own = std::find_if(out.begin(), out.end(), [&self](const Member& m) { return m->Id == self; });
    // Moves the own record to the front and keeps the others in order: A, B, self, C becomes self,
    // A, B, C. A player who is not in the list changes nothing.
    if (own != out.end()) std::rotate(out.begin(), own, own + 1);
    return out;
}

uint32_t FigureheadBookId(uint32_t deputyHeroId) {
    const auto& settings = GData::Settings();
    const auto* hero = deputyHeroId != 0 && settings.Hero ? settings.Hero->Find(deputyHeroId) : nullptr;
    // An unknown hero or one with no group ends up as 0, just like no hero at all, and so takes
    // the fallback below.
    uint32_t group = hero ? hero->SubGroupID : 0;
    if (group == 0) {
        using Heroes = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
        const auto* heroes = dynamic_cast<const Heroes*>(GData::Find(StoreSlotOf<Heroes>::value));
        const auto initial = heroes ? heroes->GetInitHero() : nullptr;
        group = HeroExtensions::SubGroupId(initial.get());
    }
    // The group doubles as the key of the book table, so 0 is ruled out before the lookup.
    const auto* book = group != 0 && settings.HeroBook ? settings.HeroBook->Find(group) : nullptr;
    return book ? book->Id : 0;
}

// The refresh time itself is already outside the period, and a missing record is never current.
bool IsCurrent(const GuildSupportCharacter* record, Velmo::DateTime now) { return record && now < record->RefreshTime; }

int32_t BeSupportedLimit() {
    return Text::GetIntParameter(GData::Settings(), GameCore::ParameterDefine::Guild_Be_Supported_Times_Limit, 0);
}

namespace {

bool Holds(const GuildSupportCharacter& record, const Velmo::Guid& member) {
    return std::find(record.SupportChars.begin(), record.SupportChars.end(), member) != record.SupportChars.end();
}

// A default Guid in SupportChars marks an open slot, so a list without one, even an empty list,
// counts as full.
bool HasFreeSlot(const GuildSupportCharacter& record) { return Holds(record, Velmo::Guid()); }

// With a limit of 3, a current record at 2 still passes and one at 3 does not. A missing or
// expired record is never at the limit.
bool AtLimit(const GuildSupportCharacter* theirs, int32_t limit, Velmo::DateTime now) {
    return IsCurrent(theirs, now) && theirs->BeSupportTimes >= limit;
}

}  // namespace

bool CanGive(const GuildSupportCharacter* mine, const Velmo::Guid& member, Velmo::DateTime now) {
    if (!mine) return false;
    // Once the period has ended the old slots no longer count, so the stored names are not looked
    // at.
    return !IsCurrent(mine, now) || (!Holds(*mine, member) && HasFreeSlot(*mine));
}

bool CanReceive(const GuildSupportCharacter* theirs, int32_t limit, Velmo::DateTime now) {
    return !AtLimit(theirs, limit, now);
}

SupportRefusal RefuseSupport(const GuildSupportCharacter* mine, const GuildSupportCharacter* theirs,
                             const Velmo::Guid& member, int32_t limit, Velmo::DateTime now) {
    // The order decides the answer: a full record that already holds this member gives UsedUp
    // here, while ExplainGreySupport gives Already for the same record.
    if (IsCurrent(mine, now) && !HasFreeSlot(*mine)) return SupportRefusal::UsedUp;
    if (IsCurrent(mine, now) && Holds(*mine, member)) return SupportRefusal::Already;
    if (AtLimit(theirs, limit, now)) return SupportRefusal::MemberAtLimit;
    return SupportRefusal::None;
}

SupportRefusal ExplainGreySupport(const GuildSupportCharacter* mine, const GuildSupportCharacter* theirs,
                                  const Velmo::Guid& member, int32_t limit, Velmo::DateTime now) {
    // Whether or not the period is still running.
    if (mine && Holds(*mine, member)) return SupportRefusal::Already;
    if (IsCurrent(mine, now) && !HasFreeSlot(*mine)) return SupportRefusal::UsedUp;
    if (AtLimit(theirs, limit, now)) return SupportRefusal::MemberAtLimit;
    return SupportRefusal::None;
}

bool IsPageRank(GuildMemberPermission permission) {
    return permission == GuildMemberPermission::GeneralMember || permission == GuildMemberPermission::VicePresident ||
           permission == GuildMemberPermission::President;
}

// Row rank matters only to a vice president, and memberCount only to a president, whose own row
// shows the button when nobody else is left.
std::optional<bool> ManageShown(GuildMemberPermission player, GuildMemberPermission row, bool ownRow, size_t memberCount) {
    switch (player) {
    case GuildMemberPermission::GeneralMember: return ownRow;
    case GuildMemberPermission::VicePresident:
        return ownRow || (row != GuildMemberPermission::President && row != GuildMemberPermission::VicePresident);
    case GuildMemberPermission::President: return !ownRow || memberCount == 1;
    default: return std::nullopt;
    }
}

std::optional<Panel> PanelFor(GuildMemberPermission player, GuildMemberPermission row, bool ownRow) {
    switch (player) {
    case GuildMemberPermission::GeneralMember: return Panel::Leave;
    // Any row but the player's own gives Exclude, even a president's; ManageShown is what keeps
    // the button off those rows.
    case GuildMemberPermission::VicePresident: return ownRow ? Panel::Leave : Panel::Exclude;
    case GuildMemberPermission::President:
        if (ownRow) return Panel::Dissolve;
        if (row == GuildMemberPermission::GeneralMember) return Panel::Manage;
        if (row == GuildMemberPermission::VicePresident) return Panel::ManageSub;
        return Panel::None;
    default: return std::nullopt;
    }
}

}  // namespace GuildMemberRules

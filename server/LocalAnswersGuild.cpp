// The local server's guilds and its answers to every request of the guild store: a public guild
// any account may join, the guild the guild account leads (members of each rank, a join request,
// a board), players to invite, and what each request changes. Names, bulletins and board messages
// are kept as the bytes the client sent.
#include <algorithm>
#include <iostream>
#include <array>
#include <string>

#include "core/Text/Utf16.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildLeaveReason;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::PolicyType;
using MemberPtr = std::shared_ptr<GuildCharacterData>;
using GuildPtr = std::shared_ptr<GuildData>;

// One account's guild state, which the request handlers below change in place. Joined, Applied and
// InvitedBy hold ids rather than pointers, so each use looks the guild up again and has to allow
// for its absence.
struct LocalGuilds {
    // The guild objects are shared: a pointer found here is the stored guild itself, and a change
    // through it is seen by the next request.
    std::vector<GuildPtr> Guilds;
    // The account's guild; empty: none.
    Guid Joined{};
    // The guilds the account asked to join.
    std::vector<Guid> Applied;
    // Set to Abort on leaving and to Dissolve on dissolving, and put back to None when the client
    // confirms the notice.
    GuildLeaveReason LeaveReason = GuildLeaveReason::None;
    // Players in no guild, whom a guild may invite.
    std::vector<MemberPtr> Players;
    // The players each guild invited.
    std::map<Guid, std::vector<MemberPtr>> Invited;
    // Makes each board message's time distinct.
    uint16_t MessageSequence = 0;
    // The guilds that invited the account, in the order they did.
    std::vector<Guid> InvitedBy;
};

namespace {

// Counted with Text::Utf16Length, not in bytes: a name of four Chinese characters takes twelve
// UTF-8 bytes but counts as four.
constexpr size_t GuildNameLimit = 10;
// Counts the invitations a guild has open at one time. With 29 open another is accepted; with 30
// it is refused until one is cancelled.
constexpr size_t InviteLimit = 30;
// The length of a fresh SupportChars list. An empty Guid marks a free slot, so a member can
// support five others before the record is renewed.
constexpr int32_t SupportSlots = 5;
// Counted twice for each support: the giver receives it at once as ExtraAP, and the same amount
// waits in the target's GetAp until it is collected.
constexpr int32_t SupportAP = 5;
constexpr size_t MessageBatch = 20;

// Returns the stored guild, not a copy. Null means that no guild has this id, so callers test the
// result before using it.
GuildPtr FindGuild(LocalGuilds& guilds, const Guid& id) {
    for (const auto& guild : guilds.Guilds)
        if (guild && guild->Id == id) return guild;
    return nullptr;
}

// Null covers three cases: no guild state, an empty Joined, and a Joined id that is no longer in
// the list. A non-null result also tells the caller that account.Guilds may be dereferenced.
GuildPtr OwnGuild(const LocalAccount& account) {
    if (!account.Guilds || account.Guilds->Joined == Guid()) return nullptr;
    return FindGuild(*account.Guilds, account.Guilds->Joined);
}

// Skips null entries and returns the live record, so setting a field on the result changes what
// the list's owner holds. Callers that must leave earlier replies alone copy the record first.
MemberPtr FindIn(const Array<MemberPtr>& list, const Guid& id) {
    for (const auto& member : list)
        if (member && member->Id == id) return member;
    return nullptr;
}

// Builds a fixture record. The id has to be in a form Guid::Parse accepts, and minutesAway becomes
// a time span: 600 is stored as ten hours.
MemberPtr Member(const char* id, const char* name, uint32_t level, GuildMemberPermission permission,
                 const char* inviteId, int64_t minutesAway) {
    auto member = std::make_shared<GuildCharacterData>();
    member->Id = Guid::Parse(id);
    member->Name = std::string(name);
    member->Level = level;
    member->Permission = permission;
    member->InviteId = std::string(inviteId);
    member->OnlineTimes = TimeSpan::FromMinutes(static_cast<double>(minutesAway));
    return member;
}

// The account as a member record of a guild.
MemberPtr AccountMember(const LocalAccount& account, GuildMemberPermission permission) {
    // The record is a snapshot: a later change of the account's name, level or first hero does not
    // reach a record already placed in a guild.
    auto member = std::make_shared<GuildCharacterData>();
    member->Id = LocalAccountId();
    member->Name = account.Name;
    // Raised to at least 1 before the cast, because a negative level would turn into a huge
    // unsigned number.
    member->Level = static_cast<uint32_t>(std::max(account.Level, 1));
    member->Permission = permission;
    member->InviteId = account.Support ? account.Support->InviteId : String(std::string());
    // The first hero in the account's list stands for the member. Without heroes the field keeps
    // its default.
    if (!account.Heroes.empty()) member->DeputyHeroId = account.Heroes.front()->HeroId;
    return member;
}

// A time-based identifier carrying `time`, as board messages have.
Guid TimeGuid(DateTime time, uint16_t sequence) {
    // Ticks adds the same offset back, so the two constants must change together or message times
    // would shift.
    const auto stamp = static_cast<uint64_t>(time.Ticks() - 499'163'040'000'000'000LL);
    std::array<uint8_t, 16> bytes{};
    // Lowest byte first, which puts the time where the mixed-endian Guid layout of a version 1
    // UUID expects it: the low 32 bits, then the middle 16, then the high bits. Ticks depends on
    // this order.
    for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(stamp >> (8 * i));
    // The top four bits of the time give way to the version number 1: a byte of 0x01 becomes 0x11.
    // Ticks masks them off again, so the time itself must fit in 60 bits.
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x10);
    // The two top bits mark the UUID variant, which leaves 14 bits for the sequence: 0x0123 is
    // stored as 0x81, 0x23. Messages of the same tick still get different ids this way.
    bytes[8] = static_cast<uint8_t>(0x80 | ((sequence >> 8) & 0x3F));
    bytes[9] = static_cast<uint8_t>(sequence);
    for (size_t i = 10; i < 16; ++i) bytes[i] = 0x4C;
    return Guid(bytes);
}

// Builds the message but does not put it on the board; the caller appends it. The time is stored
// nowhere but in MessageId, from which Ticks reads it back.
std::shared_ptr<GuildMessage> BoardMessage(LocalGuilds& guilds, const GuildData& guild, DateTime time, const String& name,
                                           uint32_t heroId, GuildMessageType type, const String& text) {
    auto message = std::make_shared<GuildMessage>();
    // Raised before use, so the first message of a fresh state carries 1. After 65535 the counter
    // wraps to 0.
    message->MessageId = TimeGuid(time, ++guilds.MessageSequence);
    message->GuildId = guild.Id;
    message->PlayerName = name;
    message->DeputyHeroId = heroId;
    message->MessageType = type;
    message->Message = text;
    return message;
}

// The inverse of TimeGuid: rebuilds the time from the first eight id bytes, highest first, without
// the version bits in byte 7. The sequence is not read, so messages made in the same tick compare
// as equally old.
int64_t Ticks(const GuildMessage& message) {
    const auto bytes = message.MessageId.ToByteArray();
    uint64_t stamp = 0;
    for (int i = 7; i >= 0; --i) stamp = (stamp << 8) | (i == 7 ? (bytes[7] & 0x0F) : bytes[static_cast<size_t>(i)]);
    return static_cast<int64_t>(stamp) + 499'163'040'000'000'000LL;
}

// The oldest board message's time: what the client compares with its oldest to know whether
// older messages remain.
int64_t OldestTicks(const GuildData& guild) {
    // Zero stands for "nothing found yet" during the search and is also the result for an empty
    // board.
    int64_t oldest = 0;
    for (const auto& message : guild.GuildMessageDatas)
        if (message && (oldest == 0 || Ticks(*message) < oldest)) oldest = Ticks(*message);
    return oldest;
}

// The guild as its members receive it: a copy, so that a reply already handed out keeps what it
// said.
GuildPtr Copy(const GuildPtr& guild) {
    // A null guild gives null, which lets GuildLoad pass on "no guild" without a test of its own.
    if (!guild) return nullptr;
    // One level deep: the member records are shared pointers, so the copy refers to the same
    // records as the store. A handler that changes a rank therefore puts a new record in the old
    // one's place.
    auto copy = std::make_shared<GuildData>(*guild);
    // Computed for each copy and set on the copy alone, so the stored guild's own field is not
    // kept up to date by this.
    copy->LastMessageTime = OldestTicks(*guild);
    return copy;
}

// The short form of a guild for lists the account browses from outside. It holds a member count
// and the president's name and hero instead of the member records.
std::shared_ptr<GuildSummaryData> Summary(const GuildData& guild) {
    auto summary = std::make_shared<GuildSummaryData>();
    summary->Id = guild.Id;
    summary->Level = guild.Level;
    summary->Exp = guild.Exp;
    summary->Name = guild.Name;
    summary->Bulletin = guild.Bulletin;
    summary->MemberCount = static_cast<uint16_t>(guild.Members.size());
    for (const auto& member : guild.Members)
        if (member && member->Permission == GuildMemberPermission::President) {
            summary->PresidentName = member->Name;
            summary->DeputyHeroId = member->DeputyHeroId;
        }
    // A guild without a rule keeps the summary's defaults for these three fields.
    if (guild.RecruitRule) {
        summary->Public = guild.RecruitRule->Public;
        summary->JoinReview = guild.RecruitRule->JoinReview;
        summary->Policy = guild.RecruitRule->Policy;
    }
    return summary;
}

std::shared_ptr<GuildRecruitRule> Rule(PolicyType policy, bool isPublic, bool review) {
    auto rule = std::make_shared<GuildRecruitRule>();
    rule->Policy = policy;
    rule->Public = isPublic;
    rule->JoinReview = review;
    return rule;
}

bool Has(GuildMemberPermission value, GuildMemberPermission flag) { return GameCore::Guilds::HasFlag(value, flag); }

// The rank is read from the account's record in its guild's member list, the one place it is kept.
// Without a guild or a record the answer is None, which is not equal to President.
GuildMemberPermission PermissionOf(const LocalAccount& account) {
    const auto guild = OwnGuild(account);
    const auto self = guild ? FindIn(guild->Members, LocalAccountId()) : nullptr;
    return self ? self->Permission : GuildMemberPermission::None;
}

// The failure answer for handlers whose success reply is of another type. Handlers whose own reply
// has an error field set that field instead.
std::vector<LoopbackGameServer::Step> Refuse(GuildOperateError error) {
    auto reply = std::make_shared<M2C_GuildOperateResponse>();
    reply->Error = error;
    return LocalAnswers::Reply(reply);
}

// Reads a number from the game's setting tables with 0 passed as the fallback. Callers apply a
// limit only when it is above 0, so 0 means unlimited.
int32_t Parameter(const LocalAccount& account, GameCore::ParameterDefine define) {
    const auto& tables = LocalTablesOf(account);
    return GameCore::GameSettingContextExtensions::GetIntParameter(tables, define, 0);
}

// The members push after a change, with a board line about it.
std::vector<LoopbackGameServer::Step> MembersChanged(LocalAccount& account, const GuildPtr& guild,
                                                     const std::string& line) {
    // An empty name and hero 0 mark the line as a notice of the guild rather than something a
    // member wrote.
    auto note = BoardMessage(*account.Guilds, *guild, DateTime::UtcNow(), String(std::string()), 0,
                             GuildMessageType::Informl, String(line));
    guild->GuildMessageDatas.push_back(note);
    auto reply = std::make_shared<M2C_UpdateGuildMembers>();
    // The reply gets a list of its own, built from the stored entries, so a later change of the
    // guild's list does not alter it.
    reply->Members = Array<MemberPtr>(std::vector<MemberPtr>(guild->Members.begin(), guild->Members.end()));
    reply->Message = note;
    reply->LastTime = OldestTicks(*guild);
    return LocalAnswers::Reply(reply);
}

// Returns the member's current support record and renews it when it is missing or its RefreshTime
// has come; at exactly that moment it counts as expired. The member must not be null, and both
// giver and target have to pass through here before their counts are compared with a limit.
std::shared_ptr<GuildSupportCharacter> SupportOf(const LocalAccount& account, const MemberPtr& member, DateTime now) {
    if (!member->GuildSupportChar || now >= member->GuildSupportChar->RefreshTime) {
        auto support = std::make_shared<GuildSupportCharacter>();
        support->AccountId = member->Id;
        // Filled with empty ids, not left with no entries: the support handler looks for an empty
        // id to find a free slot, and an empty list would read as full.
        support->SupportChars = Array<Guid>(std::vector<Guid>(SupportSlots));
        support->UpdateTime = now;
        support->RefreshTime = NextLocalStart(LocalTablesOf(account), now);
        // AP not yet collected outlives the renewal, while the slots and BeSupportTimes start
        // afresh. A member with 10 waiting still has 10 in the new period.
        if (member->GuildSupportChar) support->GetAp = member->GuildSupportChar->GetAp;
        member->GuildSupportChar = support;
    }
    return member->GuildSupportChar;
}

}  // namespace

// Each call builds new objects, so accounts given separate results do not see each other's
// changes.
std::shared_ptr<LocalGuilds> FixtureGuilds() {
    auto guilds = std::make_shared<LocalGuilds>();
    auto open = std::make_shared<GuildData>();
    open->Id = Guid::Parse("6a000000-0001-4000-8000-000000000001");
    open->Level = 2;
    open->Name = std::string("晨光茶會");
    open->Bulletin = std::string("歡迎加入，一起喝茶。");
    // Public and without review: a join request to this guild makes the account a member at once.
    open->RecruitRule = Rule(PolicyType::SlowPace, true, false);
    open->Members = {
        Member("6a000000-0101-4000-8000-000000000001", "Mika", 30, GuildMemberPermission::President, "3000000001", 5),
        Member("6a000000-0102-4000-8000-000000000002", "Lou", 12, GuildMemberPermission::GeneralMember, "3000000002", 600),
    };
    guilds->Guilds.push_back(open);
    // Closed to requests: it is listed only among the account's invitations.
    auto closed = std::make_shared<GuildData>();
    closed->Id = Guid::Parse("6a000000-0003-4000-8000-000000000003");
    closed->Level = 4;
    closed->Name = std::string("月影書社");
    closed->Bulletin = std::string("只收受邀的成員。");
    closed->RecruitRule = Rule(PolicyType::QuickPace, false, false);
    closed->Members = {
        Member("6a000000-0401-4000-8000-000000000001", "Sora", 40, GuildMemberPermission::President, "5000000001", 30),
    };
    guilds->Guilds.push_back(closed);
    guilds->InvitedBy.push_back(closed->Id);
    // Invite ids are ten digits and are compared as text, so the leading zeros of the last one
    // count: searching for 42 does not find that player.
    guilds->Players = {
        Member("6a000000-0201-4000-8000-000000000001", "Rin", 20, GuildMemberPermission::None, "2000000001", 30),
        Member("6a000000-0202-4000-8000-000000000002", "Tao", 15, GuildMemberPermission::None, "2000000002", 3000),
        Member("6a000000-0203-4000-8000-000000000003", "Kai", 8, GuildMemberPermission::None, "0000000042", 20000),
    };
    return guilds;
}

// Starts from a default LocalAccount and adds to its guild state, so that state must already exist
// when the account is constructed.
LocalAccount FixtureGuildAccount() {
    LocalAccount account;
    auto led = std::make_shared<GuildData>();
    led->Id = Guid::Parse("6a000000-0002-4000-8000-000000000002");
    led->Level = 3;
    led->Name = std::string("星火旅團");
    led->Bulletin = std::string("每週討伐前集合。");
    led->RecruitRule = Rule(PolicyType::General, true, true);
    // The account needs a record here as well as the Joined id below. PermissionOf reads the rank
    // from this list, and without the record the president's requests would be refused.
    led->Members = {
        AccountMember(account, GuildMemberPermission::President),
        Member("6a000000-0301-4000-8000-000000000001", "Vera", 25, GuildMemberPermission::VicePresident, "4000000001", 10),
        Member("6a000000-0302-4000-8000-000000000002", "Gale", 18, GuildMemberPermission::GeneralMember, "4000000002",
               120),
        Member("6a000000-0303-4000-8000-000000000003", "Noa", 9, GuildMemberPermission::GeneralMember, "4000000003", 5000),
    };
    led->JoinRequests = {
        Member("6a000000-0304-4000-8000-000000000004", "Jun", 11, GuildMemberPermission::None, "4000000004", 60)};
    // In the past, so both fixture messages are older than anything written during a run. The
    // second lies five minutes after the first, which fixes their order on the board.
    const DateTime posted = DateTime::UtcNow().AddHours(-2);
    led->GuildMessageDatas = {
        BoardMessage(*account.Guilds, *led, posted, String(std::string("Vera")), 0, GuildMessageType::Strategy,
                     String(std::string("先打水屬性的王。"))),
        BoardMessage(*account.Guilds, *led, posted.AddMinutes(5), String(std::string()), 0, GuildMessageType::Informl,
                     String(std::string("Noa 加入了公會。"))),
    };
    // The guild has to be in the list for Joined to mean anything: OwnGuild looks the id up there
    // and returns null if it is missing.
    account.Guilds->Guilds.push_back(led);
    account.Guilds->Joined = led->Id;
    return account;
}

// Joined is left alone here. For an account in no guild, a request to the added guild ends in
// Applied and JoinRequests instead of adding a member.
LocalAccount FixtureGuildApplyAccount() {
    LocalAccount account;
    // Public, but each request waits for its president's review.
    auto reviewed = std::make_shared<GuildData>();
    reviewed->Id = Guid::Parse("6a000000-0004-4000-8000-000000000004");
    reviewed->Level = 2;
    reviewed->Name = std::string("銀翼商隊");
    reviewed->Bulletin = std::string("申請後請稍候審核。");
    reviewed->RecruitRule = Rule(PolicyType::QuickPace, true, true);
    reviewed->Members = {
        Member("6a000000-0601-4000-8000-000000000001", "Ren", 22, GuildMemberPermission::President, "6000000001", 15),
    };
    account.Guilds->Guilds.push_back(reviewed);
    return account;
}

// Gives code outside this file the stored guild itself, so changes made through it take effect.
GuildPtr OwnGuildOf(const LocalAccount& account) { return OwnGuild(account); }

// The list is a copy but the guilds in it are the stored ones. An account without guild state
// gives an empty list.
std::vector<GuildPtr> GuildsOf(const LocalAccount& account) {
    return account.Guilds ? account.Guilds->Guilds : std::vector<GuildPtr>{};
}

// Data stays null when the account is in no guild. Joined must be set before this is called after
// a join, or the reply would say the account has no guild.
std::shared_ptr<const Network::Protocols::ProtocolBase> GuildLoad(const LocalAccount& account) {
    auto load = std::make_shared<M2C_LoadGuild>();
    load->Data = Copy(OwnGuild(account));
    return load;
}

// Registers one handler for each request type. The handlers capture nothing: what they know comes
// from the request and the account, so what they change lives on in the account between requests.
// Most check the guild first, then the permission, then the target, and the first check that fails
// decides the error.
void AddLocalAnswersGuild(LocalAnswers& answers) {
    using Steps = std::vector<LoopbackGameServer::Step>;

    answers.Answer<C2M_RequestGuildData>(
        [](const C2M_RequestGuildData&, LocalAccount& account) { return LocalAnswers::Reply(GuildLoad(account)); });

    answers.Answer<C2M_CreateGuild>([](const C2M_CreateGuild& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_CreateGuild>();
        auto& guilds = *account.Guilds;
        const std::string name = StrOrEmpty(request.GuildName);
        // Tested before the name, so a member always gets AlreadyIsMember together with the guild
        // it has, whatever name was sent.
        if (const auto own = OwnGuild(account)) {
            reply->Error = GuildOperateError::AlreadyIsMember;
            reply->Data = Copy(own);
        } else if (name.empty()) {
            reply->Error = GuildOperateError::ContentIsEmpty;
        } else if (Text::Utf16Length(name) > GuildNameLimit) {
            // A name of exactly ten units passes and one of eleven fails. A character outside the
            // basic plane, such as most emoji, counts as two.
            reply->Error = GuildOperateError::GuildNameLengthError;
        } else if (std::any_of(guilds.Guilds.begin(), guilds.Guilds.end(),
                               [&name](const GuildPtr& g) { return g && StrOrEmpty(g->Name) == name; })) {
            // Names are compared byte for byte, so two names that differ only in letter case are
            // not duplicates.
            reply->Error = GuildOperateError::NameDuplicate;
        } else {
            auto guild = std::make_shared<GuildData>();
            guild->Id = Guid::NewGuid();
            guild->Level = 1;
            guild->Name = request.GuildName;
            guild->Bulletin = std::string();
            // The request and the rule word the same choice in opposite ways: AutoApplying true is
            // stored as JoinReview false.
            guild->RecruitRule = Rule(request.Policy, request.Public, !request.AutoApplying);
            guild->Members = {AccountMember(account, GuildMemberPermission::President)};
            guilds.Guilds.push_back(guild);
            guilds.Joined = guild->Id;
            guilds.Applied.clear();
            // Replies with a copy, so that later edits of the new guild's own fields do not change
            // this answer.
            reply->Data = Copy(guild);
        }
        return LocalAnswers::Reply(reply);
    });

    // Sorts the other guilds into three lists. A closed guild the account has not applied to
    // appears in none of the first two and is seen only if it invited the account.
    answers.Answer<C2M_QueryGuildSummary>([](const C2M_QueryGuildSummary&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_QueryGuildSummary>();
        auto& guilds = *account.Guilds;
        for (const auto& guild : guilds.Guilds) {
            if (!guild || guild->Id == guilds.Joined) continue;
            // Tested before Public, so a guild the account applied to is listed as pending and not
            // suggested again.
            if (std::find(guilds.Applied.begin(), guilds.Applied.end(), guild->Id) != guilds.Applied.end())
                reply->InApplyings.push_back(Summary(*guild));
            else if (guild->RecruitRule && guild->RecruitRule->Public)
                reply->Suggests.push_back(Summary(*guild));
        }
        // Runs over the invitations separately, in their order, so a public guild that also
        // invited the account appears under both Suggests and Invites. An id whose guild is gone
        // is skipped.
        for (const Guid& id : guilds.InvitedBy)
            if (const auto guild = FindGuild(guilds, id); guild && id != guilds.Joined)
                reply->Invites.push_back(Summary(*guild));
        return LocalAnswers::Reply(reply);
    });

    // Either adds the account at once or files a request, depending on the guild's rule. The
    // refusals come before any change, so a refused request leaves the state as it was.
    answers.Answer<C2M_JoinGuild>([](const C2M_JoinGuild& request, LocalAccount& account) -> Steps {
        auto& guilds = *account.Guilds;
        if (OwnGuild(account)) return Refuse(GuildOperateError::AlreadyIsMember);
        const auto guild = FindGuild(guilds, request.GuildId);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (!guild->RecruitRule || !guild->RecruitRule->Public) return Refuse(GuildOperateError::NotPublicForJoin);
        const int32_t limit = Parameter(account, GameCore::ParameterDefine::Guild_Member_Limit_Amount);
        // The size is taken before joining, hence >=: with a limit of 30, a guild of 29 takes one
        // more and a guild of 30 refuses.
        if (limit > 0 && static_cast<int32_t>(guild->Members.size()) >= limit)
            return Refuse(GuildOperateError::MemberLimit);
        if (guild->RecruitRule->JoinReview) {
            if (std::find(guilds.Applied.begin(), guilds.Applied.end(), guild->Id) != guilds.Applied.end())
                return Refuse(GuildOperateError::AlreadyInApplying);
            // An application is recorded on both sides: in Applied for the account's own view, and
            // in the guild's JoinRequests for its president. Cancelling has to undo both.
            guilds.Applied.push_back(guild->Id);
            guild->JoinRequests.push_back(AccountMember(account, GuildMemberPermission::None));
            std::cout << "local-game-server: join request to " << StrOrEmpty(guild->Name) << " awaits review"
                      << std::endl;
            return LocalAnswers::Reply(std::make_shared<M2C_NotifyUpdateGuildCharacterJoinRequest>());
        }
        guild->Members.push_back(AccountMember(account, GuildMemberPermission::GeneralMember));
        // Has to come before GuildLoad, which finds the guild to send through Joined.
        guilds.Joined = guild->Id;
        guilds.Applied.clear();
        return LocalAnswers::Reply(GuildLoad(account));
    });

    // Applied decides whether there is anything to cancel; the guild's list is then brought into
    // line with it.
    answers.Answer<C2M_CancelJoinGuild>([](const C2M_CancelJoinGuild& request, LocalAccount& account) -> Steps {
        auto& guilds = *account.Guilds;
        const auto it = std::find(guilds.Applied.begin(), guilds.Applied.end(), request.GuildId);
        if (it == guilds.Applied.end()) return Refuse(GuildOperateError::NotApplying);
        guilds.Applied.erase(it);
        // The guild may no longer exist. The application is then simply dropped, and the answer is
        // still a success.
        if (const auto guild = FindGuild(guilds, request.GuildId)) {
            std::vector<MemberPtr> left;
            for (const auto& r : guild->JoinRequests)
                if (r && r->Id != LocalAccountId()) left.push_back(r);
            // The remaining requests are collected in a new list that replaces the old one, so the
            // list is not changed while it is being walked.
            guild->JoinRequests = Array<MemberPtr>(std::move(left));
        }
        return LocalAnswers::Reply(std::make_shared<M2C_NotifyUpdateGuildCharacterJoinRequest>());
    });

    answers.Answer<C2M_EditBulletin>([](const C2M_EditBulletin& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (!Has(PermissionOf(account), GuildMemberPermission::EditBulletinFlag))
            return Refuse(GuildOperateError::NoPermission);
        // Takes the text as sent; an empty one clears the bulletin.
        guild->Bulletin = request.Bulletin;
        auto reply = std::make_shared<M2C_UpdateGuildBulletin>();
        reply->Bulletin = guild->Bulletin;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_EditRecruitRule>([](const C2M_EditRecruitRule& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (!Has(PermissionOf(account), GuildMemberPermission::EditRecruitRuleFlag))
            return Refuse(GuildOperateError::NoPermission);
        // A new rule object replaces the old one instead of being edited, so guild copies handed
        // out earlier keep the rule they were sent with.
        guild->RecruitRule = Rule(request.Policy, request.Public, !request.AutoApplying);
        auto reply = std::make_shared<M2C_UpdateGuildRecruitRule>();
        // The reply holds its own copy and not the stored rule, for the same reason.
        reply->Rule = std::make_shared<GuildRecruitRule>(*guild->RecruitRule);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_QueryGuildCharacter>([](const C2M_QueryGuildCharacter& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_QueryGuildCharacter>();
        // Echoed before the guild check, so an error reply carries the request's options too.
        reply->Options = request.Options;
        if (const auto guild = OwnGuild(account)) {
            reply->InApplyings = guild->JoinRequests;
            reply->Members = guild->Members;
        } else {
            reply->Error = GuildOperateError::NoGuildData;
        }
        return LocalAnswers::Reply(reply);
    });

    // Settles one join request. It leaves the list whether it is approved or turned down; approval
    // only adds the step of making the applicant a member.
    answers.Answer<C2M_ConfirmJoin>([](const C2M_ConfirmJoin& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (!Has(PermissionOf(account), GuildMemberPermission::ApplyJoinFlag))
            return Refuse(GuildOperateError::NoPermission);
        // The shared pointer keeps the applicant's record alive after it is taken off the request
        // list, and the approval below still needs it.
        const auto applicant = FindIn(guild->JoinRequests, request.AccountId);
        if (!applicant) return Refuse(GuildOperateError::NotApplying);
        std::vector<MemberPtr> left;
        for (const auto& r : guild->JoinRequests)
            if (r && r->Id != request.AccountId) left.push_back(r);
        guild->JoinRequests = Array<MemberPtr>(std::move(left));
        auto reply = std::make_shared<M2C_UpdateGuildJoinRequest>();
        if (request.Approved) {
            // A copy gets the new rank, because the original record may already be part of a reply
            // that shows it as an applicant without one.
            auto member = std::make_shared<GuildCharacterData>(*applicant);
            member->Permission = GuildMemberPermission::GeneralMember;
            guild->Members.push_back(member);
            reply->Members = guild->Members;
        }
        // Read after the removal, so the client sees what still waits. Members is filled only on
        // approval and otherwise keeps its default.
        reply->JoinRequests = guild->JoinRequests;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_LeaveGuild>([](const C2M_LeaveGuild&, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        // A president first has to appoint another member as president, which lowers the account
        // to GeneralMember, or dissolve the guild.
        if (PermissionOf(account) == GuildMemberPermission::President)
            return Refuse(GuildOperateError::LeaveWithPresident);
        std::vector<MemberPtr> left;
        for (const auto& m : guild->Members)
            if (m && m->Id != LocalAccountId()) left.push_back(m);
        guild->Members = Array<MemberPtr>(std::move(left));
        // The guild itself stays in the store, so from now on it can appear in the account's
        // summaries again if it is public.
        account.Guilds->Joined = Guid();
        account.Guilds->LeaveReason = GuildLeaveReason::Abort;
        auto reply = std::make_shared<M2C_LeaveGuild>();
        reply->Reason = GuildLeaveReason::Abort;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_DissolveGuild>([](const C2M_DissolveGuild&, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (PermissionOf(account) != GuildMemberPermission::President) return Refuse(GuildOperateError::NoPermission);
        auto& list = account.Guilds->Guilds;
        // Compares pointers, which is enough because OwnGuild returned the stored one. The local
        // pointer keeps the guild alive after the erase, and its id is still needed on the next
        // line.
        list.erase(std::remove(list.begin(), list.end(), guild), list.end());
        account.Guilds->Invited.erase(guild->Id);
        account.Guilds->Joined = Guid();
        account.Guilds->LeaveReason = GuildLeaveReason::Dissolve;
        return LocalAnswers::Reply(std::make_shared<M2C_DissolveGuild>());
    });

    answers.Answer<C2M_ConfirmGuildLeaveNotify>([](const C2M_ConfirmGuildLeaveNotify&, LocalAccount& account) {
        account.Guilds->LeaveReason = GuildLeaveReason::None;
        // No steps: the client's confirmation gets no reply.
        return Steps{};
    });

    answers.Answer<C2M_KickOutGuildMember>([](const C2M_KickOutGuildMember& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        const GuildMemberPermission own = PermissionOf(account);
        const auto target = FindIn(guild->Members, request.AccountId);
        // An unknown id and the account's own id get the same error; leaving goes through its own
        // request.
        if (!target || target->Id == LocalAccountId()) return Refuse(GuildOperateError::NoCharacterData);
        const bool plain = target->Permission == GuildMemberPermission::GeneralMember;
        // Two conditions: the kick flag is needed in every case, and a target above GeneralMember
        // can be removed only by the president. A vice president with the flag can thus remove a
        // general member but not the other vice president.
        if (!Has(own, GuildMemberPermission::KickGeneralMemberFlag) ||
            (!plain && own != GuildMemberPermission::President))
            return Refuse(GuildOperateError::NoPermission);
        std::vector<MemberPtr> left;
        for (const auto& m : guild->Members)
            if (m && m->Id != target->Id) left.push_back(m);
        guild->Members = Array<MemberPtr>(std::move(left));
        // The target is off the list by now, but the pointer still holds the record, so its name
        // can go into the board line.
        return MembersChanged(account, guild, StrOrEmpty(target->Name) + " 離開了公會。");
    });

    // Changes a member's rank, including handing over the presidency. The account cannot change
    // its own rank directly.
    answers.Answer<C2M_AppointGuildMember>([](const C2M_AppointGuildMember& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (!Has(PermissionOf(account), GuildMemberPermission::GrantFlag))
            return Refuse(GuildOperateError::NoPermission);
        const auto target = FindIn(guild->Members, request.AccountId);
        if (!target || target->Id == LocalAccountId()) return Refuse(GuildOperateError::NoCharacterData);
        if (target->Permission == request.Permission) return Refuse(GuildOperateError::AlreadyHasAppointPermission);
        // The target is never among those counted when a vice president is being appointed,
        // because a target that already has the requested rank was refused just above.
        const auto vices = std::count_if(guild->Members.begin(), guild->Members.end(), [](const MemberPtr& m) {
            return m && m->Permission == GuildMemberPermission::VicePresident;
        });
        // At most two vice presidents: with one in the guild a second is accepted, and with two
        // the next is refused.
        if (request.Permission == GuildMemberPermission::VicePresident && vices >= 2)
            return Refuse(GuildOperateError::NoPermission);
        if (request.Permission != GuildMemberPermission::VicePresident &&
            request.Permission != GuildMemberPermission::GeneralMember &&
            request.Permission != GuildMemberPermission::President)
            return Refuse(GuildOperateError::NoPermission);
        // Records already handed out keep their rank: the changed ones are replaced.
        std::vector<MemberPtr> members;
        // Copies each record, not just the changed one, and drops null entries.
        for (const auto& m : guild->Members) {
            if (!m) continue;
            auto copy = std::make_shared<GuildCharacterData>(*m);
            // Both sides of a handover happen in this one pass: when the vice president is made
            // president, her copy gets that rank and the account's copy becomes GeneralMember,
            // after which the account is free to leave.
            if (m->Id == target->Id) copy->Permission = request.Permission;
            if (m->Id == LocalAccountId() && request.Permission == GuildMemberPermission::President)
                copy->Permission = GuildMemberPermission::GeneralMember;
            members.push_back(copy);
        }
        guild->Members = Array<MemberPtr>(std::move(members));
        return MembersChanged(account, guild, StrOrEmpty(target->Name) + " 的職位變更了。");
    });

    // Pages backwards through the board. The client sends the oldest time it has, or 0 to start at
    // the newest; 45 messages with distinct times come as 20, 20 and 5.
    answers.Answer<C2M_GetGuildMessage>([](const C2M_GetGuildMessage& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild || guild->Id != request.GuildId) return Refuse(GuildOperateError::NoGuildData);
        // The newest messages older than the client's oldest.
        std::vector<std::shared_ptr<GuildMessage>> older;
        for (const auto& message : guild->GuildMessageDatas)
            if (message && (request.LastTime == 0 || Ticks(*message) < request.LastTime)) older.push_back(message);
        // Newest first, so that the cut below drops the oldest. The sort is stable, so messages of
        // the same tick keep their board order.
        std::stable_sort(older.begin(), older.end(), [](const auto& a, const auto& b) { return Ticks(*a) > Ticks(*b); });
        // The size test matters, because resize on a shorter list would pad it with null messages.
        if (older.size() > MessageBatch) older.resize(MessageBatch);
        auto reply = std::make_shared<M2C_GetGuildMessage>();
        reply->GuildMessages = Array<std::shared_ptr<GuildMessage>>(std::move(older));
        // Taken over the whole board, not over this batch. The first page of a long board already
        // names the time at which the client will have everything.
        reply->LastTime = OldestTicks(*guild);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_AddGuildMessage>([](const C2M_AddGuildMessage& request, LocalAccount& account) -> Steps {
        const auto guild = OwnGuild(account);
        if (!guild) return Refuse(GuildOperateError::NoGuildData);
        if (StrOrEmpty(request.Message).empty()) return Refuse(GuildOperateError::ContentIsEmpty);
        // The type arrives as a plain number, so it is checked against the three accepted kinds.
        // Another value gets the same error as an empty text.
        const auto type = static_cast<GuildMessageType>(request.MessageType);
        if (type != GuildMessageType::General && type != GuildMessageType::Strategy && type != GuildMessageType::Informl)
            return Refuse(GuildOperateError::ContentIsEmpty);
        const auto self = FindIn(guild->Members, LocalAccountId());
        auto message = BoardMessage(*account.Guilds, *guild, DateTime::UtcNow(), String(account.Name),
                                    self ? self->DeputyHeroId : 0, type, request.Message);
        // Appended before LastTime is computed: on an empty board the new message is then itself
        // the oldest, and the reply does not say 0.
        guild->GuildMessageDatas.push_back(message);
        auto reply = std::make_shared<M2C_AddGuildMessage>();
        reply->GuildMessage = message;
        reply->LastTime = OldestTicks(*guild);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_SupportGuildMember>([](const C2M_SupportGuildMember& request, LocalAccount& account) -> Steps {
        using E = M2C_SupportGuildMember::GuildSupportError;
        auto reply = std::make_shared<M2C_SupportGuildMember>();
        // Set before any check so that refusals carry the current fatigue too; a successful
        // support replaces it further down. The account must have fatigue data.
        reply->UpdateFatigue =
            std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
        const auto guild = OwnGuild(account);
        const auto self = guild ? FindIn(guild->Members, LocalAccountId()) : nullptr;
        const auto target = guild ? FindIn(guild->Members, request.MemberAccountId) : nullptr;
        const DateTime now = DateTime::UtcNow();
        if (!self) {
            reply->SupportError = E::NoCharacterData;
        } else if (!target || target == self) {
            reply->SupportError = E::NoTargetCharacterData;
        } else {
            // Both records are renewed before the limits are tested, so slots and counts of an
            // expired period do not block a new support. The renewal stays even if the support is
            // then refused.
            auto given = SupportOf(account, self, now);
            auto taken = SupportOf(account, target, now);
            auto& slots = given->SupportChars;
            // The first free slot, or the end when all are taken. Nothing may change the slots
            // between this search and the write below.
            const auto free = std::find(slots.begin(), slots.end(), Guid());
            const int32_t limit = Parameter(account, GameCore::ParameterDefine::Guild_Be_Supported_Times_Limit);
            // Tested before the full list, so supporting the same member again gives RepeatSupport
            // even when no slot is left.
            if (std::find(slots.begin(), slots.end(), target->Id) != slots.end()) {
                reply->SupportError = E::RepeatSupport;
            } else if (free == slots.end()) {
                reply->SupportError = E::SupportLimit;
            } else if (limit > 0 && taken->BeSupportTimes >= limit) {
                reply->SupportError = E::BeSupportTimesLimit;
            } else {
                *free = target->Id;
                ++taken->BeSupportTimes;
                // Only set aside for the target, who receives it on asking for it. Two supports
                // leave 10 waiting.
                taken->GetAp += SupportAP;
                // The account gets a new fatigue object instead of a changed one, so code still
                // holding the old object keeps the old value.
                auto fatigue =
                    std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
                fatigue->ExtraAP += SupportAP;
                account.Fatigue = fatigue;
                reply->UpdateFatigue =
                    std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*fatigue);
                // Copies, because the stored records go on changing with the next support.
                reply->GuildSupport = std::make_shared<GuildSupportCharacter>(*given);
                reply->TargetGuildSupport = std::make_shared<GuildSupportCharacter>(*taken);
                reply->SupportMember = true;
            }
        }
        return LocalAnswers::Reply(reply);
    });

    // Moves the waiting AP into the account's ExtraAP. It does not go through SupportOf, so AP can
    // still be collected after the record's RefreshTime.
    answers.Answer<C2M_GetGuildSupportAP>([](const C2M_GetGuildSupportAP&, LocalAccount& account) -> Steps {
        // Only AP that others gave is handed over; otherwise there is nothing to say.
        const auto guild = OwnGuild(account);
        const auto self = guild ? FindIn(guild->Members, LocalAccountId()) : nullptr;
        // An empty list of steps sends no reply, and neither the record nor the fatigue is
        // touched.
        if (!self || !self->GuildSupportChar || self->GuildSupportChar->GetAp <= 0) return {};
        auto fatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
        fatigue->ExtraAP += self->GuildSupportChar->GetAp;
        account.Fatigue = fatigue;
        auto support = std::make_shared<GuildSupportCharacter>(*self->GuildSupportChar);
        // Emptied together with the payout, so that a second request finds 0 and adds nothing: 10
        // waiting AP raise ExtraAP by 10 once.
        support->GetAp = 0;
        self->GuildSupportChar = support;
        auto reply = std::make_shared<M2C_SupportGuildMember>();
        reply->GuildSupport = std::make_shared<GuildSupportCharacter>(*support);
        reply->UpdateFatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*fatigue);
        return LocalAnswers::Reply(reply);
    });

    // Invites nobody: it lists the players the president could invite, which are those without an
    // open invitation from this guild.
    answers.Answer<C2M_InviteGuildMember>([](const C2M_InviteGuildMember& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_InviteGuildMember>();
        const auto guild = OwnGuild(account);
        if (!guild || guild->Id != request.GuildId) {
            reply->Error = GuildOperateError::NoGuildData;
        } else if (PermissionOf(account) != GuildMemberPermission::President) {
            reply->Error = GuildOperateError::NoPermission;
        } else {
            // The map creates an empty list at the first request for a guild, and then all players
            // are offered.
            const auto& invited = account.Guilds->Invited[guild->Id];
            for (const auto& player : account.Guilds->Players)
                if (std::none_of(invited.begin(), invited.end(), [&](const MemberPtr& i) { return i->Id == player->Id; }))
                    reply->InviteMembers.push_back(player);
        }
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetInviteCharacter>([](const C2M_GetInviteCharacter& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GetInviteCharacter>();
        const auto guild = OwnGuild(account);
        if (!guild || guild->Id != request.GuildId)
            reply->Error = GuildOperateError::NoGuildData;
        else
            for (const auto& invited : account.Guilds->Invited[guild->Id]) reply->InviteMembers.push_back(invited);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_AddInviteCharacter>([](const C2M_AddInviteCharacter& request, LocalAccount& account) {
        using E = M2C_AddInviteCharacter::GuildInviteError;
        auto reply = std::make_shared<M2C_AddInviteCharacter>();
        const auto guild = OwnGuild(account);
        // A request without a character becomes the empty id. No fixture player has it, so the
        // search below finds nobody.
        const Guid id = request.InviteCharacter ? request.InviteCharacter->Id : Guid();
        const auto player = std::find_if(account.Guilds->Players.begin(), account.Guilds->Players.end(),
                                         [&id](const MemberPtr& p) { return p->Id == id; });
        if (!guild || guild->Id != request.GuildId) {
            reply->ErrorType = E::NoGuildData;
        } else if (PermissionOf(account) != GuildMemberPermission::President) {
            reply->ErrorType = E::CharacterSessionError;
        } else if (player == account.Guilds->Players.end()) {
            reply->ErrorType = E::NotCharacter;
        } else {
            // A reference into the map, so the push below changes the stored list. A repeated
            // invitation is recognised before the limit is tested, so it is reported as such even
            // when the list is full.
            auto& invited = account.Guilds->Invited[guild->Id];
            if (std::any_of(invited.begin(), invited.end(), [&id](const MemberPtr& i) { return i->Id == id; }))
                reply->ErrorType = E::HaveCharacterData;
            else if (invited.size() >= InviteLimit)
                reply->ErrorType = E::MaxInviteMember;
            else {
                // Uses the store's own record and not the one the client sent, of which only the
                // id is taken. The player also stays in Players; the Invited list is what hides
                // them from the candidates.
                invited.push_back(*player);
                reply->InviteMember = *player;
            }
        }
        return LocalAnswers::Reply(reply);
    });

    // Serves both ends of an invitation: the invited account turning one down, and a president
    // withdrawing one.
    answers.Answer<C2M_CancelInviteCharacter>([](const C2M_CancelInviteCharacter& request, LocalAccount& account) {
        using E = M2C_CancelInviteCharacter::GuildInviteError;
        auto reply = std::make_shared<M2C_CancelInviteCharacter>();
        reply->GuildId = request.GuildId;
        const auto guild = OwnGuild(account);
        const Guid id = request.InviteCharacter ? request.InviteCharacter->Id : Guid();
        // The invited account refusing a guild's invitation.
        auto& invitedBy = account.Guilds->InvitedBy;
        const auto invitation = std::find(invitedBy.begin(), invitedBy.end(), request.GuildId);
        // The account refuses only when the request names its own id and a guild that invited it,
        // other than the one it is in. Anything else is handled as a president's withdrawal.
        if (id == LocalAccountId() && invitation != invitedBy.end() && (!guild || guild->Id != request.GuildId)) {
            // The iterator is invalid after this, and the branch returns without using it again.
            invitedBy.erase(invitation);
            reply->InviteMember = AccountMember(account, GuildMemberPermission::None);
            return LocalAnswers::Reply(reply);
        }
        if (!guild || guild->Id != request.GuildId) {
            reply->ErrorType = E::NoGuildData;
        } else if (PermissionOf(account) != GuildMemberPermission::President) {
            reply->ErrorType = E::OnlyPermissionPermission;
        } else {
            auto& invited = account.Guilds->Invited[guild->Id];
            const auto it =
                std::find_if(invited.begin(), invited.end(), [&id](const MemberPtr& i) { return i->Id == id; });
            if (it == invited.end()) {
                reply->ErrorType = E::NotCharacter;
            } else {
                // Read before the erase, which invalidates the iterator; the reply's shared
                // pointer keeps the record.
                reply->InviteMember = *it;
                invited.erase(it);
            }
        }
        return LocalAnswers::Reply(reply);
    });

    // Finds a player by invite id. The checks run from the form of the text to who owns it, so an
    // answer about a person is given only for an id of ten digits.
    answers.Answer<C2M_FindInviteCharacter>([](const C2M_FindInviteCharacter& request, LocalAccount& account) {
        using R = M2C_FindInviteCharacter::ResultType;
        auto reply = std::make_shared<M2C_FindInviteCharacter>();
        const std::string text = StrOrEmpty(request.InviteId);
        // Compares with the character range directly, so the bytes of a full-width digit or other
        // multi-byte character fail.
        const bool digits =
            !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        const auto guild = OwnGuild(account);
        const auto same = [&text](const MemberPtr& m) { return m && StrOrEmpty(m->InviteId) == text; };
        if (text.empty()) {
            reply->Result = R::InviteIdIsEmpty;
        } else if (!digits) {
            // Comes before the length test: "12a" is reported as a wrong id, and "123" as one of
            // wrong length.
            reply->Result = R::InviteIdError;
        } else if (text.size() != 10) {
            reply->Result = R::InviteIdLongError;
        } else if (account.Support && StrOrEmpty(account.Support->InviteId) == text) {
            reply->Result = R::SelfID;
        } else if (std::any_of(account.Guilds->Guilds.begin(), account.Guilds->Guilds.end(), [&](const GuildPtr& g) {
                       return std::any_of(g->Members.begin(), g->Members.end(), same);
                   })) {
            // Covers members of any stored guild, the account's own included, so 3000000001 is
            // answered with JoinGuild unless it is the account's own id.
            reply->Result = R::JoinGuild;
        } else if (guild && std::any_of(account.Guilds->Invited[guild->Id].begin(),
                                        account.Guilds->Invited[guild->Id].end(), same)) {
            // Asked only when the account has a guild. An account without one can still look a
            // player up.
            reply->Result = R::HaveInvite;
        } else {
            const auto& players = account.Guilds->Players;
            const auto found = std::find_if(players.begin(), players.end(), same);
            // A well-formed id that belongs to nobody gets the same result as a malformed one. For
            // 0000000042, with no invitation open, the search ends at the third fixture player.
            if (found == players.end())
                reply->Result = R::InviteIdError;
            else
                reply->InviteMember = *found;
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

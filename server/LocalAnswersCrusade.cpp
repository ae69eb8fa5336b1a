// The local server's guild raid: one open period of the tables' first raid group (the raid
// account also knows an earlier, settled one), the account's guild's week and damage dealt, the
// other guilds' points, and the answers to the raid load, the ranking and the week reward. A raid
// battle is set up and replayed as a stage's (server/LocalAnswersBattleEnd.cpp); its damage is
// recorded here per member and week, and a boss brought down moves the guild to the next week.
#include <algorithm>
#include <iostream>

#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "server/LocalAnswers.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::BattleSystem::Protocols::C2M_CreateBattle;
using GameCore::BattleSystem::Protocols::CreateBattleResultType;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::Guilds::CrusadeStageSetting;
using MemberPtr = std::shared_ptr<GuildCharacterData>;
using RecordPtr = std::shared_ptr<GuildCrusadePersonalRecord>;

// Holds the raid state that belongs to no single guild record: the periods and the other guilds'
// ranking rows. Crusade(account) makes it once and the account keeps it, while the own guild's
// weekly progress and the members' personal records stay on the guild. CrusadeBattleSetUp checks a
// request against that state and hands back the stage and the damage already done; after the
// replay RecordCrusadeBattle spends the material, adds the damage and may advance the week. The
// three answers read the same state, and the gift answer also marks the member's record. Member
// records are changed by copying one, editing the copy and swapping it in.
struct LocalCrusade {
    std::vector<std::shared_ptr<GuildCrusadeOpenData>> Periods;
    // The other guilds' standing in each group.
    std::vector<std::shared_ptr<GuildCrusadeRankData>> Others;
};

namespace {

// Material for this many challenges at the start.
constexpr int32_t StartChallenges = 2;

int32_t Parameter(const LocalAccount& account, GameCore::ParameterDefine define) {
    return GameCore::GameSettingContextExtensions::GetIntParameter(LocalTablesOf(account), define, 0);
}

// Takes the smallest group number that has rows, whatever order the groups come in: for 4, 2 (no
// rows) and 3 the result is 3. 0 doubles as "none found yet" and as the answer when no group has
// rows, so callers test for it.
uint32_t FirstGroup(const LocalAccount& account) {
    uint32_t first = 0;
    for (const auto& [group, rows] : CrusadeStageSetting::CrusadeStageGroups(LocalTablesOf(account)))
        if (!rows.empty() && (first == 0 || group < first)) first = group;
    return first;
}

// The tables' next raid group after `after`, 0 without one.
uint32_t NextGroup(const LocalAccount& account, uint32_t after) {
    // With groups 2, 5 and 7, an `after` of 2 gives 5 and an `after` of 7 gives 0. As in
    // FirstGroup, 0 means nothing found so far.
    uint32_t next = 0;
    for (const auto& [group, rows] : CrusadeStageSetting::CrusadeStageGroups(LocalTablesOf(account)))
        if (!rows.empty() && group > after && (next == 0 || group < next)) next = group;
    return next;
}

// Does not make the raid state itself, so an account without it looks closed. Callers run
// Crusade(account) first. Where periods overlap, the first one in the list wins.
std::shared_ptr<GuildCrusadeOpenData> OpenPeriod(const LocalAccount& account, DateTime now) {
    if (!account.Crusade) return nullptr;
    for (const auto& period : account.Crusade->Periods)
        if (period && period->Valid(now)) return period;
    return nullptr;
}

// Returns the guild's own object, not a copy: writing through the result changes the guild even
// though `guild` is const here. The fixtures rely on that, while RecordCrusadeBattle uses the
// pointer to find the entry it replaces.
std::shared_ptr<GuildCrusadeData> ProgressOf(const GuildData& guild, uint32_t group) {
    for (const auto& data : guild.GuildCrusadeDatas)
        if (data && data->CrusadeGroup == group) return data;
    return nullptr;
}

// Gives the address of the guild's pointer to the member, so a caller can put a new copy in its
// place; null when the id is not in the guild. The address is good only as long as Members is not
// resized.
MemberPtr* MemberSlot(GuildData& guild, const Guid& id) {
    for (auto& member : guild.Members)
        if (member && member->Id == id) return &member;
    return nullptr;
}

// A member has one record per group and week, which PutRecord keeps up. Null means the member has
// neither attacked nor claimed in that week, which is an ordinary case for callers.
RecordPtr RecordOf(const GuildCharacterData& member, uint32_t group, int32_t week) {
    for (const auto& record : member.GuildCrusadeRecords)
        if (record && record->CrusadeGroup == group && record->Week == week) return record;
    return nullptr;
}

// The member's record of the week replaced by `record` (added when it had none).
void PutRecord(GuildCharacterData& member, const RecordPtr& record) {
    // Both group and week must match, so a record for week 2 leaves week 1's damage and claim flag
    // alone. `record` must not be null.
    for (auto& kept : member.GuildCrusadeRecords)
        if (kept && kept->CrusadeGroup == record->CrusadeGroup && kept->Week == record->Week) {
            kept = record;
            return;
        }
    member.GuildCrusadeRecords.push_back(record);
}

// Damage and claim flag stay at the type's defaults; the caller fills in what it knows before
// handing the record to PutRecord.
RecordPtr NewRecord(const GuildData& guild, const Guid& who, uint32_t group, int32_t week) {
    auto record = std::make_shared<GuildCrusadePersonalRecord>();
    record->UniqueId = Guid::NewGuid();
    record->AccountId = who;
    record->GuildId = guild.Id;
    record->CrusadeGroup = group;
    record->Week = week;
    return record;
}

// A member's attack this week, as if made earlier.
void Attacked(GuildData& guild, const Guid& who, uint32_t group, int64_t hurt, DateTime at) {
    // Call this once per member and group. PutRecord replaces the member's week 1 record, but the
    // guild's totals below add up, so a second call would count both attacks for the guild and
    // only the last one for the member.
    MemberPtr* slot = MemberSlot(guild, who);
    if (!slot) return;
    auto member = std::make_shared<GuildCharacterData>(**slot);
    auto record = NewRecord(guild, who, group, 1);
    record->Hurt = hurt;
    record->LastHurt = hurt;
    record->UpdateTime = at;
    PutRecord(*member, record);
    *slot = member;
    // The guild's progress must already be in its list, otherwise only the personal record is
    // written. TotalHurt counts against the present boss and restarts with each week, while
    // CrusadePoint runs on through the weeks and decides the ranking.
    if (auto progress = ProgressOf(guild, group)) {
        progress->TotalHurt += hurt;
        progress->CrusadePoint += hurt;
    }
}

// A guild's row in a raid group's ranking.
std::shared_ptr<GuildCrusadeRankData> RankRow(const GuildData& guild, uint32_t group, int64_t points) {
    // Rank is left unset, because it depends on the other rows; Ranking works it out each time it
    // is asked.
    auto rank = std::make_shared<GuildCrusadeRankData>();
    rank->GuildId = guild.Id;
    rank->GuildName = guild.Name;
    rank->GuildLevel = guild.Level;
    rank->CrusadeGroup = group;
    rank->MemberAmount = static_cast<int32_t>(guild.Members.size());
    rank->Point = points;
    return rank;
}

// The other fixture guilds in a raid group's ranking, with points from `first` up by `step`.
void RankOthers(LocalAccount& account, const Guid& own, uint32_t group, int64_t first, int64_t step) {
    // Needs account.Crusade to exist already. Points rise only for rows really added, so skipping
    // the own guild leaves no gap: from 5000 by 1000, two other guilds get 5000 and 6000.
    int64_t points = first;
    for (const auto& other : GuildsOf(account)) {
        if (!other || other->Id == own) continue;
        account.Crusade->Others.push_back(RankRow(*other, group, points));
        points += step;
    }
}

// The raid's state, made once: a period open for a week around now, the guild in week 1 with
// material for two challenges, and each other guild some points ahead.
LocalCrusade& Crusade(LocalAccount& account) {
    // The state is stored before it is filled, so an early return below leaves an empty or partial
    // one that later calls hand back as it is. Tables and guilds must therefore be on the account
    // before the first call.
    if (account.Crusade) return *account.Crusade;
    account.Crusade = std::make_shared<LocalCrusade>();
    const uint32_t group = FirstGroup(account);
    if (group == 0) return *account.Crusade;
    const DateTime now = DateTime::UtcNow();
    auto period = std::make_shared<GuildCrusadeOpenData>();
    period->UniqueId = 1;
    period->CrusadeGroupId = group;
    // Seven days in all, begun two days ago, so the attacks FixtureCrusadeAccount dates to the
    // last few hours fall inside the period.
    period->StartTime = now.AddDays(-2);
    period->EndTime = now.AddDays(5);
    account.Crusade->Periods.push_back(period);
    const auto guild = OwnGuildOf(account);
    if (!guild) return *account.Crusade;
    // Progress the guild already has is kept. A second entry for the same group would never be
    // seen, since ProgressOf stops at the first match.
    if (!ProgressOf(*guild, group)) {
        auto progress = std::make_shared<GuildCrusadeData>();
        progress->GuildId = guild->Id;
        progress->CrusadeGroup = group;
        progress->Week = 1;
        guild->GuildCrusadeDatas.push_back(progress);
    }
    if (MemberPtr* self = MemberSlot(*guild, LocalAccountId())) {
        auto member = std::make_shared<GuildCharacterData>(**self);
        // The need is raised to at least 1 so that a table value of 0 still leaves some material
        // on the member. A need of 3 gives 3 * 2 = 6.
        const int32_t need = std::max(Parameter(account, GameCore::ParameterDefine::Join_Crusade_Need_Material), 1);
        member->CrusadeGroup = group;
        member->CrusadeMaterial = need * StartChallenges;
        member->CrusadeDailyMaterial = need * StartChallenges;
        member->CrusadeMaterialUpdateTime = now;
        member->CrusadeMaterialRefreshTime = NextLocalStart(LocalTablesOf(account), now);
        *self = member;
    }
    // The attacks FixtureCrusadeAccount adds are worth 300 + 150 = 450 points, so the own guild
    // starts below these rows and climbs only through battles.
    RankOthers(account, guild->Id, group, 5000, 1000);
    return *account.Crusade;
}

// Every guild's standing in the group, by points (competition ranks, none without points).
std::vector<std::shared_ptr<GuildCrusadeRankData>> Ranking(LocalAccount& account, uint32_t group) {
    // The stored rows are copied because Rank is written into them below, and callers put the
    // results straight into replies. The own guild's row is built anew from its progress, so it
    // shows the latest points.
    std::vector<std::shared_ptr<GuildCrusadeRankData>> rows;
    for (const auto& other : Crusade(account).Others)
        if (other && other->CrusadeGroup == group) rows.push_back(std::make_shared<GuildCrusadeRankData>(*other));
    if (const auto guild = OwnGuildOf(account))
        if (const auto progress = ProgressOf(*guild, group))
            rows.push_back(RankRow(*guild, group, progress->CrusadePoint));
    // Highest points first; the stable sort keeps guilds with equal points in the order they were
    // added.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Point > b->Point; });
    int32_t rank = 0;
    int64_t previous = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Equal points share a rank and the next one skips ahead: 900, 500, 500, 300 gives 1, 2,
        // 2, 4. A row with no points gets 0, whatever its place. Starting `previous` at -1 makes
        // the first row take rank 1 even when the points are 0.
        if (rows[i]->Point != previous) rank = static_cast<int32_t>(i + 1);
        previous = rows[i]->Point;
        rows[i]->Rank = rows[i]->Point > 0 ? rank : 0;
    }
    return rows;
}

// Follows the raid row to its stage and the stage to its boss monster. Null when a table or a row
// on the way is absent, so callers check before reading HP.
const GameCore::HeroSystem::MonsterSetting* BossOf(const LocalAccount& account, const CrusadeStageSetting& row) {
    const auto& tables = LocalTablesOf(account);
    const auto* stage = tables.Stage ? tables.Stage->Find(row.StageId) : nullptr;
    return stage && tables.Monster ? tables.Monster->Find(stage->GetCrusadeBoss()) : nullptr;
}

// The member's own record of the hero the request borrows, never the request's copy.
std::shared_ptr<GuildCharacterSupportHeroData> LentByMember(const GuildData& guild, const C2M_CreateBattle& request) {
    // Null covers both "nothing borrowed" and "not found". The player's own member record is
    // passed over, so one's own hero cannot be borrowed, and the hero must be among those the
    // invited member lends.
    const std::string invite = StrOrEmpty(request.FriendInviteId);
    if (invite.empty() || !request.Support || !request.Support->Hero) return nullptr;
    for (const auto& member : guild.Members) {
        if (!member || member->Id == LocalAccountId() || StrOrEmpty(member->InviteId) != invite) continue;
        for (const auto& hero : member->SupportHeros)
            if (hero && hero->Hero && hero->Hero->UniqueId == request.Support->Hero->UniqueId) return hero;
    }
    return nullptr;
}

// An earlier raid of the tables' next group, ended and settled a week ago: the guild stayed in
// week 1 with Vera's and the player's damage and stands second, between the two other guilds.
void EarlierRaid(LocalAccount& account, GuildData& guild) {
    // Runs after Crusade(account), whose state it extends. Tables with only one raid group get no
    // earlier raid.
    const uint32_t group = NextGroup(account, FirstGroup(account));
    if (group == 0) return;
    const DateTime now = DateTime::UtcNow();
    auto period = std::make_shared<GuildCrusadeOpenData>();
    period->UniqueId = 2;
    period->CrusadeGroupId = group;
    period->StartTime = now.AddDays(-14);
    period->EndTime = now.AddDays(-7);
    period->LastClearingTime = period->EndTime.AddHours(1);
    account.Crusade->Periods.push_back(period);
    auto progress = std::make_shared<GuildCrusadeData>();
    progress->GuildId = guild.Id;
    progress->CrusadeGroup = group;
    progress->Week = 1;
    // The progress has to be on the guild before the two attacks, because Attacked looks it up
    // there to add to the totals.
    guild.GuildCrusadeDatas.push_back(progress);
    Attacked(guild, Guid::Parse("6a000000-0301-4000-8000-000000000001"), group, 300, period->EndTime.AddDays(-3));
    Attacked(guild, LocalAccountId(), group, 200, period->EndTime.AddDays(-2));
    // The guild has 300 + 200 = 500 points and the others get 300 and 900, so the order is 900,
    // 500, 300 and the guild is second. The rank is then stored on the progress, as the result of
    // the settled raid.
    RankOthers(account, guild.Id, group, 300, 600);
    for (const auto& row : Ranking(account, group))
        if (row->GuildId == guild.Id) progress->Rank = row->Rank;
}

}  // namespace

LocalAccount FixtureCrusadeAccount() {
    LocalAccount account = FixtureStageAccount();
    account.Guilds = FixtureGuildAccount().Guilds;
    // The raid is made from the tables the server will answer from (the server sets the same again).
    account.Tables = LoadLocalTables(ReadLocalTableFiles(true));
    // Comes after the guilds and tables are set: the state is made from them once, and setting
    // them later would not change it.
    Crusade(account);
    if (const auto guild = OwnGuildOf(account)) {
        // The guild was made for the home account: its member record shows a hero of this one.
        MemberPtr* self = MemberSlot(*guild, LocalAccountId());
        if (self && !account.Heroes.empty()) {
            auto member = std::make_shared<GuildCharacterData>(**self);
            member->DeputyHeroId = account.Heroes.front()->HeroId;
            *self = member;
        }
        const uint32_t group = FirstGroup(account);
        const DateTime now = DateTime::UtcNow();
        // Vera and Gale attacked this week; the boss has some health left.
        Attacked(*guild, Guid::Parse("6a000000-0301-4000-8000-000000000001"), group, 300, now.AddHours(-3));
        Attacked(*guild, Guid::Parse("6a000000-0302-4000-8000-000000000002"), group, 150, now.AddMinutes(-40));
        // Vera lends a copy of the account's second hero, the raid's only support.
        MemberPtr* vera = MemberSlot(*guild, Guid::Parse("6a000000-0301-4000-8000-000000000001"));
        // Needs a second hero to copy; with fewer, Vera lends nothing and the raid has no support.
        if (vera && account.Heroes.size() >= 2) {
            auto member = std::make_shared<GuildCharacterData>(**vera);
            auto lent = std::make_shared<GuildCharacterSupportHeroData>();
            lent->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(*account.Heroes[1]);
            // The copy gets its own id, so the lent hero matches none of the player's heroes when
            // a battle's experience is handed out and gains nothing there.
            lent->Hero->UniqueId = Guid::Parse("6a000000-0311-4000-8000-000000000001");
            lent->Hero->AccountId = member->Id;
            member->SupportHeros = {lent};
            *vera = member;
        }
        EarlierRaid(account, *guild);
    }
    return account;
}

LocalAccount FixtureCrusadeWeekAccount() {
    LocalAccount account = FixtureCrusadeAccount();
    const auto guild = OwnGuildOf(account);
    const uint32_t group = FirstGroup(account);
    const auto progress = guild ? ProgressOf(*guild, group) : nullptr;
    // Without progress in the first group there is no week to advance, and the plain raid account
    // is returned.
    if (!progress) return account;
    // Week 1's boss fell yesterday: the guild meets week 2's at full health, the player's week 1
    // reward not yet claimed.
    auto finished = std::make_shared<GuildCrusadeRecord>();
    finished->UniqueId = Guid::Parse("6a000000-0501-4000-8000-000000000001");
    finished->GuildId = guild->Id;
    finished->CrusadeGroup = group;
    finished->Week = 1;
    finished->FinishTime = DateTime::UtcNow().AddDays(-1);
    guild->GuildCrusadeRecords.push_back(finished);
    // The progress is edited in place. CrusadePoint is left alone, so the guild keeps its 450
    // points in the ranking while the new boss has taken no damage.
    progress->Week = 2;
    progress->TotalHurt = 0;
    return account;
}

// Writes `stageId` and `recordDamage` only on success; `lent` may be set even when a later check
// refuses. Nothing is spent here: the material is taken in RecordCrusadeBattle once the replay has
// decided the battle, so a retreat costs none.
CreateBattleResultType CrusadeBattleSetUp(const C2M_CreateBattle& request, LocalAccount& account, uint32_t& stageId,
                                          int64_t& recordDamage, std::shared_ptr<GuildCharacterSupportHeroData>& lent) {
    Crusade(account);
    const auto guild = OwnGuildOf(account);
    if (!guild) return CreateBattleResultType::GUILD_NOT_FIND;
    // A null `lent` is no refusal; the battle is then set up without a guild member's hero.
    lent = LentByMember(*guild, request);
    MemberPtr* self = MemberSlot(*guild, LocalAccountId());
    if (!self) return CreateBattleResultType::GUILD_CHARACTER_NOT_FIND;
    const DateTime now = DateTime::UtcNow();
    const auto period = OpenPeriod(account, now);
    if (!period || period->CrusadeGroupId != request.Parameter) return CreateBattleResultType::GUILD_CRUSADE_IS_CLOSE;
    const auto progress = ProgressOf(*guild, request.Parameter);
    // The request must name the week the guild is in now. With the guild in week 2, a request
    // still made for week 1 is refused.
    if (!progress || progress->Week != request.CrusadeWeek)
        return CreateBattleResultType::GUILD_CRUSADE_STAGE_DATA_ERROR;
    const int32_t need = Parameter(account, GameCore::ParameterDefine::Join_Crusade_Need_Material);
    // Holding exactly the need is enough: with a need of 3, 3 passes and 2 is refused.
    if ((*self)->GetCrusadeMaterial(request.Parameter, now) < need)
        return CreateBattleResultType::GUILD_CRUSADE_MATERIAL_NOT_ENOUGH;
    const auto row = CrusadeStageSetting::GetCrusadeStage(LocalTablesOf(account), request.Parameter, request.CrusadeWeek);
    const auto* boss = row ? BossOf(account, *row) : nullptr;
    if (!boss) return CreateBattleResultType::GUILD_CRUSADE_STAGE_DATA_ERROR;
    // RecordCrusadeBattle resets the total when a boss falls, so this catches damage that got
    // there another way, such as the fixture's 450 against a boss of 400 HP.
    if (progress->TotalHurt >= boss->HP) return CreateBattleResultType::GUILD_CRUSADE_BOSS_IS_DEAD;
    stageId = row->StageId;
    // The damage so far travels in the set-up, so the replay starts from the same figure even if
    // the guild's total changes meanwhile.
    recordDamage = progress->TotalHurt;
    return CreateBattleResultType::SUCCESS;
}

// Called for won and lost battles alike, once the replay has decided them; an undecided one never
// gets here. Without guild, member or progress it returns and leaves the reply's raid fields
// unset.
void RecordCrusadeBattle(LocalAccount& account,
                         const GameCore::BattleSystem::Protocols::Structure::CreateBattleData& data, int64_t damage,
                         M2C_BattleEnd& reply) {
    const auto guild = OwnGuildOf(account);
    MemberPtr* self = guild ? MemberSlot(*guild, LocalAccountId()) : nullptr;
    const auto progress = guild ? ProgressOf(*guild, data.Parameter) : nullptr;
    if (!self || !progress) return;
    const DateTime now = DateTime::UtcNow();
    const int32_t week = data.CrusadeWeek;
    auto member = std::make_shared<GuildCharacterData>(**self);
    const int32_t need = Parameter(account, GameCore::ParameterDefine::Join_Crusade_Need_Material);
    // The amount is read again at the battle's end, so it may differ from what set-up saw; the
    // clamp keeps it from going below 0.
    member->CrusadeMaterial = std::max(member->GetCrusadeMaterial(data.Parameter, now) - need, 0);
    member->CrusadeMaterialUpdateTime = now;
    const auto old = RecordOf(*member, data.Parameter, week);
    // Copying the old record keeps its claim flag and earlier damage. A member with Hurt 200 who
    // now deals 150 ends with Hurt 350 and LastHurt 150.
    auto record = old ? std::make_shared<GuildCrusadePersonalRecord>(*old)
                      : NewRecord(*guild, LocalAccountId(), data.Parameter, week);
    record->Hurt += damage;
    record->LastHurt = damage;
    record->UpdateTime = now;
    PutRecord(*member, record);
    *self = member;

    auto crusade = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CrusadeBattleEndData>(week, damage);
    crusade->BossOldHP = 0;
    const auto row = CrusadeStageSetting::GetCrusadeStage(LocalTablesOf(account), data.Parameter, week);
    const auto* boss = row ? BossOf(account, *row) : nullptr;
    // Taken from `progress`, which still lacks this battle's damage: 1000 HP with 450 done gives
    // 550. It stays 0 when the boss is not in the tables.
    if (boss) crusade->BossOldHP = boss->HP - progress->TotalHurt;
    auto next = std::make_shared<GuildCrusadeData>(*progress);
    next->TotalHurt += damage;
    next->CrusadePoint += damage;
    crusade->GetScore = damage;
    // Damage past the boss's last health counts in full as points but is not carried over. With
    // 550 HP left and 600 dealt, the score is 600 and week 2 starts with a total of 0.
    if (boss && next->TotalHurt >= boss->HP) {
        // The boss is down: the week is finished and the guild meets the next one at full health.
        auto finished = std::make_shared<GuildCrusadeRecord>();
        finished->UniqueId = Guid::NewGuid();
        finished->GuildId = guild->Id;
        finished->CrusadeGroup = data.Parameter;
        finished->Week = week;
        finished->FinishTime = now;
        guild->GuildCrusadeRecords.push_back(finished);
        crusade->KillBossRecord = std::make_shared<GuildCrusadeRecord>(*finished);
        next->Week = week + 1;
        next->TotalHurt = 0;
    }
    // Finds the entry by pointer, which works because `next` is a separate copy and `progress` is
    // still the object in the list.
    for (auto& kept : guild->GuildCrusadeDatas)
        if (kept == progress) kept = next;
    // The reply gets copies, so later battles do not alter what it holds.
    crusade->Data = std::make_shared<GuildCrusadeData>(*next);
    crusade->PersonalRecord = std::make_shared<GuildCrusadePersonalRecord>(*record);
    reply.CrusadeData = crusade;
    reply.GuildCharacter = std::make_shared<GuildCharacterData>(*member);
    std::cout << "local-game-server: crusade week " << week << " damage " << damage << ", guild total "
              << next->TotalHurt << ", week now " << next->Week << std::endl;
}

// A copy of the player's member record, or null without a guild or membership. Battle ends outside
// the raid send it; raid ones send the record RecordCrusadeBattle has just updated.
std::shared_ptr<GuildCharacterData> OwnMemberRecord(const LocalAccount& account) {
    const auto guild = OwnGuildOf(account);
    MemberPtr* self = guild ? MemberSlot(*guild, LocalAccountId()) : nullptr;
    return self && *self ? std::make_shared<GuildCharacterData>(**self) : nullptr;
}

void AddLocalAnswersCrusade(LocalAnswers& answers) {
    answers.Answer<C2M_LoadCrusadeData>([](const C2M_LoadCrusadeData&, LocalAccount& account) {
        using E = M2C_LoadCrusadeData::ErrorType;
        auto reply = std::make_shared<M2C_LoadCrusadeData>();
        const auto guild = OwnGuildOf(account);
        if (!guild) {
            reply->Error = E::NoGuild;
            return LocalAnswers::Reply(reply);
        }
        // This call also makes the raid state on first use, so it must come before OpenPeriod. The
        // periods are sent even when none is open; progress and ranking are not.
        for (const auto& period : Crusade(account).Periods)
            reply->CrusadeOpenDatas.push_back(std::make_shared<GuildCrusadeOpenData>(*period));
        const auto open = OpenPeriod(account, DateTime::UtcNow());
        if (!open) {
            reply->Error = E::NoCrusadeOpenData;
            return LocalAnswers::Reply(reply);
        }
        for (const auto& data : guild->GuildCrusadeDatas)
            if (data) reply->GuildCrusadeDatas.push_back(std::make_shared<GuildCrusadeData>(*data));
        for (const auto& record : guild->GuildCrusadeRecords)
            if (record) reply->GuildCrusadeRecords.push_back(std::make_shared<GuildCrusadeRecord>(*record));
        // Ranks only the open period's group. The guild's own rank comes from the same rows, so
        // the two agree, and it is 0 while the guild has no points.
        for (const auto& rank : Ranking(account, open->CrusadeGroupId)) {
            if (rank->GuildId == guild->Id) reply->GuildRank = rank->Rank;
            reply->RankDatas.push_back(rank);
        }
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetCrusadeRankData>([](const C2M_GetCrusadeRankData& request, LocalAccount& account) {
        using E = M2C_GetCrusadeRankData::ErrorType;
        auto reply = std::make_shared<M2C_GetCrusadeRankData>();
        reply->CrusadeGroup = request.CrusadeGroup;
        const auto& periods = Crusade(account).Periods;
        // Any period on the list will do, open or ended, so the settled raid's ranking can still
        // be asked for.
        if (std::none_of(periods.begin(), periods.end(),
                         [&](const auto& p) { return p && p->CrusadeGroupId == request.CrusadeGroup; })) {
            reply->Error = E::NoCrusadeOpenData;
            return LocalAnswers::Reply(reply);
        }
        for (const auto& rank : Ranking(account, request.CrusadeGroup)) reply->RankDatas.push_back(rank);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GetGuildCrusadeWeekGift>([](const C2M_GetGuildCrusadeWeekGift& request, LocalAccount& account) {
        using E = M2C_GetGuildCrusadeWeekGift::ErrorType;
        auto reply = std::make_shared<M2C_GetGuildCrusadeWeekGift>();
        // Each refusal below returns before the account is touched, so a refused claim can be made
        // again later.
        const auto refuse = [&reply](E error) {
            reply->Error = error;
            std::cout << "local-game-server: crusade week gift refused: " << static_cast<int>(error) << std::endl;
            return LocalAnswers::Reply(reply);
        };
        const auto guild = OwnGuildOf(account);
        if (!guild || guild->Id != request.GuildId) return refuse(E::NoGuild);
        MemberPtr* self = MemberSlot(*guild, LocalAccountId());
        if (!self) return refuse(E::NoGuildCharacter);
        const auto& periods = Crusade(account).Periods;
        const auto period = std::find_if(periods.begin(), periods.end(),
                                         [&](const auto& p) { return p && p->CrusadeGroupId == request.CrusadeGroup; });
        if (period == periods.end()) return refuse(E::CrusadeNotOpen);
        // The period need not be open, so rewards of an ended raid can still be claimed, but not
        // by someone who joined the guild at or after its end.
        if ((*self)->JoinGuildUpdateTime >= (*period)->EndTime) return refuse(E::CrusadeFinishJoinGuild);
        const auto progress = ProgressOf(*guild, request.CrusadeGroup);
        if (!progress) return refuse(E::GuildNotJoinCrusade);
        // Only weeks the guild has finished qualify: in week 3, weeks 1 and 2 pass, while 0 and 3
        // are refused.
        if (request.Week < 1 || request.Week >= progress->Week) return refuse(E::WeekNotFinish);
        // Rewards are claimed in order: week 3 needs weeks 1 and 2 claimed first. A week without a
        // record counts as unclaimed.
        for (int32_t w = 1; w < request.Week; ++w) {
            const auto earlier = RecordOf(**self, request.CrusadeGroup, w);
            if (!earlier || earlier->GetFlag == 0) return refuse(E::PreWeekNotGet);
        }
        const auto old = RecordOf(**self, request.CrusadeGroup, request.Week);
        if (old && old->GetFlag != 0) return refuse(E::AlreadyGet);
        const auto& tables = LocalTablesOf(account);
        const auto row = CrusadeStageSetting::GetCrusadeStage(tables, request.CrusadeGroup, request.Week);
        const auto* gift = row && tables.SpecialItem ? tables.SpecialItem->Find(row->WeekFinishRewardId) : nullptr;
        // Looked up before the claim is marked, so a gap in the tables does not use up the week's
        // reward.
        if (!gift) return refuse(E::XmlDataError);

        // Having fought is not required: a member without a record for the week gets a new one
        // here, just to hold the claim flag.
        auto record = old ? std::make_shared<GuildCrusadePersonalRecord>(*old)
                          : NewRecord(*guild, LocalAccountId(), request.CrusadeGroup, request.Week);
        record->GetFlag = 1;
        auto member = std::make_shared<GuildCharacterData>(**self);
        PutRecord(*member, record);
        *self = member;
        // Items and amounts are two lists matched by position; stopping at the shorter one keeps
        // every index valid. Three items with two amounts give two entries.
        const size_t entries = std::min(gift->ItemXids.size(), gift->ItemProbs.size());
        for (size_t i = 0; i < entries; ++i) {
            const uint32_t item = gift->ItemXids[i];
            const int32_t amount = gift->ItemProbs[i];
            // Must come before the casts to unsigned below, where an amount of -1 would turn into
            // 4294967295.
            if (item == 0 || amount <= 0) continue;
            auto got = std::make_shared<QuestStructure::GetItem>();
            got->ItemId = item;
            got->Amount = static_cast<uint32_t>(amount);
            reply->GetItems.push_back(got);
            reply->UpdateItems.push_back(AddItem(account, item, static_cast<uint32_t>(amount)));
        }
        reply->Error = E::Success;
        reply->UpdateRecord = std::make_shared<GuildCrusadePersonalRecord>(*record);
        std::cout << "local-game-server: crusade week " << request.Week << " gift claimed, " << reply->GetItems.size()
                  << " items" << std::endl;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

// The local server's guild raid on the raid account: the raid load and ranking, a raid battle's
// set-up and its damage recorded until the boss falls, and the week rewards claimed in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::BattleSystem::Protocols::C2M_CreateBattle;
using GameCore::BattleSystem::Protocols::CreateBattleResultType;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::BattleSystem::Protocols::Structure::CreateBattleData;

// Three group numbers matter here: 7 is the open raid, 8 the settled one, and Group + 2 = 9 stands
// for a group without a period.
constexpr uint32_t Group = 7;
// The earlier, settled raid's group.
constexpr uint32_t Earlier = 8;
// The raid stage's boss (monster 501 of the battle tables).
constexpr int64_t BossHP = 800;

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(LocalAccount& account, const Request& request) {
    // The answer function is looked up by the request and run directly on the account, so whatever
    // it changes there is seen by the next Ask.
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    // An answer of several steps, or one whose message is of another type, gives null just like a
    // request without an answer. Tests that read the reply without an ASSERT_TRUE rely on there
    // being exactly one step.
    return steps.size() == 1 ? std::dynamic_pointer_cast<const Reply>(steps[0].Message) : nullptr;
}

// GoogleTest builds a new fixture object for each test, so damage, materials and claimed rewards
// start from the same account each time.
class CrusadeLocalAnswersTest : public testing::Test {
protected:
    std::shared_ptr<const M2C_LoadCrusadeData> Load() {
        return Ask<M2C_LoadCrusadeData>(m_Account, C2M_LoadCrusadeData{});
    }
    std::shared_ptr<GuildCharacterData> Self() const {
        // The guild is read without a null check, so the account has to be in one. The result is
        // the guild's own member object, not a copy; null means that no member is called "Tester".
        const auto guild = OwnGuildOf(m_Account);
        for (const auto& member : guild->Members)
            if (member && StrOrEmpty(member->Name) == "Tester") return member;
        return nullptr;
    }
    // A raid battle of this week dealing `damage`, set up and recorded as the battle answers do.
    CreateBattleResultType Fight(int32_t week, int64_t damage, M2C_BattleEnd& reply) {
        C2M_CreateBattle request;
        request.Kind = BattleKind::GUILD_CRUSADE;
        request.Parameter = Group;
        request.CrusadeWeek = week;
        uint32_t stage = 0;
        int64_t dealt = 0;
        std::shared_ptr<GuildCharacterSupportHeroData> lent;
        // The set-up fills in stage, dealt and lent. When it refuses, Fight returns before the
        // recording step, so the reply keeps its former content and the caller gets the reason.
        const auto result = CrusadeBattleSetUp(request, m_Account, stage, dealt, lent);
        if (result != CreateBattleResultType::SUCCESS) return result;
        EXPECT_EQ(stage, 10003u);
        CreateBattleData data;
        data.Kind = BattleKind::GUILD_CRUSADE;
        data.Parameter = Group;
        data.CrusadeWeek = week;
        // The damage found by the set-up travels in the battle data to the recording step, as it
        // does between the start and the end of a real battle. For the first battle of week 1 this
        // is 450.
        data.RecordDamage = dealt;
        RecordCrusadeBattle(m_Account, data, damage, reply);
        return result;
    }
    std::shared_ptr<const M2C_GetGuildCrusadeWeekGift> Claim(int32_t week) {
        C2M_GetGuildCrusadeWeekGift request;
        request.CrusadeGroup = Group;
        request.Week = week;
        // The guild's id has to be sent along: the last request of the week reward test leaves it
        // out and is answered NoGuild.
        request.GuildId = OwnGuildOf(m_Account)->Id;
        return Ask<M2C_GetGuildCrusadeWeekGift>(m_Account, request);
    }

    LocalAccount m_Account = FixtureCrusadeAccount();
};

TEST_F(CrusadeLocalAnswersTest, TheLoadHoldsTheOpenPeriodTheGuildsWeekAndTheRanking) {
    const auto load = Load();
    ASSERT_TRUE(load);
    EXPECT_EQ(load->Error, M2C_LoadCrusadeData::ErrorType::Success);
    ASSERT_EQ(load->CrusadeOpenDatas.size(), 2u);
    EXPECT_EQ(load->CrusadeOpenDatas[0]->CrusadeGroupId, Group);
    EXPECT_TRUE(load->CrusadeOpenDatas[0]->Valid(DateTime::UtcNow()));
    ASSERT_EQ(load->GuildCrusadeDatas.size(), 2u);
    EXPECT_EQ(load->GuildCrusadeDatas[0]->Week, 1);
    // With 450 of the boss's 800 health already dealt, 350 is left; the damage test builds on
    // this.
    EXPECT_EQ(load->GuildCrusadeDatas[0]->TotalHurt, 450);
    // The other two guilds (public and invite-only) are ahead of the account's.
    ASSERT_EQ(load->RankDatas.size(), 3u);
    EXPECT_EQ(load->RankDatas[0]->Rank, 1);
    EXPECT_EQ(load->RankDatas[2]->GuildId, OwnGuildOf(m_Account)->Id);
    EXPECT_EQ(load->GuildRank, 3);

    C2M_GetCrusadeRankData rank;
    rank.CrusadeGroup = Group;
    const auto ranking = Ask<M2C_GetCrusadeRankData>(m_Account, rank);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->RankDatas.size(), 3u);
    // Group 9 is neither the open raid nor the settled one, so the answer is an error rather than
    // an empty ranking.
    rank.CrusadeGroup = Group + 2;
    EXPECT_EQ(Ask<M2C_GetCrusadeRankData>(m_Account, rank)->Error, M2C_GetCrusadeRankData::ErrorType::NoCrusadeOpenData);

    // A default account belongs to no guild, and the load answers that with an error of its own
    // instead of failing to answer.
    LocalAccount lone;
    EXPECT_EQ(Ask<M2C_LoadCrusadeData>(lone, C2M_LoadCrusadeData{})->Error, M2C_LoadCrusadeData::ErrorType::NoGuild);
}

// The raid account also knows an earlier, settled raid of the next group, whose ranking the
// previous-raid button asks for: the guild second with its members' damage, between the others.
TEST_F(CrusadeLocalAnswersTest, AnEarlierSettledRaidIsKnownWithItsOwnRanking) {
    const auto load = Load();
    ASSERT_TRUE(load);
    ASSERT_EQ(load->CrusadeOpenDatas.size(), 2u);
    const auto& earlier = *load->CrusadeOpenDatas[1];
    EXPECT_EQ(earlier.CrusadeGroupId, Earlier);
    const DateTime now = DateTime::UtcNow();
    EXPECT_FALSE(earlier.IsOpen(now)) << "ended and settled";
    // The two periods must not overlap: the earlier one ends strictly before the open one starts.
    EXPECT_LT(earlier.EndTime, load->CrusadeOpenDatas[0]->StartTime);
    ASSERT_EQ(load->RankDatas.size(), 3u);
    for (const auto& row : load->RankDatas) EXPECT_EQ(row->CrusadeGroup, Group) << "the load ranks the open raid";

    C2M_GetCrusadeRankData rank;
    rank.CrusadeGroup = Earlier;
    const auto ranking = Ask<M2C_GetCrusadeRankData>(m_Account, rank);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->Error, M2C_GetCrusadeRankData::ErrorType::Success);
    ASSERT_EQ(ranking->RankDatas.size(), 3u);
    EXPECT_EQ(ranking->RankDatas[1]->GuildId, OwnGuildOf(m_Account)->Id);
    // These 500 points are the guild's; the account's own part of them, summed from its records
    // below, is 200.
    EXPECT_EQ(ranking->RankDatas[1]->Point, 500);
    EXPECT_EQ(ranking->RankDatas[1]->Rank, 2);
    ASSERT_EQ(load->GuildCrusadeDatas.size(), 2u);
    EXPECT_EQ(load->GuildCrusadeDatas[1]->CrusadeGroup, Earlier);
    EXPECT_EQ(load->GuildCrusadeDatas[1]->Rank, 2);
    const auto self = Self();
    int64_t hurt = 0;
    // Records of both raids can stand in the same member list, so the sum has to pick them by
    // group.
    for (const auto& record : self->GuildCrusadeRecords)
        if (record && record->CrusadeGroup == Earlier) hurt += record->Hurt;
    EXPECT_EQ(hurt, 200);
}

TEST_F(CrusadeLocalAnswersTest, DamageIsRecordedPerMemberAndWeekUntilTheBossFalls) {
    M2C_BattleEnd first;
    ASSERT_EQ(Fight(1, 100, first), CreateBattleResultType::SUCCESS);
    ASSERT_TRUE(first.CrusadeData && first.GuildCharacter);
    // BossOldHP is the health before this battle, 800 - 450 = 350, while TotalHurt already
    // includes it: 450 + 100 = 550.
    EXPECT_EQ(first.CrusadeData->BossOldHP, BossHP - 450);
    EXPECT_EQ(first.CrusadeData->Data->TotalHurt, 550);
    EXPECT_EQ(first.CrusadeData->PersonalRecord->Hurt, 100);
    // One battle leaves 10 of the material and the next leaves 0, which is why a third is refused
    // below.
    EXPECT_EQ(first.GuildCharacter->CrusadeMaterial, 10);

    M2C_BattleEnd second;
    // 550 + 300 = 850 passes the boss's 800 health, so this battle finishes week 1. The personal
    // record still belongs to week 1 and adds up to 100 + 300 = 400.
    ASSERT_EQ(Fight(1, 300, second), CreateBattleResultType::SUCCESS);
    EXPECT_EQ(second.CrusadeData->PersonalRecord->Hurt, 400);
    EXPECT_EQ(second.CrusadeData->PersonalRecord->LastHurt, 300);
    EXPECT_TRUE(second.CrusadeData->KillBossRecord);
    EXPECT_EQ(second.CrusadeData->Data->Week, 2);
    // Week 2 starts at 0: the 50 dealt beyond the boss's health is not carried over.
    EXPECT_EQ(second.CrusadeData->Data->TotalHurt, 0);
    EXPECT_EQ(Self()->CrusadeMaterial, 0);

    // The load reports the finished week and the points the damage earned.
    const auto load = Load();
    EXPECT_EQ(load->GuildCrusadeDatas[0]->Week, 2);
    ASSERT_EQ(load->GuildCrusadeRecords.size(), 1u);
    EXPECT_EQ(load->GuildCrusadeRecords[0]->Week, 1);
    EXPECT_EQ(load->RankDatas.back()->GuildId, OwnGuildOf(m_Account)->Id);
    // The points count the full damage, 450 + 100 + 300 = 850, including the 50 above the boss's
    // health. The guild still stays last.
    EXPECT_EQ(load->RankDatas.back()->Point, 850);

    M2C_BattleEnd none;
    // Week 2 is the current one, so only the missing material stands in the way. Week 1 is over,
    // and that reason is reported even though the material is gone as well, so the week is checked
    // first.
    EXPECT_EQ(Fight(2, 10, none), CreateBattleResultType::GUILD_CRUSADE_MATERIAL_NOT_ENOUGH);
    EXPECT_EQ(Fight(1, 10, none), CreateBattleResultType::GUILD_CRUSADE_STAGE_DATA_ERROR);
}

// Unlike Fight, this goes through the whole battle request, so the stage, the guild's damage and
// the lent hero have to come together in one reply.
TEST_F(CrusadeLocalAnswersTest, ARaidSortieFightsTheWeeksStageWithTheGuildsDamageAndAMembersHero) {
    const auto guild = OwnGuildOf(m_Account);
    std::shared_ptr<GuildCharacterData> vera;
    for (const auto& member : guild->Members)
        if (member && StrOrEmpty(member->Name) == "Vera") vera = member;
    ASSERT_TRUE(vera && !vera->SupportHeros.empty());
    C2M_CreateBattle request;
    request.Kind = BattleKind::GUILD_CRUSADE;
    request.Parameter = Group;
    request.CrusadeWeek = 1;
    request.Team = m_Account.Teams.front()->Team;
    // The invite id tells whose hero is lent, and the hero itself comes in Support. It is a copy,
    // so the request does not share the guild's object.
    request.FriendInviteId = vera->InviteId;
    request.Support = std::make_shared<GameCore::FriendSystem::Protocols::Structure::SupportHero>();
    request.Support->Hero =
        std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(*vera->SupportHeros[0]->Hero);
    const auto created = Ask<GameCore::BattleSystem::Protocols::M2C_CreateBattle>(m_Account, request);
    ASSERT_TRUE(created && created->Data);
    EXPECT_EQ(created->Result, CreateBattleResultType::SUCCESS);
    EXPECT_EQ(created->Data->Kind, BattleKind::GUILD_CRUSADE);
    EXPECT_EQ(created->Data->CrusadeWeek, 1);
    EXPECT_EQ(created->Data->RecordDamage, 450);
    ASSERT_FALSE(created->Data->Heros.empty());
    // The lent hero is placed after the account's own team, hence back().
    EXPECT_EQ(created->Data->Heros.back()->Hero->UniqueId, vera->SupportHeros[0]->Hero->UniqueId);

    // The guild is still on week 1, so a week ahead is refused just as a finished one is.
    request.CrusadeWeek = 2;
    EXPECT_EQ(Ask<GameCore::BattleSystem::Protocols::M2C_CreateBattle>(m_Account, request)->Result,
              CreateBattleResultType::GUILD_CRUSADE_STAGE_DATA_ERROR);
}

TEST_F(CrusadeLocalAnswersTest, WeekRewardsAreClaimedOnceEachInWeekOrder) {
    using E = M2C_GetGuildCrusadeWeekGift::ErrorType;
    // The boss of week 1 still has 350 health, so there is no reward to claim yet.
    EXPECT_EQ(Claim(1)->Error, E::WeekNotFinish);
    M2C_BattleEnd reply;
    ASSERT_EQ(Fight(1, BossHP, reply), CreateBattleResultType::SUCCESS);
    // Week 2 starts from 0, so 800 damage meets the boss's 800 health exactly; that is enough to
    // fell it and move on to week 3.
    ASSERT_EQ(Fight(2, BossHP, reply), CreateBattleResultType::SUCCESS);
    EXPECT_EQ(reply.CrusadeData->Data->Week, 3);

    // Week 2 is finished, but its reward waits for that of week 1. The same claim succeeds further
    // down, once week 1 has been claimed.
    EXPECT_EQ(Claim(2)->Error, E::PreWeekNotGet);
    const auto first = Claim(1);
    ASSERT_EQ(first->Error, E::Success);
    ASSERT_EQ(first->GetItems.size(), 2u);
    EXPECT_EQ(first->GetItems[0]->ItemId, 9001u);
    EXPECT_EQ(first->GetItems[0]->Amount, 3u);
    EXPECT_EQ(first->UpdateRecord->GetFlag, 1);
    EXPECT_EQ(first->UpdateItems.size(), 2u);
    // The claim is remembered in the account, so repeating it gives an error and not the items
    // again.
    EXPECT_EQ(Claim(1)->Error, E::AlreadyGet);
    EXPECT_EQ(Claim(2)->Error, E::Success);
    EXPECT_EQ(Claim(3)->Error, E::WeekNotFinish);

    // GuildId is left at its default here. The answer is NoGuild although the account has a guild
    // and week 1 is finished.
    C2M_GetGuildCrusadeWeekGift other;
    other.CrusadeGroup = Group;
    other.Week = 1;
    EXPECT_EQ(Ask<M2C_GetGuildCrusadeWeekGift>(m_Account, other)->Error, E::NoGuild);
}

}  // namespace
}  // namespace Velmo::Testing

/*
 * Checks the guild rules that depend on time, permissions and table rows. The raid and member
 * records are plain data whose answers depend on the time and group passed in, so those tests fill
 * the fields and ask directly. The stage and reward tables instead collect their rows in static
 * groups when OnLoadFinished runs, so their tests must clear these groups and load rows before any
 * look-up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/Guilds/GuildEnumerations.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildMessage.h"

namespace GameCore::Guilds {
namespace {

using Protocols::Structure::GuildCharacterData;
using Protocols::Structure::GuildCrusadeOpenData;
using Protocols::Structure::GuildMessage;
using Protocols::Structure::GuildMessageType;
using Velmo::DateTime;

// The raid window is one week long. The material test uses kEnd again as its refresh time.
const DateTime kStart(2020, 3, 1, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
const DateTime kEnd(2020, 3, 8, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);

TEST(GuildCrusadeOpenDataTest, RaidWindow) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime lastClearing;
        bool valid, needClear, open;
    };
    const DateTime before = kStart - Velmo::TimeSpan::FromSeconds(1);
    const DateTime inside(2020, 3, 4, 12, 0, 0, 0, Velmo::DateTimeKind::Utc);
    const DateTime after = kEnd + Velmo::TimeSpan::FromDays(1);
    // The start belongs to the window and the end does not. From the end on, the raid needs
    // clearing until LastClearingTime reaches EndTime; a clearing at kStart is too old to count,
    // while one exactly at kEnd settles it. IsOpen stays true through that unsettled time, so a
    // raid closes only once it is settled.
    const Case cases[] = {
        {"before the start", before, DateTime(), false, false, false},
        {"at the start", kStart, DateTime(), true, false, true},
        {"inside", inside, DateTime(), true, false, true},
        {"at the end, unsettled", kEnd, DateTime(), false, true, true},
        {"after the end, unsettled", after, kStart, false, true, true},
        {"at the end, settled at the end", kEnd, kEnd, false, false, false},
        {"after the end, settled later", after, after, false, false, false},
    };
    for (const auto& c : cases) {
        GuildCrusadeOpenData raid;
        raid.StartTime = kStart;
        raid.EndTime = kEnd;
        raid.LastClearingTime = c.lastClearing;
        EXPECT_EQ(raid.Valid(c.now), c.valid) << c.name;
        EXPECT_EQ(raid.NeedClear(c.now), c.needClear) << c.name;
        EXPECT_EQ(raid.IsOpen(c.now), c.open) << c.name;
    }
}

// Unsettled but not yet started (a window whose end lies before its start) is never open.
TEST(GuildCrusadeOpenDataTest, NeverOpenBeforeItsStart) {
    // Start is 8 March, end is 1 March and now is 2 March. The end has passed with no clearing, so
    // NeedClear is true, yet the start is still six days away. IsOpen must therefore check the
    // start as well as NeedClear.
    GuildCrusadeOpenData raid;
    raid.StartTime = kEnd;
    raid.EndTime = kStart;
    const DateTime now = kStart + Velmo::TimeSpan::FromDays(1);
    EXPECT_TRUE(raid.NeedClear(now));
    EXPECT_FALSE(raid.IsOpen(now));
}

// Raid material counts only for its own group and only until its refresh time.
TEST(GuildCharacterDataTest, CrusadeMaterial) {
    GuildCharacterData member;
    member.CrusadeGroup = 4;
    member.CrusadeMaterial = 3;
    member.CrusadeDailyMaterial = 1;
    member.CrusadeMaterialRefreshTime = kEnd;
    struct Case {
        const char* name;
        uint32_t group;
        DateTime now;
        int32_t material, daily;
    };
    // The stored amounts are not changed by these calls; a wrong group or a reached refresh time
    // only makes them read as 0. The refresh time itself already counts as reached, so the last
    // usable moment is one tick before kEnd.
    const Case cases[] = {
        {"own group, before the refresh", 4, kStart, 3, 1},
        {"another group", 5, kStart, 0, 0},
        {"at the refresh time", 4, kEnd, 0, 0},
        {"after the refresh time", 4, kEnd + Velmo::TimeSpan::FromDays(1), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(member.GetCrusadeMaterial(c.group, c.now), c.material) << c.name;
        EXPECT_EQ(member.GetCrusadeDailyMaterial(c.group, c.now), c.daily) << c.name;
    }
}

TEST(GuildMessageTest, IsSameType) {
    // All is a wildcard on the asking side and matches both kinds of message used here. Other
    // asked types must equal the message's own type.
    GuildMessage general;
    general.MessageType = GuildMessageType::General;
    EXPECT_TRUE(general.IsSameType(GuildMessageType::All));
    EXPECT_TRUE(general.IsSameType(GuildMessageType::General));
    EXPECT_FALSE(general.IsSameType(GuildMessageType::Strategy));
    GuildMessage informal;
    informal.MessageType = GuildMessageType::Informl;
    EXPECT_TRUE(informal.IsSameType(GuildMessageType::All));
    EXPECT_FALSE(informal.IsSameType(GuildMessageType::General));
}

TEST(GuildMemberPermissionTest, VicePresidentHasEverythingButGranting) {
    // Each listed flag must be contained in both roles. GrantFlag is left out of the list because
    // it is the one checked here that separates the two roles.
    const GuildMemberPermission flags[] = {GuildMemberPermission::GeneralMember, GuildMemberPermission::EditBulletinFlag,
                                           GuildMemberPermission::EditRecruitRuleFlag,
                                           GuildMemberPermission::ApplyJoinFlag,
                                           GuildMemberPermission::KickGeneralMemberFlag};
    for (auto f : flags) {
        EXPECT_TRUE(HasFlag(GuildMemberPermission::VicePresident, f)) << static_cast<int>(f);
        EXPECT_TRUE(HasFlag(GuildMemberPermission::President, f)) << static_cast<int>(f);
    }
    EXPECT_FALSE(HasFlag(GuildMemberPermission::VicePresident, GuildMemberPermission::GrantFlag));
    EXPECT_TRUE(HasFlag(GuildMemberPermission::President, GuildMemberPermission::GrantFlag));
}

// Gives each test empty stage and reward tables. Rows enter the static groups through their own
// OnLoadFinished, so what one test loads would otherwise show up in the look-ups and group sizes
// of the next.
class CrusadeTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrusadeStageSetting::StaticDataClear();
        CrusadeRewardSetting::StaticDataClear();
    }
    void TearDown() override { SetUp(); }

    // Runs the row's load check as the table loader does; answers whether the row stays.
    static bool Load(uint32_t id, uint32_t group, int32_t week, uint32_t stage) {
        // A return of false means the row is dropped from the table, as happens for id 0. The
        // group list is filled either way, so callers here must not read false as "nothing was
        // stored".
        auto row = std::make_shared<CrusadeStageSetting>();
        row->Id = id;
        row->GroupId = group;
        row->Week = week;
        row->StageId = stage;
        return row->OnLoadFinished();
    }
};

TEST_F(CrusadeTablesTest, GetChangeMoney) {
    struct Case {
        int32_t money;
        float changeValue;
        float rate;
        uint32_t expected;
    };
    // The result is money / value * rate: 100 / 0.125 is 800, and a quarter of that is 200. A zero
    // or negative value or rate gives 0, which avoids both a division by zero and a negative
    // number turned into a huge unsigned one.
    const Case cases[] = {
        {100, 0.125f, 0.25f, 200}, {100, 0.125f, 0.3f, 240},  // 240.00001 in single precision, truncated
        {100, 0.0f, 0.5f, 0},      {100, -0.125f, 0.5f, 0},
        {100, 0.125f, 0.0f, 0},    {100, 0.125f, -0.5f, 0},  // never a wrapped negative
    };
    for (const auto& c : cases) {
        CrusadeStageSetting row;
        row.ChangeMoney = c.money;
        row.ChangeValue = c.changeValue;
        EXPECT_EQ(row.GetChangeMoney(c.rate), c.expected) << c.money << " " << c.changeValue << " " << c.rate;
    }
}

TEST_F(CrusadeTablesTest, GetCrusadeStageByWeek) {
    EXPECT_TRUE(Load(11, 7, 1, 9001));
    EXPECT_TRUE(Load(12, 7, 2, 9002));
    EXPECT_TRUE(Load(13, 7, 3, 9003));
    EXPECT_TRUE(Load(14, 7, 2, 9999));  // same week: the first loaded wins
    EXPECT_FALSE(Load(0, 7, 5, 9005));  // dropped from the table, but still in the group's list
    EXPECT_TRUE(Load(21, 8, 1, 8001));

    struct Case {
        uint32_t group;
        int32_t week;
        uint32_t stage;
    };
    // An exact week wins. A week past the group's largest gives the row of that largest week, so 7
    // in group 7 falls back to week 5 and 9 in group 8 to week 1. A gap is not filled: week 4 lies
    // below the largest week and finds nothing, and neither do week 0 or an unknown group.
    const Case cases[] = {{7, 1, 9001}, {7, 2, 9002}, {7, 3, 9003}, {7, 4, 0}, {7, 5, 9005},
                          {7, 7, 9005}, {7, 0, 0},    {8, 9, 8001}, {9, 1, 0}};
    for (const auto& c : cases) {
        auto row = CrusadeStageSetting::GetCrusadeStage(c.group, c.week);
        EXPECT_EQ(row ? row->StageId : 0u, c.stage) << c.group << " week " << c.week;
    }
    // All five rows of group 7 are listed, including the second one for week 2 and the one with id
    // 0 that the table itself refused.
    EXPECT_EQ(CrusadeStageSetting::CrusadeStageGroups().at(7).size(), 5u);
}

TEST_F(CrusadeTablesTest, WeeksBeyondTheLastRepeatTheLastBoss) {
    Load(1, 3, 1, 301);
    Load(2, 3, 2, 302);
    Load(3, 3, 3, 303);
    EXPECT_EQ(CrusadeStageSetting::GetCrusadeStage(3, 7)->StageId, 303u);
    // Only weeks above the range fall back; week 0 lies below the first row and gives null.
    EXPECT_EQ(CrusadeStageSetting::GetCrusadeStage(3, 0), nullptr);
    CrusadeStageSetting::StaticDataClear();
    EXPECT_EQ(CrusadeStageSetting::GetCrusadeStage(3, 1), nullptr);
}

TEST_F(CrusadeTablesTest, RewardRowArraysKeepZeros) {
    auto row = std::make_shared<CrusadeRewardSetting>();
    row->Id = 1;
    row->GroupId = 4;
    // Item3 and its amount stay unset on purpose. The arrays keep a 0 in that place instead of
    // closing the gap, so index i of the ids still belongs to index i of the amounts.
    row->Item1 = 10;
    row->ItemAmount1 = 1;
    row->Item2 = 20;
    row->ItemAmount2 = 2;
    row->Item4 = 40;
    row->ItemAmount4 = 4;
    row->Item5 = 50;
    row->ItemAmount5 = 5;
    EXPECT_TRUE(row->OnLoadFinished());
    EXPECT_EQ(row->ItemIds(), (std::array<uint32_t, 5>{10, 20, 0, 40, 50}));
    EXPECT_EQ(row->ItemAmounts(), (std::array<uint32_t, 5>{1, 2, 0, 4, 5}));
    EXPECT_EQ(CrusadeRewardSetting::CrusadeRewardGroups().at(4).size(), 1u);
}

}  // namespace
}  // namespace GameCore::Guilds

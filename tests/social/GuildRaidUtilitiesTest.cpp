// The guild raid pieces that several raid screens share: the week's boss of a raid group, the
// once-a-day raid reminder and the raid story flag, each over a few rows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "social/CrusadeStageSettingExtensions.h"
#include "social/CrusadeStoryInfo.h"
#include "social/GuildExtensions.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::Guilds::CrusadeStageSetting;
using GameCore::Guilds::Protocols::Structure::GuildCharacterData;

// The server's time for these tests, ten in the morning UTC, so the refresh at midnight of time
// zone 0 is still fourteen hours ahead.
const DateTime Now(2026, 3, 10, 10, 0, 0, 0, DateTimeKind::Utc);
constexpr uint32_t Group = 7;

// The global data is reset before the time zone and server time are set, so both survive the reset
// and nothing from an earlier test leaks in. With time zone 0 the raid's day changes at midnight
// UTC, which the reminder test relies on.
class GuildRaidTest : public SocialTest {
protected:
    GuildRaidTest() {
        GData::Reset();
        GData::Settings().TimeZone = 0;
        GData::SetServerTime(Now);
    }

    // Builds the player's raid record. The refresh time is a day after Now, so the day's count is
    // still current at Now. The tests pass the same amount for today and held, so the two never
    // disagree.
    static GuildCharacterData Member(int32_t today, int32_t held, uint32_t group = Group) {
        GuildCharacterData data;
        data.CrusadeGroup = group;
        data.CrusadeDailyMaterial = today;
        data.CrusadeMaterial = held;
        data.CrusadeMaterialRefreshTime = Now.AddDays(1);
        return data;
    }
};

// ---- the week's boss ------------------------------------------------------------------------------

class RaidBossTest : public GuildRaidTest {
protected:
    // The ids share the week as their last digit: week 4 is row 104, stage 904 and monster 504. A
    // result of 504 therefore shows that the lookup went through the right row and stage.
    RaidBossTest() {
        auto& settings = GData::Settings();
        // Weeks 1, 2, 4 and 5, listed out of week order; week 3 is missing.
        for (int32_t week : {5, 1, 2, 4}) {
            // With this order a lookup by list position would fail: the first row listed is week 5
            // and the last is week 4, while the expected first and last bosses are those of weeks
            // 1 and 5.
            auto row = std::make_shared<CrusadeStageSetting>();
            row->Id = static_cast<uint32_t>(100 + week);
            row->GroupId = Group;
            row->Week = week;
            row->StageId = static_cast<uint32_t>(900 + week);
            // The raid rows go into this index, which is passed to the lookup, while the stage and
            // monster rows go into the global settings, where the lookup finds them itself.
            m_Groups[Group].push_back(row);
            auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
            stage->Id = row->StageId;
            stage->Monsters = {{static_cast<uint32_t>(500 + week), 1}};
            AddRow(settings.Stage, stage);
            auto monster = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
            monster->Id = static_cast<uint32_t>(500 + week);
            AddRow(settings.Monster, monster);
        }
    }
    // Turns a null boss into 0, which cannot be mistaken for a boss because the monster ids start
    // at 501.
    uint32_t Boss(uint32_t group, std::optional<int32_t> week) const {
        const auto* boss = CrusadeStageSettingExtensions::FindLastBoss(m_Groups, group, week);
        return boss ? boss->Id : 0;
    }

    CrusadeStageSetting::GroupIndex m_Groups;
};

TEST_F(RaidBossTest, TheWeeksBossThePastLastWeekShowsTheLastAndAGapHasNone) {
    struct Case {
        uint32_t group;
        std::optional<int32_t> week;
        uint32_t boss;
    };
    // No week gives the earliest row, 501. Week 7 is past the last row, so it falls back to week 5
    // and gives 505. Week 3 lies between existing rows and gives none rather than a neighbour, as
    // does a group that has no rows.
    const Case cases[] = {
        {Group, std::nullopt, 501}, {Group, 1, 501}, {Group, 4, 504}, {Group, 5, 505}, {Group, 7, 505}, {Group, 3, 0},
        {Group + 1, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Boss(c.group, c.week), c.boss) << c.group << " " << c.week.value_or(-1);
}

TEST_F(RaidBossTest, AStageOrMonsterRowMissingGivesNoBoss) {
    CrusadeStageSetting lost;
    // Stage 999 is not among the stages 901, 902, 904 and 905 that the fixture adds.
    lost.StageId = 999;
    EXPECT_EQ(CrusadeStageSettingExtensions::GetStageBoss(&lost), nullptr);
    CrusadeStageSetting unknownMonster;
    unknownMonster.StageId = 901;
    // Stage 901 exists and names monster 501, so this lookup gets past the stage and fails at the
    // monster, here because the whole table is gone.
    GData::Settings().Monster = nullptr;
    EXPECT_EQ(CrusadeStageSettingExtensions::GetStageBoss(&unknownMonster), nullptr);
    EXPECT_EQ(CrusadeStageSettingExtensions::GetStageBoss(nullptr), nullptr);
}

// ---- the raid reminder ----------------------------------------------------------------------------

class RaidReminderTest : public GuildRaidTest {
protected:
    // Reads the raw text under the account's own key, and gives an empty string while nothing has
    // been stored.
    std::string Stored() const { return m_Prefs->GetString(PlayerPrefsManager::AccountKey("GuildCrusadeBattleTip")); }
};

// One challenge costs 10, and the reminder compares whole challenges: 20 and 25 both make two, so
// 25 stays silent, and 30 makes three and shows again. A smaller count, such as 10 for one
// challenge, is silent too. Another raid group or a new day shows it again with the count
// unchanged.
TEST_F(RaidReminderTest, ShownOncePerDayForAsManyChallengesAndAgainForOneMore) {
    SetParameters({{ParameterDefine::Join_Crusade_Need_Material, 10}});
    EXPECT_FALSE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(9, 9)));  // below one challenge
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(20, 20)));
    EXPECT_FALSE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(25, 25)));  // still two
    EXPECT_FALSE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(10, 10)));
    EXPECT_TRUE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(30, 30)));
    EXPECT_TRUE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(30, 30, Group + 1)));
    // After the daily refresh (midnight at time zone 0).
    GData::SetServerTime(DateTime(2026, 3, 11, 0, 0, 1, 0, DateTimeKind::Utc));
    // Group and amount are the same as in the last reminder shown, so the change of day alone
    // makes it appear.
    GuildCharacterData tomorrow = Member(30, 30, Group + 1);
    tomorrow.CrusadeMaterialRefreshTime = Now.AddDays(2);
    EXPECT_TRUE(GuildExtensions::NeedShowGuildCrusadeBattleTip(tomorrow));
}

TEST_F(RaidReminderTest, WithoutTheNeedParameterNeverShownAndNothingStored) {
    // The first pass has no row for the parameter and the second has a row of zero. Neither gives
    // a cost from which a number of challenges could be worked out.
    for (auto rows :
         {std::vector<std::pair<ParameterDefine, int32_t>>{},
          std::vector<std::pair<ParameterDefine, int32_t>>{{ParameterDefine::Join_Crusade_Need_Material, 0}}}) {
        // The table is built here and replaces the global one, so the first pass meets a table
        // that lacks the row, not a missing table.
        auto table = std::make_shared<Settings::SettingDictionary<ParameterDefine, GameCore::ParameterSetting>>();
        for (const auto& [id, value] : rows) {
            auto row = std::make_shared<GameCore::ParameterSetting>();
            row->Id = id;
            row->Value = value;
            table->AddRange(std::vector{row});
        }
        GData::Settings().Parameter = table;
        EXPECT_FALSE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(100, 100)));
        EXPECT_EQ(Stored(), "");
    }
}

TEST_F(RaidReminderTest, AnUnreadableStoredReminderReadsAsNew) {
    SetParameters({{ParameterDefine::Join_Crusade_Need_Material, 10}});
    // The texts fail at different depths: not JSON at all, JSON whose root is an array, and
    // objects whose field has the wrong type.
    for (const char* stored : {"{not json", "[1,2]", R"({"RecordTime":"yesterday"})", R"({"Times":"two"})"}) {
        m_Prefs->SetString(PlayerPrefsManager::AccountKey("GuildCrusadeBattleTip"), stored);
        EXPECT_TRUE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(20, 20))) << stored;
        // The second call stays silent for the same two challenges, which shows that the first one
        // replaced the unreadable text with a record that can be read.
        EXPECT_FALSE(GuildExtensions::NeedShowGuildCrusadeBattleTip(Member(20, 20))) << stored;
    }
}

// ---- the raid story flag --------------------------------------------------------------------------

TEST_F(GuildRaidTest, TheStoryFlagRoundTripsAndAnUnreadableOneReadsAsNew) {
    // With nothing stored, the load gives an empty account id and an unplayed story instead of
    // failing.
    const CrusadeStoryInfo fresh = CrusadeStoryInfo::Load();
    EXPECT_EQ(fresh.AccountId, Guid());
    EXPECT_FALSE(fresh.IsPlayed);

    CrusadeStoryInfo seen;
    seen.AccountId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    seen.IsPlayed = true;
    seen.Save();
    // Committed: what a kill of the app leaves.
    EXPECT_EQ(m_Prefs->Saved().GetString("CRUSADEPLAYSTORY", ""),
              R"({"AccountId":"0f8fad5b-d9cb-469f-a165-70867728950e","IsPlayed":true})");
    const CrusadeStoryInfo back = CrusadeStoryInfo::Load();
    EXPECT_EQ(back.AccountId, seen.AccountId);
    EXPECT_TRUE(back.IsPlayed);

    // One bad field discards the whole record: the third text has a valid true flag, yet the flag
    // reads as false because the id beside it cannot be parsed.
    for (const char* stored :
         {"{", "true", R"({"AccountId":"not-a-guid","IsPlayed":true})", R"({"AccountId":null,"IsPlayed":"yes"})"}) {
        m_Prefs->SetString("CRUSADEPLAYSTORY", stored);
        const CrusadeStoryInfo read = CrusadeStoryInfo::Load();
        EXPECT_EQ(read.AccountId, Guid()) << stored;
        EXPECT_FALSE(read.IsPlayed) << stored;
    }
}

}  // namespace
}  // namespace Velmo::Testing

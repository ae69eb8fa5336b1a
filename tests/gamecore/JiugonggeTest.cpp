/*
 * Tests the nine-grid board's records and the settings rows that say when a quest is open. The
 * board tests load quest and reward records into a manager and read them back by id and as whole
 * lists. The settings tests build rows by hand and run OnLoadFinished, which checks the texts,
 * files the row under its group and tells by its result whether the row has a usable id. IsOpen is
 * then asked about chosen UTC times. The group tables are static, so the test that counts their
 * entries clears them first and again at the end.
 */
#include "gamecore/JiugonggeSystem/JiugonggeBase/CharacterJiugonggeManagerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/System/DateTime.h"
#include "core/System/Errors.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

namespace GameCore::JiugonggeSystem::JiugonggeBase {
namespace {

std::shared_ptr<QuestRecord> Quest(uint32_t id, int32_t rewarded = 0) {
    auto q = std::make_shared<QuestRecord>();
    q->JiugonggeQuestId = id;
    q->_IsGetReward = rewarded;
    return q;
}

std::shared_ptr<RewardRecord> Reward(uint32_t id) {
    auto r = std::make_shared<RewardRecord>();
    r->JiugonggeRewardId = id;
    return r;
}

TEST(JiugonggeTest, IsGetRewardOnlyForOne) {
    struct Case {
        int32_t value;
        bool rewarded;
    };
    // The flag is an integer, and the test is for exactly 1, not for non-zero: 2 and -1 both read
    // as not rewarded.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(Quest(1, c.value)->IsGetReward(), c.rewarded) << c.value;
    // Starting from 2 shows that SetGetReward overwrites the value with 1. Adding to it or keeping
    // a non-zero value would leave IsGetReward false.
    auto q = Quest(1, 2);
    q->SetGetReward();
    EXPECT_EQ(q->_IsGetReward, 1);
    EXPECT_TRUE(q->IsGetReward());
}

TEST(JiugonggeTest, LoadAndUpdate) {
    CharacterJiugonggeManagerBase board;
    // The null entry must be skipped by the load: the list read back below has two records, not
    // three.
    const std::vector<std::shared_ptr<QuestRecord>> quests = {Quest(101), Quest(102), nullptr};
    const std::vector<std::shared_ptr<RewardRecord>> rewards = {Reward(7)};
    board.LoadJiugongge(quests, rewards);
    // Comparing shared pointers checks identity, so the board has to hand back the very record it
    // was given, not an equal copy.
    EXPECT_EQ(board.GetQuest(101), quests[0]);
    EXPECT_EQ(board.GetQuest(999), nullptr);  // a task never done
    EXPECT_EQ(board.GetReward(7), rewards[0]);
    EXPECT_EQ(board.GetReward(8), nullptr);

    auto rewarded = Quest(101, 1);
    board.UpdateQuest(rewarded);  // replaces the record, keeps its place
    // The new record has id 101, as the first loaded one had, so the size stays 2 and index 0 now
    // holds the new pointer. The ASSERT on the size guards the indexing.
    const auto all = board.QuestDatas();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], rewarded);
    EXPECT_EQ(board.RewardDatas().size(), 1u);
}

// Task times are written in the device's local time and compared with the server's UTC time.
TEST(JiugonggeQuestSettingTest, IsOpen) {
    Velmo::ScopedTimeOverride zone;
    // A fixed zone of UTC+8 makes the expected results independent of the machine's own zone. It
    // is set before the first row is loaded.
    Velmo::TimeZoneInfo::SetLocal(Velmo::TimeZoneInfo::Fixed(Velmo::TimeSpan::FromHours(8)));
    auto row = [](const char* start, const char* end) {
        auto r = std::make_shared<JiugonggeQuestSetting>();
        r->Id = 1;
        // A null argument leaves the member as constructed, which lets the table tell an unset
        // time from an empty text. Both mean no limit on that side.
        if (start) r->StartTimeInfo = start;
        if (end) r->EndTimeInfo = end;
        EXPECT_TRUE(r->OnLoadFinished());
        return r;
    };
    // 2020/01/10 08:00 local is 00:00 UTC.
    const Velmo::DateTime startUtc(2020, 1, 10, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    const Velmo::DateTime endUtc(2020, 1, 20, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    // Stepping one tick to either side of a bound pins the interval as start inclusive, end
    // exclusive: open at startUtc, closed at endUtc.
    const Velmo::TimeSpan tick(1);
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        Velmo::DateTime now;
        bool open;
    };
    const Case cases[] = {
        {"neither start nor end", nullptr, nullptr, Velmo::DateTime(1, 1, 1, 0, 0, 0, 0, Velmo::DateTimeKind::Utc), true},
        {"empty texts", "", "", startUtc, true},
        {"at the start", "2020/01/10 08:00:00", "2020/01/20 08:00:00", startUtc, true},
        {"just before the start", "2020/01/10 08:00:00", "2020/01/20 08:00:00", startUtc - tick, false},
        {"just before the end", "2020/01/10 08:00:00", "2020/01/20 08:00:00", endUtc - tick, true},
        {"at the end", "2020/01/10 08:00:00", "2020/01/20 08:00:00", endUtc, false},
        {"no end", "2020/01/10 08:00:00", nullptr, endUtc + Velmo::TimeSpan::FromDays(400), true},
        {"no start", nullptr, "2020/01/20 08:00:00", endUtc - tick, true},
    };
    for (const auto& c : cases) EXPECT_EQ(row(c.start, c.end)->IsOpen(c.now), c.open) << c.name;
}

TEST(JiugonggeQuestSettingTest, LoadCheck) {
    // Rows filed by other tests in the same process would upset the counts below, since the groups
    // outlive each test.
    JiugonggeQuestSetting::StaticDataClear();
    JiugonggeRewardSetting::StaticDataClear();
    auto bad = std::make_shared<JiugonggeQuestSetting>();
    bad->Id = 5;
    // Text that is no date fails while the row loads, not later when IsOpen is asked.
    bad->StartTimeInfo = "next tuesday";
    EXPECT_THROW(bad->OnLoadFinished(), Velmo::FormatException);

    auto dropped = std::make_shared<JiugonggeQuestSetting>();
    dropped->GroupId = 3;
    EXPECT_FALSE(dropped->OnLoadFinished());  // no id: left out of the table, but in its group
    auto kept = std::make_shared<JiugonggeQuestSetting>();
    kept->Id = 7;
    EXPECT_TRUE(kept->OnLoadFinished());  // no group: in the table only
    // The group holds the row without an id even though its load returned false. The row with id 7
    // left its GroupId at the default, and the next check shows that group 0 is not created for
    // it.
    EXPECT_EQ(JiugonggeQuestSetting::JiugonggeQuestGroups().at(3).size(), 1u);
    EXPECT_EQ(JiugonggeQuestSetting::JiugonggeQuestGroups().count(0), 0u);

    auto reward = std::make_shared<JiugonggeRewardSetting>();
    reward->GroupId = 3;
    EXPECT_FALSE(reward->OnLoadFinished());
    EXPECT_EQ(JiugonggeRewardSetting::JiugonggeRewardGroups().at(3).size(), 1u);
    JiugonggeQuestSetting::StaticDataClear();
    JiugonggeRewardSetting::StaticDataClear();
    EXPECT_TRUE(JiugonggeQuestSetting::JiugonggeQuestGroups().empty());
    EXPECT_TRUE(JiugonggeRewardSetting::JiugonggeRewardGroups().empty());
}

}  // namespace
}  // namespace GameCore::JiugonggeSystem::JiugonggeBase

// Quest rows and the quest model: the opening window read in the device's zone, the reward text,
// the chain rule, the row indexes, the open daily group and today's activity, and the
// record's status, refresh and daily-activity bits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::QuestSystem {
namespace {

using Protocols::Structure::QuestData;
using QuestBase::CharacterQuestManagerBase;
using Velmo::DateTime;
using Velmo::TimeSpan;
using Velmo::TimeZoneInfo;

// The value is marked as UTC, so a test that passes it as the current time gets the same result on
// a build machine in another zone.
DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, Velmo::DateTimeKind::Utc);
}

// A null pointer leaves the time text absent, while "" stores an empty string; the window cases
// cover both. Nothing is parsed here: the texts become times when OnLoadFinished runs, so a row
// straight from this helper has not been loaded yet.
QuestSetting Row(const char* start, const char* end, Solution open = Solution::YES) {
    QuestSetting row;
    row.Id = 1;
    row.Open = open;
    if (start) row.StartTimeInfo = std::string(start);
    if (end) row.EndTimeInfo = std::string(end);
    return row;
}

class QuestTest : public ::testing::Test {
protected:
    // The local zone is process-wide state. Fixing it at UTC+8 gives the time texts one known
    // meaning whatever the machine's own zone is.
    void SetUp() override { TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(8))); }
    // The quest indexes are reached through static functions of QuestSetting, not through a
    // context. Rows indexed by one test would otherwise still be there when the next one counts
    // its groups.
    void TearDown() override { Testing::ClearProcessWideIndexes(); }

    // Loads the row through its load check (times, rewards, indexes) as a table load does.
    static std::shared_ptr<QuestSetting> Loaded(QuestSetting row) {
        // The row arrives by value, so the caller's copy stays unloaded and can be loaded again,
        // as the test with two device zones does.
        auto p = std::make_shared<QuestSetting>(std::move(row));
        p->OnLoadFinished();
        return p;
    }

    Velmo::ScopedTimeOverride m_Time;
};

// IsOpen has two conditions: the row's Open flag, and a window that includes its start and
// excludes its end. Either end may be missing, and then that side has no limit.
TEST_F(QuestTest, OpenWindowInDeviceLocalTime) {
    // Device at UTC+8: 2019/01/01 10:00:00 local is 02:00 UTC.
    const DateTime start = Utc(2019, 1, 1, 2), end = Utc(2019, 2, 1, 2);
    struct Case {
        const char* name;
        QuestSetting row;
        DateTime now;
        bool open;
    };
    // The steps of TimeSpan(1) sit right beside a boundary: at 02:00:00 UTC the row is open, one
    // step earlier it is not. The case without times asks at year 1, so it would fail if a missing
    // start were replaced by some real date.
    const Case cases[] = {
        {"closed row", Row(nullptr, nullptr, Solution::NO), start, false},
        {"closed row inside its window", Row("2019/01/01 10:00:00", "2019/02/01 10:00:00", Solution::NO), start, false},
        {"no times", Row(nullptr, nullptr), DateTime(1, 1, 1), true},
        {"start is inclusive", Row("2019/01/01 10:00:00", nullptr), start, true},
        {"before the start", Row("2019/01/01 10:00:00", nullptr), start - TimeSpan(1), false},
        {"end is exclusive", Row(nullptr, "2019/02/01 10:00:00"), end, false},
        {"just before the end", Row("2019/01/01 10:00:00", "2019/02/01 10:00:00"), end - TimeSpan(1), true},
        {"empty texts are no times", Row("", ""), start, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Loaded(c.row)->IsOpen(c.now), c.open) << c.name;
}

// The same text at UTC-5 means 10:00 + 5 h = 15:00 UTC, so 14:59:59 is still too early. The row is
// loaded anew after the zone changes; the test therefore does not settle whether the zone is read
// at load or when IsOpen is called.
TEST_F(QuestTest, SameTextOpensAtDifferentInstantsOnDifferentDevices) {
    const auto row = Row("2019/01/01 10:00:00", nullptr);
    EXPECT_TRUE(Loaded(row)->IsOpen(Utc(2019, 1, 1, 2)));
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(-5)));
    EXPECT_FALSE(Loaded(row)->IsOpen(Utc(2019, 1, 1, 14, 59, 59)));
    EXPECT_TRUE(Loaded(row)->IsOpen(Utc(2019, 1, 1, 15)));
}

// The load itself throws, so bad text is not taken for a missing time, which would leave the row
// open without limit. The three texts cover a word, a month out of range and an hour out of range.
TEST_F(QuestTest, TimeTextThatIsNoDateFailsTheRow) {
    for (const char* text : {"tomorrow", "2019/13/01 10:00:00", "2019/01/01 25:00:00"}) {
        QuestSetting row = Row(text, nullptr);
        EXPECT_THROW(row.OnLoadFinished(), Velmo::FormatException) << text;
    }
}

// Both '/' and '#' separate parts, with no difference between them. The parts are then taken two
// at a time as item and amount, and a pair that does not parse is left out without failing the
// row.
TEST_F(QuestTest, RewardText) {
    struct Case {
        const char* text;
        std::vector<QuestGetItem> items;
    };
    // Traced for "1001#5//1002#3": the parts are 1001, 5, empty, 1002, 3. The first pair is good,
    // the second is (empty, 1002) and is dropped, and the 3 has no partner. In "a#5/1002#3" the
    // bad pair is complete, so the pair after it still lines up.
    const Case cases[] = {
        {"1001#5/1002#3", {{1001, 5}, {1002, 3}}},
        {"1001#5/1002#3/7", {{1001, 5}, {1002, 3}}},
        {"a#5/1002#3", {{1002, 3}}},
        {"1001#5//1002#3", {{1001, 5}}},  // the empty part shifts the pairing
        {"1001/5#1002/3", {{1001, 5}, {1002, 3}}},
        {"-1#5", {}},
    };
    for (const auto& c : cases) {
        // Each text goes through the parser directly and then through a row's load, which shows
        // that the load stores the parser's result unchanged.
        EXPECT_EQ(QuestSetting::ParseQuestGetItems(c.text), c.items) << c.text;
        QuestSetting row;
        row.Id = 1;
        row.QuestGetItemInfo = std::string(c.text);
        EXPECT_EQ(Loaded(row)->QuestGetItems, c.items) << c.text;
    }
}

// IsNext is asked of the later row, with the earlier one as its argument. The unchanged pair must
// pass first; otherwise the cases below could all fail for a reason they do not name.
TEST_F(QuestTest, NextInAChain) {
    QuestSetting pre;
    pre.Id = 10;
    pre.QuestGroupId = 7;
    pre.QuestType = QuestType::StageFinishTimes;
    pre.FinishTarget = 101;
    // The copy carries over group, type and target, the three values that have to match. Id, Open
    // and IsAccumulationQuest are then set on the later row.
    QuestSetting next = pre;
    next.Id = 11;
    next.Open = Solution::YES;
    next.IsAccumulationQuest = Solution::YES;
    EXPECT_TRUE(next.IsNext(pre));

    struct Case {
        const char* name;
        void (*change)(QuestSetting& pre, QuestSetting& next);
    };
    // Each case breaks one condition. The first sets both groups to 0, so they still match and the
    // refusal can come only from 0 meaning no group. The ids must strictly rise: 12 before 11
    // fails, and so does 11 before 11.
    const Case cases[] = {
        {"previous has group 0", [](QuestSetting& p, QuestSetting& n) { p.QuestGroupId = n.QuestGroupId = 0; }},
        {"previous has the higher id", [](QuestSetting& p, QuestSetting&) { p.Id = 12; }},
        {"same id", [](QuestSetting& p, QuestSetting&) { p.Id = 11; }},
        {"other group", [](QuestSetting&, QuestSetting& n) { n.QuestGroupId = 8; }},
        {"other count", [](QuestSetting&, QuestSetting& n) { n.QuestType = QuestType::CostAp; }},
        {"other target", [](QuestSetting&, QuestSetting& n) { n.FinishTarget = 102; }},
        {"not open", [](QuestSetting&, QuestSetting& n) { n.Open = Solution::NO; }},
        {"not accumulating", [](QuestSetting&, QuestSetting& n) { n.IsAccumulationQuest = Solution::NO; }},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case keep one change from leaking into the next.
        QuestSetting p = pre, n = next;
        c.change(p, n);
        EXPECT_FALSE(n.IsNext(p)) << c.name;
    }
}

TEST_F(QuestTest, TableLoadFillsTheIndexesAndClearEmptiesThem) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    Testing::LoadGameData(context);
    EXPECT_EQ(context.Quest->Count(), 18);  // id 0 is dropped
    const auto* first = context.Quest->Find(1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "初次出擊");
    EXPECT_EQ(first->QuestGetItems, (std::vector<QuestGetItem>{{5001, 5}, {5101, 1}}));
    EXPECT_EQ(context.Quest->Find(3001)->EndTime, DateTime(2019, 2, 1, 10, 0, 0));

    // The indexes are filled by the load as a side effect. A lookup returns null for a key without
    // rows, hence the null checks before the sizes are read. Group 0 is not indexed, in line with
    // the chain rule, where it links nothing.
    const auto& byType = QuestSetting::QuestTypeGroups();
    ASSERT_NE(byType.Find(QuestType::StageFinishTimes), nullptr);
    EXPECT_EQ(byType.Find(QuestType::StageFinishTimes)->size(), 3u);
    ASSERT_NE(QuestSetting::GroupsDatas().Find(50), nullptr);
    EXPECT_EQ(QuestSetting::GroupsDatas().Find(50)->size(), 3u);
    EXPECT_EQ(QuestSetting::GroupsDatas().Find(0), nullptr);
    EXPECT_EQ(QuestSetting::QuestPlaceGroups().Find(QuestPlace::Cycle)->size(), 3u);
    EXPECT_EQ(QuestSetting::QuestPlaceGroups().Find(QuestPlace::None), nullptr);  // only id 0 had it

    // Clearing the context must also empty the static indexes, since they do not belong to it and
    // would keep the old rows through the next load.
    context.Clear();
    EXPECT_EQ(QuestSetting::QuestTypeGroups().size(), 0u);
    EXPECT_EQ(QuestSetting::QuestPlaceGroups().size(), 0u);
    EXPECT_EQ(QuestSetting::GroupsDatas().size(), 0u);
    Testing::LoadGameData(context);  // a reload does not double the lists
    EXPECT_EQ(QuestSetting::GroupsDatas().Find(50)->size(), 3u);
}

// The default refresh time is the zero DateTime, which never comes due, so a finished record made
// without a time stays finished.
std::shared_ptr<QuestData> Record(uint32_t id, QuestData::Status step, DateTime refresh = DateTime()) {
    auto q = std::make_shared<QuestData>();
    q->QuestId = id;
    q->SetStep(step);
    q->RefreshTime = refresh;
    return q;
}

// Two open daily groups (60 listed first, 50 second), a closed one, and quests of other lists.
const char* const kDailyQuests = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <quest id="10" open="是" classification="Normal" finish_type="Once" quest_type="CostAp" quest_group="60" daily_active="99" />
  <quest id="20" open="否" classification="Cycle" finish_type="DailyQuest" quest_type="CostAp" quest_group="40" daily_active="99" />
  <quest id="30" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="CostAp" quest_group="60" daily_active="20" />
  <quest id="31" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="CostMoney" quest_group="60" daily_active="30" />
  <quest id="40" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="CostAp" quest_group="50" daily_active="50" />
  <quest id="32" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="DailyQuestActiveReward" quest_group="60" daily_active="100" />
  <quest id="33" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="GetMoney" quest_group="60" daily_active="7" />
  <quest id="34" open="是" classification="Cycle" finish_type="DailyQuest" quest_type="GetItemNum" quest_group="60" daily_active="11" />
  <quest id="35" open="是" classification="Cycle" finish_type="DayRefresh" quest_type="CostAp" quest_group="60" daily_active="99" />
</root>
)";

// The first open daily row decides the group: row 30 names group 60, so row 40 of group 50 is left
// out although it is open and daily too. Row 10 fails on its classification, row 20 on being
// closed and row 35 on its finish type, even though 10 and 35 carry the same group number.
TEST_F(QuestTest, OpenDailyGroupAndTodaysActivity) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    Testing::LoadGameData(context, {{"quest.xml", kDailyQuests}});
    CharacterQuestManagerBase m(context);
    const DateTime now = Utc(2019, 5, 1, 3);

    std::vector<uint32_t> ids;
    for (const auto* row : m.GetQuestActives(now)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{30, 31, 32, 33, 34}));
    // Without records the value is 0: open rows alone earn nothing.
    EXPECT_EQ(m.GetNowActiveValue(now), 0u);

    const std::shared_ptr<QuestData> records[] = {
        Record(30, QuestData::Status::FINISH),                     // counts
        Record(31, QuestData::Status::COMPLETE),                   // reward not taken
        Record(32, QuestData::Status::FINISH),                     // the reward row never counts
        Record(33, QuestData::Status::FINISH, now),                // reset at now: no longer counts
        Record(34, QuestData::Status::FINISH, now + TimeSpan(1)),  // reset still ahead
        Record(40, QuestData::Status::FINISH),                     // other group
    };
    m.LoadQuest(records);
    // Row 30 gives 20 and row 34 gives 11, so 31 in all. The amounts differ between the rows with
    // records, so a wrong total points to the row behind it: 30 more for an untaken reward, 100
    // for the reward row, 7 for a reset that is already due, 50 for the other group.
    EXPECT_EQ(m.GetNowActiveValue(now), 20u + 11u);
}

TEST_F(QuestTest, NoOpenDailyGroupGivesNoActivity) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    Testing::LoadGameData(context);
    CharacterQuestManagerBase m(context);
    // The fixture's daily rows are open; without the quest table nothing is.
    EXPECT_EQ(m.GetQuestActives(Utc(2019, 5, 1, 3)).size(), 3u);
    // The first context is still loaded here, so the process-wide indexes still hold its rows. The
    // second manager must answer from its own context's tables, and the activity sum must cope
    // with having no group at all.
    GameSettingContext empty(GameSettingContext::ClientOptions());
    CharacterQuestManagerBase none(empty);
    EXPECT_TRUE(none.GetQuestActives(Utc(2019, 5, 1, 3)).empty());
    EXPECT_EQ(none.GetNowActiveValue(Utc(2019, 5, 1, 3)), 0u);
}

// No tables are loaded, so storing and finding records does not depend on their quest rows.
TEST_F(QuestTest, RecordsReplaceWholeAndLookupsAnswerNone) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    CharacterQuestManagerBase m(context);
    auto a = Record(1, QuestData::Status::RECEIVE), b = Record(2, QuestData::Status::COMPLETE);
    // The null entry must be skipped without ending the load, or record 2 behind it would be
    // missing.
    const std::shared_ptr<QuestData> load[] = {a, nullptr, b};
    m.LoadQuest(load);
    auto a2 = Record(1, QuestData::Status::FINISH);
    m.UpdateQuest(a2);
    // Comparing shared pointers compares addresses: the manager holds the very object it was given
    // and does not merge its fields into the old record.
    EXPECT_EQ(m.GetQuestData(1), a2);
    EXPECT_TRUE(m.GetQuestData(1)->CheckStatus(QuestData::Status::FINISH));
    EXPECT_EQ(m.GetQuestData(3), nullptr);
    // Deleting an unknown id does nothing. Two records were loaded and quest 2 is removed next,
    // which leaves one.
    m.DeleteQuest(3);
    m.DeleteQuest(2);
    EXPECT_EQ(m.GetAllQuests().size(), 1u);
}

// The refresh is due from the exact refresh time onwards. That matches the activity sum, where a
// record whose reset falls at the current time no longer counts.
TEST_F(QuestTest, RefreshAndDailyActivitySteps) {
    QuestData q;
    EXPECT_FALSE(q.NeedRefresh(DateTime::MaxValue()));  // a zero refresh time never comes
    q.RefreshTime = Utc(2019, 1, 2, 0);
    EXPECT_FALSE(q.NeedRefresh(q.RefreshTime - TimeSpan(1)));
    EXPECT_TRUE(q.NeedRefresh(q.RefreshTime));

    using Step = QuestData::DailyActiveStep;
    // Each step has its own bit in the record: the first is 2, the second 4, the third 8. With the
    // value 2 the first step is taken and the second is not.
    q.DailyActiveRecord = 4;
    EXPECT_TRUE(q.CheckDailyActiveIsGet(Step::SECOND_STEP));
    q.DailyActiveRecord = 2;
    EXPECT_FALSE(q.CheckDailyActiveIsGet(Step::SECOND_STEP));
    EXPECT_TRUE(q.CheckDailyActiveIsGet(Step::FIRST_STEP));
    // Setting a step adds its bit and keeps the others, so 2 becomes 2 + 8 = 10 and the first step
    // stays taken.
    q.SetDailyActive(Step::THIRD_STEP);
    EXPECT_EQ(q.DailyActiveRecord, 2 + 8);
}

}  // namespace
}  // namespace GameCore::QuestSystem

// The schedule store: which record decides, the daily window and weekday of a record at the server
// time, and a message that replaces the whole schedule.
#include "stages/TimeControlManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"

namespace Velmo::Testing {
namespace {

using Type = TimeControlManager::TimeControlType;
using Ptr = TimeControlManager::TimeControlPtr;

// Checks when TimeControlManager calls a stage, an area or a login gift group open. This helper
// builds one record, whose empty periods and 0 days set no bound, so each test names only the
// limit it is about. Records go in through LoadDatas or UpdateDatas, the server time is set in
// GData, and the store is then asked; a target without a record counts as open. The store is
// global, so the fixture resets it around each test.
Ptr Record(int64_t id, Type type, uint32_t parameter, std::string start = "", std::string end = "", uint32_t days = 0) {
    auto record = std::make_shared<TimeControlManager::TimeControlData>();
    record->UniqueId = id;
    record->ControlType = type;
    record->Parameter = parameter;
    record->StartPeriod = std::move(start);
    record->EndPeriod = std::move(end);
    record->OpenDays = days;
    return record;
}

class TimeControlManagerTest : public testing::Test {
protected:
    TimeControlManagerTest() {
        GData::Install<TimeControlManager>();
        GData::Reset();
    }
    ~TimeControlManagerTest() override { GData::Reset(); }
    TimeControlManager& Store() { return GData::Get<TimeControlManager>(); }
};

// 2026-03-02 is a Monday.
TEST_F(TimeControlManagerTest, ARecordIsOpenInsideItsDailyWindowOnItsWeekday) {
    struct Case {
        const char* name;
        DateTime now;
        uint32_t days;
        bool open;
    };
    // The window includes its start and excludes its end: 10:00:00 is open and 22:00:00 is shut.
    // Weekdays run from Monday as 1 to Sunday as 7, so a Sunday numbered 0 has to be turned into 7
    // before the comparison, as 0 means every day.
    const Case cases[] = {
        {"a second before the window", DateTime(2026, 3, 2, 9, 59, 59), 0, false},
        {"the window's start", DateTime(2026, 3, 2, 10, 0, 0), 0, true},
        {"a second before its end", DateTime(2026, 3, 2, 21, 59, 59), 0, true},
        {"the window's end", DateTime(2026, 3, 2, 22, 0, 0), 0, false},
        {"Monday is 1", DateTime(2026, 3, 2, 12, 0, 0), 1, true},
        {"not on a Tuesday", DateTime(2026, 3, 3, 12, 0, 0), 1, false},
        {"Wednesday is 3", DateTime(2026, 3, 4, 12, 0, 0), 3, true},
        {"Saturday is 6", DateTime(2026, 3, 7, 12, 0, 0), 6, true},
        {"Sunday is 7", DateTime(2026, 3, 8, 12, 0, 0), 7, true},
        {"7 is not Monday", DateTime(2026, 3, 2, 12, 0, 0), 7, false},
        {"0 is every day", DateTime(2026, 3, 8, 12, 0, 0), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ptr record = Record(1, Type::STAGE, 10, "10:00:00", "22:00:00", c.days);
        Store().LoadDatas(std::vector{record});
        // Set after the load, so the answer has to be worked out when it is asked for, not when
        // the records arrive.
        GData::SetServerTime(c.now);
        EXPECT_EQ(Store().StageIsOpen(10), c.open);
        // The area with the same number has no record.
        EXPECT_TRUE(Store().AreaStageIsOpen(10));
    }
}

TEST_F(TimeControlManagerTest, EveryMessageIsTheWholeSchedule) {
    GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
    // Bound to day 7, a Sunday, while the server time is a Monday, so this record is shut.
    const Ptr closed = Record(1, Type::AREA_STAGE, 5, "", "", 7);
    const Ptr open = Record(2, Type::AREA_STAGE, 5);
    Store().LoadDatas(std::vector<Ptr>{closed, nullptr, open});
    EXPECT_TRUE(Store().IsLoad);
    // The null entry is dropped on load and the order of the others is kept, which matters because
    // the first match decides.
    EXPECT_EQ(Store().Datas(), (std::vector<Ptr>{closed, open}));
    // The earlier of two records of one area decides.
    EXPECT_FALSE(Store().AreaStageIsOpen(5));
    // The lookup returns the deciding record even though it is shut at the moment.
    EXPECT_EQ(Store().GetTimeControlData(Type::AREA_STAGE, 5), closed);

    // An update without the closing record opens the area.
    Store().UpdateDatas(std::vector{open});
    EXPECT_TRUE(Store().AreaStageIsOpen(5));
    // Area 6 has no record, so the lookup gives null; callers have to expect that.
    EXPECT_EQ(Store().GetTimeControlData(Type::AREA_STAGE, 6), nullptr);

    // An empty message opens everything; the store stays loaded.
    Store().UpdateDatas({});
    EXPECT_TRUE(Store().Datas().empty());
    EXPECT_TRUE(Store().AreaStageIsOpen(5));
    EXPECT_TRUE(Store().IsLoad);
}

TEST_F(TimeControlManagerTest, LoginGiftGroupsListsTheOpenOnesInOrder) {
    GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
    const Ptr first = Record(3, Type::LOGINGIFT_GROUP, 1);
    // Starts at 13:00:00, an hour after the server time, so this group is left out. The stage
    // record is left out for its type, although its parameter equals that of the first group.
    const Ptr shut = Record(1, Type::LOGINGIFT_GROUP, 2, "13:00:00");
    const Ptr stage = Record(2, Type::STAGE, 1);
    const Ptr second = Record(4, Type::LOGINGIFT_GROUP, 3);
    Store().LoadDatas(std::vector{first, shut, stage, second});
    EXPECT_EQ(Store().GetLoginDatas(), (std::vector<Ptr>{first, second}));
}

}  // namespace
}  // namespace Velmo::Testing

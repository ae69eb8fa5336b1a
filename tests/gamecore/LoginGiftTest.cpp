/*
 * Tests the store of login gift records, which keeps one record per group, and its answer to
 * whether a gift is due. That answer weighs the number of gifts taken against the number of rows,
 * and the record's time against the given time. A bulk load feeds the same single-record update
 * that callers use, so a derived store can watch or change what comes in.
 */
#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GameCore::LoginGiftSystem::LoginGiftBase {
namespace {

using Velmo::DateTime;

const DateTime kDue(2021, 5, 2, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);

std::shared_ptr<LoginGiftRecord> Record(uint32_t group, int32_t count, DateTime time = kDue) {
    auto r = std::make_shared<LoginGiftRecord>();
    r->GroupId = group;
    r->LoginGiftCount = count;
    r->LoginGiftTime = time;
    return r;
}

// The cross-day refresh is asked for when an open group has a gift due at the server time.
TEST(LoginGiftTest, GiftDue) {
    CharacterLoginGiftManagerBase gifts;
    // All three records share the time kDue, so the cases differ through the count, the rows and
    // the time asked about.
    const std::vector<std::shared_ptr<LoginGiftRecord>> load = {Record(1, 3), Record(2, 7), Record(3, -1)};
    gifts.LoadLoginGift(load);
    const DateTime before = kDue - Velmo::TimeSpan::FromSeconds(1);
    struct Case {
        const char* name;
        uint32_t group;
        size_t rows;
        DateTime now;
        bool due;
    };
    // A gift is due when the count is below the rows and the time has come. Group 1 has taken 3:
    // with 7 rows it is due at kDue, with 2 rows it is not. Group 9 has no record, hence no time
    // to wait for, and needs only a row. Group 3's count of -1 must be compared as signed; turned
    // into size_t it would exceed the single row and give false.
    const Case cases[] = {
        {"no record yet: due as soon as open", 9, 7, before, true},
        {"no record and no rows", 9, 0, kDue, false},
        {"gifts left, time not come", 1, 7, before, false},
        {"gifts left, at the time", 1, 7, kDue, true},
        {"every gift taken", 2, 7, kDue + Velmo::TimeSpan::FromDays(30), false},
        {"more taken than rows", 1, 2, kDue, false},
        {"a negative count still has gifts left", 3, 1, kDue, true},
    };
    for (const auto& c : cases) EXPECT_EQ(gifts.IsGiftDue(c.group, c.rows, c.now), c.due) << c.name;
}

TEST(LoginGiftTest, UpdateReplacesTheGroupsRecord) {
    CharacterLoginGiftManagerBase gifts;
    gifts.UpdateLoginGift(Record(1, 1));
    gifts.UpdateLoginGift(Record(2, 1));
    auto newer = Record(1, 2);
    gifts.UpdateLoginGift(newer);
    gifts.UpdateLoginGift(std::shared_ptr<LoginGiftRecord>());  // ignored
    EXPECT_EQ(gifts.GetLoginGift(1), newer);
    // Four updates leave two records: the second one for group 1 took the place of the first, and
    // the null one added nothing.
    ASSERT_EQ(gifts.Datas().size(), 2u);
    gifts.DeleteLoginGift(2);
    gifts.DeleteLoginGift(42);  // absent: ignored
    EXPECT_EQ(gifts.GetLoginGift(2), nullptr);
    EXPECT_EQ(gifts.Datas().size(), 1u);
}

// A derived store sees every record of a load through its own single update.
TEST(LoginGiftTest, LoadGoesThroughTheOverridableUpdate) {
    // Overriding one overload hides the base's others of that name; the using declaration keeps
    // them reachable.
    struct Counting : CharacterLoginGiftManagerBase {
        using CharacterLoginGiftManagerBase::UpdateLoginGift;
        int Seen = 0;
        void UpdateLoginGift(std::shared_ptr<LoginGiftRecord> r) override {
            ++Seen;
            CharacterLoginGiftManagerBase::UpdateLoginGift(std::move(r));
        }
    } gifts;
    const std::vector<std::shared_ptr<LoginGiftRecord>> load = {Record(1, 0), Record(2, 0)};
    gifts.LoadLoginGift(load);
    // Two records loaded must give two calls. A load that wrote to the storage directly would
    // leave Seen at 0.
    EXPECT_EQ(gifts.Seen, 2);
}

}  // namespace
}  // namespace GameCore::LoginGiftSystem::LoginGiftBase

/*
 * Tests reading the version and creation time out of identifiers. Version 1 identifiers carry a
 * 60-bit timestamp, which the getters return as a DateTime of different kinds and the Try methods
 * return through an output parameter. For other versions the getters throw and the Try methods
 * return false and reset their output. The local zone is fixed in the one test that depends on it.
 */
#include "core/Utilities/GuidExtensions.h"

#include <gtest/gtest.h>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

TEST(GuidExtensionsTest, VersionIsTheHighNibbleOfByteSeven) {
    struct Case {
        const char* text;
        int version;
    };
    // The version is the first digit of the third group, 1 in 11ec and 3 in 3515. That group is
    // stored little-endian, which puts its high byte at index 7 and not 6.
    const Case cases[] = {
        {"c232ab00-9414-11ec-b3c8-9e6bdeced846", 1}, {"5df41881-3aed-3515-88a7-2f4a814cf09e", 3},
        {"919108f7-52d1-4320-9bac-f847db4148a8", 4}, {"2ed6657d-e927-568b-95e1-2665a8aea6a2", 5},
        {"00000000-0000-0000-0000-000000000000", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(GuidExtensions::GetUuidVersion(Guid::Parse(c.text))), c.version) << c.text;
}

TEST(GuidExtensionsTest, CreationTimeCountsFromTheGregorianEpoch) {
    // Timestamps count 100-nanosecond steps from 15 October 1582. A tick has the same length, so
    // the creation time is this constant plus the timestamp, with no scaling.
    EXPECT_EQ(GuidExtensions::GregorianCalendarStartTicks, 499'163'040'000'000'000LL);
    struct Case {
        const char* text;
        int64_t ticks;
    };
    const Case cases[] = {
        // A zero timestamp is the epoch itself.
        {"00000000-0000-1000-8000-000000000000", 499'163'040'000'000'000LL},
        // 2022-02-22 19:22:22 UTC; the version bits must not leak into the time.
        {"c232ab00-9414-11ec-b3c8-9e6bdeced846", DateTime(2022, 2, 22, 19, 22, 22).Ticks()},
        // The largest 60-bit timestamp still lies inside the calendar.
        {"ffffffff-ffff-1fff-bfff-ffffffffffff", 499'163'040'000'000'000LL + ((int64_t{1} << 60) - 1)},
    };
    for (const Case& c : cases) {
        const Guid g = Guid::Parse(c.text);
        DateTimeOffset offset;
        ASSERT_TRUE(GuidExtensions::TryGetDateTimeOffset(g, offset)) << c.text;
        EXPECT_EQ(offset.Offset(), TimeSpan());
        EXPECT_EQ(offset.UtcDateTime().Ticks(), c.ticks) << c.text;

        // The variants agree on the ticks and differ in the kind they attach, which decides how
        // later conversions treat the value.
        const DateTime clock = GuidExtensions::GetDateTime(g);
        EXPECT_EQ(clock.Ticks(), c.ticks);
        EXPECT_EQ(clock.Kind(), DateTimeKind::Unspecified);
        const DateTime utc = GuidExtensions::GetUtcDateTime(g);
        EXPECT_EQ(utc.Ticks(), c.ticks);
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        DateTime tried;
        EXPECT_TRUE(GuidExtensions::TryGetDateTime(g, tried));
        EXPECT_EQ(tried.Ticks(), c.ticks);
    }
}

TEST(GuidExtensionsTest, LocalCreationTimeUsesTheLocalZone) {
    ScopedTimeOverride restore;
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan(9, 0, 0)));
    const DateTime local = GuidExtensions::GetLocalDateTime(Guid::Parse("c232ab00-9414-11ec-b3c8-9e6bdeced846"));
    // 19:22:22 UTC plus nine hours passes midnight, so the date must move on to the 23rd as well.
    EXPECT_EQ(local.Ticks(), DateTime(2022, 2, 23, 4, 22, 22).Ticks());
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
}

TEST(GuidExtensionsTest, IdentifiersThatAreNotTimeBasedHaveNoCreationTime) {
    // These have versions 4, 0 and 5. The all-zero one shows that an empty timestamp is not enough
    // to count as time based; the version digit decides.
    for (const char* text : {"919108f7-52d1-4320-9bac-f847db4148a8", "00000000-0000-0000-0000-000000000000",
                             "2ed6657d-e927-568b-95e1-2665a8aea6a2"}) {
        const Guid g = Guid::Parse(text);
        // Starts from a real date to show that a failed call overwrites the output with the
        // minimum value and does not leave the old one behind.
        DateTime tried(2020, 1, 1);
        EXPECT_FALSE(GuidExtensions::TryGetDateTime(g, tried)) << text;
        EXPECT_EQ(tried, DateTime::MinValue());
        DateTimeOffset offset = DateTimeOffset::FromUtc(DateTime(2020, 1, 1));
        EXPECT_FALSE(GuidExtensions::TryGetDateTimeOffset(g, offset));
        EXPECT_EQ(offset.UtcDateTime().Ticks(), 0);
        try {
            GuidExtensions::GetDateTime(g);
            ADD_FAILURE() << "expected a FormatException for " << text;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), "This guid not time based.");
        }
        EXPECT_THROW(GuidExtensions::GetUtcDateTime(g), FormatException);
        EXPECT_THROW(GuidExtensions::GetLocalDateTime(g), FormatException);
    }
}

}  // namespace
}  // namespace Velmo::Utilities

/*
 * Checks BannerData::Valid with a table of date ranges and moments. The range includes its start
 * and excludes its end, and a banner with both dates zero is not valid at either moment tried.
 */
#include "gamecore/BannerSystem/Structure/BannerData.h"

#include <gtest/gtest.h>

namespace GameCore::BannerSystem::Structure {
namespace {

using Velmo::DateTime;

TEST(BannerDataTest, ValidFromTheStartToBeforeTheEnd) {
    const DateTime start(2021, 4, 1, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    const DateTime end(2021, 4, 15, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
    struct Case {
        const char* name;
        DateTime from, until, now;
        bool valid;
    };
    // The first and third rows fix the boundaries: at 1 April 00:00:00 the banner already runs, at
    // 15 April 00:00:00 it is already over.
    const Case cases[] = {
        {"at the start", start, end, start, true},
        {"inside", start, end, start + Velmo::TimeSpan::FromDays(3), true},
        {"at the end", start, end, end, false},
        {"before the start", start, end, start - Velmo::TimeSpan::FromSeconds(1), false},
        {"both dates zero", DateTime(), DateTime(), start, false},
        {"both dates zero, now zero", DateTime(), DateTime(), DateTime(), false},
    };
    for (const auto& c : cases) {
        BannerData banner;
        banner.StartDate = c.from;
        banner.EndDate = c.until;
        EXPECT_EQ(banner.Valid(c.now), c.valid) << c.name;
    }
}

}  // namespace
}  // namespace GameCore::BannerSystem::Structure

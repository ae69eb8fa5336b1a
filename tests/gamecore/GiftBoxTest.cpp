// The gift-box time rules (expiry, purge, system-gift window) and the model's maps.
#include <gtest/gtest.h>

#include <memory>

#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"

namespace GameCore::GiftBoxSystem {
namespace {

using Protocols::Structure::GiftBoxData;
using Protocols::Structure::SystemGift;
using Velmo::DateTime;

// A default-constructed DateTime plays the part of "not set" in both case tables, so the same
// value means no expiry, not taken yet, no purge time or an open window edge, depending on the
// column.
const DateTime kNone;
const DateTime kNow(2019, 3, 1, 12, 0, 0, 0, Velmo::DateTimeKind::Utc);
// One tick, the smallest step a DateTime can take. Adding or subtracting it places a time directly
// beside kNow, which is what separates an inclusive limit from an exclusive one.
const Velmo::TimeSpan kTick(1);

TEST(GiftBoxTest, GiftExpiryAndPurge) {
    struct Case {
        const char* name;
        DateTime expire, get, remove;
        bool expired, canDelete;
    };
    // The expiry time itself already counts as expired, and so does the purge time as purgeable.
    // Purging also needs a set GetTime: a passed DeleteTime alone does nothing.
    const Case cases[] = {
        {"never expires", kNone, kNone, kNone, false, false},
        {"expires now", kNow, kNone, kNone, true, false},
        {"expires later", kNow + kTick, kNone, kNone, false, false},
        {"not taken is never purged", kNone, kNone, kNow - kTick, false, false},
        {"taken, purge time reached", kNone, kNow - kTick, kNow, false, true},
        {"taken, purge time ahead", kNone, kNow - kTick, kNow + kTick, false, false},
        {"taken, no purge time", kNone, kNow - kTick, kNone, false, false},
    };
    for (const auto& c : cases) {
        GiftBoxData g;
        g.ExpireTime = c.expire;
        g.GetTime = c.get;
        g.DeleteTime = c.remove;
        EXPECT_EQ(g.OutExpireTime(kNow), c.expired) << c.name;
        EXPECT_EQ(g.CanDelete(kNow), c.canDelete) << c.name;
    }
}

TEST(GiftBoxTest, SystemGiftWindow) {
    struct Case {
        const char* name;
        DateTime start, end;
        bool valid, outside;
    };
    // Valid and OutExpireTime are not opposites. With a start one tick ahead both are true,
    // because Valid looks only at the end, while OutExpireTime looks at both edges.
    const Case cases[] = {
        {"no window", kNone, kNone, true, false},
        {"only a start ahead", kNow + kTick, kNone, true, true},
        {"start now", kNow, kNone, true, false},
        {"end now", kNone, kNow, false, true},
        {"inside", kNow - kTick, kNow + kTick, true, false},
    };
    for (const auto& c : cases) {
        SystemGift g;
        g.StartTime = c.start;
        g.EndTime = c.end;
        EXPECT_EQ(g.Valid(kNow), c.valid) << c.name;
        EXPECT_EQ(g.OutExpireTime(kNow), c.outside) << c.name;
    }
}

}  // namespace
}  // namespace GameCore::GiftBoxSystem

// Rules carried by the hero and item records: flag words, draw-pool opening and payment.
#include <gtest/gtest.h>

#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

namespace GameCore::HeroSystem::Protocols::Structure {
namespace {

using Velmo::DateTime;
using Flag = HeroData::HeroFlag;

TEST(HeroRecordsTest, FreshHeroStartValues) {
    // The constructor's third argument becomes HeroId. Skills must hold a value even though it is
    // empty, because an absent list and an empty one are different states.
    HeroData h(Velmo::Guid::NewGuid(), Velmo::Guid::NewGuid(), 1001);
    EXPECT_EQ(h.Level, 1);
    EXPECT_EQ(h.FavorabilityLevel, 1);
    EXPECT_TRUE(h.Skills.HasValue());
    EXPECT_TRUE(h.Skills.empty());
    EXPECT_EQ(h.HeroId, 1001u);
}

TEST(HeroRecordsTest, FlagBits) {
    HeroData h;
    h.SetFlag(Flag::INIT_HERO, true);
    h.SetFlag(Flag::MAIN_HERO, true);
    // The two flags together make 5, so they occupy bits 1 and 4. Clearing one must leave the
    // other as it was.
    EXPECT_EQ(h._Flag, 5u);
    h.SetFlag(Flag::MAIN_HERO, false);
    EXPECT_TRUE(h.GetFlag(Flag::INIT_HERO));
    EXPECT_FALSE(h.GetFlag(Flag::MAIN_HERO));
    // Flag with an argument replaces the whole word, unlike SetFlag, which changes one bit. The
    // INIT_HERO bit set above is gone afterwards and only 8 remains.
    h.Flag(Flag::GUIDE);
    EXPECT_EQ(h.Flag(), Flag::GUIDE);
    EXPECT_EQ(h._Flag, 8u);
}

// The bit is stored inverted: a new hero with a zero flag word answers true, and setting EXPLORE
// turns the answer to false.
TEST(HeroRecordsTest, IsExploreIsTrueWhenTheBitIsClear) {
    HeroData h;
    EXPECT_TRUE(h.IsExplore());
    h.SetFlag(Flag::EXPLORE, true);
    EXPECT_FALSE(h.IsExplore());
}

TEST(HeroRecordsTest, ItemFlagBits) {
    ItemSystem::Protocols::Structure::ItemData item(Velmo::Guid(), Velmo::Guid(), 5, 3);
    using IF = ItemSystem::Protocols::Structure::ItemData::ItemFlag;
    EXPECT_FALSE(item.GetFlag(IF::PLAYER_EQUIP));
    item.SetFlag(IF::PLAYER_EQUIP, true);
    EXPECT_TRUE(item.GetFlag(IF::PLAYER_EQUIP));
    item.SetFlag(IF::PLAYER_EQUIP, false);
    EXPECT_EQ(item._Flag, 0u);
}

TEST(HeroRecordsTest, DrawPoolIsOpen) {
    const DateTime none;
    const DateTime t0(2018, 1, 1), t1(2018, 2, 1);
    struct Case {
        const char* name;
        DateTime start, end, now;
        bool open;
    };
    // The start is inclusive and the end exclusive, so a pool ending at t1 is closed at t1 but
    // open one tick earlier. An unset edge does not limit that side.
    const Case cases[] = {
        {"no limits", none, none, t0, true},
        {"at the start", t0, none, t0, true},
        {"before the start", t0, none, t0 - Velmo::TimeSpan(1), false},
        {"at the end", none, t1, t1, false},
        {"just before the end", t0, t1, t1 - Velmo::TimeSpan(1), true},
    };
    for (const auto& c : cases) {
        DrawCardData d;
        d.StartTime = c.start;
        d.EndTime = c.end;
        EXPECT_EQ(d.IsOpen(c.now), c.open) << c.name;
    }
}

TEST(HeroRecordsTest, DrawPoolCanDraw) {
    DrawCardData d;
    d.OneDrawShops = {1};
    d.TenDrawShops = {10};
    d.ExtraOneDrawShops = {100};
    struct Case {
        DrawCardType type;
        uint32_t shop;
        bool ok;
    };
    // Each draw type accepts only shops from its own list; shop 1 serves single draws but neither
    // of the others. The value 3 belongs to none of the three types and is refused even for a shop
    // that is listed.
    const Case cases[] = {
        {DrawCardType::ONE_DRAW, 1, true},         {DrawCardType::ONE_DRAW, 10, false},
        {DrawCardType::MULTI_DRAW, 10, true},      {DrawCardType::MULTI_DRAW, 1, false},
        {DrawCardType::EXTRA_ONE_DRAW, 100, true}, {DrawCardType::EXTRA_ONE_DRAW, 1, false},
        {static_cast<DrawCardType>(3), 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(d.CanDraw(c.type, c.shop), c.ok) << int(c.type) << "/" << c.shop;
}

TEST(HeroRecordsTest, AddFavorabilityStartsWithKindNone) {
    C2M_AddFavorability m;
    // The field must start at 1, which plain zero initialisation would not give.
    EXPECT_EQ(static_cast<int>(m.Kind), 1);
}

}  // namespace
}  // namespace GameCore::HeroSystem::Protocols::Structure

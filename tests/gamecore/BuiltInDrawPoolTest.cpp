// The draw pools the client builds without a server record, from the parameter table.
#include <gtest/gtest.h>

#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::HeroSystem::Protocols::Structure {
namespace {

// Writes one parameter element per id and value pair. An empty list gives a root without rows,
// which is how the missing-parameter case is set up.
std::string Parameters(std::initializer_list<std::pair<int, int>> rows) {
    std::string xml = "<root>\n";
    for (auto [id, value] : rows)
        xml += "<parameter id=\"" + std::to_string(id) + "\" value=\"" + std::to_string(value) + "\" />\n";
    return xml + "</root>";
}

class BuiltInDrawPoolTest : public ::testing::Test {
protected:
    // Has to run before a pool is created, because the Create functions read their values out of
    // Settings.
    void Load(std::initializer_list<std::pair<int, int>> rows) {
        GameCore::Testing::LoadGameData(Settings, {{"parameter.xml", Parameters(rows)}});
    }
    GameSettingContext Settings{GameSettingContext::ClientOptions()};
};

// Holds the checks that are the same for every pool tested here. Both times stay at MinValue and
// the pool is still open in 2030, so an end time of MinValue means no limit, not a window that
// closed long ago.
void ExpectAlwaysOpenNinePlusOne(const DrawCardData& d) {
    EXPECT_EQ(d.Times, 9);
    EXPECT_EQ(d.AddTimes, 1);
    EXPECT_EQ(d.StartTime, Velmo::DateTime::MinValue());
    EXPECT_EQ(d.EndTime, Velmo::DateTime::MinValue());
    EXPECT_TRUE(d.IsOpen(Velmo::DateTime(2030, 1, 1)));
    // The list has to exist and be empty. An unset list would fail this line even though it holds
    // no products either.
    EXPECT_TRUE(d.ExtraOneDrawShops.HasValue());
    EXPECT_TRUE(d.ExtraOneDrawShops.empty());
    EXPECT_FALSE(d.Message);
    EXPECT_FALSE(d.TabName);
}

TEST_F(BuiltInDrawPoolTest, MainStageTakesEveryValueFromTheParameters) {
    Load({{21, 5}, {22, 6}, {23, 7}, {24, 8}, {25, 77}, {26, 0}});
    // Zero groups and an empty name leave the choice to the parameters: 21 gives the group, 22 the
    // added group, 23 and 24 the single and ten-draw products, and 25 the banner, so 77 becomes
    // "77.png".
    auto d = DrawCardData::CreateMainStageDrawCardData(Settings, 0, 0, std::string());
    EXPECT_EQ(d->UniqueId, 99999);
    EXPECT_EQ(d->GroupId, 5u);
    EXPECT_EQ(d->AddGroupId, 6u);
    EXPECT_EQ(d->OneDrawShops, (Velmo::Array<uint32_t>{7}));  // parameter 26 is 0: one product
    EXPECT_EQ(d->TenDrawShops, (Velmo::Array<uint32_t>{8}));
    EXPECT_EQ(d->Order, 9999);
    EXPECT_EQ(d->Banner, "77.png");
    ExpectAlwaysOpenNinePlusOne(*d);
    // A null name falls back to parameter 25 just as the empty one does.
    EXPECT_EQ(DrawCardData::CreateMainStageDrawCardData(Settings, 0, 0, std::nullopt)->Banner, "77.png");
}

TEST_F(BuiltInDrawPoolTest, MainStageWithASecondSingleDrawProductAndGivenValues) {
    Load({{21, 5}, {22, 6}, {23, 7}, {24, 8}, {25, 77}, {26, 9}});
    // Given values win over parameters 21, 22 and 25. The products still come from the table, and
    // a non-zero parameter 26 is appended after parameter 23, giving {7, 9}.
    auto d = DrawCardData::CreateMainStageDrawCardData(Settings, 11, 12, "story_03");
    EXPECT_EQ(d->GroupId, 11u);
    EXPECT_EQ(d->AddGroupId, 12u);
    EXPECT_EQ(d->OneDrawShops, (Velmo::Array<uint32_t>{7, 9}));
    EXPECT_EQ(d->Banner, "story_03.png");
}

TEST_F(BuiltInDrawPoolTest, TicketAndNewbiePools) {
    // Each pool reads five neighbouring ids: 1041 to 1045 for the newbie pool, 1061 to 1065 for SR
    // and 1066 to 1070 for SSR. The values count up inside each block, so one wrong id shows as a
    // wrong number.
    Load({{1041, 1},
          {1042, 2},
          {1043, 3},
          {1044, 4},
          {1045, 5},
          {1061, 11},
          {1062, 12},
          {1063, 13},
          {1064, 14},
          {1065, 15},
          {1066, 21},
          {1067, 22},
          {1068, 23},
          {1069, 24},
          {1070, 25}});
    struct Case {
        std::shared_ptr<DrawCardData> pool;
        int64_t id;
        // The value of the pool's first parameter, from which the loop derives the next three: 11
        // means groups 11 and 12, then products 13 and 14.
        uint32_t first;
        int32_t order;
        const char* banner;
    };
    const Case cases[] = {
        {DrawCardData::CreateNewbieDrawCardData(Settings), 99998, 1, -1, "5.png"},
        {DrawCardData::CreateSRTicketDrawCardData(Settings), 99997, 11, 9997, "15.png"},
        {DrawCardData::CreateSSRTicketDrawCardData(Settings), 99996, 21, 9998, "25.png"},
    };
    for (const auto& c : cases) {
        const DrawCardData& d = *c.pool;
        EXPECT_EQ(d.UniqueId, c.id);
        EXPECT_EQ(d.GroupId, c.first);
        EXPECT_EQ(d.AddGroupId, c.first + 1);
        EXPECT_EQ(d.OneDrawShops, (Velmo::Array<uint32_t>{c.first + 2})) << c.id;
        EXPECT_EQ(d.TenDrawShops, (Velmo::Array<uint32_t>{c.first + 3})) << c.id;
        EXPECT_EQ(d.Order, c.order);
        EXPECT_EQ(d.Banner, c.banner);
        ExpectAlwaysOpenNinePlusOne(d);
    }
}

TEST_F(BuiltInDrawPoolTest, MissingParametersReadAsZero) {
    Load({});
    auto d = DrawCardData::CreateNewbieDrawCardData(Settings);
    EXPECT_EQ(d->GroupId, 0u);
    // A missing product parameter still produces one entry holding 0, unlike parameter 26 of the
    // main stage pool, where 0 adds nothing.
    EXPECT_EQ(d->OneDrawShops, (Velmo::Array<uint32_t>{0}));
    EXPECT_EQ(d->Banner, "0.png");
}

}  // namespace
}  // namespace GameCore::HeroSystem::Protocols::Structure

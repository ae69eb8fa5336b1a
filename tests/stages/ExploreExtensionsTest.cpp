// The shared expedition rules: the big-success preview with its terms and caps, who may go, and
// the background path a row's picture name becomes.
#include "stages/ExploreExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/stages/ExploreFixture.h"

namespace Velmo::Testing {
namespace {

using namespace Explore;

// Checks the shared expedition rules by calling them directly, with no screen built. The fixture
// installs the stores and adds one hero row per rank, so a hero made by id gets its rank from the
// row tables. The first two tests pin the arithmetic, one hero's share and then the whole party's
// preview. The others build owned heroes in various states to see who may leave, and turn picture
// names into paths.
class ExploreExtensionsTest : public testing::Test {
protected:
    ExploreExtensionsTest() {
        InstallStores();
        AddHeroRow(1, RankType::N);
        AddHeroRow(2, RankType::R);
        AddHeroRow(3, RankType::SR);
        AddHeroRow(4, RankType::SSR);
        AddHeroRow(5, RankType::UR);
        AddHeroRow(6, RankType::None);
    }
    ~ExploreExtensionsTest() override { GData::Reset(); }
};

// The level term is half the level rounded down, held between 1 and 15: level 0 still gives 1, 31
// gives 15 and 99 stays at 15. Id 999 has no row in the fixture, so its rank term is 0.
TEST_F(ExploreExtensionsTest, AHerosShareIsItsLevelTermPlusItsRankTerm) {
    struct Case {
        uint32_t heroId;
        int32_t level;
        int share;
    };
    const Case cases[] = {
        {1, 0, 1 + 1},    {1, 1, 1 + 1},    {2, 2, 1 + 2},  {3, 3, 1 + 3},     {4, 31, 15 + 6},
        {5, 32, 15 + 10}, {5, 99, 15 + 10}, {6, 10, 5 + 0}, {999, 20, 10 + 0},  // no row: level only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.heroId << " level " << c.level);
        EXPECT_EQ(ExploreExtensions::HeroBigSuccessPart(*Hero(c.heroId, c.level)), c.share);
    }
}

TEST_F(ExploreExtensionsTest, ThePreviewCapsTheLevelAndRankSumsApart) {
    struct Case {
        const char* name;
        std::vector<HeroPtr> heroes;
        int preview;
    };
    // Four level-40 UR heroes would sum to 60 for levels and 40 for ranks; the sums stop at 45 and
    // 30. Capping only the total at 75 would let the fifth case show 44 instead of 34.
    const Case cases[] = {
        {"none", {}, 0},
        {"three level-40 UR", {Hero(5, 40), Hero(5, 40), Hero(5, 40)}, 45 + 30},
        {"four level-40 UR: both sums at their caps", {Hero(5, 40), Hero(5, 40), Hero(5, 40), Hero(5, 40)}, 45 + 30},
        {"levels capped, ranks not", {Hero(1, 40), Hero(2, 40), Hero(3, 40), Hero(1, 40)}, 45 + 7},
        {"ranks capped, levels not", {Hero(5, 2), Hero(5, 2), Hero(5, 2), Hero(5, 2)}, 4 + 30},
        {"two SSR and a level 1 N", {Hero(4, 20), Hero(4, 21), Hero(1, 1)}, (10 + 10 + 1) + (6 + 6 + 1)},
        {"a missing entry counts nothing", {nullptr, Hero(3, 4)}, 2 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExploreExtensions::BigSuccessProb(c.heroes), c.preview);
    }
}

TEST_F(ExploreExtensionsTest, OnlyAFreeHeroInNoTeamMayGo) {
    HeroPtr free = Owned(1, 5);
    HeroPtr away = Owned(1, 5, 7);
    // The flag and the ExploreId are set one at a time here, since either alone must keep the hero
    // home.
    HeroPtr flaggedOnly = Owned(1, 5);
    flaggedOnly->SetFlag(HeroData::HeroFlag::EXPLORE, true);
    HeroPtr markedOnly = Owned(1, 5);
    markedOnly->ExploreId = 3;
    HeroPtr inTeam = Owned(1, 5);
    PutInTeam(2, {inTeam});
    EXPECT_TRUE(ExploreExtensions::CanExplore(*free));
    EXPECT_FALSE(ExploreExtensions::CanExplore(*away));
    EXPECT_FALSE(ExploreExtensions::CanExplore(*flaggedOnly));
    EXPECT_FALSE(ExploreExtensions::CanExplore(*markedOnly));
    EXPECT_FALSE(ExploreExtensions::CanExplore(*inTeam));
    EXPECT_TRUE(ExploreExtensions::InTeam(*inTeam));
    EXPECT_FALSE(ExploreExtensions::InTeam(*free));
}

TEST_F(ExploreExtensionsTest, TheBackgroundNameBecomesABundlePathOnlyWhenPlain) {
    GameCore::ExploreSystem::ExploreSetting row;
    row.Id = 1;
    row.Background = "forest_01";
    EXPECT_EQ(ExploreExtensions::ExploreBackgroundPath(row), "Assets/Bundles/ExploreAreaPic/forest_01.png");
    // A rejected name yields an empty path, not a fallback picture.
    for (const char* bad : {"../secret", "a/b", "http://x", ""}) {
        SCOPED_TRACE(bad);
        row.Background = bad;
        EXPECT_EQ(ExploreExtensions::ExploreBackgroundPath(row), "");
    }
}

}  // namespace
}  // namespace Velmo::Testing

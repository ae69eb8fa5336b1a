// The expedition record and model: the three hero places, replacing and deleting records.
#include <gtest/gtest.h>

#include <memory>

#include "gamecore/ExploreSystem/ExploreBase/CharacterExploreManagerBase.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"

namespace GameCore::ExploreSystem {
namespace {

using ExploreBase::CharacterExploreManagerBase;
using Protocols::Structure::ExploreData;
using Velmo::Guid;

std::shared_ptr<ExploreData> Explore(Guid id, uint32_t exploreId) {
    auto e = std::make_shared<ExploreData>();
    e->UniqueId = id;
    e->ExploreId = exploreId;
    return e;
}

TEST(ExploreTest, HeroIdsKeepFreePlaces) {
    ExploreData e;
    e.ExploreHero_1 = Guid::NewGuid();
    // One entry per place, in place order, with an empty id for a free one. The index therefore
    // always tells the place, and callers have to skip empty ids themselves.
    const auto ids = e.GetExploreHeroIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], e.ExploreHero_1);
    EXPECT_EQ(ids[1], Guid());
    EXPECT_EQ(ids[2], Guid());
}

TEST(ExploreTest, LoadReplacesAndDeleteIgnoresUnknownIds) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    CharacterExploreManagerBase m;
    // The null entry is skipped, so two records are stored.
    const std::shared_ptr<ExploreData> load[] = {Explore(a, 1), Explore(b, 2), nullptr};
    m.LoadExplore(load);
    auto replacement = Explore(a, 9);
    const std::shared_ptr<ExploreData> again[] = {replacement};
    // A second load merges by id instead of starting afresh: the record for a is exchanged for the
    // new object, b stays, and the count is still 2.
    m.LoadExplore(again);
    EXPECT_EQ(m.GetExplore(a), replacement);
    EXPECT_EQ(m.Datas().size(), 2u);

    // Deleting an id that is not stored changes nothing.
    m.DeleteExplore(Guid::NewGuid());
    EXPECT_EQ(m.Datas().size(), 2u);
    m.DeleteExplore(b);
    EXPECT_EQ(m.GetExplore(b), nullptr);
    EXPECT_EQ(m.Datas().size(), 1u);
}

// The hero gains the finish reply carries: without the hero record, level 1 and no level-up.
TEST(ExploreTest, HeroGains) {
    BattleSystem::Protocols::Structure::AddExpHero none;
    EXPECT_EQ(none.Level(), 1);
    EXPECT_EQ(none.FavorabilityLevel(), 1);
    EXPECT_FALSE(none.IsLevelUp());
    EXPECT_EQ(none.UniqueId(), Guid());

    BattleSystem::Protocols::Structure::AddExpHero gain;
    gain.Hero = std::make_shared<HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1001);
    // A level-up means the hero's present level is above OldLevel: 5 against 5 is none, 5 against
    // 4 is one.
    gain.Hero->Level = 5;
    gain.OldLevel = 5;
    EXPECT_FALSE(gain.IsLevelUp());
    gain.OldLevel = 4;
    EXPECT_TRUE(gain.IsLevelUp());
    EXPECT_EQ(gain.HeroId(), 1001u);
}

}  // namespace
}  // namespace GameCore::ExploreSystem

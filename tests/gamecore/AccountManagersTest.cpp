// The per-account hero, item and stage state: merging loads, lookups, slot rules, deletes.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore {
namespace {

using HeroSystem::HeroBase::CharacterHeroManagerBase;
using HeroSystem::HeroBase::HeroPtr;
using HeroSystem::Protocols::Structure::DrawGuaranteedData;
using HeroSystem::Protocols::Structure::HeroData;
using ItemSystem::ItemBase::CharacterItemManagerBase;
using ItemSystem::ItemBase::ItemPtr;
using ItemSystem::Protocols::Structure::CombinCrystalRecord;
using ItemSystem::Protocols::Structure::ItemData;
using StageSystem::Protocols::Structure::StageData;
using StageSystem::StageBase::CharacterStageManagerBase;
using Velmo::Guid;

// Equal numbers give equal ids, so a test can name a record by a small number and build its id
// again for a lookup.
Guid G(uint8_t n) {
    std::array<uint8_t, 16> b{};
    b[0] = n;
    return Guid(b);
}

// The settings are a fixture member, so they outlive the managers, which are locals of the test
// bodies. Game rows are loaded only by the derived fixture further down.
class AccountManagersTest : public ::testing::Test {
protected:
    GameSettingContext Settings{GameSettingContext::ClientOptions()};
};

// The first argument identifies the record, the second the kind of hero. Two records may share a
// kind, and two objects with the same first argument stand for the same record.
HeroPtr Hero(uint8_t id, uint32_t heroId, int level = 1, int exceed = 0,
             HeroData::HeroFlag flag = HeroData::HeroFlag::NONE) {
    auto h = std::make_shared<HeroData>(G(id), Guid(), heroId);
    h->Level = level;
    h->ExceedTimes = exceed;
    h->SetFlag(flag, true);
    return h;
}

template <class Range>
std::vector<typename Range::iterator::value_type> ToVector(const Range& r) {
    // Copies one walk of the range, so the result stays fixed when the manager changes later.
    return {r.begin(), r.end()};
}

TEST_F(AccountManagersTest, HeroLoadsMergeAndKeepTheLaterRecord) {
    CharacterHeroManagerBase m(Settings);
    auto a = Hero(1, 100), b = Hero(2, 200), a2 = Hero(1, 101), c = Hero(3, 300);
    // a and a2 share id 1, so the later one wins yet keeps the first position. The null entry is
    // skipped.
    const std::vector<HeroPtr> first{a, b, nullptr, a2};
    m.LoadHero(first);
    const std::vector<HeroPtr> second{c};
    m.LoadHero(second);
    EXPECT_EQ(ToVector(m.Datas()), (std::vector<HeroPtr>{a2, b, c}));  // replaced in place, merged
    EXPECT_EQ(m.GetHero(G(1)), a2);
    EXPECT_EQ(m.GetHero(G(9)), nullptr);
    // An unsigned number looks up by hero id, whereas a Guid looks up by record id.
    EXPECT_EQ(m.GetHero(200u), b);
    EXPECT_EQ(m.GetHero(999u), nullptr);
}

TEST_F(AccountManagersTest, HeroQueries) {
    CharacterHeroManagerBase m(Settings);
    using F = HeroData::HeroFlag;
    auto a = Hero(1, 100, 10, 0, F::INIT_HERO), b = Hero(2, 200, 20, 2, F::MAIN_HERO), c = Hero(3, 300, 30, 5);
    const std::vector<HeroPtr> all{a, b, c};
    m.LoadHero(all);
    EXPECT_EQ(m.GetInitHero(), a);
    EXPECT_EQ(m.GetMainHero(), b);
    // The result follows the order of the ids asked for, and the unknown G(9) leaves no gap or
    // null behind.
    const std::vector<Guid> ids{G(3), G(9), G(1)};
    EXPECT_EQ(m.GetHeros(ids), (std::vector<HeroPtr>{c, a}));
    // The level is a lower bound that includes itself: 20 matches levels 20 and 30, and 31 matches
    // none. Exceed times work alike, so 2 matches 2 and 5, and 0 matches all three.
    EXPECT_EQ(m.GetAppointLevelNum(20), 2);
    EXPECT_EQ(m.GetAppointLevelNum(31), 0);
    EXPECT_EQ(m.GetAppointExceedTimesNum(2), 2);
    EXPECT_EQ(m.GetAppointExceedTimesNum(0), 3);

    CharacterHeroManagerBase empty(Settings);
    EXPECT_EQ(empty.GetInitHero(), nullptr);
    EXPECT_EQ(empty.GetMainHero(), nullptr);
}

TEST_F(AccountManagersTest, DrawGuaranteeCounters) {
    CharacterHeroManagerBase m(Settings);
    auto g1 = std::make_shared<DrawGuaranteedData>();
    g1->DrawCardId = 7;
    g1->GuaranteedPoint = 10;
    // Copied from g1 to keep draw card 7. The two entries then collide, and the later one, with 20
    // points, is the one kept.
    auto g1b = std::make_shared<DrawGuaranteedData>(*g1);
    g1b->GuaranteedPoint = 20;
    const std::vector<std::shared_ptr<DrawGuaranteedData>> list{g1, nullptr, g1b};
    m.LoadGuaranteed(list);
    EXPECT_EQ(m.GetDrawGuaranteed(7), g1b);
    EXPECT_EQ(m.GetDrawGuaranteed(8), nullptr);
    EXPECT_EQ(ToVector(m.GuaranteedDatas()).size(), 1u);
}

ItemPtr Item(uint8_t id, uint32_t itemId, Guid hero = Guid(), int position = 0) {
    auto i = std::make_shared<ItemData>(G(id), Guid(), itemId, 1);
    i->EquipHero = hero;
    i->EquipPosition = position;
    return i;
}

TEST_F(AccountManagersTest, ItemLoadsMergeAndDeletesRemove) {
    CharacterItemManagerBase m(Settings);
    auto a = Item(1, 10), b = Item(2, 20), b2 = Item(2, 21), c = Item(3, 30);
    auto r = std::make_shared<CombinCrystalRecord>();
    r->CrystalId = 500;
    m.LoadItem(std::vector<ItemPtr>{a, b}, std::vector<std::shared_ptr<CombinCrystalRecord>>{r, nullptr});
    // An empty record list does not clear the crystals already combined: 500 is still known after
    // this second load.
    m.LoadItem(std::vector<ItemPtr>{b2, c}, {});
    EXPECT_EQ(m.GetAllItems(), (std::vector<ItemPtr>{a, b2, c}));
    EXPECT_TRUE(m.AlreadyCombineCrystal(500));
    EXPECT_FALSE(m.AlreadyCombineCrystal(501));

    m.DeleteItem(std::vector<ItemPtr>{a, Item(9, 90)});  // an id not held is left alone
    EXPECT_EQ(m.GetItem(G(1)), nullptr);
    EXPECT_EQ(m.GetAllItems().size(), 2u);
    // A null item passed on its own is an error, unlike the null entries in the load lists, which
    // are skipped.
    EXPECT_THROW(m.DeleteItem(ItemPtr()), Velmo::ArgumentNullException);

    auto d = Item(4, 40);
    m.UpdateItem(std::vector<ItemPtr>{d});  // takes the freed place first
    // The walk order is therefore not the order of arrival: d came last but stands where a was.
    // Code that needs a fixed order has to sort.
    EXPECT_EQ(m.GetAllItems(), (std::vector<ItemPtr>{d, b2, c}));
    EXPECT_EQ(m.GetItem(30u), c);
    EXPECT_EQ(m.GetItem(99u), nullptr);
}

TEST_F(AccountManagersTest, ItemQueriesFollowTheLiveMap) {
    CharacterItemManagerBase m(Settings);
    const Guid hero = G(100);
    // The equip position decides the kind: 0 and 5 count as badge places, 6 as a crystal place. No
    // item rows are loaded in this test, so the kind cannot come from them.
    auto badgeB = Item(1, 10, hero, 5), crystalB = Item(2, 20, hero, 6), badgeA = Item(3, 10, hero, 0);
    auto other = Item(4, 10, G(101), 1);
    m.UpdateItem(std::vector<ItemPtr>{badgeB, crystalB, other});

    auto badges = m.GetHeroEquipBadge(hero);
    auto crystals = m.GetHeroEquipCrystal(hero);
    // The walks happen in later statements, after this temporary list is gone, so the sequence has
    // to hold the ids itself.
    auto byId = m.GetItems({G(3), G(2), G(9)});
    EXPECT_EQ(ToVector(badges), (std::vector<ItemPtr>{badgeB}));
    EXPECT_EQ(ToVector(crystals), (std::vector<ItemPtr>{crystalB}));
    EXPECT_EQ(ToVector(byId), (std::vector<ItemPtr>{crystalB}));

    m.UpdateItem(badgeA);  // the sequences are read again on every walk
    EXPECT_EQ(ToVector(badges), (std::vector<ItemPtr>{badgeB, badgeA}));
    // The order is that of the ids asked for, G(3) before G(2), although badgeA entered the map
    // after crystalB.
    EXPECT_EQ(ToVector(byId), (std::vector<ItemPtr>{badgeA, crystalB}));
    // Counts records by item id whoever wears them: badgeB and badgeA on one hero and the third on
    // another.
    EXPECT_EQ(m.GetBadgeAmount(10u), 3);

    EXPECT_TRUE(ToVector(m.GetEquipPlayerBadge()).empty());
    // The flag is set on the shared object without an update call, and the manager sees it because
    // it holds the same pointer.
    other->SetFlag(ItemData::ItemFlag::PLAYER_EQUIP, true);
    EXPECT_EQ(ToVector(m.GetEquipPlayerBadge()), (std::vector<ItemPtr>{other}));
}

TEST_F(AccountManagersTest, StageRecords) {
    CharacterStageManagerBase m(Settings);
    auto s1 = std::make_shared<StageData>(Guid(), 1);
    s1->WinTimes = 1;
    auto s2 = std::make_shared<StageData>(Guid(), 2);  // played, never won
    // Stage records are matched by stage id, so this one replaces s1 when it is passed to
    // UpdateStage.
    auto s1b = std::make_shared<StageData>(Guid(), 1);
    s1b->WinTimes = 3;
    m.LoadStage(std::vector<std::shared_ptr<StageData>>{s1, s2, nullptr});
    m.UpdateStage(s1b);
    EXPECT_EQ(m.GetStage(1), s1b);
    EXPECT_EQ(m.GetStage(3), nullptr);
    // Passing takes a win: stage 2 has a record but no win, and stage 3 has no record.
    EXPECT_TRUE(m.StageIsPass(1));
    EXPECT_FALSE(m.StageIsPass(2));
    EXPECT_FALSE(m.StageIsPass(3));
    EXPECT_EQ(ToVector(m.Datas()).size(), 2u);
}

// The queries that read the hero, item and stage rows of the fixture game data.
class AccountManagersWithDataTest : public AccountManagersTest {
protected:
    // SetUp runs once the fixture is fully constructed, so Settings exists by then and its rows
    // are ready before the test body.
    void SetUp() override { Testing::LoadGameData(Settings); }
};

TEST_F(AccountManagersWithDataTest, HeroQueriesThroughTheirRows) {
    CharacterHeroManagerBase m(Settings);
    // 1001 and 1002: base group 10, sub group 100, fire; 2001: base 20, sub 200, water; 4242: no row.
    auto fire = Hero(1, 1002), water = Hero(2, 2001), unknown = Hero(3, 4242), fire2 = Hero(4, 1001);
    // fire2 is held back so that it can be added after the sequences have been made.
    m.LoadHero(std::vector<HeroPtr>{fire, water, unknown});
    EXPECT_EQ(m.GetSubGroupHero(100), fire);
    EXPECT_EQ(m.GetSubGroupHero(300), nullptr);
    EXPECT_TRUE(m.HaveBaseGroupHero(20));
    EXPECT_FALSE(m.HaveBaseGroupHero(30));
    EXPECT_FALSE(m.HaveBaseGroupHero(0));  // the hero without a row matches no row test

    auto baseTen = m.GetBaseGroupHeros(10);
    // NONE means no filter, so this sequence includes the hero without a row, while a real element
    // leaves it out.
    auto allHeroes = m.GetElementHero(HeroSystem::Element::NONE);
    auto fireHeroes = m.GetElementHero(HeroSystem::Element::FIRE);
    EXPECT_EQ(ToVector(baseTen), (std::vector<HeroPtr>{fire}));
    EXPECT_EQ(ToVector(allHeroes), (std::vector<HeroPtr>{fire, water, unknown}));
    EXPECT_EQ(ToVector(fireHeroes), (std::vector<HeroPtr>{fire}));
    m.UpdateHero(fire2);  // the sequences follow the live map
    EXPECT_EQ(ToVector(baseTen), (std::vector<HeroPtr>{fire, fire2}));
    EXPECT_EQ(ToVector(fireHeroes), (std::vector<HeroPtr>{fire, fire2}));
    EXPECT_EQ(ToVector(allHeroes).size(), 4u);

    fire2->FavorabilityLevel = 3;
    unknown->FavorabilityLevel = 9;
    // Despite the name, an equal level is enough: fire2 has exactly 3 and belongs to base group
    // 10. Asking for 4 fails, as the level 9 of the hero without a row does not count towards a
    // group.
    EXPECT_TRUE(m.HerosMoreThanFavorabilityLevel(3, 10));
    EXPECT_FALSE(m.HerosMoreThanFavorabilityLevel(4, 10));
    EXPECT_FALSE(m.HerosMoreThanFavorabilityLevel(3, 0));  // group 0 never matches
    EXPECT_FALSE(m.HerosMoreThanFavorabilityLevel(1, 30));
}

TEST_F(AccountManagersWithDataTest, BadgeAmountCountsBadgeRecords) {
    CharacterItemManagerBase m(Settings);
    // Three records of badge 6001, one of badge 6002, a material and a record without a row.
    m.UpdateItem(
        std::vector<ItemPtr>{Item(1, 6001), Item(2, 6001), Item(3, 6001), Item(4, 6002), Item(5, 5001), Item(6, 6999)});
    // The total needs a badge row: three of 6001 and one of 6002 make 4, without the material and
    // the record that has no row.
    EXPECT_EQ(m.GetBadgeAmount(), 4);
    EXPECT_EQ(m.GetBadgeAmount(6001u), 3);
    // Asked by item id, the count does not look for a row, so 6999 gives 1 here though the total
    // leaves it out.
    EXPECT_EQ(m.GetBadgeAmount(6999u), 1);
}

TEST_F(AccountManagersWithDataTest, StageDrawSettingTakesTheLargestWonDrawGroup) {
    CharacterStageManagerBase m(Settings);
    EXPECT_EQ(m.GetStageDrawSetting(), nullptr);
    auto first = std::make_shared<StageData>(Guid(), 10101);   // draw group 1
    auto second = std::make_shared<StageData>(Guid(), 10102);  // draw group 3, played but not won
    auto event = std::make_shared<StageData>(Guid(), 20101);   // no draw group
    auto unknown = std::make_shared<StageData>(Guid(), 99999);
    first->WinTimes = 1;
    event->WinTimes = 5;
    unknown->WinTimes = 1;
    m.LoadStage(std::vector<std::shared_ptr<StageData>>{first, second, event, unknown});
    // The event stage is won but has no draw group, and stage 99999 has no row, so neither
    // competes with draw group 1.
    EXPECT_EQ(m.GetStageDrawSetting(), Settings.Stage->Find(10101));
    // Winning the second stage brings its draw group 3 into play, and 3 beats 1. The change is
    // made on the shared record, so no reload is needed.
    second->WinTimes = 1;
    EXPECT_EQ(m.GetStageDrawSetting(), Settings.Stage->Find(10102));
}

}  // namespace
}  // namespace GameCore

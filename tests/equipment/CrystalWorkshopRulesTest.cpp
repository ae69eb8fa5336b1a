// The workshop's rules: the combine hint, the resolve preview's layout, and resolve picks that
// follow the store.
#include "equipment/CrystalWorkshopRules.h"

#include <gtest/gtest.h>

#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "tests/equipment/StyleFixture.h"

namespace Velmo::Testing {
namespace {

using namespace CrystalWorkshop;
using GameCore::ItemSystem::CrystalCombineSetting;

// Adds two recipe rows in its constructor and clears CrystalCombineSetting's static data in its
// destructor, because static data outlives the fixture and would reach the next test.
class CrystalWorkshopRulesTest : public StyleFixture {
protected:
    CrystalWorkshopRulesTest() {
        // 70 goes with 71; 72 only with a second 72.
        for (auto [id, a, b] : {std::tuple{900u, 70u, 71u}, {901u, 72u, 72u}}) {
            auto row = std::make_shared<CrystalCombineSetting>();
            row->Id = id;
            row->CrystalMaterialA = a;
            row->CrystalMaterialB = b;
            // The row is built by hand, so its load step is called by hand too, once both
            // materials are set.
            row->OnLoadFinished();
            AddRow(GData::Settings().CrystalCombine, row);
        }
    }
    ~CrystalWorkshopRulesTest() override { CrystalCombineSetting::StaticDataClear(); }
    static const Store& Items() { return GData::Get<ItemManager>(); }
};

TEST_F(CrystalWorkshopRulesTest, AHintNeedsAnotherFreeCrystalThatARecipePairs) {
    auto a = Own(70);
    EXPECT_FALSE(HintWithoutChoice(a, Items()));
    auto worn = Own(71, m_Hero->UniqueId, 1);
    EXPECT_FALSE(HintWithoutChoice(a, Items())) << "a worn partner does not count";
    EXPECT_FALSE(HintWithoutChoice(worn, Items())) << "a worn crystal never hints";
    Own(71);
    EXPECT_TRUE(HintWithoutChoice(a, Items()));

    auto single = Own(72);
    // The recipe for 72 pairs it with itself, and the only 72 held is the one being asked about,
    // so a crystal must not count as its own partner.
    EXPECT_FALSE(HintWithoutChoice(single, Items())) << "A = B needs two copies";
    Own(72);
    EXPECT_TRUE(HintWithoutChoice(single, Items()));
    EXPECT_FALSE(HintWithoutChoice(Own(60), Items())) << "no recipe uses it";
}

TEST(CrystalResolveLayout, ContainerGrowsPastTwoRowsAndIconsGoFiveToARow) {
    // A row holds five. Up to 10 items the height stays 239, then each further row adds 102: 11
    // items make three rows and 341, 16 make four and 443.
    struct Case {
        size_t items;
        float height;
    } cases[] = {{0, 239}, {1, 239}, {10, 239}, {11, 341}, {16, 443}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(ResolveContainerSize(c.items).x, 577.0f);
        EXPECT_EQ(ResolveContainerSize(c.items).y, c.height);
    }
    // x is -204 + 104 * (k % 5) and y is -69 - 100 * (k / 5), so k = 13 sits in column 3 of row 2,
    // at 108 and -269.
    struct Icon {
        size_t k;
        float x, y;
    } icons[] = {{0, -204, -69}, {4, 212, -69}, {5, -204, -169}, {10, -204, -269}, {13, 108, -269}};
    for (const Icon& i : icons) {
        SCOPED_TRACE(i.k);
        EXPECT_EQ(ResolveIconPosition(i.k).x, i.x);
        EXPECT_EQ(ResolveIconPosition(i.k).y, i.y);
    }
}

TEST_F(CrystalWorkshopRulesTest, PicksGoByUniqueIdStopAtTwentyAndDropWhatTheStoreLost) {
    ResolvePicks picks;
    auto first = Own(70);
    EXPECT_TRUE(picks.Toggle(first));
    // An update push replaces the record; the new one is the same pick, so tapping it drops it.
    auto replaced = Replace(first);
    EXPECT_TRUE(picks.Contains(replaced));
    EXPECT_TRUE(picks.Toggle(replaced));
    EXPECT_EQ(picks.size(), 0u);

    std::vector<std::shared_ptr<ItemData>> owned;
    // One more than the limit, so the last Toggle has to be refused and leave the size as it was.
    for (int i = 0; i < 21; ++i) owned.push_back(Own(71));
    for (size_t i = 0; i < 20; ++i) EXPECT_TRUE(picks.Toggle(owned[i]));
    EXPECT_FALSE(picks.Toggle(owned[20]));
    EXPECT_EQ(picks.size(), ResolvePicks::Max);

    // A finished resolve deleted three; the rest stay in picking order, as the store now holds them.
    GData::Get<ItemManager>().DeleteItem(owned[0]);
    GData::Get<ItemManager>().DeleteItem(owned[5]);
    GData::Get<ItemManager>().DeleteItem(owned[19]);
    auto fresh = Replace(owned[1]);
    picks.KeepHeld(Items());
    // 20 picks less the three deleted. With owned[0] gone, owned[1] moves to the front, and the
    // pick there is the record that replaced it, not the old pointer.
    ASSERT_EQ(picks.size(), 17u);
    EXPECT_EQ(picks.Items()[0], fresh);
    EXPECT_EQ(picks.Items()[1]->UniqueId, owned[2]->UniqueId);

    // owned[0] and owned[5] are deleted; the other two come back in the order listed.
    const std::vector<ItemPtr> listed{owned[0], owned[2], owned[5], owned[3]};
    const auto held = HeldOnly(listed, Items());
    EXPECT_EQ(held, (std::vector<ItemPtr>{owned[2], owned[3]}));
}

}  // namespace
}  // namespace Velmo::Testing

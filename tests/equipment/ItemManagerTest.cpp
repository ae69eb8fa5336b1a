// The client item store: a load is the whole inventory (items the server no longer lists go,
// combination records merge), the feature query follows the store and skips items without a row,
// and the amount check.
#include "equipment/ItemManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::ItemBase::CombinCrystalRecord;
using GameCore::ItemSystem::ItemBase::ItemData;
using GameCore::ItemSystem::ItemBase::ItemPtr;
using GameCore::ItemSystem::ItemBase::RecordPtr;

// Ten zeros and a two-digit number make up the twelve digits of the last group, so n has to stay
// within 0 to 89; Id(1) ends in 11.
Guid Id(int n) { return *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

ItemPtr Item(int n, uint32_t itemId, uint32_t amount = 1) {
    return std::make_shared<ItemData>(Id(n), Guid(), itemId, amount);
}

RecordPtr Record(uint32_t crystalId) {
    auto record = std::make_shared<CombinCrystalRecord>();
    record->CrystalId = crystalId;
    return record;
}

// Keeps the store's own order, so a comparison checks the order as well as the content.
std::vector<Guid> Ids(const ItemManager& store) {
    std::vector<Guid> ids;
    for (const ItemPtr& item : store.Datas()) ids.push_back(item->UniqueId);
    return ids;
}

// The store is declared after the settings it is built on, so it is made after them and goes
// before them. Only 101, 102 and 103 get a row here; 555 and 999 in the tests stand for items
// without one.
class ItemManagerTest : public testing::Test {
protected:
    ItemManagerTest() {
        for (auto [id, feature] : {std::pair{101u, ItemFeature::AP}, std::pair{102u, ItemFeature::AP},
                                   std::pair{103u, ItemFeature::FastPassTimes}}) {
            auto row = std::make_shared<ItemSetting>();
            row->Id = id;
            row->ItemFeature = feature;
            AddRow(m_Settings.Item, row);
        }
    }
    GameCore::GameSettingContext m_Settings{GameCore::GameSettingContext::ClientOptions()};
    ItemManager m_Store{m_Settings};
};

TEST_F(ItemManagerTest, ALoadIsTheWholeInventoryAndRecordsMerge) {
    const std::vector<RecordPtr> none;
    m_Store.LoadItem(std::vector{Item(1, 101), Item(2, 102)}, std::vector{Record(7001)});
    EXPECT_TRUE(m_Store.IsLoad);

    // A reconnect's load: item 1 was deleted on the server meanwhile, item 2 changed, item 3 is new.
    m_Store.ResetDataLoaded();
    m_Store.LoadItem(std::vector{Item(3, 103), Item(2, 102, 9)}, std::vector{Record(7002)});
    EXPECT_TRUE(m_Store.IsLoad);
    // The order is that of the second load's list, 3 before 2, not that of the ids or of the first
    // load.
    EXPECT_EQ(Ids(m_Store), (std::vector{Id(3), Id(2)}));
    EXPECT_EQ(m_Store.GetItem(Id(2))->Amount, 9u);
    EXPECT_FALSE(m_Store.GetItem(Id(1)));
    // 7001 came only with the first load, so a load adds to the records while it replaces the
    // items.
    EXPECT_TRUE(m_Store.AlreadyCombineCrystal(7001));
    EXPECT_TRUE(m_Store.AlreadyCombineCrystal(7002));

    // An empty inventory is still a load: the items go and the store counts as loaded.
    m_Store.LoadItem({}, none);
    EXPECT_TRUE(m_Store.IsLoad);
    EXPECT_TRUE(Ids(m_Store).empty());
}

TEST_F(ItemManagerTest, FeatureQueryFollowsTheStoreAndSkipsItemsWithoutARow) {
    // Taken while the store is still empty: the query has to read the store when it is iterated,
    // or the loop below would find nothing.
    const auto apItems = m_Store.GetItems(ItemFeature::AP);
    m_Store.UpdateItem(std::vector{Item(1, 101), Item(2, 999), Item(3, 103), Item(4, 102)});
    std::vector<Guid> ids;
    for (const ItemPtr& item : apItems) ids.push_back(item->UniqueId);
    // 2 drops out because 999 has no row, 3 because 103 has another feature.
    EXPECT_EQ(ids, (std::vector{Id(1), Id(4)}));
}

TEST_F(ItemManagerTest, ItemIsEnough) {
    m_Store.UpdateItem(std::vector{Item(1, 101, 5)});
    struct Case {
        uint32_t itemId, amount;
        bool enough;
    };
    // An amount of 0 is met even by an item that is not held. With five of 101 held, 5 passes and
    // 6 fails, so the limit itself is enough.
    const Case cases[] = {{555, 0, true}, {555, 1, false}, {101, 5, true}, {101, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.itemId << " x" << c.amount);
        EXPECT_EQ(m_Store.ItemIsEnough(c.itemId, c.amount), c.enough);
    }
}

}  // namespace
}  // namespace Velmo::Testing

// The holdings widgets: the draw screen's coin display by kind, and the currency shop's units with
// their icons, amounts, sort order and explained item.
#include "gacha/CoinInfo.h"
#include "gacha/SpendUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "tests/gacha/CostFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::CoinType;

// Makes copies of the coin display and the spend unit from the registered window templates, gives
// them a currency and reads back icon and amount. The expected numbers come from the holdings set
// up in CostFixture, which the tests here leave unchanged. As a base class the fixture is built
// before m_Scene, so rows and templates are ready before a copy is made. Sorting and grouping are
// checked on SpendUnitInfo alone, without a widget.
class CostDisplaysTest : public testing::Test, protected CostFixture {
protected:
    // Each call makes a fresh copy, so a case cannot pass on an icon or text left by the one
    // before.
    CoinInfo& Coin() { return m_Scene.instantiate(*DrawWnd().CoinInfoPrefab, nullptr); }
    SpendUnit& Unit() { return m_Scene.instantiate(*Shop().SpendUnitTemplate, nullptr); }
    Engine::Scene m_Scene;
};

TEST_F(CostDisplaysTest, TheCoinDisplayShowsTheHeldAmountOfItsKind) {
    struct Case {
        const char* name;
        std::optional<CoinInfoParameter> parameter;
        bool shown;
        const char* icon;
        const char* amount;
    };
    // TotalPoint adds 30 paid and 70 free points to 100, while ChargePoint shows the 30 alone. For
    // items the row decides whether the display shows and the holding decides the number: an item
    // with a row but never held shows "0", while id 0 and id 999, which have no row, hide the
    // display.
    const Case cases[] = {
        {"points, free and paid", CoinInfoParameter{CoinInfoType::TotalPoint, 0}, true, "Point", "100"},
        {"paid points", CoinInfoParameter{CoinInfoType::ChargePoint, 0}, true, "Point", "30"},
        {"money", CoinInfoParameter{CoinInfoType::Money, 0}, true, "Money", "1200"},
        {"an item", CoinInfoParameter{CoinInfoType::Item, PayingItemId}, true, "Item802", "7"},
        {"a ticket", CoinInfoParameter{CoinInfoType::Redemption, TicketId}, true, "Item801", "2"},
        {"an item never held", CoinInfoParameter{CoinInfoType::Item, NeverHeldId}, true, "Item803", "0"},
        {"an item of id 0", CoinInfoParameter{CoinInfoType::Item, 0}, false, "", ""},
        {"an item without a row", CoinInfoParameter{CoinInfoType::Redemption, 999}, false, "", ""},
        {"none", CoinInfoParameter{CoinInfoType::None, 0}, false, "", ""},
        {"no parameter", std::nullopt, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinInfo& coin = Coin();
        coin.SetData(c.parameter);
        EXPECT_EQ(coin.sceneObject().activeSelf(), c.shown);
        // A hidden display is not checked for icon and text.
        if (!c.shown) continue;
        EXPECT_EQ(coin.Icon->spriteName(), c.icon);
        EXPECT_EQ(coin.Point->text(), c.amount);
    }
    // The parentheses around the braced value are needed: the preprocessor would otherwise split
    // the macro's argument at the comma inside the braces.
    EXPECT_TRUE((CoinInfoParameter{CoinInfoType::Item, 5}).IsSameCoin(CoinInfoParameter{CoinInfoType::Item, 5}));
    // The same id under another kind is another coin, although Item and Redemption both take icon
    // and amount from the item rows.
    EXPECT_FALSE((CoinInfoParameter{CoinInfoType::Item, 5}).IsSameCoin(CoinInfoParameter{CoinInfoType::Redemption, 5}));
    EXPECT_FALSE((CoinInfoParameter{CoinInfoType::Item, 5}).IsSameCoin(std::nullopt));
}

TEST_F(CostDisplaysTest, UnitsShowTheirCurrencyAndExplainItsItem) {
    struct Case {
        CoinType coin;
        int32_t item;
        const char* icon;
        const char* amount;
        uint32_t explained;
    };
    // Currencies explain a fixed item, and both kinds of points share item 2. An item-paid entry
    // explains the paying item itself, even if none is held.
    const Case cases[] = {
        {CoinType::MONEY, 0, "Money_Icon", "1200", 111},
        {CoinType::POINT, 0, "Point_Icon", "100", 2},
        {CoinType::CHARGE_POINT, 0, "Point_Icon", "30", 2},
        {CoinType::ITEM, PayingItemId, "Item802", "7", PayingItemId},
        {CoinType::ITEM, NeverHeldId, "Item803", "0", NeverHeldId},
        {CoinType::CRUSADE_POINT, 0, "CrusadePoint_Icon", "5", 171},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        const auto entry = Entry(1, c.coin, c.item);
        SpendUnit& unit = Unit();
        unit.SetData(std::make_shared<SpendUnitInfo>(&entry));
        EXPECT_TRUE(unit.sceneObject().activeSelf());
        EXPECT_EQ(unit.SpendIcon->spriteName(), c.icon);
        EXPECT_EQ(unit.SpendAmount->text(), c.amount);
        EXPECT_EQ(unit.ExplainedItemId(), c.explained);
    }
    SpendUnit& none = Unit();
    // A unit without data hides itself instead of showing an empty amount.
    none.SetData(nullptr);
    EXPECT_FALSE(none.sceneObject().activeSelf());
}

TEST_F(CostDisplaysTest, UnitsSortCrusadeMoneyPointsPaidPointsThenItemsByEntryDescending) {
    const auto crusade = Entry(1, CoinType::CRUSADE_POINT), money = Entry(2, CoinType::MONEY),
               points = Entry(3, CoinType::POINT), paid = Entry(4, CoinType::CHARGE_POINT),
               lowItem = Entry(5, CoinType::ITEM, 900), highItem = Entry(9, CoinType::ITEM, 901);
    // The units start out of order, and the two items start with the lower entry first, so the
    // sort has to move both groups.
    std::vector<SpendUnitInfo> units = {SpendUnitInfo(&lowItem), SpendUnitInfo(&points),  SpendUnitInfo(&highItem),
                                        SpendUnitInfo(&paid),    SpendUnitInfo(&crusade), SpendUnitInfo(&money)};
    // CompareTo gives a negative, zero or positive result. Testing for below zero turns it into
    // the strict "comes before" that std::sort requires; accepting zero as well would break that.
    std::sort(units.begin(), units.end(),
              [](const SpendUnitInfo& a, const SpendUnitInfo& b) { return a.CompareTo(&b) < 0; });
    std::vector<uint32_t> ids;
    for (const auto& unit : units) ids.push_back(unit.ShopId());
    // Currencies follow their fixed ranks; between the two items the higher entry id comes first,
    // so 9 stands before 5.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4, 9, 5}));
    EXPECT_EQ(SpendUnitInfo(nullptr).Order(), 999);
    // A unit with an entry sorts ahead of a missing one.
    EXPECT_EQ(SpendUnitInfo(&money).CompareTo(nullptr), -1);

    // One unit per currency, and per item for item-paid entries.
    const auto sameItem = Entry(7, CoinType::ITEM, 900), otherPoints = Entry(8, CoinType::POINT, 55);
    // Entries 5 and 7 are both paid with item 900 and share a unit; entry 9 is paid with item 901
    // and gets its own.
    EXPECT_TRUE(SpendUnitInfo(&lowItem).IsSameCoinType(&sameItem));
    EXPECT_FALSE(SpendUnitInfo(&lowItem).IsSameCoinType(&highItem));
    // The 55 is the coin parameter, which names the item for item-paid entries and is ignored for
    // points, so entries 3 and 8 share one unit.
    EXPECT_TRUE(SpendUnitInfo(&points).IsSameCoinType(&otherPoints));
    // Points and paid points stay separate units although they show the same icon.
    EXPECT_FALSE(SpendUnitInfo(&points).IsSameCoinType(&paid));
}

}  // namespace
}  // namespace Velmo::Testing

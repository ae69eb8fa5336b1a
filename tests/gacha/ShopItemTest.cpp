// The shop list's cells: the item picture by kind, the remaining purchases and sold-out cover by
// limit, the price's currency icon, the new mark shown once, the countdown's forms and its end,
// the row of three cells and the tab buttons.
#include "gacha/ShopItem.h"

#include <gtest/gtest.h>

#include "tests/gacha/ShopFixture.h"

namespace Velmo::Testing {
namespace {

// Fills copies of the shop window's own cell, row and tab templates, then reads back their labels,
// sprites and active flags. A cell takes everything from the entry given to SetData, together with
// the item rows, the purchase record and the server time, so these are put in place before the
// fill. Entry ids climb within a test because purchases are recorded by entry id. The countdown,
// row and tab tests also run the clock, since part of their behaviour comes with passing time.
class ShopItemTest : public ShopFixture {
protected:
    ShopItem& Cell() { return BuiltCell(); }
};

TEST_F(ShopItemTest, TheItemPictureFollowsItsKind) {
    struct Case {
        uint32_t item;
        const char* sprite;
        float scale;
        bool background;
    };
    // A hero item is drawn at half the scale of the others, 0.35 against 0.7, and a badge is the
    // one kind here without the background.
    const Case cases[] = {
        {PlainItem, "Icon901", 0.7f, true},
        {Crystal, "Icon902", 0.7f, true},
        {Badge, "Icon903", 0.7f, false},
        {HeroItem, "Icon904", 0.35f, true},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        ShopItem& cell = Cell();
        // The id is raised before use, so the first entry is 101 and the name check below reads
        // the same id. The label shows the entry's name, not the item's.
        cell.SetData(&Entry(++id, c.item, CoinType::MONEY, 10));
        EXPECT_EQ(cell.ShopItemIcon->spriteName(), c.sprite);
        EXPECT_FLOAT_EQ(cell.ShopItemIcon->transform().localScale().x, c.scale);
        EXPECT_EQ(cell.ItemPicBackground->activeSelf(), c.background);
        EXPECT_EQ(cell.ShopItemName->text(), "entry" + std::to_string(id));
    }
    ShopItem& ranked = Cell();
    ranked.SetData(&Entry(++id, PlainItem, CoinType::MONEY, 10));
    EXPECT_TRUE(ranked.RankObj->activeSelf());
    EXPECT_EQ(ranked.Rank->text(), "3");

    // Without its item row: no icon, name or rank, but the price and limit still show.
    ShopItem& missing = Cell();
    // No item row has id 999. The name label stays empty although the entry has a name of its own,
    // while the limit of 2 with nothing bought still shows 2.
    missing.SetData(&Entry(++id, 999, CoinType::MONEY, 40, ShopLimit::LIMIT, 2));
    EXPECT_FALSE(missing.ShopItemIcon->sceneObject().activeSelf());
    EXPECT_EQ(missing.ShopItemName->text(), "");
    EXPECT_FALSE(missing.RankObj->activeSelf());
    EXPECT_EQ(missing.Price->text(), "40");
    EXPECT_EQ(missing.CanBuyTimes->text(), "string#2312 2");
}

TEST_F(ShopItemTest, LimitsShowWhatRemainsAndCoverWhatIsSoldOut) {
    const DateTime now = GData::ServerTime();
    struct Case {
        ShopLimit limit;
        uint32_t bought;
        const char* text;
        bool cover;
    };
    // With a limit of 3, the label shows 3 minus what was bought: 3 bought leaves 0 and raises the
    // cover, 1 bought leaves 2. The periodic limits add a second string for their period; LIMIT
    // uses a single one.
    const Case cases[] = {
        {ShopLimit::NONE, 0, "", false},
        {ShopLimit::DAY, 3, "string#2313 0,string#2314", true},
        {ShopLimit::WEEK, 1, "string#2313 2,string#2315", false},
        {ShopLimit::MONTH, 0, "string#2313 3,string#2316", false},
        {ShopLimit::LIMIT, 3, "string#2312 0", true},
    };
    uint32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto& entry = Entry(++id, PlainItem, CoinType::MONEY, 10, c.limit, c.limit == ShopLimit::NONE ? 0 : 3);
        // A periodic count holds only until its refresh time, so that is set 10 seconds ahead. A
        // LIMIT purchase has no reset: its count still holds with MinValue.
        Bought(id, c.bought, c.limit == ShopLimit::LIMIT ? DateTime::MinValue() : now.AddSeconds(10));
        ShopItem& cell = Cell();
        cell.SetData(&entry);
        EXPECT_EQ(cell.CanBuyTimes->text(), c.text);
        EXPECT_EQ(cell.ShopLimitObj->activeSelf(), c.cover);
    }

    // A bought-out day entry shows its full limit at the next fill after the server's reset.
    const auto& day = Entry(++id, PlainItem, CoinType::MONEY, 10, ShopLimit::DAY, 3);
    Bought(id, 3, now.AddSeconds(10));
    ShopItem& cell = Cell();
    cell.SetData(&day);
    EXPECT_TRUE(cell.ShopLimitObj->activeSelf());
    // This is the refresh time itself, not a moment after it, so the 3 recorded purchases must
    // already be dropped: 3 remain where 0 did, with the record untouched.
    GData::SetServerTime(now.AddSeconds(10));
    cell.SetData(&day);
    EXPECT_EQ(cell.CanBuyTimes->text(), "string#2313 3,string#2314");
    EXPECT_FALSE(cell.ShopLimitObj->activeSelf());
}

TEST_F(ShopItemTest, ThePriceShowsItsCurrencyIcon) {
    struct Case {
        CoinType coin;
        int32_t coinItem;
        const char* icon;
        bool shown;
    };
    // Both point currencies share one icon, and an ITEM price takes the icon of the item named by
    // its parameter. Item 998 has no row, so the icon is hidden while the price of 25 still shows.
    // These sprite names have an underscore, unlike the PointIcon and MoneyIcon of the draw
    // prices.
    const Case cases[] = {
        {CoinType::MONEY, 0, "Money_Icon", true},        {CoinType::POINT, 0, "Point_Icon", true},
        {CoinType::CHARGE_POINT, 0, "Point_Icon", true}, {CoinType::CRUSADE_POINT, 0, "CrusadePoint_Icon", true},
        {CoinType::ITEM, PlainItem, "Icon901", true},    {CoinType::ITEM, 998, "", false},
    };
    uint32_t id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        ShopItem& cell = Cell();
        cell.SetData(&Entry(++id, PlainItem, c.coin, 25, ShopLimit::NONE, 0, c.coinItem));
        EXPECT_EQ(cell.CoinIcon->sceneObject().activeSelf(), c.shown);
        EXPECT_EQ(cell.CoinIcon->spriteName(), c.icon);
        EXPECT_EQ(cell.Price->text(), "25");
    }
}

TEST_F(ShopItemTest, ANewEntryShowsItsMarkOnce) {
    const auto& entry = Entry(400, PlainItem, CoinType::MONEY, 10);
    ShopItem& cell = Cell();
    cell.SetData(&entry);
    EXPECT_TRUE(cell.NewImage->activeSelf());
    // Filling a cell uses up the mark, so a second fill with the same entry hides it, even in the
    // same cell. An extra SetData call is therefore not harmless.
    cell.SetData(&entry);
    EXPECT_FALSE(cell.NewImage->activeSelf());
}

TEST_F(ShopItemTest, TheCountdownShowsDaysHoursOrMinutesAndRefreshesTheListAtTheEnd) {
    const DateTime now = GData::ServerTime();
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // Only the largest unit is shown, rounded down: 1 day 5 hours gives 1, and 5 hours 30 minutes
    // gives 5. Under a minute the text has no number.
    const Case cases[] = {
        {TimeSpan(1, 5, 0, 0), "string#2343 1,string#2344"},
        {TimeSpan(0, 5, 30, 0), "string#2343 5,string#2345"},
        {TimeSpan(0, 0, 59, 0), "string#2343 59,string#2346"},
        {TimeSpan(0, 0, 0, 30), "string#2366"},
    };
    uint32_t id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& entry = Entry(++id, PlainItem, CoinType::MONEY, 10);
        // The end time must be set before SetData, which writes the countdown text at once.
        entry.EndTime = now.Add(c.left);
        ShopItem& cell = Cell();
        cell.SetData(&entry);
        EXPECT_TRUE(cell.ReciprocalObj->activeSelf());
        EXPECT_EQ(cell.ReciprocalTime->text(), c.text);
    }

    ShopItem& none = Cell();
    // An entry whose end time was never set shows no countdown and asks for no updates.
    none.SetData(&Entry(++id, PlainItem, CoinType::MONEY, 10));
    EXPECT_FALSE(none.ReciprocalObj->activeSelf());
    EXPECT_FALSE(none.NeedUpdateReciprocalTime);

    // Once a minute: the minute form, then at the end the list is refreshed and the count stops.
    auto& ending = Entry(++id, PlainItem, CoinType::MONEY, 10);
    // 90 seconds round down to 1 minute. The update at 60 seconds finds 30 left and shows the last
    // form; the one at 120 finds the end passed, so the refresh comes up to a minute after the
    // real end.
    ending.EndTime = now.AddSeconds(90);
    ShopItem& cell = Cell();
    int refreshes = 0;
    cell.RefreshShopAction = [&refreshes] { ++refreshes; };
    cell.SetData(&ending);
    EXPECT_EQ(cell.ReciprocalTime->text(), "string#2343 1,string#2346");
    m_Clock.advance(59.0f);
    EXPECT_EQ(refreshes, 0);
    m_Clock.advance(2.0f);
    EXPECT_EQ(cell.ReciprocalTime->text(), "string#2366");
    m_Clock.advance(60.0f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(cell.NeedUpdateReciprocalTime);
    // Two more minutes would bring further updates if the count were still running, so this proves
    // the refresh is asked for once.
    m_Clock.advance(120.0f);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ShopItemTest, TheEndTimeAlertShowsOnlyBeforeTheEnd) {
    auto& entry = Entry(600, PlainItem, CoinType::MONEY, 10);
    entry.EndTime = GData::ServerTime().AddDays(2);
    ShopItem& cell = Cell();
    cell.SetData(&entry);
    cell.ClickReciprocalTime();
    ASSERT_TRUE(AlertWnd::Instance);
    // The alert shows local time, so the expected text is converted in the same way and holds in
    // whatever time zone the test runs.
    EXPECT_EQ(AlertBody(), "string#2319 " + Text::Format("{0:yyyy/MM/dd HH:mm:ss}", entry.EndTime.ToLocalTime()));
    // The first alert must be gone before the second click, or the last check would find it still
    // there.
    AlertWnd::Delete();
    m_Clock.frames(1);
    // The cell is not filled again: the click reads the end time through the entry pointer it
    // kept, so an entry must outlive the cells showing it.
    entry.EndTime = GData::ServerTime().AddSeconds(-1);
    cell.ClickReciprocalTime();
    EXPECT_FALSE(AlertWnd::Instance);
}

TEST_F(ShopItemTest, ARowFillsThreeCellsAndRelaysTheirActions) {
    MultiShopItem& row =
        m_Scene.instantiate(*ShopAsset().Scroller->cellTemplate->getComponent<MultiShopItem>(), GData::MainCanvas.get());
    row.sceneObject().setActive(true);
    std::vector<const ShopItemSetting*> clicked;
    std::vector<uint32_t> pressed;
    row.ClickAction = [&clicked](const ShopItemSetting* e) { clicked.push_back(e); };
    row.LongPressAction = [&pressed](const GameCore::ItemSystem::ItemSetting* item) { pressed.push_back(item->Id); };
    // The second row of a tab of four entries.
    const ShopItemSetting* entries[] = {&Entry(700, Crystal, CoinType::MONEY, 10)};
    // One entry for three places: the first cell is shown and the two left over are hidden, not
    // removed.
    row.SetData(entries);
    ASSERT_EQ(row.ShopItems.size(), 3u);
    EXPECT_TRUE(row.ShopItems[0]->sceneObject().activeSelf());
    EXPECT_FALSE(row.ShopItems[1]->sceneObject().activeSelf());
    EXPECT_FALSE(row.ShopItems[2]->sceneObject().activeSelf());
    m_Clock.frames(1);
    row.ShopItems[0]->Click();
    // A click passes on the shop entry itself, compared by pointer below, while a long press
    // passes on the item being sold, here 902.
    row.ShopItems[0]->LongPressShopItem();
    EXPECT_EQ(clicked, (std::vector<const ShopItemSetting*>{entries[0]}));
    EXPECT_EQ(pressed, (std::vector<uint32_t>{Crystal}));
    // Refilled, the row keeps its cells.
    row.SetData(entries);
    // Three cells and one other child. Making new cells on a refill would raise this count.
    EXPECT_EQ(row.sceneObject().childCount(), 4u);
}

TEST_F(ShopItemTest, TabsShowTheirSelectionAndOnlyTheOthersArePressable) {
    auto tabRow = [](uint32_t id, const char* name, const char* icon) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopTabSetting>();
        row->Id = id;
        if (name) row->Name = std::string(name);
        row->Icon = std::string(icon);
        AddRow(GData::Settings().ShopTab, row);
        return row;
    };
    const auto firstRow = tabRow(1, "Badges", "Tab1");
    const auto secondRow = tabRow(2, nullptr, "Tab2");
    const auto& first = *firstRow;
    const auto& second = *secondRow;
    const auto tab = [this](const GameCore::ShopSystem::ShopTabSetting* xml) -> ShopTab& {
        ShopTab& t = Built(&ShopWnd::ShopTabTemplate);
        // The row is assigned before the tab is switched on, because a tab without one removes
        // itself, as the null case below shows.
        t.ShopTabXml = xml;
        t.sceneObject().setActive(true);
        return t;
    };
    ShopTab& a = tab(&first);
    ShopTab& b = tab(&second);
    ShopTab& empty = tab(nullptr);
    // The plain reference is no longer valid once the tab has removed itself, so this one is used
    // to see that it is gone.
    Engine::Ref<ShopTab> emptyRef(&empty);
    // Each tab is told the chosen row and compares it with its own, so a change of selection has
    // to reach every tab. The chosen one takes the _s sprite and cannot be pressed; the others
    // take _n.
    a.UpdateSelect(&first);
    b.UpdateSelect(&first);
    m_Clock.frames(2);
    EXPECT_FALSE(emptyRef);
    EXPECT_EQ(a.TabName->text(), "Badges");
    EXPECT_EQ(a.TabIcon->spriteName(), "Tab1_s");
    EXPECT_EQ(b.TabIcon->spriteName(), "Tab2_n");
    EXPECT_FALSE(a.TabButton->interactable());
    EXPECT_TRUE(b.TabButton->interactable());
    // The chosen tab's caption stands out from the others'.
    EXPECT_NE(a.TabName->Word->color, b.TabName->Word->color);
    b.UpdateSelect(&second);
    a.UpdateSelect(&second);
    EXPECT_TRUE(b.Select());
    EXPECT_EQ(a.TabIcon->spriteName(), "Tab1_n");
    EXPECT_TRUE(a.TabButton->interactable());
    EXPECT_NE(a.TabName->Word->color, b.TabName->Word->color);
    // A null choice matches no tab, so even one that has a row ends up unselected.
    a.UpdateSelect(nullptr);
    EXPECT_FALSE(a.Select());
}

}  // namespace
}  // namespace Velmo::Testing

// The currency shop window: its tabs and the entries' order with sold-out ones sunk, the holdings
// units, the checks before a purchase, which dialog asks for the amount, how the purchase is sent,
// and the reply's box effect, drawn heroes, received items and refresh; and leaving it.
#include "gacha/ShopWnd.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "engine/Input/HitTest.h"
#include "heroes/HeroWnd.h"
#include "gacha/ShopProtocolHandle.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "tests/gacha/ShopFixture.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using BuyReply = GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;

// Opens the window directly, without its container, so the fixture supplies the two actions
// through which the window reports back and records their calls. Replies are raised on the
// purchase action by hand, which skips ShopProtocolHandle: no alert is shown and no record is
// stored for them.
class ShopWndTest : public ShopFixture {
protected:
    static constexpr uint32_t BadgeShop = 3;

    // Tabs 11 and 12 belong to the badge shop. Tab 13 belongs to shop 9, whose row is added by the
    // one test that needs it, so it must not show up in the badge shop.
    ShopWndTest() {
        auto shop = std::make_shared<GameCore::ShopSystem::ShopSetting>();
        shop->Id = BadgeShop;
        shop->Name = "Badges";
        shop->BackgroundPath = "Shop/Bg3.png";
        AddRow(GData::Settings().Shop, shop);
        // A borrowed pointer: the row in the settings has to stay in place while the tests use it.
        m_Shop = shop.get();
        Tab(11, BadgeShop, 2);
        Tab(12, BadgeShop, 1);
        Tab(13, 9, 1);
    }
    // The creator is static and the hero test gives it a lambda that refers to a local variable,
    // so it must not survive the test.
    ~ShopWndTest() override { WindowCreators::ItemGetHeroWnd = nullptr; }

    static void Tab(uint32_t id, uint32_t shop, int32_t order) {
        auto tab = std::make_shared<GameCore::ShopSystem::ShopTabSetting>();
        tab->Id = id;
        tab->ShopId = shop;
        tab->Order = order;
        tab->Name = "tab" + std::to_string(id);
        tab->Icon = "Tab";
        AddRow(GData::Settings().ShopTab, tab);
    }
    // Returns the entry itself, so a test can go on to change its limit, times or paying item.
    // Entries meant for the list have to be complete before Open, which builds it.
    static ShopItemSetting& TabEntry(uint32_t id, uint32_t tab, int32_t order, CoinType coin = CoinType::MONEY,
                                     uint32_t price = 10, uint32_t item = PlainItem) {
        ShopItemSetting& entry = Entry(id, item, coin, price);
        entry.ShopTabId = tab;
        entry.ShowOrder = order;
        return entry;
    }
    // The shop and both actions are in place before the two frames run, as the window fills its
    // tabs and entries by the end of them. The reference is valid until the window is destroyed.
    ShopWnd& Open(const GameCore::ShopSystem::ShopSetting* shop) {
        ShopWnd& w = m_Scene.instantiate(ShopAsset(), GData::MainCanvas.get());
        w.sceneObject().setActive(true);
        w.ShopXml = shop;
        w.BackAction = [this] { ++m_Backs; };
        w.OpenHeroItemAction = [this](bool open) { m_HeroItem.push_back(open); };
        m_Clock.frames(2);
        return w;
    }
    static std::vector<uint32_t> Ids(const std::vector<const ShopItemSetting*>& entries) {
        std::vector<uint32_t> ids;
        for (const auto* e : entries) ids.push_back(e->Id);
        return ids;
    }
    // The single record names the entry that was bought. The received items are all PlainItem with
    // the amounts 1, 2 and so on; with 0 items the reply brings nothing to show.
    static std::shared_ptr<BuyReply> Reply(BuyReply::Result result, uint32_t entryId, size_t items) {
        auto reply = std::make_shared<BuyReply>();
        reply->BuyResult = result;
        auto record = std::make_shared<ShopManager::ShopRecord>();
        record->ShopId = entryId;
        record->Amount = 1;
        reply->UpdateShops = {record};
        for (size_t i = 0; i < items; ++i) {
            auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            got->ItemId = PlainItem;
            got->Amount = static_cast<uint32_t>(i + 1);
            reply->GetItems.push_back(got);
        }
        return reply;
    }
    // Counts active direct children of the window that carry the component, so hidden windows and
    // anything nested deeper are left out.
    template <class T>
    static size_t Count(const ShopWnd& w) {
        size_t n = 0;
        for (size_t i = 0; i < w.sceneObject().childCount(); ++i)
            if (w.sceneObject().child(i).activeSelf() && w.sceneObject().child(i).getComponent<T>()) ++n;
        return n;
    }

    const GameCore::ShopSystem::ShopSetting* m_Shop = nullptr;
    int m_Backs = 0;
    // One value for each call of the window's hero-item action: true when the drawn heroes take
    // the screen, false when they leave it.
    std::vector<bool> m_HeroItem;
};

TEST_F(ShopWndTest, TabsAndEntriesAreListedInTheirOrderWithSoldOutEntriesLast) {
    Points(500, 40, 0);
    TabEntry(1, 12, 1);
    TabEntry(2, 12, 5, CoinType::POINT);
    TabEntry(3, 12, 3, CoinType::ITEM, 1).CoinParameter = 55;
    // ShowOrder 0 would put this entry first; being sold out has to sink it below the others.
    auto& soldOut = TabEntry(4, 12, 0);
    soldOut.LimitType = ShopLimit::LIMIT;
    soldOut.LimitAmount = 1;
    // The zero refresh time suits a lifetime limit: the one allowed unit stays used up.
    Bought(4, 1, DateTime::MinValue());
    TabEntry(5, 12, 2).StartTime = GData::ServerTime().AddDays(1);  // not on sale yet
    TabEntry(6, 11, 1, CoinType::CRUSADE_POINT);

    ShopWnd& w = Open(m_Shop);
    EXPECT_EQ(w.ShopName->text(), "Badges");
    EXPECT_TRUE(w.ShopTabParent->activeSelf());
    // Tab 11 has Order 2 and tab 12 has Order 1, so the bar runs from the highest Order to the
    // lowest and the window opens on the last tab, the one with the lowest.
    ASSERT_EQ(w.ShopTabs.size(), 2u);
    EXPECT_EQ(w.ShopTabs[0]->ShopTabXml->Id, 11u);
    EXPECT_EQ(w.ShopTabs[1]->ShopTabXml->Id, 12u);
    EXPECT_TRUE(w.ShopTabs[1]->Select());
    // ShowOrder 1, 3 and 5, then the sold-out entry. Entry 5 is missing because its sale starts
    // tomorrow, entry 6 because it is on the other tab.
    EXPECT_EQ(Ids(w.ShopItemXmls), (std::vector<uint32_t>{1, 3, 2, 4}));
    EXPECT_EQ(w.cellCount(), 2);
    ASSERT_EQ(w.Scroller->visibleCells().size(), 2u);
    // Each entry's pictures by name: its item from the item sheet, its currency from the shop's
    // or the paying item's icon.
    const auto& row = *w.Scroller->visibleCells()[0].cell->getComponent<MultiShopItem>();
    ASSERT_GE(row.ShopItems.size(), 2u);
    EXPECT_EQ(row.ShopItems[0]->ShopItemIcon->spriteName(), "Icon901");
    EXPECT_EQ(row.ShopItems[0]->CoinIcon->spriteName(), "Money_Icon");
    EXPECT_EQ(row.ShopItems[1]->CoinIcon->spriteName(), "item55");

    // Money, points, then the item, from the right.
    ASSERT_EQ(w.SpendUnits.size(), 3u);
    EXPECT_EQ(w.SpendUnits[0]->Info->CoinType(), CoinType::MONEY);
    EXPECT_EQ(w.SpendUnits[1]->Info->CoinType(), CoinType::POINT);
    EXPECT_EQ(w.SpendUnits[2]->Info->CoinType(), CoinType::ITEM);
    EXPECT_FLOAT_EQ(w.SpendUnits[2]->transform().localPosition().x, -484.0f);
    EXPECT_EQ(w.SpendUnits[0]->SpendIcon->spriteName(), "Money_Icon");
    EXPECT_EQ(w.SpendUnits[2]->SpendIcon->spriteName(), "item55");

    w.ClickShopTab(w.ShopTabs[0]->ShopTabXml);
    EXPECT_EQ(Ids(w.ShopItemXmls), (std::vector<uint32_t>{6}));
    EXPECT_TRUE(w.ShopTabs[0]->Select());
    EXPECT_FALSE(w.ShopTabs[1]->Select());
    // The units are rebuilt for the tab just chosen, whose one entry costs crusade points.
    EXPECT_EQ(w.SpendUnits[0]->Info->CoinType(), CoinType::CRUSADE_POINT);

    // A shop of one tab shows no tab bar, and its entries still list.
    auto single = std::make_shared<GameCore::ShopSystem::ShopSetting>();
    // Tab 13 already points at this id, so adding the row completes the shop with a single tab.
    single->Id = 9;
    AddRow(GData::Settings().Shop, single);
    TabEntry(7, 13, 1);
    ShopWnd& one = Open(single.get());
    EXPECT_FALSE(one.ShopTabParent->activeSelf());
    EXPECT_TRUE(one.ShopTabs.empty());
    EXPECT_EQ(Ids(one.ShopItemXmls), (std::vector<uint32_t>{7}));
}

TEST_F(ShopWndTest, ChecksBeforeAPurchaseStopWithTheirAlerts) {
    // POINT prices are met by both kinds of points together, 99 + 1 = 100: a price of 101 is one
    // short and 100 is just enough. A CHARGE_POINT price of 100 fails, because neither kind alone
    // reaches it.
    Points(0, 99, 1);
    ShopWnd& w = Open(m_Shop);
    struct Case {
        const char* name;
        // A function, so that each entry and its purchase record are made when its turn comes. The
        // lambdas return std::ref because a plain return would deduce a value and copy the entry.
        std::function<ShopItemSetting&()> entry;
        // Empty when no alert may appear.
        const char* alert;
        bool dialog;
    };
    // The case that opens the dialog has to stay last: the dialog remains open, and a later case
    // expecting none would see it. The paying item without a row stops with neither an alert nor a
    // dialog.
    const Case cases[] = {
        {"expired",
         [] {
             auto& e = TabEntry(21, 12, 1);
             e.EndTime = GData::ServerTime().AddSeconds(-1);
             return std::ref(e);
         },
         "string#2359", false},
        {"sold out",
         [] {
             auto& e = TabEntry(22, 12, 1);
             e.LimitType = ShopLimit::DAY;
             e.LimitAmount = 1;
             Bought(22, 1, GData::ServerTime().AddDays(1));
             return std::ref(e);
         },
         "string#2333", false},
        {"one point short", [] { return std::ref(TabEntry(23, 12, 1, CoinType::POINT, 101)); },
         "string#2334 string#2329", false},
        {"paid points short", [] { return std::ref(TabEntry(24, 12, 1, CoinType::CHARGE_POINT, 100)); },
         "string#2334 string#2330", false},
        {"a paying item without its row",
         [] {
             auto& e = TabEntry(25, 12, 1, CoinType::ITEM, 1);
             e.CoinParameter = 998;
             return std::ref(e);
         },
         "", false},
        {"exactly the price", [] { return std::ref(TabEntry(26, 12, 1, CoinType::POINT, 100)); }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the alert of the case before, which would otherwise be read as this one's.
        AlertWnd::Delete();
        m_Clock.frames(1);
        w.ClickShop(&c.entry());
        EXPECT_EQ(AlertBody(), c.alert);
        // The reference to the dialog is empty until it is first opened, hence the test before the
        // dereference.
        EXPECT_EQ(w.BuyShopWnd && w.BuyShopWnd->sceneObject().activeSelf(), c.dialog);
    }
    ASSERT_TRUE(w.BuyShopWnd);
    // The entry has no limit, so the holdings decide: 100 points at a price of 100 buy 1.
    EXPECT_EQ(w.BuyShopWnd->CanBuyAmount, 1u);
}

TEST_F(ShopWndTest, BoxesTakeTheTreasureDialogAndPointsTakeTheConfirmation) {
    Points(1000, 500, 0);
    ShopWnd& w = Open(m_Shop);
    // A repeat box goes to the treasure dialog, and the amount dialog must not even be created.
    w.ClickShop(&TabEntry(31, 12, 1, CoinType::MONEY, 100, RepeatBox));
    ASSERT_TRUE(w.BuyTreasureWnd);
    EXPECT_EQ(w.BuyTreasureWnd->ShopXml->Id, 31u);
    EXPECT_FALSE(w.BuyShopWnd);
    w.BuyTreasureWnd->CloseWnd();
    m_Clock.frames(1);

    // A choice box is bought with the amount dialog; money is sent at once after it.
    w.ClickShop(&TabEntry(32, 12, 1, CoinType::MONEY, 100, ChoiceBox));
    ASSERT_TRUE(w.BuyShopWnd);
    EXPECT_TRUE(w.BuyShopWnd->sceneObject().activeSelf());
    w.BuyShopWnd->InputChange("3");
    w.BuyShopWnd->ClickOK();
    // The request goes out some frames after the confirmation. Stopping as soon as it is sent
    // keeps the mask check below close to the send.
    for (int i = 0; i < 20 && Sent<C2M_BuyShopProduct>().empty(); ++i) m_Clock.frames(1);
    ASSERT_EQ(Sent<C2M_BuyShopProduct>().size(), 1u);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>()[0]->ShopId, 32u);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>()[0]->BuyAmount, 3u);
    EXPECT_TRUE(MaskUp());
    // No reply is raised, so the mask has to come down by itself; it must be gone after 10.5
    // seconds.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp());

    // Typing 0 and confirming sends nothing.
    w.ClickShop(&TabEntry(33, 12, 1, CoinType::MONEY, 100));
    w.BuyShopWnd->InputChange("0");
    w.BuyShopWnd->ClickOK();
    // As many frames as the wait above allows for a real request, so one sent by mistake would be
    // counted. Sent keeps earlier messages, which is why the count stays at 1.
    m_Clock.frames(20);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>().size(), 1u);

    // Points: the confirmation opens, and sends only when confirmed.
    w.ClickShop(&TabEntry(34, 12, 1, CoinType::POINT, 100));
    // Two units cost 200 of the 500 points, so the holdings do not stop the purchase and the
    // confirmation is what holds it back.
    w.BuyShopWnd->InputChange("2");
    w.BuyShopWnd->ClickOK();
    m_Clock.frames(20);
    ASSERT_TRUE(w.BuyCheckWnd);
    EXPECT_TRUE(w.BuyCheckWnd->sceneObject().activeSelf());
    EXPECT_EQ(w.BuyCheckWnd->Amount, 2u);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>().size(), 1u);
    w.BuyCheckWnd->ClickOK();
    for (int i = 0; i < 20 && Sent<C2M_BuyShopProduct>().size() < 2; ++i) m_Clock.frames(1);
    ASSERT_EQ(Sent<C2M_BuyShopProduct>().size(), 2u);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>()[1]->ShopId, 34u);

    // Any reply hides the confirmation and forgets the selection.
    ShopProtocolHandle::BuyShopItemAction().Raise(*Reply(BuyReply::Result::NoBuyTimes, 34, 0));
    EXPECT_FALSE(w.BuyCheckWnd->sceneObject().activeSelf());
    EXPECT_EQ(w.SelectShopItemXml, nullptr);
    EXPECT_EQ(Count<SingleGetItem>(w), 0u);
}

TEST_F(ShopWndTest, ARepeatBoxPlaysItsEffectBeforeTheItemsAndAChoiceBoxDoesNot) {
    TabEntry(41, 12, 1, CoinType::MONEY, 10, RepeatBox);
    TabEntry(42, 12, 2, CoinType::MONEY, 10, ChoiceBox);
    ShopWnd& w = Open(m_Shop);
    // The first two replies differ in the entry id alone, so the answer must come from the item
    // behind the entry. A reply without records has no entry to look up and counts as no box.
    EXPECT_TRUE(ShopWnd::IsOpenBox(*Reply(BuyReply::Result::Success, 41, 1)));
    EXPECT_FALSE(ShopWnd::IsOpenBox(*Reply(BuyReply::Result::Success, 42, 1)));
    EXPECT_FALSE(ShopWnd::IsOpenBox(BuyReply{}));

    ShopProtocolHandle::BuyShopItemAction().Raise(*Reply(BuyReply::Result::Success, 41, 1));
    m_Clock.frames(1);
    EXPECT_TRUE(w.EffectMask->activeSelf());
    EXPECT_TRUE(w.OpenEffect);
    EXPECT_EQ(Count<SingleGetItem>(w), 0u);
    // Meanwhile the mask dims the shop and a touch on the entries reaches it, not an entry.
    ASSERT_NE(w.EffectMask->getComponent<Engine::Image>(), nullptr);
    EXPECT_TRUE(w.EffectMask->getComponent<Engine::Image>()->sprite);
    const auto entries = Engine::HitTest::RectOf(w.Scroller->sceneObject());
    ASSERT_TRUE(entries);
    EXPECT_EQ(Engine::HitTest::At(m_Scene, entries->centre()), w.EffectMask.get());
    // The effect lasts 1.5 s; it hands over at 60 %.
    m_Clock.advance(0.6f);
    EXPECT_TRUE(w.OpenEffect);
    m_Clock.advance(0.4f);
    EXPECT_FALSE(w.OpenEffect);
    EXPECT_FALSE(w.EffectMask->activeSelf());
    EXPECT_EQ(Count<SingleGetItem>(w), 1u);

    // Two received items use the list window, where the single item above used SingleGetItem. The
    // choice box reaches it within one frame, with no effect in between.
    ShopProtocolHandle::BuyShopItemAction().Raise(*Reply(BuyReply::Result::Success, 42, 2));
    m_Clock.frames(1);
    EXPECT_FALSE(w.OpenEffect);
    EXPECT_EQ(Count<MultiGetItem>(w), 1u);
}

TEST_F(ShopWndTest, ItemsTurnedIntoHeroesShowTheDrawnHeroScreenThenTheItems) {
    TabEntry(51, 12, 1);
    ShopWnd& w = Open(m_Shop);
    size_t heroes = 0;
    // Takes the place of the hero screen and closes at once. It has to hand the items on to close,
    // because the window shows what it gets back from there.
    WindowCreators::ItemGetHeroWnd = [&heroes](Engine::SceneObject&,
                                               std::vector<std::shared_ptr<const ShowCardHeroInfo>> infos,
                                               std::vector<WindowCreators::GetItemPtr> items,
                                               std::function<void(std::vector<WindowCreators::GetItemPtr>)> close,
                                               std::function<void(bool)>) -> Engine::Routine {
        heroes = infos.size();
        close(std::move(items));
        co_return;
    };
    auto reply = Reply(BuyReply::Result::Success, 51, 1);
    // Left empty, as the test counts the heroes and does not look into them.
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>();
    reply->ItemSwitchHeros = {hero};
    ShopProtocolHandle::BuyShopItemAction().Raise(*reply);
    m_Clock.frames(20);
    EXPECT_EQ(heroes, 1u);
    // The shop steps aside once for the heroes and comes back once, before its items are checked.
    EXPECT_EQ(m_HeroItem, (std::vector<bool>{true, false}));
    EXPECT_EQ(Count<SingleGetItem>(w), 1u);
    EXPECT_FALSE(MaskUp());
}

TEST_F(ShopWndTest, TheHeroButtonHidesTheShopUntilTheHeroWindowGoesBack) {
    ShopWnd& w = Open(m_Shop);
    std::optional<HeroWndInfo> opened;
    // Keeps a copy of the info, so that the test can call its BackAction later as the hero window
    // would.
    WindowCreators::HeroWnd = [&opened](Engine::SceneObject&, const HeroWndInfo& info) -> Engine::Routine {
        opened = info;
        co_return;
    };
    const size_t before = Escape().ActionStack.size();
    w.ClickHeroBtn();
    m_Clock.frames(1);
    EXPECT_TRUE(w.ButtonIsAni);
    EXPECT_TRUE(Escape().Locked());
    EXPECT_FALSE(w.HeroBtnIcon->sceneObject().activeSelf());
    w.ClickBack();  // locked while the button animates
    // Long enough for the button's animation to end; the hero window opens after it, not on the
    // click. The count of backs below then proves that the press during the lock was dropped and
    // not postponed.
    m_Clock.advance(1.5f);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->StartTabType, HeroWndInfo::TabType::ATTRIBUTE);
    EXPECT_FALSE(w.sceneObject().activeSelf());
    EXPECT_FALSE(w.ButtonIsAni);
    EXPECT_FALSE(Escape().Locked());
    EXPECT_TRUE(w.HeroBtnIcon->sceneObject().activeSelf());
    // While hidden, the shop gives up its escape action, so that a back press cannot reach it; on
    // return it puts one back and the stack has its old size.
    EXPECT_EQ(Escape().ActionStack.size(), before - 1);
    EXPECT_EQ(m_Backs, 0);

    opened->BackAction();
    m_Clock.frames(5);
    EXPECT_TRUE(w.sceneObject().activeSelf());
    EXPECT_EQ(Escape().ActionStack.size(), before);
    EXPECT_FALSE(MaskUp());
    // The lambda refers to a local variable, and the fixture's destructor does not clear this
    // creator.
    WindowCreators::HeroWnd = nullptr;
}

TEST_F(ShopWndTest, LeavingReleasesItsPicturesAndRunsTheBackAction) {
    // Registered under the bundle path plus the shop's BackgroundPath, so that the window finds a
    // picture to load.
    Engine::AssetCatalogue::instance().registerAsset(
        GData::AssetBundlePath + "Shop/Bg3.png", std::make_shared<Engine::Sprite>("Bg3", Engine::Vector2{10.0f, 10.0f}));
    ShopWnd& w = Open(m_Shop);
    // Turns empty when the window is destroyed, which is how the test sees the closing; w must not
    // be used after that.
    Engine::Ref<ShopWnd> ref(&w);
    EXPECT_EQ(w.Background->spriteName(), "Bg3");
    const size_t before = Escape().ActionStack.size();
    // The first press leaves the action on the stack until the closing has run, so the second can
    // call it again. One back and one removed action show that the repeat had no effect.
    Escape().ActionStack.back()();
    Escape().ActionStack.back()();  // a second press while closing does nothing more
    m_Clock.frames(20);
    EXPECT_FALSE(ref);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_EQ(Escape().ActionStack.size(), before - 1);
    // The catalogue is shared by the whole process, so the sprite would otherwise stay for later
    // tests.
    Engine::AssetCatalogue::instance().remove(GData::AssetBundlePath + "Shop/Bg3.png");
}

}  // namespace
}  // namespace Velmo::Testing

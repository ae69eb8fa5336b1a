// The amount dialog's bounds (remaining purchases, the shop maximum, what the holdings pay for),
// its item picture, total and back key; and the point confirmation's before and after, its send
// behind the mask and its time-out.
#include "gacha/BuyShopWnd.h"

#include <gtest/gtest.h>

#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "tests/gacha/ShopFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;

// Drives copies of the amount dialog and of the point confirmation, both built from the shop
// window's templates. A test sets the holdings first, then opens a dialog with an entry, because
// the bound on the amount is already worked out when Open returns. The amount dialog hands its
// result to OKAction, which collects it in m_Confirmed. The confirmation sends its purchase
// itself, so it is judged by the messages found in Sent and by the mask.
class BuyShopWndTest : public ShopFixture {
protected:
    // OKAction appends to a list instead of setting one value, so a test can tell no confirmation
    // from a confirmed 0, and a double confirmation would show as two entries.
    BuyShopWnd& Dialog() {
        BuyShopWnd& w = Built(&ShopWnd::BuyShopWndTemplate);
        w.OKAction = [this](uint32_t amount) { m_Confirmed.push_back(amount); };
        return w;
    }
    // No action is attached here: what the confirmation does on OK is read from the messages sent.
    BuyCheckWnd& Check() { return Built(&ShopWnd::BuyCheckWndTemplate); }
    std::vector<uint32_t> m_Confirmed;
};

TEST_F(BuyShopWndTest, TheAmountIsBoundByTheLimitTheShopMaximumAndTheHoldings) {
    Points(250, 0, 0, 3);
    struct Case {
        const char* name;
        CoinType coin;
        uint32_t price;
        ShopLimit limit;
        uint32_t limitAmount;
        uint32_t canBuy;
        bool controls;
        bool coinIcon;
    };
    // The lowest bound wins: 250 / 100 gives 2, well under the shop maximum of 99, and 250 / 200
    // gives 1, where there is nothing to choose and the amount controls go away. A price of 0 must
    // not be divided by; it leaves the shop maximum. Crusade entries cost 1000 yet stay buyable,
    // so what is held of them plays no part, and the limit of 5 or the maximum of 99 decides.
    const Case cases[] = {
        {"250 money at 100 gives 2, not the shop maximum", CoinType::MONEY, 100, ShopLimit::NONE, 0, 2, true, true},
        {"a free entry gives the shop maximum", CoinType::MONEY, 0, ShopLimit::NONE, 0, 99, true, true},
        {"crusade points set no bound: the limit", CoinType::CRUSADE_POINT, 1000, ShopLimit::WEEK, 5, 5, true, false},
        {"crusade points set no bound: the shop maximum", CoinType::CRUSADE_POINT, 1000, ShopLimit::NONE, 0, 99, true,
         false},
        {"one affordable hides the controls", CoinType::MONEY, 200, ShopLimit::NONE, 0, 1, false, true},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuyShopWnd& w = Dialog();
        w.Open(&Entry(++id, PlainItem, c.coin, c.price, c.limit, c.limitAmount));
        EXPECT_TRUE(w.sceneObject().activeSelf());
        EXPECT_EQ(w.CanBuyAmount, c.canBuy);
        EXPECT_EQ(w.AmountChangeObj->activeSelf(), c.controls);
        EXPECT_EQ(w.CoinIcon->sceneObject().activeSelf(), c.coinIcon);
        EXPECT_EQ(w.SelectAmount, 1u);
        // The amount starts at 1, so the first total equals the unit price, "0" for the free
        // entry.
        EXPECT_EQ(w.TotalPrice->text(), std::to_string(c.price));
    }

    // Bought out: it closes at once; without an entry too.
    Bought(++id, 5, GData::ServerTime().AddDays(1));
    BuyShopWnd& w = Dialog();
    // The id is the one just marked as bought, not a new one, so the record applies to this entry.
    // Five bought of a limit of 5 leaves none, although 250 money would pay for 25 at this price.
    w.Open(&Entry(id, PlainItem, CoinType::MONEY, 10, ShopLimit::DAY, 5));
    EXPECT_FALSE(w.sceneObject().activeSelf());
    // The dialog is shown again by hand, since it was closed just above; otherwise the next check
    // would pass even if Open(nullptr) did nothing.
    w.sceneObject().setActive(true);
    w.Open(nullptr);
    EXPECT_FALSE(w.sceneObject().activeSelf());
}

TEST_F(BuyShopWndTest, ItShowsTheItemSoldAndItsTotal) {
    Points(5000, 0, 0);
    struct Case {
        uint32_t item;
        const char* sprite;
        float scale;
        bool background;
    };
    // The picture's size and backing follow the item sold: the badge is drawn at 0.9 without a
    // background, the hero item at half size with one, and the other two at full size.
    const Case cases[] = {
        {PlainItem, "Icon901", 1.0f, true},
        {Crystal, "Icon902", 1.0f, true},
        {Badge, "Icon903", 0.9f, false},
        {HeroItem, "Icon904", 0.5f, true},
    };
    uint32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        BuyShopWnd& w = Dialog();
        w.Open(&Entry(++id, c.item, CoinType::MONEY, 100));
        EXPECT_EQ(w.ShopIcon->spriteName(), c.sprite);
        EXPECT_FLOAT_EQ(w.ShopIcon->transform().localScale().x, c.scale);
        EXPECT_EQ(w.ItemBackground->activeSelf(), c.background);
        EXPECT_EQ(w.ItemComment->text(), "about" + std::to_string(c.item));
        EXPECT_EQ(w.ShopName->text(), "entry" + std::to_string(id));
    }
    // Not an item sale: no picture and no comment.
    auto& refill = Entry(++id, PlainItem, CoinType::MONEY, 100);
    // The entry still names PlainItem, so it is the effect alone that takes the picture and
    // comment away. It has to be set before Open reads it.
    refill.Effect = GameCore::ShopSystem::ShopEffect::AP_RESTORE;
    BuyShopWnd& w = Dialog();
    w.Open(&refill);
    EXPECT_FALSE(w.ShopIcon->sceneObject().activeSelf());
    EXPECT_FALSE(w.ItemBackground->activeSelf());
    EXPECT_EQ(w.ItemComment->text(), "");

    // The total follows the amount; a typed amount above the most is replaced by it.
    w.InputChange("80");
    // 5000 money at 100 pays for 50, so the typed 80 becomes 50 in the field as well, and the
    // total is 50 * 100.
    EXPECT_EQ(w.AmountInput->text(), "50");
    EXPECT_EQ(w.TotalPrice->text(), "5000");
    // Typing is cut at the top but not lifted to 1 at the bottom: 0 stays and totals 0.
    w.InputChange("0");
    EXPECT_EQ(w.TotalPrice->text(), "0");
    w.ClickOK();
    // A chosen 0 reaches OKAction like any other amount, so the receiver has to cope with it.
    EXPECT_EQ(m_Confirmed, (std::vector<uint32_t>{0}));
    EXPECT_FALSE(w.sceneObject().activeSelf());
}

TEST_F(BuyShopWndTest, TheBackKeyClosesItWhileItIsShown) {
    Points(5000, 0, 0);
    BuyShopWnd& w = Dialog();
    // The stack is compared with its size before opening, not with a fixed number, so entries
    // already on it do not matter.
    const size_t before = Escape().ActionStack.size();
    w.Open(&Entry(300, PlainItem, CoinType::MONEY, 100));
    m_Clock.frames(1);
    EXPECT_EQ(Escape().ActionStack.size(), before + 1);
    // The arrow is still held when the back key arrives. Closing has to clear NowArrowType too, or
    // the arrow would count as held when the same dialog is opened again.
    w.ArrowDown(false);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(2);
    EXPECT_FALSE(w.sceneObject().activeSelf());
    EXPECT_EQ(w.NowArrowType, ShopAmountPicker::ArrowChangeValueType::NONE);
    EXPECT_EQ(Escape().ActionStack.size(), before);
    EXPECT_TRUE(m_Confirmed.empty());
    // Shown again for the next purchase, with its entry on the stack once more, and starting at 1
    // even where the earlier choice lies beyond the new most.
    w.AmountSlider->setValue(40.0f);
    // This sets up the next step: 40 is allowed under the old most of 50 but not under the new one
    // of 3, so a kept choice would show up as something other than 1.
    ASSERT_EQ(w.SelectAmount, 40u);
    w.Open(&Entry(301, PlainItem, CoinType::MONEY, 100, ShopLimit::DAY, 3));
    EXPECT_EQ(Escape().ActionStack.size(), before + 1);
    EXPECT_EQ(w.SelectAmount, 1u);
    EXPECT_EQ(w.AmountInput->text(), "1");
    w.ClickOK();
    EXPECT_EQ(m_Confirmed, (std::vector<uint32_t>{1}));
}

TEST_F(BuyShopWndTest, TheConfirmationShowsThePointsBeforeAndAfterAndSendsThePurchase) {
    Points(0, 120, 0);
    BuyCheckWnd& w = Check();
    const auto& entry = Entry(400, Badge, CoinType::CHARGE_POINT, 50);
    // Two at 50 cost 100, which takes the 120 paid points down to the 20 expected below.
    w.Open(&entry, 2);
    EXPECT_TRUE(w.sceneObject().activeSelf());
    // Test strings print as their number followed by the arguments joined with commas, here the
    // entry's name and the amount.
    EXPECT_EQ(w.ItemNameAndAmount->text(), "string#2355 entry400,2");
    EXPECT_EQ(w.BeforeSource->text(), "120");
    EXPECT_EQ(w.AfterSource->text(), "20");
    EXPECT_EQ(w.CoinIcon->spriteName(), "Point_Icon");
    EXPECT_FALSE(w.ItemBackground->activeSelf());
    EXPECT_FLOAT_EQ(w.ShopIcon->transform().localScale().x, 0.9f);

    w.ClickOK();
    // The message need not leave in the same frame as the tap. The loop allows up to 20 frames and
    // stops at the first message, so no exact delay is fixed here.
    for (int i = 0; i < 20 && Sent<C2M_BuyShopProduct>().empty(); ++i) m_Clock.frames(1);
    const auto sent = Sent<C2M_BuyShopProduct>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->ShopId, 400u);
    EXPECT_EQ(sent[0]->BuyAmount, 2u);
    EXPECT_TRUE(MaskUp());
    // No answer: the mask goes after 10 s and the confirmation stays to be confirmed again.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(w.sceneObject().activeSelf());

    // An amount of 0 closes the confirmation at once, and a later OK must not send anything. The
    // 20 frames give a wrong message as long to appear as the first one had; the count stays at 1.
    w.Open(&entry, 0);
    EXPECT_FALSE(w.sceneObject().activeSelf());
    w.ClickOK();
    m_Clock.frames(20);
    EXPECT_EQ(Sent<C2M_BuyShopProduct>().size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

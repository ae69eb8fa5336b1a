// The treasure and gift-package dialog: how many boxes the limit and the holdings allow, which buy
// part shows, the amount chosen by typing and held arrows, the contents once each with chances or
// amounts, and the gift package's texts and confirmation of one.
#include "gacha/BuyTreasureWnd.h"

#include <gtest/gtest.h>

#include "tests/gacha/ShopFixture.h"

namespace Velmo::Testing {
namespace {

// Drives the treasure and gift-package dialog, which takes either a shop entry or a package row
// through SetData. The data decides which buy part shows, how the contents are listed and how far
// the amount can go; typing, slider and arrows then change one shared amount that ClickOK hands to
// OKAction. Closing destroys the dialog, unlike the amount dialog that is merely hidden, so a new
// copy is built for each use and a Ref is taken where its end is checked.
class BuyTreasureWndTest : public ShopFixture {
protected:
    BuyTreasureWnd& Dialog() {
        BuyTreasureWnd& w = Built(&ShopWnd::BuyTreasureWndTemplate);
        w.OKAction = [this](uint32_t amount) { m_Confirmed.push_back(amount); };
        // Shown as the shop window shows its copy.
        w.sceneObject().setActive(true);
        m_Clock.frames(1);
        return w;
    }
    // Reads the cells now visible in the scroller, in their order, as "name chance". Contents
    // scrolled out of view would be missing, so this suits short lists. The cell's TreasureObj is
    // used without a check and has to be there.
    static std::vector<std::string> Rows(const BuyTreasureWnd& w) {
        std::vector<std::string> rows;
        for (const auto& cell : w.Scroller->visibleCells()) {
            const auto* row = cell.cell->getComponent<TreasureObj>();
            rows.push_back(row->ItemName->text() + " " + row->Prob->text());
        }
        return rows;
    }
    // Belongs to the fixture and not to the dialog, so the amount can still be read after ClickOK
    // has destroyed the dialog.
    std::vector<uint32_t> m_Confirmed;
};

TEST_F(BuyTreasureWndTest, TheHoldingsAndTheLimitBoundTheAmount) {
    // The 1,000 points are split between paid and free. Three at 300 can only come out if both are
    // counted, since 400 alone pays for one and 600 for two.
    Points(0, 400, 600);
    struct Case {
        const char* name;
        ShopLimit limit;
        uint32_t limitAmount;
        uint32_t price;
        uint32_t canBuy;
        bool single, multi;
    };
    // CanBuyAmount picks the buy part: 1000 / 300 gives 3 and the part with the amount controls,
    // 1000 / 600 gives 1 and the single part, and a price of 1001 gives 0 and neither. A limit of
    // 2 beats the affordable 3, and a price of 0 leaves the maximum of 99.
    const Case cases[] = {
        {"1,000 points buy three at 300", ShopLimit::NONE, 0, 300, 3, false, true},
        {"the limit is lower", ShopLimit::DAY, 2, 300, 2, false, true},
        {"one affordable", ShopLimit::NONE, 0, 600, 1, true, false},
        {"below the price", ShopLimit::NONE, 0, 1001, 0, false, false},
        {"free: the shop maximum", ShopLimit::NONE, 0, 0, 99, false, true},
    };
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuyTreasureWnd& w = Dialog();
        w.SetData(&Entry(++id, RepeatBox, CoinType::POINT, c.price, c.limit, c.limitAmount));
        EXPECT_EQ(w.CanBuyAmount, c.canBuy);
        EXPECT_EQ(w.BuySinglePart->activeSelf(), c.single);
        EXPECT_EQ(w.BuyMultiPart->activeSelf(), c.multi);
        EXPECT_EQ(w.Line->activeSelf(), c.multi);
        w.CloseWnd();
    }

    BuyTreasureWnd& w = Dialog();
    w.SetData(&Entry(++id, RepeatBox, CoinType::POINT, 300));
    EXPECT_EQ(w.ItemName->text(), "item905");
    // One string is the argument of another: 6205 wraps the word for the kind, 6251 for this box,
    // 6253 for AllBox and 6257 for a gift package in the tests below.
    EXPECT_EQ(w.ItemTypeWord->text(), "string#6205 string#6251");
    EXPECT_EQ(w.ItemTypeNote->text(), "string#6254");
    EXPECT_EQ(w.BuyBtnWord->text(), "string#2324");
    EXPECT_EQ(w.MultiCoinIcon->spriteName(), "Point_Icon");
    EXPECT_EQ(w.AmountInput->text(), "1");
    // The slider ends at the affordable amount, 1000 / 300 rounded down.
    EXPECT_FLOAT_EQ(w.AmountSlider->maxValue(), 3.0f);
    // The arguments are the unit price and the chosen amount; the total beneath is their product.
    EXPECT_EQ(w.NowAmount->text(), "string#2325 300,1");
    EXPECT_EQ(w.TotalPrice->text(), "300");

    // Bought out: the dialog closes at once.
    Bought(++id, 2, GData::ServerTime().AddDays(1));
    BuyTreasureWnd& soldOut = Dialog();
    // The Ref turns false once the dialog is destroyed. After SetData and a frame the plain
    // reference must not be used any more.
    Engine::Ref<BuyTreasureWnd> ref(&soldOut);
    soldOut.SetData(&Entry(id, RepeatBox, CoinType::POINT, 300, ShopLimit::DAY, 2));
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(BuyTreasureWndTest, TypingAndHeldArrowsStayWithinWhatCanBeBought) {
    Points(1200, 0, 0);
    BuyTreasureWnd& w = Dialog();
    w.SetData(&Entry(200, RepeatBox, CoinType::MONEY, 100));
    ASSERT_EQ(w.CanBuyAmount, 12u);
    // The field first gets the text a player would have left in it, so the check proves that
    // InputChange writes the corrected 12 back.
    w.AmountInput->setText("50");
    w.InputChange("50");
    EXPECT_EQ(w.AmountInput->text(), "12");
    EXPECT_EQ(w.SelectAmount, 12u);
    EXPECT_FLOAT_EQ(w.AmountSlider->value(), 12.0f);
    EXPECT_EQ(w.TotalPrice->text(), "1200");
    // Text that is not a number leaves the amount as it was.
    w.InputChange("x");
    EXPECT_EQ(w.SelectAmount, 12u);
    w.SliderChange(2.0f);
    EXPECT_EQ(w.AmountInput->text(), "2");
    EXPECT_EQ(w.NowAmount->text(), "string#2325 100,2");

    // One step at once, then one every 0.1 s (three frames of 0.04 s), up to the most; releasing
    // the other arrow does not stop it.
    m_Clock.setFrameDelta(0.04f);
    // The flag tells the arrows apart: false raises the amount, true lowers it.
    w.ArrowDown(false);
    m_Clock.frames(1);
    EXPECT_EQ(w.SelectAmount, 3u);
    // Two more frames make 0.08 s, short of the 0.1 s interval; the third makes 0.12 s and brings
    // the next step. Three further frames then take the amount from 4 to 5.
    m_Clock.frames(2);
    EXPECT_EQ(w.SelectAmount, 3u);
    m_Clock.frames(1);
    EXPECT_EQ(w.SelectAmount, 4u);
    w.ArrowUp(true);
    m_Clock.frames(3);
    EXPECT_EQ(w.SelectAmount, 5u);
    // A hundred frames are 4 s, far more than the seven steps left up to 12, so the amount is seen
    // to stop there.
    m_Clock.frames(100);
    EXPECT_EQ(w.SelectAmount, 12u);
    EXPECT_EQ(w.AmountInput->text(), "12");
    w.ArrowUp(false);
    w.ArrowDown(true);
    m_Clock.frames(100);
    // Held arrows stop at 1 on the way down, not at 0.
    EXPECT_EQ(w.SelectAmount, 1u);
    w.ArrowUp(true);

    Engine::Ref<BuyTreasureWnd> ref(&w);
    w.SliderChange(5.0f);
    w.ClickOK();
    m_Clock.frames(1);
    EXPECT_EQ(m_Confirmed, (std::vector<uint32_t>{5}));
    EXPECT_FALSE(ref);
}

TEST_F(BuyTreasureWndTest, ContentsListEachItemOnceWithItsChanceOrCount) {
    Points(1000, 0, 0);
    BuyTreasureWnd& box = Dialog();
    box.SetData(&Entry(300, RepeatBox, CoinType::MONEY, 100));
    // The chances are shares of this sum, 60 + 30 + 10, so 60 of 100 shows as 60%.
    EXPECT_EQ(box.TotalProb, 100);
    EXPECT_EQ(Rows(box), (std::vector<std::string>{"item901 60%", "item902 30%", "item903 10%"}));
    box.CloseWnd();

    BuyTreasureWnd& all = Dialog();
    all.SetData(&Entry(301, AllBox, CoinType::MONEY, 100));
    EXPECT_EQ(all.ItemTypeWord->text(), "string#6205 string#6253");
    // AllBox lists counts through string 1009 where the box above lists percentages.
    EXPECT_EQ(Rows(all), (std::vector<std::string>{"item901 string#1009 5", "item902 string#1009 2"}));
    all.CloseWnd();

    // A choice box is not one this dialog lists.
    BuyTreasureWnd& choice = Dialog();
    choice.SetData(&Entry(302, ChoiceBox, CoinType::MONEY, 100));
    EXPECT_TRUE(choice.ItemProbs.empty());
}

TEST_F(BuyTreasureWndTest, AGiftPackageShowsItsContentsAndConfirmsOne) {
    // packRow keeps the row alive for the whole test, so &pack stays valid for both dialogs.
    auto packRow = std::make_shared<GameCore::IAPSystem::IAPSetting>();
    GameCore::IAPSystem::IAPSetting& pack = *packRow;
    pack.Id = 9;
    pack.ProductName = "Starter";
    pack.Comment = "for new players";
    pack.Pic = "Pack1";
    pack.Price = 480;
    pack.Value2 = BoxContents;
    AddRow(GData::Settings().IAP, packRow);
    BuyTreasureWnd& w = Dialog();
    Engine::Ref<BuyTreasureWnd> ref(&w);
    const size_t before = Escape().ActionStack.size();
    w.SetData(&pack);
    EXPECT_EQ(w.ItemName->text(), "Starter");
    EXPECT_EQ(w.ItemTypeNote->text(), "for new players");
    EXPECT_EQ(w.ItemTypeWord->text(), "string#6205 string#6257");
    EXPECT_EQ(w.ItemPic->spriteName(), "Pack1");
    EXPECT_EQ(w.BuyBtnWord->text(), "string#2357 480");
    EXPECT_FALSE(w.BuySinglePart->activeSelf());
    EXPECT_FALSE(w.BuyMultiPart->activeSelf());
    // The numbers 60, 30 and 10, shown as percentages for the box, appear here as counts: a
    // package shows amounts instead of chances.
    EXPECT_EQ(Rows(w),
              (std::vector<std::string>{"item901 string#1009 60", "item902 string#1009 30", "item903 string#1009 10"}));
    EXPECT_EQ(Escape().ActionStack.size(), before + 1);
    w.ClickOK();
    m_Clock.frames(1);
    // A package has no amount to choose and both buy parts are hidden, so OK confirms exactly 1.
    EXPECT_EQ(m_Confirmed, (std::vector<uint32_t>{1}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Escape().ActionStack.size(), before);

    // The back key closes it without confirming.
    BuyTreasureWnd& again = Dialog();
    Engine::Ref<BuyTreasureWnd> againRef(&again);
    again.SetData(&pack);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(2);
    EXPECT_FALSE(againRef);
    // The one entry is still that of the first dialog; the back key added none.
    EXPECT_EQ(m_Confirmed.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

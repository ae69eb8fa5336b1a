// A draw button: its price and currency, the paid-points label and promotion picture, the newcomer
// countdown, and the tap that hands the draw type and entry to the window.
#include "gacha/DrawButton.h"

#include <gtest/gtest.h>

#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gacha/DrawCardManager.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "tests/gacha/CostFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::CoinType;
using DrawCardType = DrawButton::DrawCardType;

// Takes a copy of the ten-draw button and gives it a pool id and an entry through SetData. The
// entry decides price, icon, paid-points label and promotion picture; the pool id decides whether
// the countdown to the end of the newcomer pool shows. A tap passes the button's DrawType and the
// entry on to ClickAction. A test keeps using the same button, so each SetData also has to undo
// what the previous one left.
class DrawButtonTest : public testing::Test, protected CostFixture {
protected:
    DrawButtonTest() {
        m_Button = &m_Scene.instantiate(*DrawWnd().TenDrawButton, nullptr);
        // Set by hand on the copy; the tap test expects exactly this value back.
        m_Button->DrawType = DrawCardType::MULTI_DRAW;
        m_Clock.frames(1);
    }

    Engine::Scene m_Scene;
    // The clock is built on m_Scene and so has to be declared after it.
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f};
    DrawButton* m_Button = nullptr;
};

TEST_F(DrawButtonTest, ThePriceShowsItsCurrencyLabelAndPromotion) {
    struct Case {
        const char* name;
        GameCore::ShopSystem::ShopItemSetting entry;
        int32_t promotion;
        const char* icon;
        const char* price;
        bool chargeWord;
    };
    // A held ticket replaces the price: the third entry costs 1500 points, but ticket 801 is named
    // in it and two are held, so the button shows the ticket's icon and "x1". Points and paid
    // points share an icon, and the label tells them apart.
    const Case cases[] = {
        {"paid points", Entry(1, CoinType::CHARGE_POINT, 0, 2500), Promotion, "PointIcon", "x2500", true},
        {"points", Entry(1, CoinType::POINT, 0, 1500), 0, "PointIcon", "x1500", false},
        {"a held ticket", Entry(1, CoinType::POINT, 0, 1500, TicketId), 0, "Item801", "x1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const and Entry has no argument for the promotion, so a copy is changed
        // before the button sees it.
        auto entry = c.entry;
        entry.Parameter2 = c.promotion;
        // Pool 7 is not the newcomer pool, so the countdown has to stay hidden in all three cases.
        m_Button->SetData(7, &entry);
        EXPECT_TRUE(m_Button->sceneObject().activeSelf());
        EXPECT_EQ(m_Button->CoinIcon->spriteName(), c.icon);
        EXPECT_EQ(m_Button->PriceText->text(), c.price);
        EXPECT_EQ(m_Button->ChargePointWord->activeSelf(), c.chargeWord);
        EXPECT_EQ(m_Button->PropagandaPic->sceneObject().activeSelf(), c.promotion != 0);
        if (c.promotion) {
            EXPECT_EQ(m_Button->PropagandaPic->spriteName(), "5");
        }
        EXPECT_FALSE(m_Button->ReciprocalTimeObj->activeSelf());
    }
}

TEST_F(DrawButtonTest, ATapHandsTheTypeAndEntryOverOnlyWithBoth) {
    int taps = 0;
    const auto entry = Entry(9, CoinType::MONEY, 0, 300);
    m_Button->Click();  // no action, no entry
    m_Button->ClickAction = [&](DrawCardType type, const GameCore::ShopSystem::ShopItemSetting* shop) {
        ++taps;
        EXPECT_EQ(type, DrawCardType::MULTI_DRAW);
        // Addresses are compared, so the owner must get the very entry that was set and not a copy
        // of it.
        EXPECT_EQ(shop, &entry);
    };
    // Now there is an action but still no entry, so this tap must not count either. Of the three
    // taps only the one after SetData reaches the action.
    m_Button->Click();
    m_Button->SetData(7, &entry);
    m_Button->Click();
    EXPECT_EQ(taps, 1);
    m_Button->SetData(7, nullptr);
    // Without an entry there is nothing to buy, and the whole button goes away.
    EXPECT_FALSE(m_Button->sceneObject().activeSelf());
}

TEST_F(DrawButtonTest, TheNewcomerPoolCountsDownToItsEnd) {
    GameCore::ParameterDefine days = GameCore::ParameterDefine::Newbie_Draw_Survive_Days;
    SetParameters({{days, 3}});
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    account->CreateRoleTime = DateTime(2026, 3, 1, 0, 0, 0);
    GData::Character().LoadAccountData(account);
    // Three days from 1 March 00:00 end on 4 March 00:00. At 01:30 on 2 March that leaves 1 day,
    // 22 hours and 30 minutes, the three texts checked below.
    GData::SetServerTime(DateTime(2026, 3, 2, 1, 30, 0));
    const auto entry = Entry(1, CoinType::POINT, 0, 300);
    m_Button->SetData(DrawCardManager::NewbieDrawUID, &entry);
    EXPECT_TRUE(m_Button->ReciprocalTimeObj->activeSelf());
    EXPECT_EQ(m_Button->ReciprocalTimeDay->text(), "1");
    EXPECT_EQ(m_Button->ReciprocalTimeHour->text(), "22");
    EXPECT_EQ(m_Button->ReciprocalTimeMinute->text(), "30");
    EXPECT_TRUE(m_Button->CountingDown());

    // Another pool stops the countdown and hides it.
    m_Button->SetData(7, &entry);
    EXPECT_FALSE(m_Button->CountingDown());
    EXPECT_FALSE(m_Button->ReciprocalTimeObj->activeSelf());
    m_Button->SetData(DrawCardManager::NewbieDrawUID, &entry);
    // The pool is still the newcomer one, so here it is the missing entry that has to stop the
    // countdown.
    m_Button->SetData(DrawCardManager::NewbieDrawUID, nullptr);
    EXPECT_FALSE(m_Button->CountingDown());

    // Ended: the negative remainder shows once and nothing keeps counting.
    GData::SetServerTime(DateTime(2026, 3, 4, 2, 5, 0));
    // The pool ended at 00:00 and it is now 02:05. Hours and minutes each carry the sign, giving
    // "-2" and "-5".
    m_Button->SetData(DrawCardManager::NewbieDrawUID, &entry);
    EXPECT_EQ(m_Button->ReciprocalTimeHour->text(), "-2");
    EXPECT_EQ(m_Button->ReciprocalTimeMinute->text(), "-5");
    EXPECT_FALSE(m_Button->CountingDown());

    // An account without a creation time and a negative span: ended, not a broken button.
    SetParameters({{days, -1}});
    GData::Character().LoadAccountData(std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>());
    m_Button->SetData(DrawCardManager::NewbieDrawUID, &entry);
    EXPECT_TRUE(m_Button->sceneObject().activeSelf());
    // The price still appears, so an unusable end time does not cost the button the rest of its
    // content.
    EXPECT_EQ(m_Button->PriceText->text(), "x300");
    EXPECT_FALSE(m_Button->CountingDown());
}

}  // namespace
}  // namespace Velmo::Testing

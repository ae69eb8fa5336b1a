// The AP bar: its text colours and fill, the tip's two countdowns (with a regeneration time that
// must not be divided by), the level maximum that follows a level-up, and the refill road from
// the button through the chooser and the use-item dialog to the request, or to its alerts.
#include "stages/FatigueObj.h"

#include <gtest/gtest.h>

#include "equipment/UseItemWnd.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "stages/FatigueProtocolHandle.h"
#include "tests/stages/FatigueFixture.h"
#include "ui/Items/SelectItemWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::FatigueSystem::Protocols::C2M_AddAP;
using GameCore::FatigueSystem::Protocols::Structure::FatigueUseType;

// Runs a real bar in a scripted scene: a test loads a fatigue record, opens the bar and reads back
// its texts, fill and child objects. Routines go on when m_Clock is driven, so a step that opens a
// window is followed by a few frames.
class FatigueObjTest : public FatigueFixture {
protected:
    // Short templates let the tests compare whole tip strings; the countdown takes the place of
    // {0}.
    FatigueObjTest() {
        Text(FatigueObj::ApDifTimeText, "next {0}");
        Text(FatigueObj::ApTimeText, "full {0}");
    }

    FatigueObj& Open() {
        // Create is a routine that hands the bar over through its callback, so m_Bar stays empty
        // until the frames below have run.
        m_Network->startRoutine(
            FatigueObj::Create(*GData::MainCanvas, {-420, 335, 0}, [this](FatigueObj& bar) { m_Bar = &bar; }));
        m_Clock.frames(3);
        EXPECT_TRUE(m_Bar && m_Bar->Started());
        return *m_Bar;
    }
    // Puts the server clock back at Now, so that a refresh reads exact worked values.
    static void AtNow() { GData::SetServerTime(Now); }

    // Reads as empty once the bar has been deleted, which the last test checks.
    Engine::Ref<FatigueObj> m_Bar;
};

// The AP shown is the maximum less the points still to regenerate, plus the extra AP. At 3 minutes
// a point, 30 minutes to full leave 10 missing: 40 of 50, fill 0.8. A started point counts as
// missing, so 61 s give 49 and 0.98. Red needs more than the maximum (55, not 50), and the fill
// stops at 1.
TEST_F(FatigueObjTest, TextColourAndFillFollowAPAgainstTheMaximum) {
    struct Case {
        const char* name;
        TimeSpan untilFull;
        int32_t extraAP;
        std::string text;
        float fill;
    };
    const Case cases[] = {
        {"above the maximum: red, full", TimeSpan::FromMinutes(-1), 5, "<color=#FF0000>55</color>/50", 1.0f},
        {"at the maximum", TimeSpan::Zero(), 0, "<color=#4FEAFC>50</color>/50", 1.0f},
        {"61 s to full: one point short", TimeSpan::FromSeconds(61), 0, "<color=#4FEAFC>49</color>/50", 0.98f},
        {"30 minutes to full", TimeSpan::FromMinutes(30), 0, "<color=#4FEAFC>40</color>/50", 0.8f},
    };
    FatigueObj& bar = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Record(c.untilFull, c.extraAP));
        AtNow();
        bar.UpdateBar();
        EXPECT_EQ(bar.APValue->text(), c.text);
        EXPECT_FLOAT_EQ(bar.APBar->fillAmount(), c.fill);
    }
}

// The time to the next point is what remains of the time to full after whole 3-minute points: 200
// s are one point and 20 s. Below 180 s both countdowns agree. 25 hours are exactly 500 points, so
// the next one reads zero, and the full time shows just its hour part, 01. A moment already past
// reads as zero, not as a negative time.
TEST_F(FatigueObjTest, TheTipCountsToTheNextPointAndToFull) {
    FatigueObj& bar = Open();
    bar.OpenFatigueTip();
    struct Case {
        const char* name;
        TimeSpan untilFull;
        // Zero or less must fall back to 3 minutes, so the last two cases expect the same text as
        // the 200 s case.
        float minutesPerAP;
        std::string tip;
    };
    const Case cases[] = {
        {"61 s to full", TimeSpan::FromSeconds(61), 3.0f, "next 00:01:01\nfull 00:01:01"},
        {"200 s to full", TimeSpan::FromSeconds(200), 3.0f, "next 00:00:20\nfull 00:03:20"},
        {"a day and an hour drop the day", TimeSpan::FromHours(25), 3.0f, "next 00:00:00\nfull 01:00:00"},
        {"full", TimeSpan::FromSeconds(-5), 3.0f, "next 00:00:00\nfull 00:00:00"},
        {"a zero regeneration time keeps 3 minutes", TimeSpan::FromSeconds(200), 0.0f, "next 00:00:20\nfull 00:03:20"},
        {"a negative one too", TimeSpan::FromSeconds(200), -1.0f, "next 00:00:20\nfull 00:03:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Record(c.untilFull));
        Fatigue().NeedTimePerRecoverOneAP = c.minutesPerAP;
        AtNow();
        bar.UpdateTip();
        EXPECT_EQ(bar.FatigueTipText->text(), c.tip);
    }
    // Hidden, the tip is not refreshed.
    bar.CloseFatigueTip();
    Load(Record(TimeSpan::FromSeconds(61)));
    bar.UpdateTip();
    // Still the text of the last case; a refresh would have put 00:01:01 in both places.
    EXPECT_EQ(bar.FatigueTipText->text(), "next 00:00:20\nfull 00:03:20");
}

// The creator's position goes to the bar part, while the tip has a place of its own, 36 to the
// right of it and 63 below. The tip and its mask are shown and hidden together: the button opens
// both, and a tap on the mask closes both.
TEST_F(FatigueObjTest, PlacedByItsCreatorWithTheTipHiddenUntilOpened) {
    FatigueObj& bar = Open();
    EXPECT_EQ(bar.APPart->transform().localPosition(), (Engine::Vector3{-420, 335, 0}));
    EXPECT_EQ(bar.FatigueTip->transform().localPosition(), (Engine::Vector3{-384, 272, 0}));
    EXPECT_FALSE(bar.FatigueTip->activeSelf());
    EXPECT_FALSE(bar.MaskObj->activeSelf());
    Engine::Pointer::tap(*bar.APPart->find("TipBtn"));
    EXPECT_TRUE(bar.FatigueTip->activeSelf());
    EXPECT_TRUE(bar.MaskObj->activeSelf());
    Engine::Pointer::tap(*bar.MaskObj);
    EXPECT_FALSE(bar.FatigueTip->activeSelf());
    EXPECT_FALSE(bar.MaskObj->activeSelf());
}

// The record is past its full time and has no extra AP, so the bar shows whatever the maximum is.
// When the account reaches level 2, whose row gives 60, the text must go from 50/50 to 60/60
// without a call to UpdateBar; the bar's own refresh has one second to notice.
TEST_F(FatigueObjTest, ALevelUpChangesTheMaximumWithinASecond) {
    auto level = std::make_shared<GameCore::ExpSetting>();
    level->Level = 2;
    level->AP = 60;
    AddRow(GData::Settings().Exp, level);
    Load(Record(TimeSpan::FromMinutes(-1)));
    FatigueObj& bar = Open();
    EXPECT_EQ(bar.APValue->text(), "<color=#4FEAFC>50</color>/50");
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    account->Level = 2;
    GData::Character().LoadAccountData(account);
    m_Clock.advance(1.0f);
    EXPECT_EQ(bar.MaxAP, 60);
    EXPECT_EQ(bar.APValue->text(), "<color=#4FEAFC>60</color>/60");
}

// The held AP stack comes first, as the very object in the store. The points choice is added when
// a shop row exists and the points reach its price, so 100 is enough and 99 is not. It is no held
// stack: amount 0 and an empty unique id.
TEST_F(FatigueObjTest, RefillChoicesAreTheAPItemsThenPointsThePlayerCanPay) {
    struct Case {
        const char* name;
        uint32_t points;
        bool shopRow;
        size_t choices;
        bool pointChoice;
    };
    const Case cases[] = {
        {"points cover the price", 100, true, 2, true},
        {"points short of the price", 99, true, 1, false},
        {"no shop entry", 1000, false, 1, false},
    };
    const auto potion = Own(APItem, 3);
    // Held in each case but never offered, since it refills fast passes and not AP.
    Own(FastPassItem, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the row left by the case before, or the case without a shop entry would still find
        // one.
        GData::Settings().ShopItem = nullptr;
        if (c.shopRow) ShopRow(APShop, 100, 0);
        Points(c.points);
        const auto choices = FatigueObj::GetAddAPItem();
        ASSERT_EQ(choices.size(), c.choices);
        EXPECT_EQ(choices[0], potion);
        if (c.pointChoice) {
            EXPECT_EQ(choices[1]->ItemId, PointItem);
            EXPECT_EQ(choices[1]->Amount, 0u);
            EXPECT_TRUE(choices[1]->UniqueId.IsEmpty());
        }
    }
}

// Full AP is refused with text 907 and an empty choice list with 904. Neither road may open the
// chooser, which the last line checks.
TEST_F(FatigueObjTest, AddAPAlertsWhenFullOrWithNothingToPayWith) {
    FatigueObj& bar = Open();
    Load(Record(TimeSpan::FromMinutes(-1), 5));  // above the maximum counts as full
    bar.AddAP();
    EXPECT_EQ(AlertBody(), "string#907");
    CloseAlert();
    Load(Record(TimeSpan::FromMinutes(30)));
    bar.AddAP();
    EXPECT_EQ(AlertBody(), "string#904");
    CloseAlert();
    EXPECT_EQ(GData::AlertCanvas->getComponentInChildren<SelectItemWnd>(), nullptr);
}

// Follows the whole road: button, chooser, use-item dialog, request. With no reply coming, the
// time-out has to lift the mask and stay silent.
TEST_F(FatigueObjTest, AnItemChosenSendsTheRequestAndATimeOutOnlyLiftsTheMask) {
    const auto potion = Own(APItem, 3);
    Load(Record(TimeSpan::FromMinutes(30)));
    FatigueObj& bar = Open();
    Engine::Pointer::tap(*bar.APPart->find("AddAPBtn"));
    m_Clock.frames(3);
    auto* picker = GData::AlertCanvas->getComponentInChildren<SelectItemWnd>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->TitleText->text(), "string#508");
    EXPECT_EQ(picker->MessageText->text(), "string#509");
    ItemObj* cell = nullptr;
    // The cell is found by the stack it shows, not by its place in the list.
    for (ItemObj* c : picker->sceneObject().getComponentsInChildren<ItemObj>())
        if (c->Data == potion) cell = c;
    ASSERT_TRUE(cell);
    picker->ClickItem(cell);
    m_Clock.frames(3);
    auto* use = GData::AlertCanvas->getComponentInChildren<UseItemWnd>();
    ASSERT_TRUE(use && use->Info);
    EXPECT_EQ(use->Info->Feature, UseItemInfo::InfoFeature::AddAP);
    EXPECT_EQ(use->Info->SelectNumber, 1u) << "one potion of 10 fills the missing 10 AP";
    use->ClickEnter();
    // The dialog has to close and the request to go out before the client's sent messages are
    // read.
    m_Clock.frames(30);
    const auto sent = Sent<C2M_AddAP>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Type, FatigueUseType::Item);
    EXPECT_EQ(sent[0]->ItemUniqueId, potion->UniqueId);
    EXPECT_EQ(sent[0]->Amount, 1u);
    EXPECT_TRUE(MaskUp());
    // Runs past the request's time-out, as nothing answers it here.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(AlertBody(), "") << "no alert on a time-out";
}

// AddAPResponse is static and outlives a bar, so a bar that stayed subscribed would be called
// after its deletion. The count is therefore compared with the one taken before the bar existed,
// not with zero. The raise in between shows the subscription at work: 50 and 2 extra read 52 in
// red.
TEST_F(FatigueObjTest, TheBarListensToRefillsUntilItIsDeleted) {
    const size_t before = FatigueProtocolHandle::AddAPResponse.SubscriberCount();
    FatigueObj& bar = Open();
    EXPECT_EQ(FatigueProtocolHandle::AddAPResponse.SubscriberCount(), before + 1);
    Load(Record(TimeSpan::FromMinutes(-1), 2));
    FatigueProtocolHandle::AddAPResponse.Raise();
    EXPECT_EQ(bar.APValue->text(), "<color=#FF0000>52</color>/50");
    bar.Delete();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Bar);
    EXPECT_EQ(FatigueProtocolHandle::AddAPResponse.SubscriberCount(), before);
}

}  // namespace
}  // namespace Velmo::Testing

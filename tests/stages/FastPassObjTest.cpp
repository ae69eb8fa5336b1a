// The fast-pass counter: uses over the maximum (red above it), the refresh countdown while uses
// are short, and the road to buy uses, or its alerts (912 when full, 904 with nothing to pay).
#include "stages/FastPassObj.h"

#include <gtest/gtest.h>

#include "equipment/UseItemWnd.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "stages/FatigueProtocolHandle.h"
#include "tests/stages/FatigueFixture.h"
#include "ui/Items/SelectItemWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::FatigueSystem::Protocols::C2M_AddFastPassTimes;
using GameCore::FatigueSystem::Protocols::Structure::FatigueUseType;

// Checks the fast-pass counter against records loaded straight into the player's data. The counter
// keeps no record of its own in these tests: a test loads one, then has the counter refresh,
// either directly or through the reply event. Buying uses leads from the counter to a picker, then
// to an amount window, and from there to the request. The server's answer is played by loading the
// new record and raising the event, in that order.
class FastPassObjTest : public FatigueFixture {
protected:
    // A short known pattern lets the tests compare the whole tip, with the countdown in place of
    // {0}.
    FastPassObjTest() { Text(FastPassObj::TipTimeText, "refresh {0}"); }

    FastPassObj& Open() {
        // Create() is a coroutine and hands over the counter through the callback, so m_Counter is
        // empty until the frames below have run.
        m_Network->startRoutine(FastPassObj::Create(*GData::MainCanvas, {-227, 335, 0},
                                                    [this](FastPassObj& counter) { m_Counter = &counter; }));
        m_Clock.frames(3);
        EXPECT_TRUE(m_Counter && m_Counter->Started());
        return *m_Counter;
    }

    Engine::Ref<FastPassObj> m_Counter;
};

TEST_F(FastPassObjTest, UsesAndTheRefreshCountdown) {
    struct Case {
        const char* name;
        uint32_t held;
        TimeSpan untilRefresh;
        std::string times, tip;
    };
    // Red needs more than the maximum, so 7 is red and 5 is white. The countdown runs only while
    // uses are short: 3725 seconds read 01:02:05, but at 5 or 7 it stays at zero although the
    // refresh is an hour off. Once the refresh has passed, a record holding 0 is shown as the full
    // 5.
    const Case cases[] = {
        {"refills above the maximum", 7, TimeSpan::FromHours(1), "<color=#FF0000>7</color>/5", "refresh 00:00:00"},
        {"at the maximum", 5, TimeSpan::FromHours(1), "<color=#FFFFFF>5</color>/5", "refresh 00:00:00"},
        {"short, refresh to come", 2, TimeSpan::FromSeconds(3725), "<color=#FFFFFF>2</color>/5", "refresh 01:02:05"},
        {"short, refresh passed", 0, TimeSpan::FromSeconds(-1), "<color=#FFFFFF>5</color>/5", "refresh 00:00:00"},
    };
    FastPassObj& counter = Open();
    EXPECT_EQ(counter.MaxTimes, MaxFastPass);
    EXPECT_EQ(counter.TimesPart->transform().localPosition(), (Engine::Vector3{-227, 335, 0}));
    // The tip hangs at a fixed offset from the counter: -227 + 36 = -191 and 335 - 60 = 275.
    EXPECT_EQ(counter.TipPart->transform().localPosition(), (Engine::Vector3{-191, 275, 0}));
    EXPECT_FALSE(counter.TipPart->activeSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Record(TimeSpan::Zero(), 0, c.held, c.untilRefresh));
        // Sets the clock back to the moment the record counts from, so frames that have already
        // run do not shorten the countdown.
        GData::SetServerTime(Now);
        counter.OpenTip();
        counter.UpdateTimes();
        EXPECT_EQ(counter.TimesValue->text(), c.times);
        EXPECT_EQ(counter.TipText->text(), c.tip);
        EXPECT_TRUE(counter.TipPart->activeSelf() && counter.MaskObj->activeSelf());
        counter.CloseTip();
        EXPECT_FALSE(counter.TipPart->activeSelf() || counter.MaskObj->activeSelf());
    }
}

// Being full is checked at the maximum and above it. The second part leaves room for more uses but
// nothing to pay with, so the alert differs.
TEST_F(FastPassObjTest, AddingUsesAlertsWhenFullOrWithNothingToPayWith) {
    FastPassObj& counter = Open();
    for (uint32_t held : {5u, 7u}) {
        SCOPED_TRACE(held);
        Load(Record(TimeSpan::Zero(), 0, held));
        counter.AddFastPassTimes();
        EXPECT_EQ(AlertBody(), "string#912");
        // The alert is closed so that the next pass reads its own and not this one.
        CloseAlert();
    }
    Load(Record(TimeSpan::Zero(), 0, 1));
    Own(APItem, 2);  // not a fast-pass item
    Points(39);      // one short of the entry's price
    counter.AddFastPassTimes();
    EXPECT_EQ(AlertBody(), "string#904");
}

TEST_F(FastPassObjTest, PointsChosenSendTheRefillAndTheReplyRefreshesTheCounter) {
    Load(Record(TimeSpan::Zero(), 0, 1));
    // 40 is exactly the price, where 39 was refused above.
    Points(40);
    FastPassObj& counter = Open();
    // Taken after Open(), so the count includes the counter's own subscription; that is why one
    // fewer is expected at the end.
    const size_t listeners = FatigueProtocolHandle::AddFastPassTimesResponse.SubscriberCount();
    counter.AddFastPassTimes();
    m_Clock.frames(3);
    auto* picker = GData::AlertCanvas->getComponentInChildren<SelectItemWnd>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->TitleText->text(), "string#510");
    auto cells = picker->sceneObject().getComponentsInChildren<ItemObj>();
    // The player owns no fast-pass item, so points are the one choice offered.
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_EQ(cells[0]->Data->ItemId, PointItem);
    picker->ClickItem(cells[0]);
    m_Clock.frames(3);
    auto* use = GData::AlertCanvas->getComponentInChildren<UseItemWnd>();
    ASSERT_TRUE(use && use->Info);
    EXPECT_EQ(use->Info->Feature, UseItemInfo::InfoFeature::AddFastPassTimes);
    use->ClickEnter();
    m_Clock.frames(30);
    const auto sent = Sent<C2M_AddFastPassTimes>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Type, FatigueUseType::Point);
    EXPECT_EQ(sent[0]->Amount, 1u);

    // The new record has to be in place before the event is raised, because the counter reads its
    // number from there when it refreshes.
    Load(Record(TimeSpan::Zero(), 0, 2));
    FatigueProtocolHandle::AddFastPassTimesResponse.Raise();
    EXPECT_EQ(counter.TimesValue->text(), "<color=#FFFFFF>2</color>/5");
    counter.Delete();
    m_Clock.frames(1);
    // A deleted counter must give up its subscription, or a later reply would call into an object
    // that is gone.
    EXPECT_EQ(FatigueProtocolHandle::AddFastPassTimesResponse.SubscriberCount(), listeners - 1);
}

}  // namespace
}  // namespace Velmo::Testing

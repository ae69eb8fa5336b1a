// The refill replies: a success ends the request (its mask lifts), applies the changed stack
// (removed when empty), the coins and the record, tells the listeners and reports a points refill;
// a failure ends the request too, shows its own alert (912 for a full fast-pass count, not 907) and
// changes nothing.
#include "stages/FatigueProtocolHandle.h"

#include <gtest/gtest.h>

#include "app/Attribution/AttributionReporter.h"
#include "platform/Device/AttributionService.h"
#include "tests/stages/FatigueFixture.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FatigueSystem::Protocols;
using GameCore::FatigueSystem::Protocols::Structure::FatigueUseType;

// Feeds replies straight to a handler and watches what they touch: stores, mask, alerts, the two
// static events and the recorded attribution events. Each test starts 30 minutes short of full,
// with both listener counts at zero.
class FatigueProtocolHandleTest : public FatigueFixture {
protected:
    FatigueProtocolHandleTest() {
        Load(Record(TimeSpan::FromMinutes(30)));
        m_Events.Listen(FatigueProtocolHandle::AddAPResponse, [this] { ++m_APHeard; });
        m_Events.Listen(FatigueProtocolHandle::AddFastPassTimesResponse, [this] { ++m_TimesHeard; });
        // The recording service is in place before the reporter component is created, and the
        // frame below lets that component start.
        AttributionReporter::InstallServices(m_Attribution, nullptr);
        m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
        m_Clock.frames(1);
    }
    // The events and the installed services are static and the listeners capture this, so both are
    // taken back before the fixture goes; otherwise a later test's reply would call into a dead
    // object.
    ~FatigueProtocolHandleTest() override {
        m_Events.Clear();
        AttributionReporter::InstallServices(nullptr, nullptr);
    }

    // Builds either kind of reply with the same payload: 7 points and a full record with 9 fast
    // passes. Failures carry it too, although a handler must ignore it then; that way a wrongly
    // applied failure shows up as 7 points or as a new record.
    template <class Reply>
    static Reply Refill(typename Reply::ResultType result, FatigueUseType type, std::shared_ptr<ItemData> item) {
        Reply reply;
        reply.Result = result;
        reply.Type = type;
        reply.UpdateItem = std::move(item);
        reply.UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply.UpdateCoin->Point = 7;
        reply.UpdateFatigue = Record(TimeSpan::Zero(), 0, 9);
        return reply;
    }
    // Adds one for each recorded event whose name matches exactly.
    size_t CostPointEvents(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : m_Attribution->Events()) n += e.Name == name;
        return n;
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    FatigueProtocolHandle m_Handle{m_Router};
    std::shared_ptr<Platform::RecordingAttribution> m_Attribution = std::make_shared<Platform::RecordingAttribution>();
    int m_APHeard = 0, m_TimesHeard = 0;
    Kit::Subscriptions m_Events;
};

// The extra listener reads the record from inside the event. It must see 9 fast passes there,
// which proves that the record is stored before the listeners are told; -1 would mean that it was
// never called.
TEST_F(FatigueProtocolHandleTest, ASuccessAppliesTheReplyThenTellsTheListeners) {
    auto held = Own(APItem, 3);
    // The same unique id with amount 2: the reply describes the stack as it is afterwards, not the
    // number used.
    auto left = std::make_shared<ItemData>(held->UniqueId, Guid(), APItem, 2);
    RaiseMask<M2C_AddAP>();
    ASSERT_TRUE(MaskUp());
    int heardWithRecord = -1;
    Kit::Subscriptions check;
    check.Listen(FatigueProtocolHandle::AddAPResponse,
                 [&] { heardWithRecord = static_cast<int>(Fatigue().Data()->FastPassTimes); });
    Deliver(m_Handle, Refill<M2C_AddAP>(M2C_AddAP::ResultType::SUCCESS, FatigueUseType::Item, left));
    // The second reply below must not reach this listener again.
    check.Clear();
    m_Clock.frames(1);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(APItem)->Amount, 2u);
    EXPECT_EQ(GData::CoinManager().TotalPoint(), 7u);
    EXPECT_EQ(heardWithRecord, 9);
    EXPECT_EQ(m_APHeard, 1);
    EXPECT_EQ(m_TimesHeard, 0);
    EXPECT_EQ(CostPointEvents("cost_point_302"), 0u);  // paid with an item

    // The last item used up leaves the store.
    auto none = std::make_shared<ItemData>(held->UniqueId, Guid(), APItem, 0);
    Deliver(m_Handle, Refill<M2C_AddAP>(M2C_AddAP::ResultType::SUCCESS, FatigueUseType::Item, none));
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(APItem), nullptr);
}

// A points refill carries no item, so a null UpdateItem has to be accepted. AP is reported under
// 302 and fast passes under 304, and each reply raises its own event once and not the other one.
TEST_F(FatigueProtocolHandleTest, APointsRefillIsReportedWithItsShopEntry) {
    Deliver(m_Handle, Refill<M2C_AddAP>(M2C_AddAP::ResultType::SUCCESS, FatigueUseType::Point, nullptr));
    Deliver(m_Handle,
            Refill<M2C_AddFastPassTimes>(M2C_AddFastPassTimes::ResultType::SUCCESS, FatigueUseType::Point, nullptr));
    EXPECT_EQ(CostPointEvents("cost_point_302"), 1u);
    EXPECT_EQ(CostPointEvents("cost_point_304"), 1u);
    EXPECT_EQ(m_APHeard, 1);
    EXPECT_EQ(m_TimesHeard, 1);
}

// Runs both reply kinds over the same result numbers. They differ at 2 alone, where AP shows 907
// and fast passes 912. For 9 no alert is expected, yet the mask must lift all the same.
TEST_F(FatigueProtocolHandleTest, AFailureShowsItsAlertAndChangesNothing) {
    struct Case {
        uint8_t result;
        // 0 stands for no alert.
        uint32_t apText, timesText;
    };
    const Case cases[] = {{1, 909, 909}, {2, 907, 912}, {3, 904, 904}, {4, 910, 910}, {5, 906, 906},
                          {6, 911, 911}, {7, 905, 905}, {8, 908, 908}, {9, 0, 0}};
    Own(APItem, 3);
    const auto before = Fatigue().Data();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // An empty stack the store has never held; the fast-pass reply brings it, while the AP
        // reply brings the stack that is held.
        auto gone = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), APItem, 0);
        RaiseMask<M2C_AddAP>();
        Deliver(m_Handle, Refill<M2C_AddAP>(static_cast<M2C_AddAP::ResultType>(c.result), FatigueUseType::Point,
                                            GData::Get<ItemManager>().GetItem(APItem)));
        m_Clock.frames(1);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(AlertBody(), c.apText ? "string#" + std::to_string(c.apText) : "");
        // Closed before the second reply, so that its alert is not mistaken for this one.
        CloseAlert();
        RaiseMask<M2C_AddFastPassTimes>();
        Deliver(m_Handle, Refill<M2C_AddFastPassTimes>(static_cast<M2C_AddFastPassTimes::ResultType>(c.result),
                                                       FatigueUseType::Point, gone));
        m_Clock.frames(1);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(AlertBody(), c.timesText ? "string#" + std::to_string(c.timesText) : "");
        CloseAlert();
    }
    // Compares the record object itself, so even a replacement with equal values would fail.
    EXPECT_EQ(Fatigue().Data(), before);
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(APItem)->Amount, 3u);
    EXPECT_EQ(GData::CoinManager().TotalPoint(), 0u);
    // A failure raises neither event.
    EXPECT_EQ(m_APHeard + m_TimesHeard, 0);
    EXPECT_EQ(CostPointEvents("cost_point_302") + CostPointEvents("cost_point_304"), 0u);
}

}  // namespace
}  // namespace Velmo::Testing

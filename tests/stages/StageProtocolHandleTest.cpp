// The restore reply: a success applies its record and coins, a failure applies nothing and has its
// alert text, and the open windows hear every reply.
#include "stages/StageProtocolHandle.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "stages/StageManager.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using Reply = StageProtocolHandle::RestoreReply;
using Result = Reply::ResultType;

// Feeds restore replies straight into StageProtocolHandle and looks at the three places a reply
// can reach: the stage records, the coins and the listeners of RestoreStageTimeAction. The fixture
// subscribes before a test runs and stores each result code it hears in m_Heard. Its replies carry
// a record and coins whatever the result, so a failure test shows that they are ignored and not
// just absent.
class StageProtocolHandleTest : public testing::Test {
protected:
    StageProtocolHandleTest() {
        GData::Install<StageManager>();
        GData::Reset();
        m_Events.Listen(StageProtocolHandle::RestoreStageTimeAction(),
                        [this](const Reply& reply) { m_Heard.push_back(static_cast<int>(reply.Result)); });
    }
    ~StageProtocolHandleTest() override {
        // The listener captures this fixture, so it has to be removed before the fixture is gone.
        m_Events.Clear();
        GData::Reset();
    }

    static Reply Restore(Result result) {
        Reply reply;
        reply.Result = result;
        reply.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
        reply.UpdateStage->StageId = 10;
        reply.UpdateStage->DailyTimesRestoreAmount = 1;
        reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply.CoinData->Money = 70;
        return reply;
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    // Built from m_Router, which therefore has to be declared first.
    StageProtocolHandle m_Handle{m_Router};
    std::vector<int> m_Heard;
    Kit::Subscriptions m_Events;
};

TEST_F(StageProtocolHandleTest, ASuccessAppliesTheRecordAndTheCoins) {
    m_Handle.Handle(Restore(Result::Success));
    // Stops the test if there is no record, because the next line dereferences it.
    ASSERT_NE(GData::Get<StageManager>().GetStage(10), nullptr);
    EXPECT_EQ(GData::Get<StageManager>().GetStage(10)->DailyTimesRestoreAmount, 1u);
    EXPECT_EQ(GData::CoinManager().Money(), 70u);
    EXPECT_EQ(m_Heard, std::vector<int>{0});
}

TEST_F(StageProtocolHandleTest, AFailureAppliesNothingAndStillReachesTheWindows) {
    // Codes 1 to 9 map to 6406 plus the code, so 3 gives 6409. Code 12 has no text and gives 0,
    // yet the windows still hear of it.
    const std::pair<int, uint32_t> cases[] = {{1, 6407}, {2, 6408}, {3, 6409}, {4, 6410}, {5, 6411},
                                              {6, 6412}, {7, 6413}, {8, 6414}, {9, 6415}, {12, 0}};
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        EXPECT_EQ(StageProtocolHandle::RestoreAlertTextId(static_cast<Result>(result)), text);
        m_Handle.Handle(Restore(static_cast<Result>(result)));
        EXPECT_EQ(GData::Get<StageManager>().GetStage(10), nullptr);
        EXPECT_EQ(GData::CoinManager().Money(), 0u);
        EXPECT_EQ(m_Heard.back(), result);
    }
    // Success gives 0 as well, so a text id of 0 does not tell a success from an unknown failure.
    EXPECT_EQ(StageProtocolHandle::RestoreAlertTextId(Result::Success), 0u);
}

}  // namespace
}  // namespace Velmo::Testing

// The nine-grid reports: an action is reported when an open task of its type has no record yet,
// once until the report's reply arrives, whatever that reply says; and the claim replies: the
// mask goes first, a refusal shows its text and changes nothing.
#include "home/JiugonggeManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "home/JiugonggeHandle.h"
#include "home/QuestManager.h"
#include "equipment/ItemManager.h"
#include "app/Managers/CoinManager.h"
#include "ui/Kit/Subscriptions.h"
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"

namespace Velmo::Testing {
namespace {

using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
using GameCore::JiugonggeSystem::JiugonggeType;
using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
using QuestRecord = GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord;

// Connects a real Network component to a scripted client, so what the manager sends can be read
// back from m_Client. The table holds two SHOP_BUY_ITEM tasks that are open and one DRAW_CARD task
// that is not; no other type has a row, which is what the "no task of the type" case relies on.
class JiugonggeManagerTest : public testing::Test {
protected:
    JiugonggeManagerTest() {
        GData::Install<JiugonggeManager>();
        GData::Install<QuestManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        QuestManager::ShowPrompt = nullptr;
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client is taken before the move below, which leaves platform null. Keeping it in
        // m_Client lets the tests compare it with the one the Network ends up using and read its
        // Sent list.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        // The connect routine needs these frames to finish; until then no client is attached and
        // no report could reach m_Client.
        m_Clock.frames(2);
        // Server time is fixed in 2025. Tasks 1 and 2 have a default start and count as open,
        // while task 3 starts in 2100 and stays closed however long the test runs.
        GData::SetServerTime(DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
        Quest(1, JiugonggeType::SHOP_BUY_ITEM);
        Quest(2, JiugonggeType::SHOP_BUY_ITEM);
        Quest(3, JiugonggeType::DRAW_CARD, DateTime(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    }
    ~JiugonggeManagerTest() override {
        // Screen is static and outlives the test. One test fills it with lambdas that capture its
        // locals by reference, so it is put back to an empty one before another test can call
        // them.
        JiugonggeHandle::Screen = JiugonggeHandle::ShellScreen();
        PlatformNative::SetInstance(nullptr);
        GData::Reset();
    }

    // Adds one task row. Leaving start at its default makes the task open at once; a start later
    // than the fixture's server time keeps it closed.
    static void Quest(uint32_t id, JiugonggeType type, DateTime start = {}) {
        auto row = std::make_shared<JiugonggeQuestSetting>();
        row->Id = id;
        row->QuestType = type;
        row->StartTime = start;
        AddRow(GData::Settings().JiugonggeQuest, row);
    }
    // The presence of a record is what marks a task done, so the id alone is enough. The claim
    // flag keeps its default, and a test that needs it sets it itself.
    static std::shared_ptr<QuestRecord> Done(uint32_t id) {
        auto record = std::make_shared<QuestRecord>();
        record->JiugonggeQuestId = id;
        return record;
    }
    // Lists the reported types as raw bytes in the order they were sent. Reading does not empty
    // the client's list, so the result grows through a test: two reports of type 3 read as {3, 3}.
    std::vector<uint8_t> Reports() const {
        std::vector<uint8_t> types;
        for (const auto& sent : m_Client->SentOf<C2M_UpdateJiugonggeQuest>()) types.push_back(sent->QuestType);
        return types;
    }

    LogCapture m_Log;
    Engine::Scene m_Scene;
    // Must stay below m_Scene: members are built in declaration order, and the clock is
    // constructed from the scene.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    ::Network* m_Network = nullptr;
};

TEST_F(JiugonggeManagerTest, AnActionIsReportedWhenAnOpenTaskOfItsTypeLacksItsRecord) {
    ASSERT_EQ(m_Network->CurrentClient(), m_Client);
    struct Case {
        const char* name;
        JiugonggeType type;
        std::vector<uint32_t> done;
        bool reported;
    };
    // One missing record is enough for a report. With task 1 done, task 2 still lacks its record,
    // so the type goes out; with both done nothing is left to report. DRAW_CARD has no record
    // either, but its only task has not started.
    const Case cases[] = {
        {"no record yet", JiugonggeType::SHOP_BUY_ITEM, {}, true},
        {"one of two done", JiugonggeType::SHOP_BUY_ITEM, {1}, true},
        {"all done", JiugonggeType::SHOP_BUY_ITEM, {1, 2}, false},
        {"its only task not open yet", JiugonggeType::DRAW_CARD, {}, false},
        {"no task of the type", JiugonggeType::APPLY_FRIEND, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is shared by all the cases, so the reports of the case before are dropped
        // first.
        m_Client->Sent.clear();
        // A manager of its own gives each case empty records and an empty SendQuests. The
        // installed one would carry over the type still waiting from an earlier case and hold back
        // the next report.
        JiugonggeManager jiugongge;
        for (uint32_t id : c.done) jiugongge.UpdateQuest(Done(id));
        jiugongge.CheckUpdateQuestProtocol(c.type);
        EXPECT_EQ(Reports(), c.reported ? std::vector<uint8_t>{static_cast<uint8_t>(c.type)} : std::vector<uint8_t>{});
        // SendQuests holds the type only when a report really left; a check that sends nothing
        // must not mark the type as waiting.
        EXPECT_EQ(jiugongge.SendQuests.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(JiugonggeManagerTest, ATypeIsReportedOnceUntilItsReplyArrives) {
    JiugonggeManager& jiugongge = GData::Get<JiugonggeManager>();
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    // Two checks give one report, as the type is still in SendQuests at the second. SHOP_BUY_ITEM
    // travels as the byte 3.
    EXPECT_EQ(Reports(), std::vector<uint8_t>{3});
    // Another type's reply does not free it.
    jiugongge.ClearSendRecords(JiugonggeType::DRAW_CARD);
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_EQ(Reports().size(), 1u);
    jiugongge.ClearSendRecords(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_TRUE(jiugongge.SendQuests.empty());
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_EQ(Reports(), (std::vector<uint8_t>{3, 3}));
}

TEST_F(JiugonggeManagerTest, WithoutTheTaskTableNothingIsReported) {
    // Drops the whole table, not just its rows, so the check meets a null pointer. It has to
    // return before it sends and before it marks the type as waiting.
    GData::Settings().JiugonggeQuest.reset();
    GData::Get<JiugonggeManager>().CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(GData::Get<JiugonggeManager>().SendQuests.empty());
}

TEST_F(JiugonggeManagerTest, AnyReplyToAReportFreesItsTypeAndOnlySuccessChangesRecords) {
    using GameCore::JiugonggeSystem::Protocols::M2C_UpdateJiugonggeQuest;
    Network::Protocols::ProtocolRouter<> router;
    JiugonggeHandle handle(router);
    int updates = 0;
    Kit::Subscriptions events;
    events.Listen(JiugonggeHandle::UpdateJiugongge, [&] { ++updates; });
    JiugonggeManager& jiugongge = GData::Get<JiugonggeManager>();

    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_EQ(Reports(), std::vector<uint8_t>{3});
    M2C_UpdateJiugonggeQuest refused;
    // The refusal carries a record for task 1 on purpose. If the handler stored records without
    // looking at Result, GetQuest(1) would find it below.
    refused.Result = M2C_UpdateJiugonggeQuest::ResultType::NoQuest;
    // The reply names the type it answers, and that is how the handler knows which entry of
    // SendQuests to free.
    refused.QuestType = 3;
    refused.UpdateJiugonggeQuests.push_back(Done(1));
    handle.Handle(refused);
    EXPECT_TRUE(jiugongge.SendQuests.empty());
    EXPECT_EQ(jiugongge.GetQuest(1), nullptr);
    EXPECT_EQ(updates, 0);

    // Task 1 still has no record after the refusal, so the same action is reported a second time.
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_EQ(Reports(), (std::vector<uint8_t>{3, 3}));
    M2C_UpdateJiugonggeQuest accepted;
    // Result is left at its default, which the handler takes as success: the record is stored and
    // the update event fires once.
    accepted.QuestType = 3;
    accepted.UpdateJiugonggeQuests.push_back(Done(1));
    handle.Handle(accepted);
    EXPECT_NE(jiugongge.GetQuest(1), nullptr);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(jiugongge.SendQuests.empty());

    // A report whose reply never comes keeps its type out until the app restarts: a new login
    // does not free it.
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    // Task 2 still has no record, so the check above sends the third report. The reset leaves
    // SendQuests alone, and the check after it adds no fourth.
    GData::ResetIsLoad();
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_EQ(Reports(), (std::vector<uint8_t>{3, 3, 3}));
}

TEST_F(JiugonggeManagerTest, AClaimReplyTakesTheMaskAwayFirstAndARefusalChangesNothing) {
    using GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;
    using R = M2C_GetJigonggeQuestReward::ResultType;
    std::vector<std::string> seen;
    // Both callbacks write to one list, so the comparison proves the order as well as the calls:
    // the mask has to be gone before the alert or the claim event.
    JiugonggeHandle::Screen = {[&] { seen.push_back("mask out"); },
                               [&](uint32_t text) { seen.push_back("alert " + std::to_string(text)); }};
    Network::Protocols::ProtocolRouter<> router;
    JiugonggeHandle handle(router);
    Kit::Subscriptions events;
    events.Listen(JiugonggeHandle::GetJigonggeQuestRewardAction,
                  [&](const M2C_GetJigonggeQuestReward&) { seen.push_back("claimed"); });
    struct Case {
        R result;
        std::vector<std::string> seen;
    };
    // Success has to stay last. The installed manager is shared by the cases, so a record stored
    // earlier would make the null check of each later refusal fail. The value 8 matches no known
    // result: the mask still goes, but no text is shown.
    const Case cases[] = {
        {R::DataError, {"mask out", "alert 5907"}},
        {R::AlreadyGet, {"mask out", "alert 5906"}},
        {R::UpdateDbFail, {"mask out", "alert 5912"}},
        {R::QuestXmlError, {"mask out", "alert 5910"}},
        {R::NoJiugonggeQuestData, {"mask out", "alert 5908"}},
        {R::RewardXmlError, {"mask out", "alert 5911"}},
        {R::NoJiugonggeQuestXmls, {"mask out", "alert 5909"}},
        {static_cast<R>(8), {"mask out"}},
        {R::Success, {"mask out", "claimed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        seen.clear();
        M2C_GetJigonggeQuestReward reply;
        reply.Result = c.result;
        reply.UpdateJiugonggeQuest = Done(2);
        // Refused replies carry the claimed record too, so the check below shows that the handler
        // drops it and not merely that there was none.
        reply.UpdateJiugonggeQuest->_IsGetReward = 1;
        handle.Handle(reply);
        EXPECT_EQ(seen, c.seen);
        const auto record = GData::Get<JiugonggeManager>().GetQuest(2);
        EXPECT_EQ(record != nullptr, c.result == R::Success);
    }
    // No group reward in the reply: only the quest record changes.
    EXPECT_TRUE(GData::Get<JiugonggeManager>().RewardDatas().empty());
    EXPECT_EQ(GData::CoinManager().CoinData(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

// The nine-grid reports: an action is reported when an open task of its type has no record yet,
// once until the report's reply arrives.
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
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"

namespace Velmo::Testing {
namespace {

using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
using GameCore::JiugonggeSystem::JiugonggeType;
using GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest;
using QuestRecord = GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord;

class JiugonggeManagerTest : public testing::Test {
protected:
    JiugonggeManagerTest() {
        GData::Install<JiugonggeManager>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        m_Clock.frames(2);
        GData::SetServerTime(DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
        Quest(1, JiugonggeType::SHOP_BUY_ITEM);
        Quest(2, JiugonggeType::SHOP_BUY_ITEM);
        Quest(3, JiugonggeType::DRAW_CARD, DateTime(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    }
    ~JiugonggeManagerTest() override {
        PlatformNative::SetInstance(nullptr);
        GData::Reset();
    }

    static void Quest(uint32_t id, JiugonggeType type, DateTime start = {}) {
        auto row = std::make_shared<JiugonggeQuestSetting>();
        row->Id = id;
        row->QuestType = type;
        row->StartTime = start;
        AddRow(GData::Settings().JiugonggeQuest, row);
    }
    static std::shared_ptr<QuestRecord> Done(uint32_t id) {
        auto record = std::make_shared<QuestRecord>();
        record->JiugonggeQuestId = id;
        return record;
    }
    std::vector<uint8_t> Reports() const {
        std::vector<uint8_t> types;
        for (const auto& sent : m_Client->SentOf<C2M_UpdateJiugonggeQuest>()) types.push_back(sent->QuestType);
        return types;
    }

    LogCapture m_Log;
    Engine::Scene m_Scene;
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
    const Case cases[] = {
        {"no record yet", JiugonggeType::SHOP_BUY_ITEM, {}, true},
        {"one of two done", JiugonggeType::SHOP_BUY_ITEM, {1}, true},
        {"all done", JiugonggeType::SHOP_BUY_ITEM, {1, 2}, false},
        {"its only task not open yet", JiugonggeType::DRAW_CARD, {}, false},
        {"no task of the type", JiugonggeType::APPLY_FRIEND, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Client->Sent.clear();
        JiugonggeManager jiugongge;
        for (uint32_t id : c.done) jiugongge.UpdateQuest(Done(id));
        jiugongge.CheckUpdateQuestProtocol(c.type);
        EXPECT_EQ(Reports(), c.reported ? std::vector<uint8_t>{static_cast<uint8_t>(c.type)} : std::vector<uint8_t>{});
        EXPECT_EQ(jiugongge.SendQuests.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(JiugonggeManagerTest, ATypeIsReportedOnceUntilItsReplyArrives) {
    JiugonggeManager& jiugongge = GData::Get<JiugonggeManager>();
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    jiugongge.CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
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
    GData::Settings().JiugonggeQuest.reset();
    GData::Get<JiugonggeManager>().CheckUpdateQuestProtocol(JiugonggeType::SHOP_BUY_ITEM);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(GData::Get<JiugonggeManager>().SendQuests.empty());
}

}  // namespace
}  // namespace Velmo::Testing

// The quest replies: a refused claim shows its text with the claiming window's back key already
// released and changes no store; a granted claim fills the stores in order and hands the rewards
// on at once or after the quest's after-story; claim-all names the achievements' empty list apart
// from a quest tab's; a chest claim ends the window's wait only when refused.
#include "home/QuestProtocolHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "engine/Scene/Scene.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroManager.h"
#include "home/JiugonggeManager.h"
#include "home/QuestManager.h"
#include "tests/app/GameDataRows.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::QuestSystem::Protocols;
using QuestData = Structure::QuestData;

class StackHost final : public UIHost {
public:
    EscapeManager* Stack = nullptr;
    Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine) override { return {}; }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
};

// The window that sent a single claim: it holds the back key until the claim is refused.
struct ClaimingWindow {
    EscapeLock Lock;
    Kit::Subscriptions Events;
    ClaimingWindow() {
        Lock.Hold();
        Events.Listen(Replies<M2C_GetQuestReward>::Refused, [this] { Lock.Release(); });
    }
};

std::shared_ptr<QuestData> Record(uint32_t id, QuestData::Status step) {
    auto quest = std::make_shared<QuestData>();
    quest->QuestId = id;
    quest->SetStep(step);
    return quest;
}

std::shared_ptr<Structure::GetItem> Got(uint32_t itemId, uint32_t amount) {
    auto item = std::make_shared<Structure::GetItem>();
    item->ItemId = itemId;
    item->Amount = amount;
    return item;
}

class QuestProtocolHandleTest : public testing::Test {
protected:
    QuestProtocolHandleTest() {
        GData::Install<QuestManager>();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<JiugonggeManager>();
        GData::Reset();
        m_Host.Stack = &m_Scene.createObject("GameMain").addComponent<EscapeManager>();
        UIHost::Install(&m_Host);
        QuestManager::ShowPrompt = nullptr;
        QuestProtocolHandle::Screen = {
            [this](uint32_t textId) { m_Seen.push_back("alert " + std::to_string(textId) + Key()); },
            [this](uint32_t dialogId, std::function<void()> back) {
                m_Seen.push_back("story " + std::to_string(dialogId));
                m_StoryEnd = std::move(back);
            }};
        m_Events.Listen(QuestProtocolHandle::SendProtocolCallBack, [this] { m_Seen.push_back("sent" + Key()); });
        m_Events.Listen(QuestProtocolHandle::GetQuestRewardCallBack, [this](const QuestRewardInfo& info) {
            m_Seen.push_back("rewards of " + std::to_string(info.QuestId) + (info.IsSingleQuest ? " single" : " all"));
            m_Rewards = info;
        });
        m_Events.Listen(QuestProtocolHandle::GetDailyActiveRewardCallBack,
                        [this](const M2C_GetDailyActiveReward&) { m_Seen.push_back("chests"); });
        Quests().LoadQuest(std::vector{Record(7, QuestData::Status::COMPLETE)});
    }
    ~QuestProtocolHandleTest() override {
        m_Events.Clear();
        QuestProtocolHandle::Screen = QuestProtocolHandle::ShellScreen();
        UIHost::Install(nullptr);
        GData::Reset();
    }

    std::string Key() const { return m_Host.Stack->Locked() ? " (key held)" : ""; }
    static QuestManager& Quests() { return GData::Get<QuestManager>(); }
    static void QuestRow(uint32_t id, uint32_t afterDialog, GameCore::QuestSystem::QuestPlace place = {}) {
        auto row = std::make_shared<GameCore::QuestSystem::QuestSetting>();
        row->Id = id;
        row->AfterDialog = afterDialog;
        row->QuestPlace = place;
        AddRow(GData::Settings().Quest, row);
    }
    static std::shared_ptr<M2C_GetQuestReward> Granted(uint32_t questId) {
        auto reply = std::make_shared<M2C_GetQuestReward>();
        reply->Result = M2C_GetQuestReward::ResultType::Success;
        reply->QuestId = questId;
        reply->UpdateQuests.push_back(Record(questId, QuestData::Status::FINISH));
        reply->GetItems.push_back(Got(111, 500));
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = 1500;
        reply->CoinData = coin;
        auto grid = std::make_shared<GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest>();
        grid->JiugonggeQuestId = 4;
        reply->UpdateJiugonggeQuests.push_back(grid);
        return reply;
    }

    Engine::Scene m_Scene;
    StackHost m_Host;
    Network::Protocols::ProtocolRouter<> m_Router;
    QuestProtocolHandle m_Handle{m_Router};
    Kit::Subscriptions m_Events;
    std::vector<std::string> m_Seen;
    std::optional<QuestRewardInfo> m_Rewards;
    std::function<void()> m_StoryEnd;
};

TEST_F(QuestProtocolHandleTest, ARefusedClaimReleasesTheBackKeyBeforeItsTextAndChangesNothing) {
    using R = M2C_GetQuestReward::ResultType;
    struct Case {
        R result;
        std::optional<uint32_t> text;
    };
    const Case cases[] = {
        {R::NotComplete, 3514}, {R::QuestRefresh, 3516},  {R::DataError, 3513}, {R::NoQuestData, 3513},
        {R::NotOpen, 3515},     {R::AlreadyReport, 3517}, {R::ItemError, 3542}, {static_cast<R>(9), std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        m_Seen.clear();
        ClaimingWindow window;
        auto reply = Granted(7);
        reply->Result = c.result;
        m_Handle.Handle(*reply);
        std::vector<std::string> expected = {"sent (key held)"};
        if (c.text) expected.push_back("alert " + std::to_string(*c.text));
        EXPECT_EQ(m_Seen, expected);
        EXPECT_FALSE(m_Host.Stack->Locked());
        EXPECT_TRUE(Quests().GetQuestData(7)->CheckStatus(QuestData::Status::COMPLETE));
        EXPECT_EQ(GData::CoinManager().Money(), 0u);
        EXPECT_EQ(GData::Get<JiugonggeManager>().GetQuest(4), nullptr);
    }
}

TEST_F(QuestProtocolHandleTest, AGrantedClaimFillsTheStoresAndHandsTheRewardsOnAtOnce) {
    QuestRow(7, 0);
    auto gone = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 5301, 1);
    GData::Get<ItemManager>().UpdateItem(gone);
    auto reply = Granted(7);
    reply->DeleteItems.push_back(gone);
    // The same stack deleted and updated: the update comes last and stays.
    auto kept = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(gone->UniqueId, Guid(), 5301, 3);
    reply->UpdateItems.push_back(kept);
    m_Handle.Handle(*reply);
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"sent", "rewards of 7 single"}));
    EXPECT_TRUE(Quests().GetQuestData(7)->CheckStatus(QuestData::Status::FINISH));
    EXPECT_EQ(GData::Get<ItemManager>().GetItem(gone->UniqueId), kept);
    EXPECT_EQ(GData::CoinManager().Money(), 1500u);
    EXPECT_NE(GData::Get<JiugonggeManager>().GetQuest(4), nullptr);
    const auto heroes = GData::Get<HeroManager>().Datas();
    EXPECT_TRUE(heroes.begin() == heroes.end());
    ASSERT_TRUE(m_Rewards);
    ASSERT_EQ(m_Rewards->GetItems.size(), 1u);
    EXPECT_EQ(m_Rewards->GetItems[0]->Amount, 500u);
}

TEST_F(QuestProtocolHandleTest, AClaimWithAnAfterStoryShowsTheRewardsWhenTheStoryEnds) {
    QuestRow(7, 9001);
    auto reply = Granted(7);
    auto drawn = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>();
    drawn->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1001);
    reply->ItemSwitchHeros.push_back(drawn);
    m_Handle.Handle(*reply);
    reply.reset();  // the story keeps its own copy
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"sent", "story 9001"}));
    EXPECT_EQ(GData::Get<HeroManager>().GetHero(drawn->Hero->UniqueId), drawn->Hero);
    ASSERT_TRUE(m_StoryEnd);
    m_StoryEnd();
    EXPECT_EQ(m_Seen.back(), "rewards of 7 single");
    ASSERT_EQ(m_Rewards->ResultDatas.size(), 1u);
    EXPECT_EQ(m_Rewards->ResultDatas[0], drawn);
}

TEST_F(QuestProtocolHandleTest, ClaimAllNamesAnEmptyAchievementListApartAndLeavesTheBackKeyAlone) {
    using R = M2C_GetAllQuestReward::ResultType;
    struct Case {
        const char* name;
        R result;
        uint8_t target;
        const char* text;
    };
    const Case cases[] = {
        {"nothing on a quest tab", R::NoCompleteQuest, 1, "alert 3518 (key held)"},
        {"nothing in the achievements", R::NoCompleteQuest, 5, "alert 3530 (key held)"},
        {"data error", R::DataError, 2, "alert 3512 (key held)"},
        {"wrong list", R::GetTypeError, 7, "alert 3517 (key held)"},
    };
    EscapeLock other;  // whoever holds the key keeps it
    other.Hold();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Seen.clear();
        M2C_GetAllQuestReward reply;
        reply.Result = c.result;
        reply.TargetType = c.target;
        m_Handle.Handle(reply);
        EXPECT_EQ(m_Seen, (std::vector<std::string>{"sent (key held)", c.text}));
    }
    other.Release();
    m_Seen.clear();
    M2C_GetAllQuestReward granted;
    granted.Result = R::Success;
    granted.UpdateQuests.push_back(Record(7, QuestData::Status::FINISH));
    granted.GetItems.push_back(Got(121, 5));
    m_Handle.Handle(granted);
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"sent", "rewards of 0 all"}));
    EXPECT_TRUE(Quests().GetQuestData(7)->CheckStatus(QuestData::Status::FINISH));
    // No coin record in the reply: the balances stay.
    EXPECT_EQ(GData::CoinManager().CoinData(), nullptr);
}

TEST_F(QuestProtocolHandleTest, AChestClaimEndsTheWaitOnlyWhenRefusedAndAStoryReportOnlyWhenAccepted) {
    using R = M2C_GetDailyActiveReward::ResultType;
    M2C_GetDailyActiveReward refused;
    refused.Result = R::NoRewardCanGet;
    m_Handle.Handle(refused);
    refused.Result = static_cast<R>(8);
    m_Handle.Handle(refused);
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"alert 3544", "sent", "sent"}));
    m_Seen.clear();
    M2C_GetDailyActiveReward granted;
    granted.UpdateQuests.push_back(Record(7, QuestData::Status::FINISH));
    m_Handle.Handle(granted);
    EXPECT_EQ(m_Seen, std::vector<std::string>{"chests"});

    M2C_FinsihIntactDialog story;
    story.Result = M2C_FinsihIntactDialog::ResultType::NoQuests;
    story.UpdateQuests.push_back(Record(8, QuestData::Status::COMPLETE));
    m_Handle.Handle(story);
    EXPECT_EQ(Quests().GetQuestData(8), nullptr);
    story.Result = M2C_FinsihIntactDialog::ResultType::Success;
    m_Handle.Handle(story);
    EXPECT_NE(Quests().GetQuestData(8), nullptr);
}

// The personal story's window plays the after-dialog as the story's second chain, then claims:
// the claim's answer shows the rewards without that chain again.
TEST_F(QuestProtocolHandleTest, APersonalStorysClaimShowsItsRewardsWithoutPlayingTheAfterStoryAgain) {
    QuestRow(7, 9001, GameCore::QuestSystem::QuestPlace::Adventurer);
    m_Handle.Handle(*Granted(7));
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"sent", "rewards of 7 single"}));
    EXPECT_FALSE(m_StoryEnd);
}

}  // namespace
}  // namespace Velmo::Testing

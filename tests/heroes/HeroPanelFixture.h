// What the hero window's tab panels need around them in a test: the hero, item and coin stores,
// in-memory preferences, the hero handler behind a network component over a scripted client, a kit host that answers
// from the hub's stores and records sounds, a back-key stack, a canvas the hand can press on, and
// the few game-data rows the panels read. The text table is empty, so texts read "string#id".
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "engine/Input/Hand.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "equipment/ItemManager.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

class PanelHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::Component* RoutineHost = nullptr;
    std::vector<std::string> Sounds;
    // Counts the lifts of a request's mask.
    int* MaskCloses = nullptr;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool, float) override {
        Sounds.push_back(clip ? clip->name() : std::string());
    }
    void OutChangeMask() override {
        if (MaskCloses) ++*MaskCloses;
    }
    // Requests go out through the network component, as the shell's do.
    void SendMessage(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message,
                     const Velmo::Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        // Without a network component the message is dropped and no time-out comes.
        if (::Network::Instance())
            ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const override {
        return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
            GData::Find(StoreSlot::ItemManager));
    }
};

class HeroPanelTest : public testing::Test {
protected:
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
    using HeroPtr = HeroManager::HeroPtr;

    HeroPanelTest() : HeroPanelTest(0) {}
    // With a port, the network component talks to the game server there over a real socket (the
    // local game server) instead of the scripted client.
    explicit HeroPanelTest(int serverPort) {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        MainScreen::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        ::Network::ClearProtocolHandles();
        ::Network::AddProtocolHandle<HeroProtocolHandle>(RoutingOrder::HeroProtocolHandle);
        HeroProtocolHandle::Screen = {[this](HeroProtocolHandle::Action callBack) {
                                          ++m_MaskCloses;
                                          if (callBack) callBack();
                                      },
                                      [this](uint32_t id) { m_Alerts.push_back(id); }};
        if (serverPort == 0) {
            auto platform = std::make_unique<ScriptedPlatformNative>();
            m_Client = platform->NextClient();
            PlatformNative::SetInstance(std::move(platform));
        } else {
            PlatformNative::SetInstance(nullptr);
        }

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.MaskCloses = &m_MaskCloses;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        m_Host.Canvas->addComponent<Engine::Canvas>();
        UIHost::Install(&m_Host);
        GData::AlertCanvas = m_Host.Canvas;
        m_Canvas = &m_Scene.createObject("MainCanvas");
        m_Canvas->addComponent<Engine::Canvas>();

        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", serverPort == 0 ? 7001 : serverPort));
        m_Clock.frames(2);
        if (serverPort != 0) {
            EXPECT_TRUE(StepUntil([this] { return m_Network->Connected(); }));
        }

        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        GData::CoinManager().UpdateCoinData(coin);
        for (uint32_t id : {1u, 2u}) {
            auto style = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
            style->Id = id;
            AddRow(GData::Settings().BattleStyle, style);
        }
    }
    ~HeroPanelTest() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        HeroProtocolHandle::Screen = HeroProtocolHandle::ShellScreen();
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::AlertCanvas = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static void HeroRow(uint32_t id, GameCore::HeroSystem::RankType rank, uint32_t rankUpId = 0,
                        uint32_t materialId = 0, int32_t cost = 0) {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = id;
        row->Name = "Hero" + std::to_string(id);
        row->SubGroupID = 500;
        row->Rank = rank;
        row->RankUpId = rankUpId;
        row->RankUpMaterialId = materialId;
        row->Cost = cost;
        row->StyleA = 1;
        row->StyleB = 2;
        AddRow(GData::Settings().Hero, row);
        if (!GData::Settings().HeroBook || !GData::Settings().HeroBook->Find(500)) {
            auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
            book->Id = 500;
            AddRow(GData::Settings().HeroBook, book);
        }
    }
    static void ExpRow(uint32_t level, int64_t heroExp) {
        auto row = std::make_shared<GameCore::ExpSetting>();
        row->Level = level;
        row->HeroExp = heroExp;
        AddRow(GData::Settings().Exp, row);
    }
    static void ItemRow(uint32_t id, GameCore::ItemSystem::ItemFeature feature, int32_t parameter1 = 0) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->Name = "Item" + std::to_string(id);
        row->Icon = "i" + std::to_string(id);
        // The folder the item cells' icon atlas draws from, as the game's items give it.
        row->FolderName = "Item";
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().Item, row);
    }
    static void Own(uint32_t itemId, uint32_t amount) {
        auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(),
                                                                                           itemId, amount);
        GData::Get<ItemManager>().UpdateItem(item);
    }
    static void SetMoney(uint32_t money) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = money;
        GData::CoinManager().UpdateCoinData(coin);
    }
    static HeroPtr AddHero(uint32_t heroId, int32_t level, int64_t exp = 0) {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
        hero->Level = level;
        hero->Exp = exp;
        GData::Get<HeroManager>().UpdateHero(hero);
        return GData::Get<HeroManager>().GetHero(hero->UniqueId);
    }
    // A panel built by its layout under the canvas and shown.
    template <class W>
    W& Panel(void (*build)(Engine::SceneObject&)) {
        Engine::SceneObject& root = m_Scene.createObject("Panel", m_Canvas);
        build(root);
        root.setActive(true);
        return *root.getComponent<W>();
    }
    // Delivers a reply through the network component to the hero handler.
    template <class M>
    void Reply(std::shared_ptr<M> message) {
        m_Client->PushReceive(std::move(message));
        m_Clock.frames(1);
    }
    // Frames until the condition holds, pausing between them so that a real socket's answer can
    // arrive; false when it has not after five seconds of real time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Clock.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    bool Locked() const { return m_Host.Stack->Locked(); }
    static std::string AlertComment() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    PanelHost m_Host;
    Engine::SceneObject* m_Canvas = nullptr;
    Engine::Hand m_Hand{m_Scene, [this] { m_Clock.frames(1); }};
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    ::Network* m_Network = nullptr;
    int m_MaskCloses = 0;
    std::vector<uint32_t> m_Alerts;
};

}  // namespace Velmo::Testing

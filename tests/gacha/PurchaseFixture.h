// A logged-in scene for the store purchase tests: the root component with the purchaser's home
// object, the hub with its transition mask, a network component over a scripted socket client, the
// paid-product handler on its own router, the stores a credited purchase fills, and two paid
// products of the stand-in store (5: a point pack at 30, 6: a month card at 150) besides one of
// another store, all on tab 3.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gacha/IAPProtocolHandle.h"
#include "gacha/IAPShopManager.h"
#include "gacha/Purchaser.h"
#include "gacha/PurchaserExtensions.h"
#include "gacha/VIPManager.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

struct PurchaseNoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

class PurchaseFixture : public testing::Test {
protected:
    using IAPResult = GameCore::IAPSystem::M2C_IAPResult;
    using Result = IAPResult::ResultType;
    static constexpr uint32_t PointPack = 5, MonthCard = 6;

    explicit PurchaseFixture(Platform::RuntimePlatform device = Platform::RuntimePlatform::LinuxPlayer) {
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<IAPShopManager>();
        GData::Install<VIPManager>();
        GData::Install<PurchaseNoExplores>();
        GData::Reset();
        MainScreen::Reset();
        PurchaserExtensions::Reset();
        Purchaser::Reset();
        ::Network::ClearProtocolHandles();
        Platform::HeadlessDeviceSettings settings;
        settings.Platform = device;
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(settings), m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        m_Root = &m_Scene.createObject("GameMain");
        auto& escape = m_Root->addComponent<EscapeManager>();
        m_Main = &m_Root->addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        GData::gameMainObject = m_Main;
        GData::InstallUIHost();
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        GData::SetServerTime(DateTime(2026, 12, 10, 12, 0, 0));
        Rows();
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Point = 100;
        GData::CoinManager().LoadCoinData(coins);
        m_Events = PurchaserExtensions::InitializeEndAction().Subscribe([this](const std::string& reason) {
            m_Log.push_back("started '" + reason + "'");
        });
        m_Back = IAPProtocolHandle::PurchasingBack().Subscribe([this](const IAPResult&) {
            m_Log.push_back(std::string("back, mask ") + (MaskUp() ? "up" : "down"));
        });
        m_Coins = CoinManager::UpdateCoinAction().Subscribe([this] { m_Log.push_back("coins"); });
    }
    ~PurchaseFixture() override {
        PurchaserExtensions::InitializeEndAction().Unsubscribe(m_Events);
        IAPProtocolHandle::PurchasingBack().Unsubscribe(m_Back);
        CoinManager::UpdateCoinAction().Unsubscribe(m_Coins);
        AlertWnd::Delete();
        MainScreen::Reset();
        PurchaserExtensions::Reset();
        Purchaser::Reset();
        Purchaser::InstallStore(nullptr);
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::gameMainObject = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static void Rows() {
        using GameCore::IAPSystem::IAPSetting;
        using GameCore::IAPSystem::ProductType;
        using Store = GameCore::IAPSystem::Platform;
        auto& settings = GData::Settings();
        for (auto [id, platform, product, type, price] :
             {std::tuple{1u, Store::Google_Play, "com.example.point60", ProductType::Point, 30u},
              std::tuple{PointPack, Store::Test, "local.point60", ProductType::Point, 30u},
              std::tuple{MonthCard, Store::Test, "local.month", ProductType::MonthCard, 150u}}) {
            auto row = std::make_shared<IAPSetting>();
            row->Id = id;
            row->PayPlatform = platform;
            row->ProductID = std::string(product);
            row->Type = type;
            row->Price = price;
            row->Sale = GameCore::Solution::YES;
            row->ShopTabId = 3;
            row->Value1 = 60;
            row->Value2 = 5;
            AddRow(settings.IAP, row);
        }
    }

    // Starts the purchaser on the root object and lets its first frame run.
    void StartPurchaser() {
        PurchaserExtensions::Start(*m_Root);
        m_Clock.frames(1);
    }
    static void RaiseMask() { MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, false); }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    static std::string AlertTitle() { return AlertWnd::Instance ? AlertWnd::Instance->TitleText->text() : std::string(); }
    static std::string AlertBody() { return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string(); }
    static std::shared_ptr<IAPResult> Answer(Result result, const std::string& transactionId, uint32_t iapId = PointPack) {
        auto reply = std::make_shared<IAPResult>();
        reply->Result = result;
        reply->TransactionId = transactionId;
        reply->IAPId = iapId;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply->UpdateCoin->Point = 165;
        return reply;
    }
    std::vector<std::string> Receipts() const {
        std::vector<std::string> receipts;
        for (const auto& sent : m_Client->SentOf<GameCore::IAPSystem::C2M_IAPResult>())
            receipts.push_back(sent->Receipt.value_or(""));
        return receipts;
    }

    LogCapture m_Capture;
    Engine::ScopedConsoleCapture m_Console;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.5f};
    Engine::SceneObject* m_Root = nullptr;
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    Network::Protocols::ProtocolRouter<> m_Router;
    IAPProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    Platform::SubscriptionId m_Events = 0, m_Back = 0, m_Coins = 0;
};

}  // namespace Velmo::Testing

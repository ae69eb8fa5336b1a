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
#include "app/Managers/CoinManager.h"
#include "engine/Console.h"
#include "equipment/ItemManager.h"
#include "gacha/IAPProtocolHandle.h"
#include "gacha/IAPShopManager.h"
#include "gacha/Purchaser.h"
#include "gacha/PurchaserExtensions.h"
#include "gacha/VIPManager.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/gacha/GachaScene.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {

// Starts of the service, credited purchases and coin updates are written to m_Log as they are
// raised, so a test can check their order with one comparison.
class PurchaseFixture : public GachaSceneTest {
protected:
    using IAPResult = GameCore::IAPSystem::M2C_IAPResult;
    using Result = IAPResult::ResultType;
    static constexpr uint32_t PointPack = 5, MonthCard = 6;

    // The default device is one whose store sells the Test rows; the Google_Play row is then not
    // registered.
    explicit PurchaseFixture(Platform::RuntimePlatform device = Platform::RuntimePlatform::LinuxPlayer)
        : GachaSceneTest(0.5f) {
        // The purchaser keeps its state in statics, so what an earlier test left is cleared before
        // the scene is opened and the rows are added.
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<IAPShopManager>();
        GData::Install<VIPManager>();
        PurchaserExtensions::Reset();
        Purchaser::Reset();
        Platform::HeadlessDeviceSettings settings;
        settings.Platform = device;
        OpenScene(DateTime(2026, 12, 10, 12, 0, 0), settings);
        Rows();
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Point = 100;
        GData::CoinManager().LoadCoinData(coins);
        m_Events = PurchaserExtensions::InitializeEndAction().Subscribe(
            [this](const std::string& reason) { m_Log.push_back("started '" + reason + "'"); });
        // The mask is read at the moment the event is raised, which lets the log prove that the
        // mask was already down when listeners heard of the purchase.
        m_Back = IAPProtocolHandle::PurchasingBack().Subscribe(
            [this](const IAPResult&) { m_Log.push_back(std::string("back, mask ") + (MaskUp() ? "up" : "down")); });
        m_Coins = CoinManager::UpdateCoinAction().Subscribe([this] { m_Log.push_back("coins"); });
    }
    // The events outlive the fixture and their handlers capture it, so they are unsubscribed
    // first. The store is taken out last, after the purchaser has been reset.
    ~PurchaseFixture() override {
        PurchaserExtensions::InitializeEndAction().Unsubscribe(m_Events);
        IAPProtocolHandle::PurchasingBack().Unsubscribe(m_Back);
        CoinManager::UpdateCoinAction().Unsubscribe(m_Coins);
        AlertWnd::Delete();
        MainScreen::Reset();
        PurchaserExtensions::Reset();
        Purchaser::Reset();
        Purchaser::InstallStore(nullptr);
    }

    static void Rows() {
        using GameCore::IAPSystem::IAPSetting;
        using GameCore::IAPSystem::ProductType;
        using Store = GameCore::IAPSystem::Platform;
        auto& settings = GData::Settings();
        // The first row belongs to another store and checks the filter: it shares type and price
        // with the point pack, but must not be registered on the default device.
        for (auto [id, platform, product, type, price] :
             {std::tuple{1u, Store::Google_Play, "com.example.point60", ProductType::Point, 30u},
              std::tuple{PointPack, Store::Test, "local.point60", ProductType::Point, 30u},
              std::tuple{MonthCard, Store::Test, "local.month", ProductType::MonthCard, 150u}}) {
            auto row = std::make_shared<IAPSetting>();
            row->Id = id;
            row->PayPlatform = platform;
            row->ProductID = std::string(product);
            row->Pic = "pic" + std::to_string(id);
            row->Type = type;
            row->Price = price;
            row->Sale = GameCore::Solution::YES;
            row->ShopTabId = 3;
            // A point pack credits the sum of both values, 60 + 5 = 65 points.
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
    // Puts up the connecting mask that a purchase runs under, so a test can see whether the flow
    // takes it down again.
    static void RaiseMask() { MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, false); }
    // A server verdict for one transaction. Its coin data is the new balance and not an increase:
    // 165 is the starting 100 plus the pack's 65. Refusals carry it too, so a test can see that
    // they do not apply it.
    static std::shared_ptr<IAPResult> Answer(Result result, const std::string& transactionId, uint32_t iapId = PointPack) {
        auto reply = std::make_shared<IAPResult>();
        reply->Result = result;
        reply->TransactionId = transactionId;
        reply->IAPId = iapId;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply->UpdateCoin->Point = 165;
        return reply;
    }
    // The receipts sent so far, oldest first. A message without one is listed as an empty text, so
    // the size equals the number of sends.
    std::vector<std::string> Receipts() const {
        std::vector<std::string> receipts;
        for (const auto& sent : m_Client->SentOf<GameCore::IAPSystem::C2M_IAPResult>())
            receipts.push_back(sent->Receipt.value_or(""));
        return receipts;
    }

    LogCapture m_Capture;
    Engine::ScopedConsoleCapture m_Console;
    // The handler below is constructed on this router, so the router has to be declared first.
    Network::Protocols::ProtocolRouter<> m_Router;
    IAPProtocolHandle m_Handle{m_Router};
    std::vector<std::string> m_Log;
    Platform::SubscriptionId m_Events = 0, m_Back = 0, m_Coins = 0;
};

}  // namespace Velmo::Testing

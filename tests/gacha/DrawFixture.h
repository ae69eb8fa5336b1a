// A logged-in scene for the draw windows' tests: the root component with the back-key stack, the
// canvases and world root, the hub with its one transition mask, a network component over a
// scripted socket client, the hero reply handler on its own router, the stores the draw screens
// read, and game data for one pool (group 3 of three heroes, price entries by coin type).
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
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardManager.h"
#include "gacha/ShopManager.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// The hub reads the expedition store when it starts.
struct DrawNoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

class DrawFixture : public testing::Test {
protected:
    using CoinType = GameCore::ShopSystem::CoinType;
    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;

    // Price entries: 2101 money 100, 2102 ten-draw in points 900, 2103 item 55 x3, 2104 crusade
    // points, 2105 money with the redemption ticket 56.
    static constexpr uint32_t MoneyShop = 2101, TenShop = 2102, ItemShop = 2103, CrusadeShop = 2104, TicketShop = 2105;

    DrawFixture() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<ShopManager>();
        GData::Install<DrawCardManager>();
        GData::Install<DrawNoExplores>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}), m_Prefs,
                                   nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        m_Main = &root.addComponent<GameMainObject>();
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
        GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
        Rows();
    }
    ~DrawFixture() override {
        AlertWnd::Delete();
        MainScreen::Reset();
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::gameMainObject = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static void Rows() {
        auto& settings = GData::Settings();
        std::vector<std::shared_ptr<GameCore::HeroSystem::DrawCardSetting>> draws;
        for (auto [id, sub, weight] : {std::tuple{11u, 110u, 50}, std::tuple{12u, 120u, 30}, std::tuple{13u, 110u, 20}}) {
            auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            hero->Id = id;
            hero->SubGroupID = sub;
            hero->Rank = GameCore::HeroSystem::RankType::SR;
            hero->Name = "hero" + std::to_string(id);
            AddRow(settings.Hero, hero);
            auto draw = std::make_shared<GameCore::HeroSystem::DrawCardSetting>();
            draw->GroupId = 3;
            draw->HeroId = id;
            draw->Probability = weight;
            draws.push_back(draw);
        }
        settings.DrawCard = std::make_shared<Settings::SettingGroup<uint32_t, GameCore::HeroSystem::DrawCardSetting>>();
        settings.DrawCard->AddRange(draws);
        for (auto [id, coin, price, parameter, redemption] :
             {std::tuple{MoneyShop, CoinType::MONEY, 100u, 0, 0}, std::tuple{TenShop, CoinType::POINT, 900u, 0, 0},
              std::tuple{ItemShop, CoinType::ITEM, 3u, 55, 0}, std::tuple{CrusadeShop, CoinType::CRUSADE_POINT, 5u, 0, 0},
              std::tuple{TicketShop, CoinType::MONEY, 100u, 0, 56}}) {
            auto shop = std::make_shared<GameCore::ShopSystem::ShopItemSetting>();
            shop->Id = id;
            shop->CoinType = coin;
            shop->Price = price;
            shop->CoinParameter = parameter;
            shop->Parameter1 = redemption;
            shop->Effect = GameCore::ShopSystem::ShopEffect::DRAW;
            AddRow(settings.ShopItem, shop);
        }
        for (uint32_t id : {55u, 56u}) {
            auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            item->Id = id;
            item->Name = "item" + std::to_string(id);
            AddRow(settings.Item, item);
        }
    }
    // Pool 1 of group 3: a single draw for money and a ten-draw for points.
    static std::shared_ptr<DrawCardData> Pool() {
        auto pool = std::make_shared<DrawCardData>();
        pool->UniqueId = 1;
        pool->GroupId = 3;
        pool->Times = 9;
        pool->AddGroupId = 3;
        pool->AddTimes = 1;
        pool->OneDrawShops = {MoneyShop};
        pool->TenDrawShops = {TenShop};
        pool->Order = 1;
        pool->Banner = std::string("1");
        return pool;
    }
    static void Coins(uint32_t money, uint32_t point) {
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Money = money;
        coins->Point = point;
        GData::CoinManager().LoadCoinData(coins);
    }
    // One record per item id, replaced on every call.
    static void Hold(uint32_t itemId, uint32_t amount) {
        const Guid id = *Guid::TryParse("00000000-0000-4000-8000-0000000000" + std::to_string(itemId));
        auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(id, Guid(), itemId, amount);
        GData::Get<ItemManager>().UpdateItem(std::span(&item, 1));
    }
    static EscapeManager& Escape() { return *UIHost::EscapeStack(); }
    static std::string AlertBody() { return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string(); }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    Network::Protocols::ProtocolRouter<> m_Router;
    HeroProtocolHandle m_Handle{m_Router};
};

}  // namespace Velmo::Testing

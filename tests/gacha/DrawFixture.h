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
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardProtocolHandle.h"
#include "gacha/ShopManager.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "tests/app/GameDataRows.h"
#include "tests/gacha/GachaScene.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {

class DrawFixture : public GachaSceneTest {
protected:
    using CoinType = GameCore::ShopSystem::CoinType;
    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;

    // Price entries: 2101 money 100, 2102 ten-draw in points 900, 2103 item 55 x3, 2104 crusade
    // points, 2105 money with the redemption ticket 56.
    static constexpr uint32_t MoneyShop = 2101, TenShop = 2102, ItemShop = 2103, CrusadeShop = 2104, TicketShop = 2105;

    DrawFixture() : GachaSceneTest(0.1f) {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<ShopManager>();
        GData::Install<DrawCardManager>();
        OpenScene(DateTime(2026, 3, 2, 12, 0, 0));
        Rows();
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
            item->FolderName = "Item";
            item->Icon = "item" + std::to_string(id);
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
    LogCapture m_Log;
    Network::Protocols::ProtocolRouter<> m_Router;
    HeroProtocolHandle m_Handle{m_Router};
    DrawCardProtocolHandle m_Draws{m_Router};
};

}  // namespace Velmo::Testing

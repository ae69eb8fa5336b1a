// The rows and holdings the cost displays read: three items (a draw ticket, a paying item and one
// never held), the coin record, and sprite sheets whose sprites are named as the displays ask.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/SpriteAtlas.h"
#include "equipment/ItemManager.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {

struct CostFixture {
    static constexpr uint32_t TicketId = 801, PayingItemId = 802, NeverHeldId = 803;

    CostFixture() {
        GData::Install<ItemManager>();
        GData::Reset();
        for (uint32_t id : {TicketId, PayingItemId, NeverHeldId}) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->Icon = "Item" + std::to_string(id);
            AddRow(GData::Settings().Item, row);
        }
        Hold(TicketId, 2);
        Hold(PayingItemId, 7);
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = 1200;
        coin->Point = 30;
        coin->FreePoint = 70;
        coin->CrusadePoint = 5;
        GData::CoinManager().UpdateCoinData(coin);
    }
    ~CostFixture() { GData::Reset(); }

    static void Hold(uint32_t itemId, uint32_t amount) {
        GData::Get<ItemManager>().UpdateItem(std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
            Guid::NewGuid(), Guid(), itemId, amount));
    }
    static std::shared_ptr<Engine::SpriteAtlas> Atlas(std::string name, std::vector<std::string> sprites) {
        std::vector<std::shared_ptr<Engine::Sprite>> list;
        for (auto& sprite : sprites)
            list.push_back(std::make_shared<Engine::Sprite>(sprite, Engine::Vector2{10.0f, 10.0f}));
        return std::make_shared<Engine::SpriteAtlas>(std::move(name), std::move(list));
    }
    static GameCore::ShopSystem::ShopItemSetting Entry(uint32_t id, GameCore::ShopSystem::CoinType coin,
                                                       int32_t coinParameter = 0, uint32_t price = 0, int32_t ticket = 0) {
        GameCore::ShopSystem::ShopItemSetting entry;
        entry.Id = id;
        entry.CoinType = coin;
        entry.CoinParameter = coinParameter;
        entry.Price = price;
        entry.Parameter1 = ticket;
        return entry;
    }

    std::shared_ptr<Engine::SpriteAtlas> ItemAtlas = Atlas("items", {"Item801", "Item802", "Item803"});
    std::shared_ptr<Engine::SpriteAtlas> CoinAtlas = Atlas("coins", {"MoneyIcon", "PointIcon", "Money", "Point", "5"});
    std::shared_ptr<Engine::SpriteAtlas> ShopAtlas = Atlas("shop", {"Money_Icon", "Point_Icon", "CrusadePoint_Icon"});
};

}  // namespace Velmo::Testing

// The rows and holdings the cost displays read: three items (a draw ticket, a paying item and one
// never held), draw entries paid with the two items and one with a promotion picture, the coin
// record, and the registered draw and shop windows whose templates and sprite sheets the displays
// come from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/SpriteAtlas.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/ShopOverlay.h"
#include "gacha/ShopWnd.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "tests/app/GameDataRows.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Fills GData with the item rows, shop entries, holdings and coin record that the cost displays
// read, and clears it again at the end. The member initialisers load the draw and shop windows
// before the constructor body runs; the body then installs the managers, adds the rows and puts
// the holdings on top. Tests derive from it, so all of this is in place before their own members
// are built, and it is taken down after those are gone.
struct CostFixture {
    // Checked last.

    static constexpr uint32_t TicketId = 801, PayingItemId = 802, NeverHeldId = 803;

    // Goes into an entry's Parameter2, and the draw button shows it as the sprite named "5".
    static constexpr int32_t Promotion = 5;

    CostFixture() {
        // Hold fetches this manager through GData, so it has to be installed before the holdings
        // are set.
        GData::Install<ItemManager>();
        GData::Reset();
        GData::InstallUIHost();
        for (uint32_t id : {TicketId, PayingItemId, NeverHeldId}) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->FolderName = "Item";
            // The icon name carries the id, so a test can tell which row was used: item 802 shows
            // "Item802".
            row->Icon = "Item" + std::to_string(id);
            AddRow(GData::Settings().Item, row);
        }
        for (auto [id, item, promotion] :
             {std::tuple{91u, PayingItemId, 0}, std::tuple{92u, NeverHeldId, 0}, std::tuple{93u, 0u, Promotion}}) {
            // An item id makes the entry item-paid, with that id as its coin parameter. Entry 93
            // has item 0, so it costs money and carries the promotion instead.
            auto entry = std::make_shared<GameCore::ShopSystem::ShopItemSetting>(
                Entry(id, item ? GameCore::ShopSystem::CoinType::ITEM : GameCore::ShopSystem::CoinType::MONEY,
                      static_cast<int32_t>(item), 1));
            entry->Parameter2 = promotion;
            AddRow(GData::Settings().ShopItem, entry);
        }
        // NeverHeldId has a row but gets no holding, which is the case that must show "0" and not
        // hide.
        Hold(TicketId, 2);
        Hold(PayingItemId, 7);
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Money = 1200;
        // Point is the paid part. With the 70 free points it makes the 100 that displays of all
        // points show.
        coin->Point = 30;
        coin->FreePoint = 70;
        coin->CrusadePoint = 5;
        GData::CoinManager().UpdateCoinData(coin);
    }
    ~CostFixture() {
        // The UI host and GData are static and outlive the fixture, so they are cleared here, or
        // the next test would start with this one's data.
        UIHost::Install(nullptr);
        GData::Reset();
    }

    // Each call passes a record with a new Guid, so a second call for the same item is another
    // record and not a change to the first.
    static void Hold(uint32_t itemId, uint32_t amount) {
        GData::Get<ItemManager>().UpdateItem(std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
            Guid::NewGuid(), Guid(), itemId, amount));
    }
    // Builds an entry by value and registers nothing; the constructor adds its own to the settings
    // itself. The ticket goes into Parameter1, and 0 means none. Parameter2, the promotion, is
    // left to the caller.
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

    // The registered windows: the draw window's buttons and holdings templates, the shop window's.
    std::shared_ptr<Engine::Prefab> DrawWndAsset =
        Engine::AssetCatalogue::instance().load<Engine::Prefab>(DrawCardWnd::Path);
    std::shared_ptr<Engine::Prefab> ShopAsset =
        Engine::AssetCatalogue::instance().load<Engine::Prefab>(ShopOverlay::Path);
    // The component is used without a check, so the asset must contain it. The reference is good
    // as long as DrawWndAsset holds the prefab.
    const DrawCardWnd& DrawWnd() const { return *DrawWndAsset->component<DrawCardWnd>(); }
    const ShopWnd& Shop() const { return *ShopAsset->component<ShopOverlay>()->ShopWndTemplate; }

    // The atlases are read from the loaded windows by way of DrawWnd() and Shop(). Members are
    // initialised in the order they are declared, so these must stay below the two assets.
    std::shared_ptr<Engine::SpriteAtlas> ItemAtlas = DrawWnd().OneDrawButton->ItemAtlas;
    std::shared_ptr<Engine::SpriteAtlas> CoinAtlas = DrawWnd().OneDrawButton->DrawCoinAtlas;
    std::shared_ptr<Engine::SpriteAtlas> ShopAtlas = Shop().SpendUnitTemplate->ShopAtlas;
};

}  // namespace Velmo::Testing

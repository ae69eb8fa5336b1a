// The draw windows' logged-in scene with what the shop's cells and dialogs read: a logged-in
// account (the new marks are stored under it), item rows of each picture kind, shop entries made
// on demand, the coin record, and the cells and dialogs copied from the shop window's registered
// asset, with the sprite sheets it gives them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Managers/Character.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "gacha/ShopOverlay.h"
#include "gacha/ShopWnd.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/ShopSystem/Protocols/Structure/ShopData.h"
#include "tests/gacha/CostFixture.h"
#include "tests/gacha/DrawFixture.h"

namespace Velmo::Testing {

class ShopFixture : public DrawFixture {
protected:
    using ItemType = GameCore::ItemSystem::ItemType;
    using ItemFeature = GameCore::ItemSystem::ItemFeature;
    using ShopLimit = GameCore::ShopSystem::ShopLimit;
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;

    // Items: 901 a plain item of rank 3, 902 a crystal, 903 a badge, 904 a hero item, 905 a
    // repeatable treasure box, 906 an all-contents box, 907 a choice box, 55 and 56 the draw
    // fixture's paying items.
    static constexpr uint32_t PlainItem = 901, Crystal = 902, Badge = 903, HeroItem = 904, RepeatBox = 905,
                              AllBox = 906, ChoiceBox = 907;
    static constexpr uint32_t BoxContents = 50, AllContents = 51;

    ShopFixture() {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        GData::Character().LoadAccountData(account);
        Item(PlainItem, ItemType::Consumables, ItemFeature::NormalItem, 3);
        Item(Crystal, ItemType::Crystal, ItemFeature::NormalItem);
        Item(Badge, ItemType::Badge, ItemFeature::NormalItem);
        Item(HeroItem, ItemType::Consumables, ItemFeature::GetHero);
        Item(RepeatBox, ItemType::Special, ItemFeature::RepeatTeasure, 0, BoxContents);
        Item(AllBox, ItemType::Special, ItemFeature::AllGetTeasure, 0, AllContents);
        Item(ChoiceBox, ItemType::Special, ItemFeature::ChoiceTeasure, 0, BoxContents);
        // The second 901 repeats an item: only its first weight counts.
        Special(BoxContents, {PlainItem, Crystal, PlainItem, 0, Badge}, {60, 30, 500, 7, 10});
        Special(AllContents, {PlainItem, Crystal}, {5, 2});
        SetParameters({{GameCore::ParameterDefine::ShopMaxAmount, 99}});
        m_Clock.frames(1);
    }

    static void Item(uint32_t id, ItemType type, ItemFeature feature, int32_t rank = 0, int32_t parameter1 = 0) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->Name = "item" + std::to_string(id);
        row->Icon = "Icon" + std::to_string(id);
        row->FolderName = type == ItemType::Crystal ? "Crystal" : type == ItemType::Badge ? "Badge" : "Item";
        row->ItemType = type;
        row->ItemFeature = feature;
        row->Rank = rank;
        row->Parameter1 = parameter1;
        row->Comment = "about" + std::to_string(id);
        AddRow(GData::Settings().Item, row);
    }
    static void Special(uint32_t id, std::vector<uint32_t> items, std::vector<int32_t> weights) {
        auto row = std::make_shared<GameCore::ItemSystem::SpecialItemSetting>();
        row->Id = id;
        row->ItemXids = Velmo::Array<uint32_t>(std::move(items));
        row->ItemProbs = Velmo::Array<int32_t>(std::move(weights));
        AddRow(GData::Settings().SpecialItem, row);
    }
    // An entry of tab 1 selling `item`, added to the shop-item table.
    static ShopItemSetting& Entry(uint32_t id, uint32_t item, CoinType coin, uint32_t price,
                                  ShopLimit limit = ShopLimit::NONE, uint32_t limitAmount = 0, int32_t coinParameter = 0) {
        auto entry = std::make_shared<ShopItemSetting>();
        entry->Id = id;
        entry->ShopTabId = 1;
        entry->Name = "entry" + std::to_string(id);
        entry->Parameter1 = static_cast<int32_t>(item);
        entry->CoinType = coin;
        entry->CoinParameter = coinParameter;
        entry->Price = price;
        entry->LimitType = limit;
        entry->LimitAmount = limitAmount;
        entry->Effect = GameCore::ShopSystem::ShopEffect::GIVE_ITEM;
        AddRow(GData::Settings().ShopItem, entry);
        return *entry;
    }
    static void Bought(uint32_t entryId, uint32_t amount, DateTime refresh) {
        auto record = std::make_shared<ShopManager::ShopRecord>();
        record->ShopId = entryId;
        record->Amount = amount;
        record->RefreshTime = refresh;
        GData::Get<ShopManager>().UpdateShop(record);
    }
    static void Points(uint32_t money, uint32_t point, uint32_t freePoint, uint32_t crusade = 0) {
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Money = money;
        coins->Point = point;
        coins->FreePoint = freePoint;
        coins->CrusadePoint = crusade;
        GData::CoinManager().LoadCoinData(coins);
    }
    // The shop window as its registered asset holds it, with its templates.
    const ShopWnd& ShopAsset() {
        if (!m_Overlay) m_Overlay = Engine::AssetCatalogue::instance().load<Engine::Prefab>(ShopOverlay::Path);
        return *m_Overlay->component<ShopOverlay>()->ShopWndTemplate;
    }
    // A copy of one of the shop window's templates on the main canvas, as the window makes it.
    template <class W>
    W& Built(const Engine::AssetRef<W> ShopWnd::*field) {
        return m_Scene.instantiate(*(ShopAsset().*field), GData::MainCanvas.get());
    }
    // A copy of the list row's cell, shown.
    ShopItem& BuiltCell() {
        const auto* row = ShopAsset().Scroller->cellTemplate->getComponent<MultiShopItem>();
        ShopItem& cell = m_Scene.instantiate(*row->ShopItemTemplate, GData::MainCanvas.get());
        cell.sceneObject().setActive(true);
        return cell;
    }

    std::shared_ptr<Engine::Prefab> m_Overlay;
};

}  // namespace Velmo::Testing

// A small item table for the item cells and reward popups: a money row, a free-point row, a
// badge, a crystal, a plain item and a treasure box with its contents.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"

namespace Velmo::Testing {

// Builds its rows on construction, so a test can look them up at once with Row. The contents of
// the treasure boxes are not among them: a test adds those with Contents.
struct ItemFixture {
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using ItemType = GameCore::ItemSystem::ItemType;
    using ItemFeature = GameCore::ItemSystem::ItemFeature;

    GameCore::GameSettingContext Settings{GameCore::GameSettingContext::ClientOptions()};

    ItemFixture() {
        // Both tables have to exist before the first Add or Contents, which write straight through
        // these pointers.
        Settings.Item = std::make_shared<Settings::SettingDictionary<uint32_t, ItemSetting>>();
        Settings.SpecialItem =
            std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::ItemSystem::SpecialItemSetting>>();
        Add(111, "Item", "coin", ItemType::Consumables, ItemFeature::Money, 1000);
        Add(2, "Item", "gem", ItemType::Consumables, ItemFeature::FreePoint, 10);
        // The last argument is the rank, which the rows that leave it out have as 0.
        Add(300, "Badge", "b300", ItemType::Badge, ItemFeature::NormalItem, 0, 3);
        Add(400, "Crystal", "c400", ItemType::Crystal, ItemFeature::NormalItem, 0, 2);
        Add(500, "Item", "potion", ItemType::Consumables, ItemFeature::NormalItem, 0);
        // The item cell has no atlas for this folder, which makes it the row for testing that an
        // icon is kept.
        Add(501, "Other", "odd", ItemType::Consumables, ItemFeature::NormalItem, 0);
        // For the two treasure rows the parameter is the id of their contents: both name 70, so
        // one call to Contents(70, ...) fills both.
        Add(600, "Item", "box", ItemType::Special, ItemFeature::RepeatTeasure, 70);
        Add(601, "Item", "allbox", ItemType::Special, ItemFeature::AllGetTeasure, 70);
        Add(602, "../x", "box", ItemType::Special, ItemFeature::NormalItem, 0);
    }

    // Stores the row in the item table and returns a reference to that same row, so a caller can
    // set further fields afterwards. The reference is good only as long as the table keeps the
    // row.
    ItemSetting& Add(uint32_t id, const char* folder, const char* icon, ItemType type, ItemFeature feature,
                     int32_t parameter1, int32_t rank = 0) {
        auto row = std::make_shared<ItemSetting>();
        row->Id = id;
        row->FolderName = folder;
        row->Icon = icon;
        row->Name = "N" + std::to_string(id);
        row->ItemType = type;
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        row->Rank = rank;
        Settings.Item->AddRange(std::vector{row});
        return *row;
    }
    // Entry n of the weights belongs to entry n of the items. The lists are stored as given, with
    // repeated ids and zero weights left in, so that the code under test has to deal with them.
    void Contents(uint32_t id, std::vector<uint32_t> items, std::vector<int32_t> weights) {
        auto row = std::make_shared<GameCore::ItemSystem::SpecialItemSetting>();
        row->Id = id;
        row->ItemXids = Velmo::Array<uint32_t>(std::move(items));
        row->ItemProbs = Velmo::Array<int32_t>(std::move(weights));
        Settings.SpecialItem->AddRange(std::vector{row});
    }
    const ItemSetting* Row(uint32_t id) const { return Settings.Item->Find(id); }
};

}  // namespace Velmo::Testing

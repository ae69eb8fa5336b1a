#include "equipment/ItemManager.h"

#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

using namespace GameCore::ItemSystem;
using namespace GameCore::ItemSystem::ItemBase;

ItemManager::ItemManager(const GameCore::GameSettingContext& settings)
    : CharacterItemManagerBase(settings), m_Settings(settings) {}

void ItemManager::LoadItem(std::span<const ItemPtr> items, std::span<const RecordPtr> records) {
    // Removed last to first: freed places are refilled most recent first, so the loaded items then
    // enumerate in the server's order, as after a fresh start.
    std::vector<ItemPtr> held = GetAllItems();
    std::reverse(held.begin(), held.end());
    CharacterItemManagerBase::DeleteItem(held);
    CharacterItemManagerBase::LoadItem(items, records);
    IsLoad = true;
}

ItemSequence ItemManager::GetItems(ItemFeature feature) const {
    const GameCore::GameSettingContext* settings = &m_Settings;
    return ItemSequence(Datas(), [settings, feature](const ItemPtr& item) {
        const ItemSetting* row = settings->Item ? settings->Item->Find(item->ItemId) : nullptr;
        return row && row->ItemFeature == feature;
    });
}

bool ItemManager::ItemIsEnough(uint32_t itemId, uint32_t amount) const {
    if (amount == 0) return true;
    const ItemPtr item = GetItem(itemId);
    return item && item->Amount >= amount;
}

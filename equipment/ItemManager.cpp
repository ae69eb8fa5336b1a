#include "equipment/ItemManager.h"

void ItemManager::LoadItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr> items,
                           std::span<const GameCore::ItemSystem::ItemBase::RecordPtr> records) {
    CharacterItemManagerBase::LoadItem(items, records);
    IsLoad = true;
}

#include "home/GiftBoxManager.h"

void GiftBoxManager::LoadGift(Records<GameCore::GiftBoxSystem::GiftBoxBase::GiftBoxData> gifts,
                              Records<GameCore::GiftBoxSystem::GiftBoxBase::SystemGiftRecord> records) {
    CharacterGiftBoxManagerBase::LoadGift(gifts, records);
    GiftIsLoad = true;
}

void GiftBoxManager::LoadSystemGift(Records<GameCore::GiftBoxSystem::GiftBoxBase::SystemGift> gifts) {
    CharacterGiftBoxManagerBase::LoadSystemGift(gifts);
    SystemGiftIsLoad = true;
}

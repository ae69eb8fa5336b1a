/*
 * Runs the base load, and marks the shop loaded last.
 */
#include "gacha/IAPShopManager.h"

void IAPShopManager::LoadIAPShop(std::span<const std::shared_ptr<GameCore::IAPSystem::IAPShopBase::IAPShopData>> shops) {
    CharacterIAPShopManagerBase::LoadIAPShop(shops);
    IsLoad = true;
}

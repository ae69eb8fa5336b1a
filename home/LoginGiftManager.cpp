#include "home/LoginGiftManager.h"

void LoginGiftManager::LoadLoginGift(
    std::span<const std::shared_ptr<GameCore::LoginGiftSystem::LoginGiftBase::LoginGiftRecord>> list) {
    for (const auto& record : list) UpdateLoginGift(record);
    IsLoad = true;
}

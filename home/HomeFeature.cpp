/*
 * Registers the home feature with the rest of the program in one call. The stores go into GData
 * first, then each protocol handler goes into Network under its own RoutingOrder value, and the
 * windows are registered last. A finished-quest callback links the quest store to its prompt
 * window.
 */
#include "home/HomeFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "home/BannerManager.h"
#include "home/BannerProtocolHandle.h"
#include "home/GiftBoxManager.h"
#include "home/GiftBoxProtocolHandle.h"
#include "home/HomeWindows.h"
#include "home/JiugonggeHandle.h"
#include "home/JiugonggeManager.h"
#include "home/LoginGiftManager.h"
#include "home/LoginGiftProtocolHandle.h"
#include "home/QuestFinishPrompt.h"
#include "home/QuestManager.h"
#include "home/QuestProtocolHandle.h"

void HomeFeature::Install() {
    GData::Install<GiftBoxManager>();
    GData::Install<QuestManager>();
    // The list arrives by value and is moved on, so the prompt owns its vector while the quest
    // records themselves stay shared.
    QuestManager::ShowPrompt = [](std::vector<std::shared_ptr<QuestManager::QuestData>> quests) {
        QuestFinishPrompt::Create(std::move(quests));
    };
    GData::Install<LoginGiftManager>();
    GData::Install<BannerManager>();
    GData::Install<JiugonggeManager>();
    Network::AddProtocolHandle<GiftBoxProtocolHandle>(RoutingOrder::GiftBoxProtocolHandle);
    Network::AddProtocolHandle<LoginGiftProtocolHandle>(RoutingOrder::LoginGiftProtocolHandle);
    Network::AddProtocolHandle<QuestProtocolHandle>(RoutingOrder::QuestProtocolHandle);
    Network::AddProtocolHandle<BannerProtocolHandle>(RoutingOrder::BannerProtocolHandle);
    Network::AddProtocolHandle<JiugonggeHandle>(RoutingOrder::JiugonggeHandle);
    HomeWindows::Register();
}

/*
 * Turns the server's shop messages into store updates, dialogs and an event. A purchase reply goes
 * through ApplyBuyResult first and BuyShopItemAction second, so a listener such as ShopWnd reads
 * stores that already hold the new counts and coins. A refused purchase changes no store but still
 * reaches the listeners.
 */
#include "gacha/ShopProtocolHandle.h"

#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IJiugonggeStore.h"
#include "engine/Console.h"
#include "equipment/ItemManager.h"
#include "gacha/ShopManager.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/UIHost.h"

using namespace GameCore::ShopSystem::Protocols;
using Result = M2C_BuyShopProduct::Result;

ShopProtocolHandle::ShopProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // The router is given this object's address, so the handler must stay alive and in place while
    // messages can be routed to it.
    router.Register<M2C_LoadShop>(this, &ShopProtocolHandle::Handle);
    router.Register<M2C_BuyShopProduct>(this, &ShopProtocolHandle::Handle);
}

Velmo::Platform::EventSource<const ShopProtocolHandle::BuyReply&>& ShopProtocolHandle::BuyShopItemAction() {
    static Velmo::Platform::EventSource<const BuyReply&> event;
    return event;
}

void ShopProtocolHandle::Handle(const M2C_LoadShop& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadShop");
    GData::Get<ShopManager>().LoadShop(std::span(message.ShopDatas.Items()));
    // Asked after LoadShop, which sets IsLoad, so the store already reports itself as loaded.
    MainScreen::CheckLoadTheOpenMainScreen();
}

uint32_t ShopProtocolHandle::BuyAlertTextId(Result result) {
    switch (result) {
    case Result::NoEnoughMoney: return 2334;
    case Result::NoEnoughChargePoint: return 2336;
    case Result::NoEnouthCrusadePoint: return 2337;
    case Result::NoBuyTimes: return 2338;
    case Result::DataError: return 2339;
    case Result::AmountMoreThanCanbuyAmount: return 2341;
    case Result::NoOpenShop: return 2359;
    default: return 0;
    }
}

void ShopProtocolHandle::ApplyBuyResult(const BuyReply& message) {
    // Handled ahead of the general failure branch: BuyAlertTextId gives 0 for this result, so
    // there it would pass without a dialog.
    if (message.BuyResult == Result::NoEnoughPoint) {
        AlertYesNoWnd::Create(UIHost::GetString(NoPointTitleId), UIHost::GetString(NoPointTextId),
                              UIHost::GetString(NoPointYesId), UIHost::GetString(NoPointNoId), nullptr, nullptr, 0.5f);
        return;
    }
    if (message.BuyResult != Result::Success) {
        if (const uint32_t text = BuyAlertTextId(message.BuyResult); text != 0) AlertWnd::Create(text, 0u);
        return;
    }
    // This raises UpdateShopAction at once, before the coins, quests, heroes and items below are
    // updated; its listeners must not count on those.
    GData::Get<ShopManager>().UpdateShop(std::span(message.UpdateShops.Items()));
    GData::CoinManager().UpdateCoinData(message.UpdateCoin);
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    // The cast gives null for an absent store or one without this interface, and the update is
    // then skipped while the rest goes on.
    if (auto* quests = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager)))
        quests->UpdateQuest(std::span(message.UpdateQuests.Items()));
    if (auto* nine = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
        nine->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::SHOP_BUY_ITEM);
    if (!message.ItemSwitchHeros.Items().empty()) {
        using GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
        auto& heroes = GData::Get<CharacterHeroManagerBase>();
        for (const auto& result : message.ItemSwitchHeros.Items())
            if (result) heroes.UpdateHero(result->Hero);
    }
    // The amount is what remains of the item, so zero means removal: of amounts 12, 0 and 3, the
    // first and third are updated and the second is deleted.
    std::vector<GameCore::ItemSystem::ItemBase::ItemPtr> kept, gone;
    for (const auto& item : message.UpdateItems.Items()) {
        if (!item) continue;
        (item->Amount != 0 ? kept : gone).push_back(item);
    }
    auto& items = GData::Get<ItemManager>();
    if (!kept.empty()) items.UpdateItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr>(kept));
    if (!gone.empty()) items.DeleteItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr>(gone));
}

// The purchase's request has lifted its mask as the reply arrived.
void ShopProtocolHandle::Handle(const BuyReply& message) {
    ApplyBuyResult(message);
    // Listeners get a reference to the message; one that needs it after returning makes its own
    // copy, as ShopWnd::BuyShopResult does.
    BuyShopItemAction().Raise(message);
}

/*
 * Routes the gift box messages into the stores and tells the interface what changed. Loads and
 * pushes are applied at once; the two claim replies are copied and held back until the mask is
 * gone. A successful claim changes items, quests and coins first, then the gift box, and raises
 * its event last, so listeners read stores that are already up to date. A refused claim changes no
 * store and ends in an alert or a log warning.
 */
#include "home/GiftBoxProtocolHandle.h"

#include <span>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "equipment/ItemManager.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "home/GiftBoxManager.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"

using namespace GameCore::GiftBoxSystem::Protocols;
using Velmo::Loggers::Logger;

namespace {

// Through the quest store's virtual update, which the client store overrides.
void UpdateQuests(const Velmo::Array<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::QuestData>>& quests) {
    using GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    // A store that is absent or of another type gives null from the cast, and the quest part is
    // then skipped.
    if (auto* store = dynamic_cast<ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager)))
        store->UpdateQuest(std::span(quests.Items()));
}

GiftBoxManager& Gifts() { return GData::Get<GiftBoxManager>(); }

// What a successful claim of either kind changes outside the gift box; a reply without coin data
// leaves the coins as they are.
template <class Reply>
void ApplyRewards(const Reply& reply) {
    GData::Get<ItemManager>().UpdateItem(std::span(reply.UpdateItems.Items()));
    UpdateQuests(reply.UpdateQuests);
    if (reply.CoinData) GData::CoinManager().UpdateCoinData(reply.CoinData);
}

// A claim deletes what it took before updating, so a gift listed in both stays (the update wins).
template <class Reply>
void ApplyGifts(const Reply& reply) {
    auto& gifts = Gifts();
    gifts.DeleteGift(std::span(reply.DeleteGifts.Items()));
    gifts.UpdateGift(std::span(reply.UpdateGifts.Items()));
    // The new claim records are what takes a system gift off the list: GetSystemGiftNotGet leaves
    // out a gift whose id has a record.
    gifts.UpdateSystemGiftRecord(std::span(reply.UpdateRecords.Items()));
}

}  // namespace

GiftBoxProtocolHandle::GiftBoxProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // The message type picks the Handle overload. The router is given this object's address, so
    // the handler must stay in place for as long as messages can reach it.
    router.Register<M2C_LoadGiftBoxs>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_LoadSystemGift>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_GetGift>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_GetAllGift>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_UpdateGift>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_UpdateSystemGift>(this, &GiftBoxProtocolHandle::Handle);
}

// A result without a case gives 0, which the handler takes as unknown: it logs a warning instead
// of opening an alert.
uint32_t GiftBoxProtocolHandle::GetGiftAlertTextId(M2C_GetGift::ResultType result) {
    using R = M2C_GetGift::ResultType;
    switch (result) {
    case R::DataError: return 2227;
    case R::NoGift: return 2229;
    case R::OutExpireTime: return 2230;
    case R::NoItem: return 2228;
    default: return 0;
    }
}

// The no-gift and expiry texts are those of the single claim, but a data error has its own text
// here, 2339 instead of 2227.
uint32_t GiftBoxProtocolHandle::GetAllGiftAlertTextId(M2C_GetAllGift::ResultType result) {
    using R = M2C_GetAllGift::ResultType;
    switch (result) {
    case R::DataError: return 2339;
    case R::NoGift: return 2229;
    case R::ItemError: return 950;
    case R::OutOfExpire: return 2230;
    default: return 0;
    }
}

void GiftBoxProtocolHandle::Handle(const M2C_LoadGiftBoxs& message) {
    Logger::Instance().Debug("Handle M2C_LoadGiftBoxs");
    Gifts().LoadGift(std::span(message.GiftDatas.Items()), std::span(message.SystemGiftRecords.Items()));
    // Both load handlers ask this, because the store counts as loaded only when the second of the
    // two loads is in, whichever that is.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void GiftBoxProtocolHandle::Handle(const M2C_LoadSystemGift& message) {
    Logger::Instance().Debug("Handle M2C_LoadSystemGift");
    Gifts().LoadSystemGift(std::span(message.Gifts.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void GiftBoxProtocolHandle::Handle(const M2C_UpdateGift& message) {
    // A push updates before it deletes, so a gift listed in both goes.
    Gifts().UpdateGift(std::span(message.Gifts.Items()));
    Gifts().DeleteGift(std::span(message.DeleteGifts.Items()));
    UpdateGiftAction.Raise();
}

void GiftBoxProtocolHandle::Handle(const M2C_UpdateSystemGift& message) {
    // Same order as the personal push: update, then delete, so a system gift listed in both goes.
    Gifts().UpdateSystemGift(std::span(message.Gifts.Items()));
    Gifts().DeleteSystemGift(std::span(message.DeleteGifts.Items()));
    UpdateGiftAction.Raise();
}

// The reply is copied because the callback may run after this call has returned. It captures no
// handler pointer; the text helper and the event it uses are static.
void GiftBoxProtocolHandle::Handle(const M2C_GetGift& message) {
    // Applied once the claim's mask is gone, so neither the list nor an alert changes under it.
    Kit::AfterMask([reply = std::make_shared<M2C_GetGift>(message)] {
        if (reply->Result != M2C_GetGift::ResultType::Success) {
            if (const uint32_t text = GetGiftAlertTextId(reply->Result); text != 0)
                AlertWnd::Create(text, 1002u);
            else
                Logger::Instance().Warning("M2C_GetGift Unknown Result : {0}", static_cast<int>(reply->Result));
            return;
        }
        ApplyRewards(*reply);
        ApplyGifts(*reply);
        // Null entries are skipped. The heroes go into their store before the event is raised,
        // since the gift box window starts the hero display from that event.
        if (reply->ItemSwitchHeros.size() > 0) {
            std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> heros;
            for (const auto& switched : reply->ItemSwitchHeros)
                if (switched) heros.push_back(switched->Hero);
            GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>().UpdateHero(
                std::span<const GameCore::HeroSystem::HeroBase::HeroPtr>(heros));
        }
        GetGiftAction.Raise(*reply);
    });
}

// Follows the single claim but has no hero step, as the gift box window leaves hero gifts out of a
// claim-all. The event carries the items given and not the whole reply.
void GiftBoxProtocolHandle::Handle(const M2C_GetAllGift& message) {
    Kit::AfterMask([reply = std::make_shared<M2C_GetAllGift>(message)] {
        if (reply->Result != M2C_GetAllGift::ResultType::Success) {
            if (const uint32_t text = GetAllGiftAlertTextId(reply->Result); text != 0)
                AlertWnd::Create(text, 1002u);
            else
                Logger::Instance().Warning("M2C_GetAllGift Unknown Result : {0}", static_cast<int>(reply->Result));
            return;
        }
        ApplyRewards(*reply);
        ApplyGifts(*reply);
        GetAllGiftAction.Raise(reply->GetItems);
    });
}

/*
 * Applies the server's draw messages to the client's stores. The two pool messages go straight to
 * DrawCardManager. The draw reply releases the draw lock, then either writes heroes, coins, items,
 * quests, shop and guarantee counters to their stores or shows a failure text. Subscribers of
 * AfterDrawCardAction are called through the mask's closing callback, after the stores have been
 * updated. Mask and alert go through the hooks in HeroProtocolHandle::Screen, each of which may be
 * unset.
 */
#include "gacha/DrawCardProtocolHandle.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IJiugonggeStore.h"
#include "core/Loggers/Logger.h"
#include "engine/Console.h"
#include "gacha/DrawCardManager.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "ui/Dialogs/ResultTexts.h"

using namespace GameCore::HeroSystem::Protocols;

namespace {

// With no OutChangeMask hook set, callBack is dropped and not run.
void CloseMask(HeroProtocolHandle::Action callBack = nullptr) {
    if (HeroProtocolHandle::Screen.OutChangeMask) HeroProtocolHandle::Screen.OutChangeMask(std::move(callBack));
}

void Alert(std::optional<uint32_t> textId) {
    if (textId && HeroProtocolHandle::Screen.Alert) HeroProtocolHandle::Screen.Alert(*textId);
}

using ResultTexts::TextOf;

// The quest store is looked up with Find and a cast, so a missing one costs a warning in the log
// and the rest of the reply is still applied.
template <class Array>
void UpdateQuests(const Array& quests) {
    using Quests = GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    if (auto* q = dynamic_cast<Quests*>(GData::Find(StoreSlot::QuestManager)))
        q->UpdateQuest(std::span(quests.Items()));
    else
        Velmo::Loggers::Logger::Instance().Warning("DrawCardProtocolHandle: no {0} to update.",
                                                   GData::SlotName(StoreSlot::QuestManager));
}

}  // namespace

// The message type picks the Handle overload. The router gets a raw pointer to this object, which
// therefore has to live as long as messages may be dispatched to it.
DrawCardProtocolHandle::DrawCardProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadDrawCard>(this, &DrawCardProtocolHandle::Handle);
    router.Register<M2C_DrawCard>(this, &DrawCardProtocolHandle::Handle);
    router.Register<M2C_ReloadDrawCard>(this, &DrawCardProtocolHandle::Handle);
}

void DrawCardProtocolHandle::Handle(const M2C_LoadDrawCard& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadDrawCard");
    GData::Get<DrawCardManager>().LoadDrawCard(std::span(message.DrawCards.Items()));
    // Comes after LoadDrawCard, so the check already finds this store loaded.
    MainScreen::CheckLoadTheOpenMainScreen();
}

void DrawCardProtocolHandle::Handle(const M2C_ReloadDrawCard& message) {
    GData::Get<DrawCardManager>().ReloadDrawCards(std::span(message.Datas.Items()));
}

void DrawCardProtocolHandle::Handle(const M2C_DrawCard& message) {
    using R = M2C_DrawCard::DrawCardResultType;
    // Released before the result is looked at, so a failed draw also frees the draw buttons.
    GData::Get<DrawCardManager>().DrawBtnLock = false;
    if (static_cast<int>(message.Result) == 0) {
        auto& heroes = GData::Get<HeroManager>();
        auto& items = GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>();
        heroes.UpdateHero(std::span(message.UpdateHeros.Items()));
        GData::CoinManager().UpdateCoinData(message.UpdateCoin);
        items.UpdateItem(std::span(message.UpdateItems.Items()));
        // Deletions follow updates, so an item named in both lists ends up gone.
        items.DeleteItem(std::span(message.DeleteItems.Items()));
        UpdateQuests(message.UpdateQuests);
        GData::Get<ShopManager>().UpdateShop(message.UpdateShop);
        // This store is optional: without it the draw is simply not counted there.
        if (auto* nine = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
            nine->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::DRAW_CARD);
        heroes.UpdateGuaranteed(message.UpdateDrawGuaranteed);
        if (AfterDrawCardAction.SubscriberCount() > 0) {
            // The callback may run after this handler has returned, when the message reference is
            // no longer good, so it shares ownership of a copy. The subscriber count is tested
            // again inside because a listener can leave while the mask closes.
            auto reply = std::make_shared<M2C_DrawCard>(message);
            CloseMask([reply] {
                if (AfterDrawCardAction.SubscriberCount() > 0) AfterDrawCardAction.Raise(*reply);
            });
        }
        const auto& shops = GData::Settings().ShopItem;
        const auto* shop = shops ? shops->Find(message.ShopId) : nullptr;
        AttributionReporter* reporter = AttributionReporter::Instance();
        // Only draws paid with POINT or CHARGE_POINT are reported. A draw paid with a redemption
        // item, or a shop id the settings don't know, is not.
        if (reporter && !message.UseRedemptionItem && shop &&
            (shop->CoinType == GameCore::ShopSystem::CoinType::POINT ||
             shop->CoinType == GameCore::ShopSystem::CoinType::CHARGE_POINT))
            reporter->TrackCostPoint(message.ShopId);
        return;
    }
    const auto text = TextOf(message.Result, {{int(R::DATA_ERROR), 314},
                                              {int(R::DRAWCARD_IS_LIMIT), 315},
                                              {int(R::SHOP_IS_LIMIT), 316},
                                              {int(R::COIN_NOT_ENOUGH), 309},
                                              {int(R::NO_HERO_PASS_STAGE), 325},
                                              {int(R::NEWBIE_TIME_OUT), 333},
                                              {int(R::TICKET_DRAW_SHOP_ERROR), 6422},
                                              {int(R::TICKET_DRAW_ITEM_AMOUNT_ERROR), 6423}});
    // A result no table lists still lifts the mask, so the screen stays usable.
    CloseMask();
    Alert(text);
}

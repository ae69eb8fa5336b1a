/*
 * Applies the server's hero, equipment and guaranteed-point replies to the client's stores and
 * then tells the UI. The constructor ties each message type to its Handle overload. In the
 * handlers that check a result, zero means success: the records go into the hero, item, coin,
 * quest and friend stores first, and the success event follows, so its listeners read the new
 * state. Any other result changes no store and shows a text if its table lists one. Some handlers
 * lift the screen mask themselves through Screen, while others count on the request having lifted
 * it already.
 */
#include "heroes/HeroProtocolHandle.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "engine/Console.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "heroes/HeroManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/ResultTexts.h"
#include "ui/Kit/Request.h"

using namespace GameCore::HeroSystem::Protocols;
using Velmo::Loggers::Logger;

// Builds the default actions on MainScreen and AlertWnd. The lambdas touch neither class until
// they are called, which lets this run during static initialization for Screen below.
HeroProtocolHandle::ScreenActions HeroProtocolHandle::ShellScreen() {
    // An empty callback goes to the overload without arguments, so no empty function is handed on
    // to the main screen.
    return {[](Action callBack) {
                if (callBack)
                    MainScreen::OutChangeMask(std::move(callBack));
                else
                    MainScreen::OutChangeMask();
            },
            [](uint32_t textId) { AlertWnd::Create(textId, 0); }};
}

// Shared by the whole process and read at each call, so a replacement takes effect from the next
// reply on. Either action may be left empty; CloseMask and Alert test for that.
HeroProtocolHandle::ScreenActions HeroProtocolHandle::Screen = HeroProtocolHandle::ShellScreen();

namespace {

using ResultTexts::TextOf;
using TextTable = ResultTexts::Table;

// Every result enum must keep zero for success. Any other value, including one this client has no
// name for, takes the refusal path.
template <class Result>
bool Succeeded(Result result) {
    return static_cast<int>(result) == 0;
}

// The callback is handed to the mask action, not run here. With no OutChangeMask set it is
// dropped, and whatever it would have raised is not raised.
void CloseMask(HeroProtocolHandle::Action callBack = nullptr) {
    if (HeroProtocolHandle::Screen.OutChangeMask) HeroProtocolHandle::Screen.OutChangeMask(std::move(callBack));
}

// Takes the lookup's optional as it is, so a result that its table does not list shows nothing.
void Alert(std::optional<uint32_t> textId) {
    if (textId && HeroProtocolHandle::Screen.Alert) HeroProtocolHandle::Screen.Alert(*textId);
}

// Lets callers skip work for an event nobody listens to, such as queueing a callback behind the
// mask.
template <class... Args>
bool HasSubscribers(const HeroProtocolHandle::Event<Args...>& e) {
    return e.SubscriberCount() > 0;
}

// Raises at once, on the caller's stack. The values are passed by reference to the reply's own
// fields, so a listener that needs them later should take a copy.
template <class... Args, class... Values>
void RaiseIfHeard(HeroProtocolHandle::Event<Args...>& e, const Values&... values) {
    if (HasSubscribers(e)) e.Raise(values...);
}

// The hero window's redraw and its effects would play under the request's fading mask.
void RaiseAfterMask(HeroProtocolHandle::Event<>& e) {
    // Listeners are counted twice: here, to avoid queueing for nobody, and again when the mask is
    // gone, since they may have left by then. One that subscribes in between is missed if there
    // was none at first. The lambda holds the event by reference, so the event must outlive the
    // wait.
    if (HasSubscribers(e)) Kit::AfterMask([&e] { RaiseIfHeard(e); });
}

// Looked up on every call instead of being cached, so no reference to a store is kept between
// replies.
HeroManager& Heroes() { return GData::Get<HeroManager>(); }
GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase& Items() {
    return GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>();
}

// Stores of features above this one, reached through their shared bases.
template <class Interface>
Interface* StoreAs(StoreSlot slot) {
    // A dynamic_cast of null gives null, so an empty slot and a store of the wrong type end the
    // same way: one warning and a null return, which callers must test.
    auto* store = dynamic_cast<Interface*>(GData::Find(slot));
    if (!store) Logger::Instance().Warning("HeroProtocolHandle: no {0} to update.", GData::SlotName(slot));
    return store;
}

// The span views the reply's own array without copying it. Without a quest store the update is
// skipped and the rest of the reply still applies.
template <class Array>
void UpdateQuests(const Array& quests) {
    if (auto* q = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager))
        q->UpdateQuest(std::span(quests.Items()));
}

// Same rule as for quests: a missing friend store costs a warning, not the rest of the handler.
template <class Info>
void UpdateFriendInfo(const Info& info) {
    if (auto* f = StoreAs<GameCore::FriendSystem::FriendBase::ICharacterFriendManagerBase>(StoreSlot::FriendManager))
        f->FriendInfo(info);
}

// The hero a spending reply changed and the items it gave and took.
template <class Reply>
void ApplyHeroAndItems(const Reply& reply) {
    // Deletes come after updates, so an item named in both lists has its delete applied last. The
    // reply type must have all three fields, which the template checks at compile time.
    Heroes().UpdateHero(reply.UpdateHero);
    Items().UpdateItem(std::span(reply.UpdateItems.Items()));
    Items().DeleteItem(std::span(reply.DeleteItems.Items()));
}

}  // namespace

// The message type given to Register selects the Handle overload, so a new reply needs both an
// overload and a line here. The router is given this object's pointer, so the object must stay
// alive as long as the router may dispatch to it.
HeroProtocolHandle::HeroProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadHero>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroSkillLevelUp>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroChangeBadge>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_SetMainHero>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_UnloadBadge>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_AddFavorability>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_UpdateHero>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_UpdateCrystal>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_AddHeroExp>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroRankup>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroAutoEquip>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroUnloadAllEquip>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroChangeNowStyle>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_GuaranteedPointExchangeHero>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_GuaranteedPointTransItem>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_HeroUseItemExceed>(this, &HeroProtocolHandle::Handle);
}

void HeroProtocolHandle::Handle(const M2C_LoadHero& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadHero");
    // Heroes and guaranteed points are both stored before the main screen is asked whether it can
    // open, and LoadHero also sets the store's IsLoad flag.
    Heroes().LoadHero(std::span(message.Heros.Items()));
    Heroes().LoadGuaranteed(std::span(message.DrawGuaranteedDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void HeroProtocolHandle::Handle(const M2C_UpdateHero& message) {
    // A plain push from the server: it has no result to check, and this handler raises no event of
    // its own.
    Heroes().UpdateHero(std::span(message.Heros.Items()));
}

void HeroProtocolHandle::Handle(const M2C_HeroChangeNowStyle& message) {
    Heroes().UpdateHero(message.UpdateHero);
    // This event passes the hero by reference, so it needs a record to dereference. The reply
    // event below goes out with or without one.
    if (message.UpdateHero) RaiseIfHeard(HeroChangeStyleAction, *message.UpdateHero);
    RaiseIfHeard(HeroChangeStyleReplyAction, message);
}

void HeroProtocolHandle::Handle(const M2C_AddHeroExp& message) {
    using R = M2C_AddHeroExp::ResultType;
    // The feeding panel's request lifted its mask as the reply arrived.
    if (Succeeded(message.Result)) {
        // All stores are written now and only the event waits for the mask, so other code sees the
        // new experience before the hero window redraws.
        ApplyHeroAndItems(message);
        UpdateFriendInfo(message.FriendInfo);
        UpdateQuests(message.UpdateQuests);
        RaiseAfterMask(HeroAddExpAction);
        return;
    }
    Alert(TextOf(
        message.Result,
        {{int(R::DataError), 3321}, {int(R::ItemNumError), 3324}, {int(R::AleradyMax), 3358}, {int(R::NoHero), 3325}}));
}

void HeroProtocolHandle::Handle(const M2C_HeroRankup& message) {
    using R = M2C_HeroRankup::ResultType;
    // The rank-up panel's request lifted its mask as the reply arrived.
    if (Succeeded(message.Result)) {
        ApplyHeroAndItems(message);
        UpdateFriendInfo(message.FriendInfo);
        UpdateQuests(message.UpdateQuests);
        // Coins are stored before the event is queued, so a redraw reads the balance left after
        // the rank-up.
        GData::CoinManager().UpdateCoinData(message.UpdateCoin);
        RaiseAfterMask(HeroRankupAction);
        return;
    }
    Alert(TextOf(message.Result, {{int(R::DataError), 1003},
                                  {int(R::HeroError), 5298},
                                  {int(R::ItemError), 5299},
                                  {int(R::HeroMaxRank), 5300},
                                  {int(R::MaterialError), 5301},
                                  {int(R::MoneyError), 5302},
                                  {int(R::LevelError), 5303},
                                  {int(R::HeroMaterialError), 5304}}));
}

void HeroProtocolHandle::Handle(const M2C_HeroSkillLevelUp& message) {
    using R = M2C_HeroSkillLevelUp::ResultType;
    // The skill panel's request lifted its mask as the reply arrived.
    if (Succeeded(message.Result)) {
        ApplyHeroAndItems(message);
        GData::CoinManager().UpdateCoinData(message.CoinData);
        UpdateFriendInfo(message.FriendInfo);
        UpdateQuests(message.UpdateQuests);
        // Raised at once, not after the mask, and it carries the group so that listeners know
        // which skill changed.
        RaiseIfHeard(HeroStrengthenSkillAction, message.SkillGroupId);
        return;
    }
    // For example, SkillLevelMax finds 3331: the refusal event goes out first, then the alert
    // opens. An unlisted result raises the event alone.
    const auto text = TextOf(message.Result, {{int(R::DataError), 3321},
                                              {int(R::ItemNumError), 3328},
                                              {int(R::CoinError), 3323},
                                              {int(R::SkillCanNotLevelUp), 3330},
                                              {int(R::SkillLevelMax), 3331},
                                              {int(R::NoHero), 3325},
                                              {int(R::NoSkill), 3329}});
    // Every refusal is raised, listed or not; the request itself already ended with the reply.
    RaiseIfHeard(SendStrengthenSkillProtocolAction);
    if (text) Alert(text);
}

void HeroProtocolHandle::Handle(const M2C_AddFavorability& message) {
    using R = M2C_AddFavorability::ResultType;
    // The gift dialog's request lifted its mask as the reply arrived.
    if (Succeeded(message.Result)) {
        ApplyHeroAndItems(message);
        UpdateQuests(message.UpdateQuests);
        // Listeners get the whole reply, valid only during the call. No friend detail is applied
        // here, unlike for experience, rank-up and skills.
        RaiseIfHeard(AddFavorabilityAction, message);
        return;
    }
    Alert(TextOf(message.Result, {{int(R::DataError), 1003},
                                  {int(R::HeroDataError), 4902},
                                  {int(R::MaxFavorability), 4907},
                                  {int(R::FavorabilityItemError), 5369},
                                  {int(R::FavorabilityItemAmountError), 5370},
                                  {int(R::HeroBookError), 5372},
                                  {int(R::NoFavorabilityItem), 5371},
                                  {int(R::SaveDbError), 5375}}));
}

void HeroProtocolHandle::Handle(const M2C_SetMainHero& message) {
    using R = M2C_SetMainHero::ResultType;
    if (Succeeded(message.Result)) {
        Heroes().UpdateHero(std::span(message.UpdateHero.Items()));
        // The hero records are stored first, then the event runs as the mask's callback. The
        // lambda captures nothing, so it does not depend on the reply still existing when it runs.
        CloseMask([] { RaiseIfHeard(SetMainHeroAction); });
        return;
    }
    const auto text = TextOf(message.Result, {{int(R::DataError), 2070}, {int(R::HeroError), 2033}});
    // A result no table lists still lifts the mask, so the screen stays usable.
    CloseMask();
    // The alert opens after the mask was told to lift. HeroError, for instance, closes the mask
    // and then shows 2033.
    Alert(text);
}

void HeroProtocolHandle::Handle(const M2C_GuaranteedPointExchangeHero& message) {
    using R = M2C_GuaranteedPointExchangeHero::ResultType;
    // Lifted before the result is looked at, so success and every kind of refusal release the
    // screen alike.
    CloseMask();
    if (Succeeded(message.Result)) {
        // The hero sits inside an optional wrapper record, so the wrapper is tested before its
        // Hero is read. The points, items, quests and coins below apply either way.
        if (message.ExchangeHero) Heroes().UpdateHero(message.ExchangeHero->Hero);
        Heroes().UpdateGuaranteed(message.UpdateDrawGuaranteed);
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        UpdateQuests(message.UpdateQuests);
        GData::CoinManager().UpdateCoinData(message.CoinData);
        RaiseIfHeard(GuaranteedPointExchangeHeroAction, message);
        return;
    }
    Alert(TextOf(message.Result, {{int(R::DataError), 6313},
                                  {int(R::DrawCardDataError), 6314},
                                  {int(R::HeroXmlError), 6319},
                                  {int(R::GuaranteedDataError), 6317},
                                  {int(R::DrawCardError), 6315},
                                  {int(R::DrawCardXmlNoHero), 6316},
                                  {int(R::GuaranteedPointError), 6318},
                                  {int(R::CreateHeroError), 6312},
                                  {int(R::SaveDbError), 6320},
                                  {int(R::NEWBIE_TIME_OUT), 6417}}));
}

void HeroProtocolHandle::Handle(const M2C_GuaranteedPointTransItem& message) {
    using R = M2C_GuaranteedPointTransItem::ResultType;
    CloseMask();
    if (Succeeded(message.Result)) {
        Heroes().UpdateGuaranteed(std::span(message.UpdateDrawGuaranteeds.Items()));
        Items().UpdateItem(std::span(message.UpdateItems.Items()));
        UpdateQuests(message.UpdateQuests);
        GData::CoinManager().UpdateCoinData(message.CoinData);
    } else {
        Alert(TextOf(message.Result, {{int(R::DataError), 6321},
                                      {int(R::GuaranteedDataError), 6323},
                                      {int(R::GuaranteedDataNoPoint), 6324},
                                      {int(R::DrawCardDataError), 6314},
                                      {int(R::ItemXmlError), 6325},
                                      {int(R::DrawCardNotFinish), 6322},
                                      {int(R::SaveDbError), 6326},
                                      {int(R::NEWBIE_TIME_OUT), 6417}}));
    }
    // Raised for success and refusal alike, after the stores or the alert, so listeners must check
    // Result themselves.
    RaiseIfHeard(GuaranteedPointTransItemAction, message);
}

void HeroProtocolHandle::Handle(const M2C_HeroUseItemExceed& message) {
    using R = M2C_HeroUseItemExceed::ResultType;
    if (Succeeded(message.Result)) {
        // A reply with both records applies only the delete.
        if (message.DeleteItem)
            Items().DeleteItem(message.DeleteItem);
        else
            Items().UpdateItem(std::span(&message.UpdateItem, message.UpdateItem ? 1 : 0));
        // Only the wrapper is tested; without it the item change above still stands.
        if (message.ExceedHero) Heroes().UpdateHero(message.ExceedHero->Hero);
    } else {
        Alert(TextOf(message.Result, {{int(R::DataError), 2141},
                                      {int(R::ItemXmlError), 2142},
                                      {int(R::ItemError), 2143},
                                      {int(R::MaxExceed), 2144},
                                      {int(R::HeroError), 2145},
                                      {int(R::HeroXmlError), 2146},
                                      {int(R::MaterialItemerror), 2147},
                                      {int(R::SaveDbError), 2148}}));
    }
    // Both outcomes reach the listeners with the full reply, so they must read Result before
    // treating the exceed as done.
    RaiseIfHeard(HeroUseItemExceedAction, message);
}

namespace {

// The equipment replies: success updates the items and the friend detail and raises its event;
// a listed failure raises the error event (when there is one) before the alert.
template <class Message, class Records>
void Equipment(const Message& message, const Records& records, HeroProtocolHandle::Event<>& done,
               HeroProtocolHandle::Event<>* failed, TextTable texts) {
    // The records callback runs inside this call, which is why the handlers below can capture
    // their message by reference. Items and friend detail are both in place before the done event.
    if (Succeeded(message.Result)) {
        records();
        UpdateFriendInfo(message.FriendInfo);
        RaiseIfHeard(done);
        return;
    }
    // A result without a text still ends the request, so the picker waiting on it lets go.
    if (failed) RaiseIfHeard(*failed);
    if (const auto text = TextOf(message.Result, texts)) Alert(text);
}

}  // namespace

void HeroProtocolHandle::Handle(const M2C_HeroChangeBadge& message) {
    // The table is keyed by the result's plain number. Result 3, for example, raises
    // ChangeBadgeError and then alerts 3079, while 8 raises the event without an alert.
    Equipment(message, [&] { Items().UpdateItem(std::span(message.UpdateItems.Items())); }, HeroChangeBadgeAction,
              &ChangeBadgeError, {{1, 3067}, {2, 5359}, {3, 3079}, {4, 3090}, {5, 3081}, {6, 3082}, {7, 3083}});
}

void HeroProtocolHandle::Handle(const M2C_UnloadBadge& message) {
    // This reply carries one item, not an array. The span views that single field with length 1,
    // or length 0 when it is null, so no null record reaches the store.
    Equipment(message, [&] { Items().UpdateItem(std::span(&message.UpdateItem, message.UpdateItem ? 1 : 0)); },
              HeroUnloadBadgeAction, &UnloadBadgeError, {{1, 3067}, {2, 3129}, {3, 3090}, {4, 3081}});
}

void HeroProtocolHandle::Handle(const M2C_UpdateCrystal& message) {
    // Takes the same path as a badge change with its own events: result 4 raises
    // ChangeCrystalError, then alerts 5282.
    Equipment(message, [&] { Items().UpdateItem(std::span(message.UpdateItems.Items())); }, HeroUpdateCrystalAction,
              &ChangeCrystalError, {{1, 3067}, {2, 3090}, {3, 3081}, {4, 5282}, {5, 5281}});
}

void HeroProtocolHandle::Handle(const M2C_HeroAutoEquip& message) {
    // Goes out for every result and before the items are stored, so a listener that reads the item
    // store during this call sees the equipment as it was. HeroAutoEquipAction is the one that
    // follows the update.
    RaiseIfHeard(HeroChangeEquipAction);
    Equipment(message, [&] { Items().UpdateItem(std::span(message.UpdateItems.Items())); }, HeroAutoEquipAction,
              nullptr, {{1, 5343}, {2, 5344}, {3, 5345}, {4, 5346}, {5, 5347}, {6, 5348}, {7, 5349}});
}

void HeroProtocolHandle::Handle(const M2C_HeroUnloadAllEquip& message) {
    // Same order as the automatic equip: first this event, then the items and
    // HeroUnloadAllEquipAction. With no error event passed, result 2 leads only to alert 5351
    // after it.
    RaiseIfHeard(HeroChangeEquipAction);
    Equipment(message, [&] { Items().UpdateItem(std::span(message.UpdateItems.Items())); }, HeroUnloadAllEquipAction,
              nullptr, {{1, 5350}, {2, 5351}, {3, 5352}});
}

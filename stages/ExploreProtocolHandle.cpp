/*
 * Applies the server's expedition messages to the client's stores and tells the open windows about
 * them. The constructor routes each message type to its Handle overload. A success writes its
 * records into the stores first and raises its event last, so listeners read data that is already
 * up to date. A failed start or finish shows the text found for its result and raises a separate
 * error event, while a cancel uses one event for both outcomes. The events and the Screen actions
 * are static, so they are shared by the whole program and not tied to one handler object.
 */
#include "stages/ExploreProtocolHandle.h"

#include <array>
#include <span>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "engine/Console.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "stages/ExploreManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::ExploreSystem::Protocols;

// Being a function, it can build the default actions again, so a replaced Screen is restored by
// assigning this result.
ExploreProtocolHandle::ScreenActions ExploreProtocolHandle::ShellScreen() {
    return {[](uint32_t textId) { AlertWnd::Create(textId, 0); }};
}

// Initialising this at program start only stores a lambda; no window is created until an alert is
// raised.
ExploreProtocolHandle::ScreenActions ExploreProtocolHandle::Screen = ExploreProtocolHandle::ShellScreen();

namespace {

// An id of 0 means there is no text to show. The second test covers a Screen whose Alert was left
// empty, since calling an empty std::function throws.
void Alert(uint32_t textId) {
    if (textId != 0 && ExploreProtocolHandle::Screen.Alert) ExploreProtocolHandle::Screen.Alert(textId);
}

// Text ids by result value from 1.
template <std::size_t N>
uint32_t TextOf(uint8_t result, const std::array<uint32_t, N>& texts) {
    // Result 8 of the start table reads texts[7], which is 2938; results 0 and 10 lie outside its
    // nine entries and give 0.
    return result >= 1 && result <= N ? texts[result - 1] : 0;
}

ExploreManager& Explores() { return GData::Get<ExploreManager>(); }

// The quest store belongs to a feature this one does not see; a client without it logs and goes on.
GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase* Quests() {
    // The cast yields null both for an empty slot and for a store of another type, so one test
    // below covers the two cases.
    auto* quests =
        dynamic_cast<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager));
    if (!quests)
        Velmo::Loggers::Logger::Instance().Warning("ExploreProtocolHandle: no {0} to update.",
                                                   GData::SlotName(StoreSlot::QuestManager));
    return quests;
}

template <class Array>
void UpdateQuests(const Array& quests) {
    // The span only views the message's array, so it is valid just for this call.
    if (auto* q = Quests()) q->UpdateQuest(std::span(quests.Items()));
}

}  // namespace

// The router is given this object's address, so the handler must stay alive for as long as
// messages can be delivered to it.
ExploreProtocolHandle::ExploreProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadExplore>(this, &ExploreProtocolHandle::Handle);
    router.Register<M2C_StartExplore>(this, &ExploreProtocolHandle::Handle);
    router.Register<M2C_CancelExplore>(this, &ExploreProtocolHandle::Handle);
    router.Register<M2C_FinishExplore>(this, &ExploreProtocolHandle::Handle);
}

uint32_t ExploreProtocolHandle::AlertTextId(M2C_StartExplore::ResultType result) {
    // Position is result value minus one, so the order must follow the enum; an id inserted in the
    // middle would shift every later text.
    static constexpr std::array<uint32_t, 9> texts{2915, 2916, 2917, 2918, 2919, 2920, 2921, 2938, 2939};
    return TextOf(static_cast<uint8_t>(result), texts);
}

uint32_t ExploreProtocolHandle::AlertTextId(M2C_CancelExplore::ResultType result) {
    static constexpr std::array<uint32_t, 3> texts{2915, 2923, 2916};
    return TextOf(static_cast<uint8_t>(result), texts);
}

uint32_t ExploreProtocolHandle::AlertTextId(M2C_FinishExplore::ResultType result) {
    static constexpr std::array<uint32_t, 7> texts{1003, 2923, 2916, 2924, 2925, 2926, 2960};
    return TextOf(static_cast<uint8_t>(result), texts);
}

// The store is filled before the main screen check, so a screen opened by that check finds the
// expeditions in place.
void ExploreProtocolHandle::Handle(const M2C_LoadExplore& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadExplore");
    Explores().LoadExplore(std::span(message.Explores.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void ExploreProtocolHandle::Handle(const M2C_StartExplore& message) {
    if (message.Result != M2C_StartExplore::ResultType::Success) {
        Alert(AlertTextId(message.Result));
        // Raised even when the result has no text, so the window hears of each failed start.
        StartExploreErrorAction.Raise(message);
        return;
    }
    Explores().UpdateExplore(message.UpdateExplore);
    // The preference matters only when a notification is added. Cancel and finish remove it
    // without asking, which also covers a player who switched the preference off in between.
    if (PlayerPrefsManager::ExploreNotification()) Explores().AddExploreNotification(message.UpdateExplore);
    GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>().UpdateHero(
        std::span(message.UpdateHeros.Items()));
    GData::Get<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase>().UpdateEditTeam(
        std::span(message.UpdateEditTeams.Items()));
    UpdateQuests(message.UpdateQuests);
    StartExploreAction.Raise(message);
}

void ExploreProtocolHandle::Handle(const M2C_CancelExplore& message) {
    const auto result = static_cast<uint8_t>(message.Result);
    if (message.Result == M2C_CancelExplore::ResultType::Success) {
        if (message.DeleteExplore) Explores().DeleteExplore(message.DeleteExplore->UniqueId);
        Explores().CancelExploreNotification(message.DeleteExplore);
        GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>().UpdateHero(
            std::span(message.UpdateHeros.Items()));
    } else {
        Alert(AlertTextId(message.Result));
    }
    // Values 1 to 3 are the ones with a text in the cancel table, and 0 passes too. A result of 4
    // shows nothing and raises nothing, so this bound has to follow the table if it grows.
    if (result <= 3) CancelExploreAction.Raise(message);
}

void ExploreProtocolHandle::Handle(const M2C_FinishExplore& message) {
    if (message.Result != M2C_FinishExplore::ResultType::Success) {
        // Results without a text (a server's table or save error) leave the screen as it was.
        Alert(AlertTextId(message.Result));
        FinishExploreErrorAction.Raise(message);
        return;
    }
    // A success without a coin record is malformed; the expedition, heroes and items it carries
    // are still the server's word, so only the coins are left as they were.
    if (message.CoinData)
        GData::CoinManager().UpdateCoinData(message.CoinData);
    else
        Velmo::Loggers::Logger::Instance().Warning(
            "M2C_FinishExplore succeeded without CoinData; the coins are left as they were.");
    if (message.FinishExplore) Explores().DeleteExplore(message.FinishExplore->UniqueId);
    Explores().CancelExploreNotification(message.FinishExplore);
    auto& heroes = GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>();
    // The heroes come wrapped in experience entries, so they are unpacked and stored one at a
    // time; an entry without a hero is skipped.
    for (const auto& entry : message.UpdateHeros.Items())
        if (entry && entry->Hero) heroes.UpdateHero(entry->Hero);
    GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>().UpdateItem(
        std::span(message.UpdateItems.Items()));
    UpdateQuests(message.UpdateQuests);
    // Raised after the last store update, so a result screen opened from here sees the new coins,
    // heroes and items.
    FinishExploreAction.Raise(message);
}

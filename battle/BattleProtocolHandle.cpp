/*
 * Turns the server's battle replies into store updates, screen changes and events. The constructor
 * registers a Handle overload for each message type, and the router then calls the one that fits.
 * Helpers in the anonymous namespace write the account changes and skip records the reply lacks,
 * so a partial reply leaves the other stores alone. Where a handler both updates stores and raises
 * an event, the stores come first, so listeners read the new state. BattleWnd::IsBattleOpen is the
 * latch shared by the create and restore replies: both test it and set it before a battle opens.
 */
#include "battle/BattleProtocolHandle.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IGuildManager.h"
#include "battle/BattleRecordManager.h"
#include "battle/BattleWnd.h"
#include "core/Loggers/Logger.h"
#include "engine/Console.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::BattleSystem::Protocols;
using Velmo::Loggers::Logger;

namespace {

// Does nothing while there is no main screen, so the handlers can call it without a check of their
// own.
void GoHome() {
    if (MainScreen* hub = MainScreen::Instance()) hub->CheckDispersionGuideOrOpenMainWnd();
}

template <class... Args, class... Values>
void RaiseIfHeard(BattleProtocolHandle::Event<Args...>& e, const Values&... values) {
    if (e.SubscriberCount() > 0) e.Raise(values...);
}

// Stores of features above this one, reached through their shared bases.
template <class Interface>
Interface* StoreAs(StoreSlot slot) {
    // The cast gives null both for an empty slot and for a store that lacks the interface. Both
    // cases log the same warning, and the caller has to test the result.
    auto* store = dynamic_cast<Interface*>(GData::Find(slot));
    if (!store) Logger::Instance().Warning("BattleProtocolHandle: no {0} to update.", GData::SlotName(slot));
    return store;
}

template <class Array>
void UpdateQuests(const Array& quests) {
    // An empty quest list is still handed on, as an empty span.
    if (auto* q = StoreAs<GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase>(StoreSlot::QuestManager))
        q->UpdateQuest(std::span(quests.Items()));
}

void UpdateFatigue(const std::shared_ptr<GameCore::FatigueSystem::Protocols::Structure::FatigueData>& fatigue) {
    // A reply without the record leaves the player's AP as it was.
    if (!fatigue) return;
    if (auto* f = StoreAs<GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase>(StoreSlot::FatigueManager))
        f->UpdateFatigueData(fatigue);
}

// A hook that is set replaces the guild store instead of adding to it. With no hook the store
// takes the record, and if there is no store either, StoreAs logs the loss.
void UpdateGuildCharacter(const BattleProtocolHandle::GuildCharacterPtr& character) {
    if (!character) return;
    if (BattleProtocolHandle::UpdateGuildCharacter)
        BattleProtocolHandle::UpdateGuildCharacter(character);
    else if (auto* guild = StoreAs<IGuildManager>(StoreSlot::GuildManager))
        guild->UpdateGuildCharacter(character);
}

// The updates a retreat or a dropped battle hands back.
template <class Reply>
void ApplyLeaveUpdates(const Reply& reply) {
    // Works for whichever reply type has these three member names, here M2C_RestoreBattle and
    // M2C_ExitBattle. Renaming a member in one of them stops the build instead of silently
    // dropping an update.
    UpdateFatigue(reply.UpdateFatigue);
    UpdateQuests(reply.UpdateQuests);
    UpdateGuildCharacter(reply.GuildCharacter);
}

void ApplyBattleEnd(const M2C_BattleEnd& reply) {
    // A reply without a record leaves that record as it was instead of emptying it.
    if (reply.UpdateAccount) GData::Character().SetData(reply.UpdateAccount);
    if (reply.UpdateCointData) GData::CoinManager().UpdateCoinData(reply.UpdateCointData);
    UpdateFatigue(reply.UpdateFatigueData);
    // Entries that are null or carry no hero are passed over, and the rest of the list still goes
    // through.
    if (auto* heroes = StoreAs<GameCore::HeroSystem::HeroBase::ICharacterHeroManagerBase>(StoreSlot::HeroManager))
        for (const auto& added : reply.UpdateHeros.Items())
            if (added && added->Hero) heroes->UpdateHero(added->Hero);
    // The stage store is looked up only when the reply has a stage record, so a reply without one
    // logs no warning about a missing store.
    if (reply.UpdateStage)
        if (auto* stages = StoreAs<GameCore::StageSystem::StageBase::ICharacterStageManagerBase>(StoreSlot::StageManager))
            stages->UpdateStage(reply.UpdateStage);
    // The pointer is kept because items are touched twice: updates go in here and deletions come
    // last, so an item named in both lists gets its update before its deletion.
    auto* items = StoreAs<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>(StoreSlot::ItemManager);
    if (items) items->UpdateItem(std::span(reply.UpdateItems.Items()));
    UpdateQuests(reply.UpdateQuests);
    UpdateGuildCharacter(reply.GuildCharacter);
    // Unlike the update above, an empty deletion list makes no call at all.
    if (items && !reply.DeleteItems.Items().empty()) items->DeleteItem(std::span(reply.DeleteItems.Items()));
}

// The one stage whose first win is reported by TrackBattleEnd.
constexpr uint32_t kPassStageId = 30005;

// Must run after ApplyBattleEnd, because the player level reported here is read from the account
// that the reply has just updated.
void TrackBattleEnd(const M2C_BattleEnd& reply) {
    AttributionReporter* reporter = AttributionReporter::Instance();
    if (!reporter) return;
    const GameCore::GameSettingContext& settings = GData::Settings();
    if (reply.WeekStageOpenType == Structure::WeekStageOpenType::POINT)
        reporter->TrackCostPoint(static_cast<uint32_t>(GameCore::GameSettingContextExtensions::GetIntParameter(
            settings, GameCore::ParameterDefine::Add_Stage_Limit_Times_Shop_Id, 0)));
    reporter->TrackPlayerLevel(GData::Character().Level());
    // WinTimes is 1 after the first win and stays 1 through later losses, so the result is tested
    // as well. Without that test, losing the stage after one win would report the pass again.
    if (!reply.UpdateStage || reply.UpdateStage->StageId != kPassStageId || reply.UpdateStage->WinTimes != 1 ||
        reply.Result != M2C_BattleEnd::ResultType::WIN)
        return;
    const auto* row = settings.Stage ? settings.Stage->Find(kPassStageId) : nullptr;
    if (row && row->Type == GameCore::StageSystem::StageType::MAIN)
        reporter->TrackPassStage(std::string(AttributionTrackEvent::MAIN_STAGE) + std::to_string(row->Id));
}

}  // namespace

std::optional<uint32_t> BattleProtocolHandle::CreateBattleFailText(CreateBattleResultType result) {
    using R = CreateBattleResultType;
    // Searched from top to bottom, so AP_NOT_ENOUGH gives 211. A code without a row, SUCCESS among
    // them, gives nullopt, and the create handler then raises its fail event without showing an
    // alert.
    static constexpr std::pair<R, uint32_t> table[] = {
        {R::STAGE_DATA_ERROR, 210},
        {R::AP_NOT_ENOUGH, 211},
        {R::STAGE_IS_CLOSE, 212},
        {R::MANAGER_NOT_FIND, 213},
        {R::TEAM_NOT_FIND, 215},
        {R::NULL_TEAM_HERO, 3143},
        {R::OVER_DAILY_TIMES_LIMIT, 278},
        {R::GUILD_CRUSADE_IS_CLOSE, 233},
        {R::GUILD_CRUSADE_MATERIAL_NOT_ENOUGH, 234},
        {R::GUILD_CHARACTER_NOT_FIND, 235},
        {R::GUILD_NOT_FIND, 239},
        {R::GUILD_CRUSADE_BOSS_IS_DEAD, 240},
        {R::GUILD_CRUSADE_STAGE_DATA_ERROR, 244},
        {R::BEFORE_STAGE_NOT_PASS, 214},
        {R::NO_WEEK_STAGE_TICKET, 6501},
        {R::OPEN_WEEK_STAGE_SHOP_ERROR, 6502},
        {R::OPEN_WEEK_STAGE_COIN_ERROR, 6503},
    };
    for (const auto& [code, text] : table)
        if (code == result) return text;
    return std::nullopt;
}

// Each registration hands the router this object's address, so the handler must stay alive and in
// place for as long as the router can dispatch. A new message type needs both an overload and a
// line here.
BattleProtocolHandle::BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_NotifyHaveCreateBattle>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_GetSupport>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_CreateBattle>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_RestoreBattle>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_BattleEnd>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_ExitBattle>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_SaveStageStory>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_FastPass>(this, &BattleProtocolHandle::Handle);
}

void BattleProtocolHandle::Handle(const M2C_NotifyHaveCreateBattle& message) {
    Velmo::Engine::Console::log("Handle M2C_NotifyHaveCreateBattle");
    // Load marks the record as loaded even when BattleData is null, which stands for no unfinished
    // battle. It runs before the main screen is asked to open, so the record is already in place
    // by then.
    GData::Get<BattleRecordManager>().Load(message.BattleData);
    MainScreen::CheckLoadTheOpenMainScreen();
}

void BattleProtocolHandle::Handle(const M2C_GetSupport& message) {
    if (UpdateBattleSupport)
        UpdateBattleSupport(std::span(message.SupportFriends.Items()), std::span(message.SupportPassers.Items()));
    else
        Logger::Instance().Warning("BattleProtocolHandle: the friend store takes no support heroes yet.");
    // Raised even when the lists found no taker, so a window waiting for the answer is not left
    // waiting.
    RaiseIfHeard(GetSupportAction);
}

void BattleProtocolHandle::Handle(const M2C_CreateBattle& message) {
    if (message.Result != CreateBattleResultType::SUCCESS) {
        // The fail event goes out for every refusal, with or without an alert text, because
        // listeners depend on it to end their wait.
        RaiseIfHeard(CreateBattleFailAction);
        if (const auto text = CreateBattleFailText(message.Result)) AlertWnd::Create(*text, 0);
        return;
    }
    // A second success while a battle is open is dropped whole, its quest updates included.
    if (BattleWnd::IsBattleOpen) return;
    // A success without a set-up has no battle to open; the sortie hears it as a refusal, so its
    // lock goes.
    if (!message.Data) {
        Velmo::Engine::Console::warning("M2C_CreateBattle: SUCCESS without a battle set-up");
        RaiseIfHeard(CreateBattleFailAction);
        return;
    }
    GData::MainWndNeedPlayVoice = true;
    // Set before the dialog check begins, so another success arriving in the meantime is turned
    // away by the test above. Nothing in this class clears the flag again.
    BattleWnd::IsBattleOpen = true;
    UpdateQuests(message.UpdateQuests);
    MainScreen::CheckBattleBeforDialog(message.Data);
}

void BattleProtocolHandle::Handle(const M2C_RestoreBattle& message) {
    switch (message.Result) {
    case M2C_RestoreBattle::ResultType::RESTORE_SUCCESS:
        // The same latch as in the create reply: a battle that is already open is not opened over.
        if (BattleWnd::IsBattleOpen) return;
        // A success without a set-up has no battle to open; the player goes home instead of
        // waiting under the mask.
        if (!message.Data) {
            Velmo::Engine::Console::warning("M2C_RestoreBattle: RESTORE_SUCCESS without a battle set-up");
            GoHome();
            return;
        }
        BattleWnd::IsBattleOpen = true;
        MainScreen::CheckBattleBeforDialog(message.Data);
        return;
    case M2C_RestoreBattle::ResultType::REMOVE_SUCCESS:
        // The battle was given up instead of resumed, so the reply carries the same kinds of
        // update as a retreat and no set-up to open.
        ApplyLeaveUpdates(message);
        GoHome();
        return;
    default:
        AlertWnd::Create(RestoreFailText, 0);
        // The router waits for this answer under its mask; without a battle it goes home.
        GoHome();
        return;
    }
}

void BattleProtocolHandle::Handle(const M2C_BattleEnd& message) {
    // The stores change before BattleEndResponse is raised, so whoever shows the result reads the
    // account as it stands after the battle. Tracking comes last for the same reason.
    ApplyBattleEnd(message);
    RaiseIfHeard(BattleEndResponse, message);
    TrackBattleEnd(message);
}

void BattleProtocolHandle::Handle(const M2C_ExitBattle& message) {
    ApplyLeaveUpdates(message);
    RaiseIfHeard(ExitBattleResponse);
}

void BattleProtocolHandle::Handle(const M2C_SaveStageStory& message) { RaiseIfHeard(StageStoryAction, message); }

void BattleProtocolHandle::Handle(const M2C_FastPass& message) {
    // The mask may run its callback after this handler has returned, when the message reference is
    // no longer valid. The reply is therefore copied to the heap, and the lambda's shared pointer
    // keeps it alive until the event is raised.
    auto reply = std::make_shared<M2C_FastPass>(message);
    MainScreen::OutChangeMask([reply] { RaiseIfHeard(FastPassAction, *reply); });
}

/*
 * Receives the tutorial replies from the router and turns them into store updates, alerts and
 * events. The constructor binds one Handle overload to each message type. On success the stores
 * are written before the event is raised, so listeners read the new state; on failure the overload
 * decides between an alert, a log line and a Refused event. The manager is looked up through GData
 * at each use, so the handler keeps no instance data.
 */
#include "story/GuideProtocolHandle.h"

#include <span>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/LogManager.h"
#include "core/Loggers/Logger.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "heroes/HeroManager.h"
#include "stages/FatigueManager.h"
#include "stages/StageManager.h"
#include "story/GuideManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::GuideSystem::Protocols;
using Velmo::Loggers::Logger;

namespace {

constexpr uint32_t DataErrorText = 1003;
constexpr uint32_t DrawAlreadyFinishText = 4604;

GuideManager& Guide() { return GData::Get<GuideManager>(); }

// A success whose progress record is missing keeps the one held.
void UpdateGuide(const std::shared_ptr<Structure::GuideData>& record, const char* reply) {
    if (record)
        Guide().UpdateGuideData(record);
    else
        Logger::Instance().Warning("{0} without GuideData: the progress record stays.", reply);
}

void TrackGuide() {
    // Without a reporter nothing is sent. The step is read from the manager, not from a message,
    // so callers must update the progress record first.
    if (AttributionReporter* reporter = AttributionReporter::Instance()) reporter->TrackGuide(Guide().GuideStep());
}

}  // namespace

GuideProtocolHandle::GuideProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // Handle is an overload set; the message type in the angle brackets selects the member to
    // bind.
    router.Register<M2C_LoadGuide>(this, &GuideProtocolHandle::Handle);
    router.Register<M2C_SetMainGuide>(this, &GuideProtocolHandle::Handle);
    router.Register<M2C_SetDispersionGuide>(this, &GuideProtocolHandle::Handle);
    router.Register<M2C_GuideDrawCard>(this, &GuideProtocolHandle::Handle);
    router.Register<M2C_GuideDrawConfirm>(this, &GuideProtocolHandle::Handle);
}

void GuideProtocolHandle::Handle(const M2C_LoadGuide& message) {
    // Record and groups must both be in place before the check that may open a screen: NeedGuide
    // compares one with the other and throws without a record.
    Guide().LoadGuideData(message.GuideData);
    Guide().SetGroup(GData::Settings());
    MainScreen::CheckLoadTheOpenMainScreen();
}

void GuideProtocolHandle::Handle(const M2C_SetMainGuide& message) {
    using R = M2C_SetMainGuide::ResultType;
    if (message.Result != R::Success) {
        // Only the result is copied into the callback, because message is a reference and may be
        // gone by the time the mask has lifted.
        const R result = message.Result;
        MainScreen::OutChangeMask([result] {
            AlertWnd::Create(DataErrorText, 0);
            SetMainGuideAction.Raise(result);
        });
        return;
    }
    // These parts of the reply are optional: a null one leaves its store as it is.
    if (message.UpdateAccount) GData::Character().SetData(message.UpdateAccount);
    if (message.UpdateCoin) GData::CoinManager().UpdateCoinData(message.UpdateCoin);
    if (message.UpdateFatigue) GData::Get<FatigueManager>().UpdateFatigueData(message.UpdateFatigue);
    if (message.UpdateGuide) Guide().UpdateGuideData(message.UpdateGuide);
    if (message.UpdateStage) GData::Get<StageManager>().UpdateStage(message.UpdateStage);
    // The lists need no null test; an empty one is passed on as an empty span.
    GData::Get<HeroManager>().UpdateHero(std::span(message.UpdateHeros.Items()));
    GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>().UpdateItem(
        std::span(message.UpdateItems.Items()));
    using Quests = GameCore::QuestSystem::QuestBase::ICharacterQuestManagerBase;
    // A failed lookup and a store of another type both end in a null pointer here. It is logged
    // only when the reply carried quests, since otherwise no update is lost.
    if (auto* quests = dynamic_cast<Quests*>(GData::Find(StoreSlot::QuestManager)))
        quests->UpdateQuest(std::span(message.UpdateQuests.Items()));
    else if (!message.UpdateQuests.Items().empty())
        Logger::Instance().Warning("M2C_SetMainGuide: no {0} to update.", GData::SlotName(StoreSlot::QuestManager));
    TrackGuide();
    // The mask stays: the overlay closes it when it goes on.
    SetMainGuideAction.Raise(R::Success);
}

void GuideProtocolHandle::Handle(const M2C_SetDispersionGuide& message) {
    using R = M2C_SetDispersionGuide::ResultType;
    // Runs before the result is looked at, so a failed reply also ends the request and clears the
    // lock; otherwise RunDispersionGuide would go on refusing.
    Guide().DispersionGuideReplied();
    if (message.Result == R::GuideDataError)
        LogManager::LogWarningFormat("M2C_SetDispersionGuide Failed. Result = {0}.", "GuideDataError");
    else if (message.Result == R::Success)
        UpdateGuide(message.GuideData, "M2C_SetDispersionGuide");
    SetDispersionGuideAction.Raise();
}

void GuideProtocolHandle::Handle(const M2C_GuideDrawCard& message) {
    using R = M2C_GuideDrawCard::ResultType;
    switch (message.Result) {
    case R::Success:
        // The generator, once made from an earlier seed, stays for the run.
        GuideDrawState::Seed = message.Seed;
        // The message is passed by reference, so a listener that needs it after the call has to
        // keep its own copy.
        GuidDrawCardAction.Raise(message);
        break;
    case R::AlreadyFinish:
        // A draw reply raises either this or GuidDrawCardAction, not both, so a waiting screen
        // hears one outcome per reply.
        Replies<M2C_GuideDrawCard>::Refused.Raise();
        AlertWnd::Create(DrawAlreadyFinishText, 0);
        break;
    default:
        Replies<M2C_GuideDrawCard>::Refused.Raise();
        AlertWnd::Create(DataErrorText, 0);
        break;
    }
}

void GuideProtocolHandle::Handle(const M2C_GuideDrawConfirm& message) {
    // The early return leaves heroes and progress untouched by a refused confirmation.
    if (message.Result != M2C_GuideDrawConfirm::ResultType::Success) {
        Replies<M2C_GuideDrawConfirm>::Refused.Raise();
        AlertWnd::Create(DataErrorText, 0);
        return;
    }
    // Heroes and progress go in before the event, so the draw result screen finds them stored when
    // it hears of the confirmation.
    GData::Get<HeroManager>().UpdateHero(std::span(message.Heros.Items()));
    UpdateGuide(message.GuideData, "M2C_GuideDrawConfirm");
    GuidDrawCardConfirmAction.Raise();
    // Without a record in the reply the held step hasn't moved, so there is nothing new to report.
    if (message.GuideData) TrackGuide();
}

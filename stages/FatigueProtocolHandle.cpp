/*
 * Turns three server messages into store updates, alerts and events. The load fills the fatigue
 * manager directly, while both refill replies pass through HandleRefill and differ there in event,
 * alert table and shop parameter. Its order matters: lift the mask, stop on failure, write the
 * stores, raise the event, then report spent points, so listeners can read the new values from the
 * stores.
 */
#include "stages/FatigueProtocolHandle.h"

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "stages/FatigueManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::FatigueSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using GameCore::ParameterDefine;

namespace {

// Alert texts of the failure results 1 to 8 of each refill, indexed by the result.
constexpr uint32_t AddAPTexts[] = {0, 909, 907, 904, 910, 906, 911, 905, 908};
// Differs from the AP table in one place: result 2 gives 912 here and 907 there.
constexpr uint32_t AddFastPassTimesTexts[] = {0, 909, 912, 904, 910, 906, 911, 905, 908};

template <class Result, size_t N>
uint32_t TextOf(Result result, const uint32_t (&texts)[N]) {
    // A negative result would become a huge size_t, so the one upper bound covers it too. With
    // nine entries, 8 is the last result looked up and 9 gives 0.
    const auto index = static_cast<size_t>(result);
    return index < N ? texts[index] : 0;
}

// A refill's changed stack (gone when none is left), its coins, then its stamina record.
template <class Reply>
void ApplyRefill(const Reply& reply) {
    if (reply.UpdateItem) {
        if (auto* items = dynamic_cast<ItemManager*>(GData::Find(StoreSlot::ItemManager))) {
            if (reply.UpdateItem->Amount > 0)
                items->UpdateItem(reply.UpdateItem);
            else
                items->DeleteItem(reply.UpdateItem);
        } else {
            // A missing item store is logged and no more, so the coins and the stamina record
            // below are still applied.
            Velmo::Loggers::Logger::Instance().Warning("Refill reply: no item store for the changed item");
        }
    }
    if (reply.UpdateCoin) GData::CoinManager().UpdateCoinData(reply.UpdateCoin);
    // This call also reschedules the AP-full notification, so a refill moves it to the new time.
    GData::Get<FatigueManager>().UpdateFatigueData(reply.UpdateFatigue);
}

template <class Reply>
void HandleRefill(const Reply& reply, Velmo::Platform::EventSource<>& event, uint32_t alertText, ParameterDefine shopId) {
    // The bars' requests have ended already; the sortie page's AP refill still raises its mask by
    // hand and waits for this.
    MainScreen::OutChangeMask();
    if (reply.Result != Reply::ResultType::SUCCESS) {
        // Text 0 marks a result without an alert; such a failure ends silently.
        if (alertText != 0) AlertWnd::Create(alertText, 0);
        return;
    }
    ApplyRefill(reply);
    event.Raise();
    // Refills paid in another way than points end here. What is reported is the integer stored
    // under the shop parameter, with 0 as its default.
    if (reply.Type != Structure::FatigueUseType::Point) return;
    if (AttributionReporter* reporter = AttributionReporter::Instance())
        reporter->TrackCostPoint(
            static_cast<uint32_t>(GameSettingContextExtensions::GetIntParameter(GData::Settings(), shopId, 0)));
}

}  // namespace

FatigueProtocolHandle::FatigueProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadFatigue>(this, &FatigueProtocolHandle::Handle);
    router.Register<M2C_AddAP>(this, &FatigueProtocolHandle::Handle);
    router.Register<M2C_AddFastPassTimes>(this, &FatigueProtocolHandle::Handle);
}

void FatigueProtocolHandle::Handle(const M2C_LoadFatigue& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadFatigue");
    // The store is filled first, so DataLoaded() is already true when the main screen check runs.
    GData::Get<FatigueManager>().LoadFatigueData(message.Fatigue);
    MainScreen::CheckLoadTheOpenMainScreen();
}

void FatigueProtocolHandle::Handle(const M2C_AddAP& message) {
    HandleRefill(message, AddAPResponse, AddAPAlertTextId(message.Result), ParameterDefine::Add_AP_Shop_Id);
}

void FatigueProtocolHandle::Handle(const M2C_AddFastPassTimes& message) {
    HandleRefill(message, AddFastPassTimesResponse, AddFastPassTimesAlertTextId(message.Result),
                 ParameterDefine::Add_Fast_Pass_Times_Shop_Id);
}

uint32_t FatigueProtocolHandle::AddAPAlertTextId(M2C_AddAP::ResultType result) { return TextOf(result, AddAPTexts); }

uint32_t FatigueProtocolHandle::AddFastPassTimesAlertTextId(M2C_AddFastPassTimes::ResultType result) {
    return TextOf(result, AddFastPassTimesTexts);
}

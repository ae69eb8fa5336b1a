/*
 * Registers one object for both stage messages and turns each into a store update followed by a
 * notice to the screens. The store changes before anyone is told, so whoever reacts reads the new
 * records.
 */
#include "stages/StageProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/Console.h"
#include "stages/StageManager.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::StageSystem::Protocols;

StageProtocolHandle::StageProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadStage>(this, &StageProtocolHandle::Handle);
    router.Register<M2C_RestoreStageLimitTimes>(this, &StageProtocolHandle::Handle);
}

Velmo::Platform::EventSource<const StageProtocolHandle::RestoreReply&>& StageProtocolHandle::RestoreStageTimeAction() {
    // Created on the first call and shared from then on, so windows can listen without holding the
    // handler object.
    static Velmo::Platform::EventSource<const RestoreReply&> event;
    return event;
}

void StageProtocolHandle::Handle(const M2C_LoadStage& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadStage");
    GData::Get<StageManager>().LoadStage(std::span(message.Stages.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

uint32_t StageProtocolHandle::RestoreAlertTextId(RestoreReply::ResultType result) {
    const auto value = static_cast<uint32_t>(result);
    // Results 1 to 9 map onto texts 6407 to 6415, so result 3 gives 6409.
    return value >= 1 && value <= 9 ? 6406 + value : 0;
}

void StageProtocolHandle::Handle(const RestoreReply& message) {
    // The map's request has ended already; the material sources window still raises its mask by
    // hand and waits for this.
    MainScreen::OutChangeMask();
    if (message.Result == RestoreReply::ResultType::Success) {
        GData::CoinManager().UpdateCoinData(message.CoinData);
        GData::Get<StageManager>().UpdateStage(message.UpdateStage);
    } else if (const uint32_t text = RestoreAlertTextId(message.Result); text != 0) {
        AlertWnd::Create(text, 0u);
    }
    // Comes last so that listeners find the coins and the stage record already updated.
    RestoreStageTimeAction().Raise(message);
}

/*
 * Routes the stage list message: its handler passes the stages to the stage manager and then asks
 * the main screen whether it can open.
 */
#include "app/Handlers/StageProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/StageManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::StageSystem::Protocols;

StageProtocolHandle::StageProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadStage>(this, &StageProtocolHandle::Handle);
}

void StageProtocolHandle::Handle(const M2C_LoadStage& message) {
    GData::StageManager().LoadStage(std::span(message.Stages.Items()));
    // Must follow LoadStage.
    MainScreen::CheckLoadTheOpenMainScreen();
}

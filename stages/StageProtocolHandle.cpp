#include "stages/StageProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "stages/StageManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::StageSystem::Protocols;

StageProtocolHandle::StageProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadStage>(this, &StageProtocolHandle::Handle);
}

void StageProtocolHandle::Handle(const M2C_LoadStage& message) {
    GData::Get<StageManager>().LoadStage(std::span(message.Stages.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

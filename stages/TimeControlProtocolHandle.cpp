#include "stages/TimeControlProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "stages/TimeControlManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::TimeControlSystem::Protocols;

TimeControlProtocolHandle::TimeControlProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadTimeControl>(this, &TimeControlProtocolHandle::Handle);
}

void TimeControlProtocolHandle::Handle(const M2C_LoadTimeControl& message) {
    GData::Get<TimeControlManager>().LoadTimeControl(std::span(message.Datas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

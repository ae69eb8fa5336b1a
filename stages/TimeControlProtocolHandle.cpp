/*
 * Registers both schedule messages with the router and hands their records to the
 * TimeControlManager store.
 */
#include "stages/TimeControlProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "stages/TimeControlManager.h"

using namespace GameCore::TimeControlSystem::Protocols;

TimeControlProtocolHandle::TimeControlProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    // The router is given this object's address, so the handler has to outlive the routing of
    // these messages.
    router.Register<M2C_LoadTimeControl>(this, &TimeControlProtocolHandle::Handle);
    router.Register<M2C_UpdateTimeControl>(this, &TimeControlProtocolHandle::Handle);
}

void TimeControlProtocolHandle::Handle(const M2C_LoadTimeControl& message) {
    // The store is filled before the home screen check runs.
    GData::Get<TimeControlManager>().LoadDatas(std::span(message.Datas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void TimeControlProtocolHandle::Handle(const M2C_UpdateTimeControl& message) {
    GData::Get<TimeControlManager>().UpdateDatas(std::span(message.Datas.Items()));
}

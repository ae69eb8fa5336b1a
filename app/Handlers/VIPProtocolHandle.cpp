/*
 * Routes the VIP message: its handler passes the entries to the VIP manager and then asks the main
 * screen whether it can open.
 */
#include "app/Handlers/VIPProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/VIPManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::VIPSystem::Protocols;

VIPProtocolHandle::VIPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadVIP>(this, &VIPProtocolHandle::Handle);
}

void VIPProtocolHandle::Handle(const M2C_LoadVIP& message) {
    GData::VIPManager().LoadVIP(std::span(message.VIPDatas.Items()));
    // Must follow LoadVIP.
    MainScreen::CheckLoadTheOpenMainScreen();
}

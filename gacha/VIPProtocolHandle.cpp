/*
 * Registers one handler for the month-card load; it logs the message, hands the cards to the
 * VIPManager and then has the main screen check whether it can open.
 */
#include "gacha/VIPProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "gacha/VIPManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/Console.h"

using namespace GameCore::VIPSystem::Protocols;

VIPProtocolHandle::VIPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadVIP>(this, &VIPProtocolHandle::Handle);
}

void VIPProtocolHandle::Handle(const M2C_LoadVIP& message) {
    Velmo::Engine::Console::log("Handle M2C_LoadVIP");
    GData::Get<VIPManager>().LoadVIP(std::span(message.VIPDatas.Items()));
    // Comes after LoadVIP so that the check finds the manager's loaded flag already set.
    MainScreen::CheckLoadTheOpenMainScreen();
}

#include "stages/FatigueProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "stages/FatigueManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::FatigueSystem::Protocols;

FatigueProtocolHandle::FatigueProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadFatigue>(this, &FatigueProtocolHandle::Handle);
}

void FatigueProtocolHandle::Handle(const M2C_LoadFatigue& message) {
    GData::Get<FatigueManager>().LoadFatigueData(message.Fatigue);
    MainScreen::CheckLoadTheOpenMainScreen();
}

#include "team/SupportProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "team/SupportManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::SupportSystem::Protocols;

SupportProtocolHandle::SupportProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadSupport>(this, &SupportProtocolHandle::Handle);
}

void SupportProtocolHandle::Handle(const M2C_LoadSupport& message) {
    GData::Get<SupportManager>().LoadSupportData(message.SupportData);
    MainScreen::CheckLoadTheOpenMainScreen();
}

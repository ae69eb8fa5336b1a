#include "stages/ExploreProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "stages/ExploreManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::ExploreSystem::Protocols;

ExploreProtocolHandle::ExploreProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadExplore>(this, &ExploreProtocolHandle::Handle);
}

void ExploreProtocolHandle::Handle(const M2C_LoadExplore& message) {
    GData::Get<ExploreManager>().LoadExplore(std::span(message.Explores.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

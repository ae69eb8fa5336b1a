#include "story/GuideProtocolHandle.h"

#include "app/GData.h"
#include "story/GuideManager.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"

GuideProtocolHandle::GuideProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<GameCore::GuideSystem::Protocols::M2C_LoadGuide>(this, &GuideProtocolHandle::Handle);
}

void GuideProtocolHandle::Handle(const GameCore::GuideSystem::Protocols::M2C_LoadGuide& message) {
    GData::Get<GuideManager>().LoadGuideData(message.GuideData);
    GData::Get<GuideManager>().SetGroup(GData::Settings());
    MainScreen::CheckLoadTheOpenMainScreen();
}

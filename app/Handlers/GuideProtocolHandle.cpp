/*
 * Routes the guide progress message: its handler loads the progress, sets the group from the game
 * settings and then asks the main screen whether it can open.
 */
#include "app/Handlers/GuideProtocolHandle.h"

#include "app/GData.h"
#include "app/Managers/GuideManager.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"

GuideProtocolHandle::GuideProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<GameCore::GuideSystem::Protocols::M2C_LoadGuide>(this, &GuideProtocolHandle::Handle);
}

void GuideProtocolHandle::Handle(const GameCore::GuideSystem::Protocols::M2C_LoadGuide& message) {
    GData::GuideManager().LoadGuideData(message.GuideData);
    // Uses the settings tables, so they should be loaded by now.
    GData::GuideManager().SetGroup(GData::Settings());
    MainScreen::CheckLoadTheOpenMainScreen();
}

#include "team/EditTeamProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "team/EditTeamManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::EditTeamSystem::Protocols;

EditTeamProtocolHandle::EditTeamProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadEditTeam>(this, &EditTeamProtocolHandle::Handle);
}

void EditTeamProtocolHandle::Handle(const M2C_LoadEditTeam& message) {
    GData::Get<EditTeamManager>().LoadEditTeam(std::span(message.EditTeams.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

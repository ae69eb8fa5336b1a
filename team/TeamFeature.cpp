#include "team/TeamFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "team/EditTeamManager.h"
#include "team/EditTeamProtocolHandle.h"
#include "team/SupportManager.h"
#include "team/SupportProtocolHandle.h"
#include "team/TeamWindows.h"

void TeamFeature::Install() {
    GData::Install<EditTeamManager>();
    GData::Install<SupportManager>();
    Network::AddProtocolHandle<EditTeamProtocolHandle>(RoutingOrder::EditTeamProtocolHandle);
    Network::AddProtocolHandle<SupportProtocolHandle>(RoutingOrder::SupportProtocolHandle);
    TeamWindows::Register();
}

#include "stages/StagesFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "stages/ExploreManager.h"
#include "stages/ExploreProtocolHandle.h"
#include "stages/FatigueManager.h"
#include "stages/FatigueProtocolHandle.h"
#include "stages/StageManager.h"
#include "stages/StageProtocolHandle.h"
#include "stages/StagesWindows.h"
#include "stages/TimeControlManager.h"
#include "stages/TimeControlProtocolHandle.h"

void StagesFeature::Install() {
    GData::Install<FatigueManager>();
    GData::Install<ExploreManager>();
    GData::Install<StageManager>();
    GData::Install<TimeControlManager>();
    Network::AddProtocolHandle<FatigueProtocolHandle>(RoutingOrder::FatigueProtocolHandle);
    Network::AddProtocolHandle<ExploreProtocolHandle>(RoutingOrder::ExploreProtocolHandle);
    Network::AddProtocolHandle<StageProtocolHandle>(RoutingOrder::StageProtocolHandle);
    Network::AddProtocolHandle<TimeControlProtocolHandle>(RoutingOrder::TimeControlProtocolHandle);
    StagesWindows::Register();
}

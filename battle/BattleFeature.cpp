#include "battle/BattleFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "battle/BattleProtocolHandle.h"
#include "battle/BattleRecordManager.h"
#include "battle/BattleWindows.h"

void BattleFeature::Install() {
    GData::Install<BattleRecordManager>();
    Network::AddProtocolHandle<BattleProtocolHandle>(RoutingOrder::BattleProtocolHandle);
    BattleWindows::Register();
}

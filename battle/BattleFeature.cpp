#include "battle/BattleFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "battle/BattleProtocolHandle.h"
#include "battle/BattleRecordManager.h"
#include "battle/BattleWindows.h"
#include "battle/GuildCrusadeBattleTip.h"
#include "stages/FastPassReport.h"

void BattleFeature::Install() {
    GData::Install<BattleRecordManager>();
    Network::AddProtocolHandle<BattleProtocolHandle>(RoutingOrder::BattleProtocolHandle);
    BattleWindows::Register();
    // The sweep report asks the same raid reminder rule as the battle report.
    FastPassReport::NeedShowGuildCrusadeBattleTip = &GuildCrusadeBattleTip::NeedShowGuildCrusadeBattleTip;
}

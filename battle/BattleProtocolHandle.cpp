#include "battle/BattleProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "battle/BattleRecordManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::BattleSystem::Protocols;

BattleProtocolHandle::BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_NotifyHaveCreateBattle>(this, &BattleProtocolHandle::Handle);
}

void BattleProtocolHandle::Handle(const M2C_NotifyHaveCreateBattle& message) {
    GData::Get<BattleRecordManager>().Data = message.BattleData;
    GData::Get<BattleRecordManager>().IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}

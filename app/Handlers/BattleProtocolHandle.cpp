/*
 * Routes the created-battle notice: the handler keeps its battle data, marks the record loaded and
 * then asks the main screen whether it can open.
 */
#include "app/Handlers/BattleProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/BattleRecordManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::BattleSystem::Protocols;

BattleProtocolHandle::BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_NotifyHaveCreateBattle>(this, &BattleProtocolHandle::Handle);
}

void BattleProtocolHandle::Handle(const M2C_NotifyHaveCreateBattle& message) {
    GData::BattleRecordManager().Data = message.BattleData;
    // Set after the data and before the check below.
    GData::BattleRecordManager().IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}

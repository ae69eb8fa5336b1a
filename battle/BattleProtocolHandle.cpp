#include "battle/BattleProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "battle/BattleRecordManager.h"
#include "battle/BattleWnd.h"
#include "engine/Console.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace GameCore::BattleSystem::Protocols;

namespace {

void GoHome() {
    if (MainScreen* hub = MainScreen::Instance()) hub->CheckDispersionGuideOrOpenMainWnd();
}

}  // namespace

BattleProtocolHandle::BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_NotifyHaveCreateBattle>(this, &BattleProtocolHandle::Handle);
    router.Register<M2C_RestoreBattle>(this, &BattleProtocolHandle::Handle);
}

void BattleProtocolHandle::Handle(const M2C_NotifyHaveCreateBattle& message) {
    Velmo::Engine::Console::log("Handle M2C_NotifyHaveCreateBattle");
    GData::Get<BattleRecordManager>().Data = message.BattleData;
    GData::Get<BattleRecordManager>().IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}

void BattleProtocolHandle::Handle(const M2C_RestoreBattle& message) {
    switch (message.Result) {
        case M2C_RestoreBattle::ResultType::RESTORE_SUCCESS:
            if (BattleWnd::IsBattleOpen) return;
            // A success without a set-up has no battle to open; the player goes home instead of
            // waiting under the mask.
            if (!message.Data) {
                Velmo::Engine::Console::warning("M2C_RestoreBattle: RESTORE_SUCCESS without a battle set-up");
                GoHome();
                return;
            }
            BattleWnd::IsBattleOpen = true;
            MainScreen::CheckBattleBeforDialog(message.Data);
            return;
        case M2C_RestoreBattle::ResultType::REMOVE_SUCCESS: GoHome(); return;
        default:
            AlertWnd::Create(RestoreFailText, 0);
            // The router waits for this answer under its mask; without a battle it goes home.
            GoHome();
            return;
    }
}

#include "battle/BattleWindows.h"

#include "app/Screens/WindowCreators.h"
#include "battle/BattleWnd.h"

void BattleWindows::Register() {
    WindowCreators::BattleWnd = &BattleWnd::Create;
}

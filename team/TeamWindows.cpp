#include "team/TeamWindows.h"

#include "app/Screens/WindowCreators.h"
#include "team/EditTeamWnd.h"

void TeamWindows::Register() {
    WindowCreators::EditTeamWnd = &EditTeamWnd::Create;
}

#include "team/TeamWindows.h"

#include "app/Screens/WindowCreators.h"
#include "team/EditSupportWnd.h"
#include "team/EditTeamSelectWnd.h"
#include "team/EditTeamWnd.h"
#include "team/Team.h"

void TeamWindows::Register() {
    WindowCreators::EditTeamWnd = &EditTeamWnd::Create;
    Team::OpenHeroPicker = &EditTeamSelectWnd::OpenForTeam;
    EditSupportWnd::OpenHeroPicker = &EditTeamSelectWnd::OpenForSupport;
}

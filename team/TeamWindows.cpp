/*
 * Fills the static creation hooks of the router, the team code and the support window with this
 * feature's functions, so those callers open its windows through the hooks.
 */
#include "team/TeamWindows.h"

#include "app/Screens/WindowCreators.h"
#include "team/EditSupportWnd.h"
#include "team/EditTeamSelectWnd.h"
#include "team/EditTeamWnd.h"
#include "team/SallyWnd.h"
#include "team/Team.h"

void TeamWindows::Register() {
    WindowCreators::EditTeamWnd = &EditTeamWnd::Create;
    Team::OpenHeroPicker = &EditTeamSelectWnd::OpenForTeam;
    EditSupportWnd::OpenHeroPicker = &EditTeamSelectWnd::OpenForSupport;
    WindowCreators::SallyWnd = [](Velmo::Engine::SceneObject& parent, SallyInfo::BattleKind kind, uint32_t stageId,
                                  int32_t crusadeWeek, WindowCreators::Action backAction, uint32_t openWeekItem) {
        // Each opening gets its own SallyInfo, shared by pointer; backAction is a by-value
        // parameter, so it can be moved in.
        return SallyWnd::Create(
            parent, std::make_shared<SallyInfo>(kind, stageId, crusadeWeek, std::move(backAction), openWeekItem));
    };
}

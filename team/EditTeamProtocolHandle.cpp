/*
 * Turns the server's team messages into store changes, events and alerts. The constructor
 * registers one Handle overload per message type. An edit reply that succeeded puts its team into
 * the EditTeamManager store and then raises its event; a failed one looks up its alert text by
 * result. The events are shared by the whole program, so listeners need no handler object.
 */
#include "team/EditTeamProtocolHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Scene.h"
#include "team/EditTeamManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"

using namespace GameCore::EditTeamSystem::Protocols;

namespace {

// Alert text of each failure result, indexed by the result; results past the end are not the
// reply's and show nothing.
constexpr uint32_t UpdateTeamHeroTexts[] = {0, 3067, 3068, 3138, 3160};
// Positions follow the result values, not the text numbers: result 3 shows 3070 and result 4 shows
// 3069. A new result needs its text at the matching position.
constexpr uint32_t UpdateTeamInfoTexts[] = {0, 3067, 3138, 3070, 3069, 3139};
constexpr uint32_t ReleaseEditTeamTexts[] = {0, 3067, 3068, 3138, 3142, 3143};
constexpr uint32_t AutoEditTeamTexts[] = {0, 3086, 3089, 3088, 3085, 3084, 3090, 3091, 3087};

// N comes from the table itself, so the bound follows when a table grows. Index 0 shows nothing,
// which is why its entry is just a placeholder 0.
template <class Result, size_t N>
void AlertFailure(Result result, const uint32_t (&texts)[N]) {
    const auto index = static_cast<size_t>(result);
    if (index > 0 && index < N) AlertWnd::Create(texts[index], 0);
}

void Update(const std::shared_ptr<Structure::EditTeamData>& team) {
    GData::Get<EditTeamManager>().UpdateEditTeam(team);
}

}  // namespace

// Handle is overloaded, so the message type named in each call selects the function to register.
EditTeamProtocolHandle::EditTeamProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadEditTeam>(this, &EditTeamProtocolHandle::Handle);
    router.Register<M2C_UpdateTeamHero>(this, &EditTeamProtocolHandle::Handle);
    router.Register<M2C_UpdateTeamInfo>(this, &EditTeamProtocolHandle::Handle);
    router.Register<M2C_ReleaseEditTeam>(this, &EditTeamProtocolHandle::Handle);
    router.Register<M2C_AutoEditTeam>(this, &EditTeamProtocolHandle::Handle);
}

// The event is a local static, created on the first call, so a listener can subscribe before any
// handler exists. The other accessors work the same way.
Velmo::Platform::EventSource<>& EditTeamProtocolHandle::UpdateTeamHeroAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& EditTeamProtocolHandle::UpdateTeamInfoAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<>& EditTeamProtocolHandle::ReleaseEditTeamAction() {
    static Velmo::Platform::EventSource<> event;
    return event;
}
Velmo::Platform::EventSource<const M2C_AutoEditTeam&>& EditTeamProtocolHandle::AutoEditTeamAction() {
    static Velmo::Platform::EventSource<const M2C_AutoEditTeam&> event;
    return event;
}

// The store sets its loaded flag before the main screen check, so DataLoaded() is already true
// when the check runs.
void EditTeamProtocolHandle::Handle(const M2C_LoadEditTeam& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadEditTeam");
    GData::Get<EditTeamManager>().LoadEditTeam(std::span(message.EditTeams.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

// The lambda holds its own copies of the result and the team, because it may run after the message
// is gone.
void EditTeamProtocolHandle::Handle(const M2C_UpdateTeamHero& message) {
    // The changed team and the alert wait for the request's mask to go, so neither is covered by it.
    Kit::AfterMask([result = message.Result, team = message.UpdateTeam] {
        if (result == M2C_UpdateTeamHero::ResultType::Success) {
            Update(team);
            UpdateTeamHeroAction().Raise();
            return;
        }
        AlertFailure(result, UpdateTeamHeroTexts);
    });
}

// The store comes first because listeners may read the team back from it, as
// EditTeam::UpdateEditTeamInfoCallBack does; raised earlier, they would show the old name.
void EditTeamProtocolHandle::Handle(const M2C_UpdateTeamInfo& message) {
    if (message.Result == M2C_UpdateTeamInfo::ResultType::Success) {
        Update(message.UpdateTeam);
        UpdateTeamInfoAction().Raise();
        return;
    }
    AlertFailure(message.Result, UpdateTeamInfoTexts);
}

void EditTeamProtocolHandle::Handle(const M2C_ReleaseEditTeam& message) {
    if (message.Result == M2C_ReleaseEditTeam::ResultType::Success) {
        Update(message.UpdateTeam);
        ReleaseEditTeamAction().Raise();
        return;
    }
    AlertFailure(message.Result, ReleaseEditTeamTexts);
}

// The event follows a failure too, so listeners must check Result themselves, as
// EditTeam::AutoEditTeamCallBack does before it resets the page.
void EditTeamProtocolHandle::Handle(const M2C_AutoEditTeam& message) {
    if (message.Result == M2C_AutoEditTeam::ResultType::Success)
        Update(message.UpdateTeam);
    else
        AlertFailure(message.Result, AutoEditTeamTexts);
    AutoEditTeamAction().Raise(message);
}

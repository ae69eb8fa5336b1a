/*
 * Runs one routine that waits for the account data and logs in again when it does not come. Each
 * pass of its loop has two halves: the wait, which ends the watch once everything has loaded, and
 * a fresh login on a new connection. An accepted login leads back to the wait, an unanswered one
 * goes straight to the next login. The single handle in g_Watch keeps a second watch from running
 * beside the first.
 */
#include "app/Login/LoadPhaseWatch.h"

#include <exception>
#include <memory>
#include <string>

#include "app/GData.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Login/LoginWnd.h"
#include "app/Network/Network.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

using GameCore::CharacterSystem::Protocols::M2C_ClientLogin;
using Velmo::Engine::NextFrame;
using Velmo::Engine::Ref;
using Velmo::Engine::Routine;
using Velmo::Loggers::Logger;

namespace {

Velmo::Engine::RoutineHandle g_Watch;

constexpr uint32_t ConnectFailTextId = 1105;
// Logins in a row whose loads never all arrived before the watch gives up to the player; each
// after the first waits twice as long as the one before, from RetryDelaySecs.
constexpr int MaxLogins = 3;
constexpr float RetryDelaySecs = 1.0f;

enum class Relogin { Waiting, Accepted, Refused, Unanswered };

}  // namespace

void LoadPhaseWatch::Start() {
    if (Running()) return;
    g_Watch = GData::StartCoroutine(Watch());
}

bool LoadPhaseWatch::Running() { return g_Watch.isRunning(); }

void LoadPhaseWatch::Stop() {
    if (Running()) GData::StopCoroutine(g_Watch);
    // Drops the handle even when the routine had already ended by itself.
    g_Watch = {};
}

Routine LoadPhaseWatch::Watch() {
    // False only after a login that got no answer: nothing was accepted, so there are no loads to
    // wait for.
    bool waitForLoads = true;
    int logins = 0;
    float delay = RetryDelaySecs;
    while (true) {
        if (waitForLoads) {
            const float start = GData::RealtimeSinceStartup();
            bool dropped = false;
            while (!GData::IsAllDataLoad()) {
                const Network* network = Network::Instance();
                if (!network) co_return;
                dropped = !network->Connected();
                if (dropped || GData::RealtimeSinceStartup() - start >= Kit::ReplyTimeoutSecs) break;
                co_await NextFrame{};
            }
            // Asked again because the loop above also ends on a drop or a time-out.
            if (GData::IsAllDataLoad()) co_return;
            Logger::Instance().Warning(dropped
                                           ? "The connection ended before the account data arrived; logging in again."
                                           : "The account data did not all arrive in time; logging in again.");
        }
        // Tested before the counter goes up, so three logins are made and the fourth pass gives
        // up.
        if (logins == MaxLogins) {
            Logger::Instance().Warning("The account data did not arrive after {0} logins; giving up.",
                                       std::to_string(MaxLogins));
            if (Network* network = Network::Instance()) network->Close();
            GData::ResetIsLoad();
            AlertWnd::Create(ConnectFailTextId, 0, [] { Start(); });
            co_return;
        }
        // The first login goes out at once, the second after 1 second, the third after 2 more.
        if (logins > 0) {
            co_await Velmo::Engine::WaitForSecondsRealtime{delay};
            delay *= 2.0f;
        }
        ++logins;
        // Held as a Ref because the object can be destroyed while the routine is suspended; it is
        // tested again after the connect.
        const Ref<Network> network(Network::Instance());
        if (!network) co_return;
        network->Close();
        GData::ResetIsLoad();
        Ref<ChangeMask> mask;
        if (ChangeMask* created = ChangeMask::Create(GData::WorldParent.get())) {
            created->Mask = ChangeMask::MaskType::CONNECTING;
            created->NeedBlur = false;
            mask = created;
        }
        Routine connect = network->Connect();
        co_await std::move(connect);
        if (!network || !network->Connected()) {
            if (mask) mask->Out(nullptr);
            Logger::Instance().Warning("Network not connected.");
            // The alert's button tries again; the watch that showed it has ended.
            AlertWnd::Create(ConnectFailTextId, 0, [] { Start(); });
            co_return;
        }
        // Shared with the callbacks, which may outlive this pass of the loop and must not point
        // into the routine's frame.
        auto outcome = std::make_shared<Relogin>(Relogin::Waiting);
        auto accepted = std::make_shared<std::shared_ptr<const M2C_ClientLogin>>();
        Kit::Subscriptions replies;
        replies.Listen(CharacterProtocolHandle::ClientLoginSuccessAction(), [outcome, accepted](const M2C_ClientLogin& m) {
            *accepted = std::make_shared<const M2C_ClientLogin>(m);
            *outcome = Relogin::Accepted;
        });
        replies.Listen(CharacterProtocolHandle::ClientLoginFailAction(), [outcome] { *outcome = Relogin::Refused; });
        try {
            network->Send<M2C_ClientLogin>(
                LoginWnd::BuildLoginRequest(),
                [outcome] {
                    // A time-out that fires after a reply must not overwrite the reply's outcome.
                    if (*outcome == Relogin::Waiting) *outcome = Relogin::Unanswered;
                },
                Kit::ReplyTimeoutSecs);
        } catch (const std::exception& e) {
            // The connection ended between the connect and the send: try again.
            Logger::Instance().Warning("Login not sent: {0}", std::string(e.what()));
            *outcome = Relogin::Unanswered;
        }
        while (*outcome == Relogin::Waiting) co_await NextFrame{};
        // The handlers belong to this attempt; the next pass makes its own with a new outcome.
        replies.Clear();
        if (mask) mask->Out(nullptr);
        // Another try would send the same request, so a refusal is final here.
        if (*outcome == Relogin::Refused) co_return;
        if (*outcome == Relogin::Unanswered) {
            Logger::Instance().Warning("Login timeout.");
            waitForLoads = false;
            continue;
        }
        // The accepting handler stores the message before it sets the outcome, so the pointer is
        // filled here. The data goes in before the main screen is asked for.
        LoginWnd::ApplyLogin(**accepted);
        MainScreen::CheckLoadTheOpenMainScreen();
        waitForLoads = true;
    }
}

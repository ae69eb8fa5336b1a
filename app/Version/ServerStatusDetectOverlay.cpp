/*
 * Registers a full-screen overlay prefab, creates it on request and runs a two-stage online check
 * from it. CreateThenWaitDestroy() loads the prefab, stores the follow-up callback and activates
 * the copy, whose start() launches Check(). Check() polls its web requests once per frame,
 * compares the version first and the server status second, and ends at the first failure. Only the
 * path that passes or skips both stages destroys the overlay and calls EndAction.
 */
#include "app/Version/ServerStatusDetectOverlay.h"

#include "app/Bundles/AssetBundleManager.h"
#include "app/Bundles/NamingPaths.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Platform/WebRequest.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Dialogs/AlertWnd.h"

using namespace Velmo::Engine;
using GameCore::EnvironmentVariableDefine;
using GameCore::GameSettingContextExtensions;

namespace {

// What a file held, fit for one log line: at most 64 characters, anything unprintable as "?".
std::string ForLog(const std::string& text) {
    // The limit counts bytes, so a multi-byte UTF-8 character turns into several question marks. A
    // text of 70 bytes gives 64 characters plus the three dots.
    constexpr size_t Shown = 64;
    std::string out;
    for (char c : text.substr(0, Shown)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > Shown) out += "...";
    return out;
}

void BuildOverlay(SceneObject& root) {
    WindowBuilder<ServerStatusDetectOverlay> b(root);
    // It covers the screen while it checks, and for good when the chain stops here.
    b.image("Background", nullptr, "server_status_background");
    b.fill("Background");
    b.object("MaintainPic", &ServerStatusDetectOverlay::MaintainPic).setActive(false);
    b.image("MaintainPic/Picture", nullptr, "maintain_pic");
    root.setActive(false);
}

// Constructed during static initialization, under the same Path that CreateThenWaitDestroy() loads
// later.
const AssetRegistration g_Registration(ServerStatusDetectOverlay::Path, BuildOverlay);

const GameCore::EnvironmentVariableSetting* Environment(EnvironmentVariableDefine id) {
    const auto& table = GData::Settings().EnvironmentVariable;
    return table ? table->Find(id) : nullptr;
}

std::string Text(uint32_t id) { return GameSettingContextExtensions::GetString(GData::Settings(), id); }

}  // namespace

Routine ServerStatusDetectOverlay::CreateThenWaitDestroy(Ref<SceneObject> parent, std::function<void()> endAction) {
    auto request = AssetCatalogue::instance().loadAsync(Path);
    while (!request->isDone()) co_await NextFrame{};
    auto prefab = request->asset<Prefab>();
    const ServerStatusDetectOverlay* source = prefab ? prefab->component<ServerStatusDetectOverlay>() : nullptr;
    Scene* scene = parent ? parent->scene() : Scene::current();
    // Without the component or a scene the routine ends here and endAction does not run.
    if (!source || !scene) co_return;
    ServerStatusDetectOverlay& overlay = scene->instantiate(*source, parent.get());
    // The callback is stored before activation, so it is in place by the time Check() reaches its
    // end.
    overlay.EndAction = std::move(endAction);
    overlay.sceneObject().setActive(true);
}

// Uses no overlay instance, which lets Check() hand it to the alert as a plain function.
void ServerStatusDetectOverlay::OpenAppStore() {
    const auto* row = Environment(EnvironmentVariableDefine::GooglePlayStoreUrl);
    if (!row || !row->Value || row->Value->empty()) return;
    if (const auto& device = PlatformServices::Current().Device) device->OpenUrl(*row->Value);
}

void ServerStatusDetectOverlay::start() { startRoutine(Check()); }

Routine ServerStatusDetectOverlay::Check() {
    if (MaintainPic) MaintainPic->setActive(false);
    const std::string versionCode = PlatformNative::Instance().VersionCode();
    ServerOption* option = ServerOption::Instance();
    // With no ServerOption both flags are false, and Check() goes straight on to EndAction.
    const bool checkVersion = option && option->CheckVersion;
    const bool checkStatus = option && option->CheckServerStatus;
    const std::string assetUrl = option ? option->AssetBundleUrl : std::string();

    if (checkVersion) {
        const std::string platform =
            Velmo::AssetBundles::NamingPaths::NormalizeBundleName(Velmo::AssetBundles::NamingPaths::GetPlatformName());
        // The asset address is itself part of the format string, so it may carry {0} for the
        // platform and {1} for the version code. The timestamp in {2} varies the query, which
        // keeps a cache from answering with an old file.
        const std::string url = Velmo::Text::Format(assetUrl + "version.txt?v={2}", platform, versionCode,
                                                    std::to_string(Velmo::AssetBundles::AssetBundleManager::Timestamp()));
        auto request = WebRequest::Get(url);
        while (!request->IsDone()) co_await NextFrame{};
        // An empty file says no version at all: a fault of the server, not an update.
        const std::string error = !request->Succeeded()     ? request->Error()
                                  : request->Body().empty() ? std::string("The version file is empty")
                                                            : std::string();
        if (!error.empty()) {
            AlertWnd::Create("", GameSettingContextExtensions::Format(GData::Settings(), 452, error), "");
            co_return;
        }
        // The comparison is byte for byte: a file holding the right version plus a line break
        // counts as a different version, and the log line then shows that break as "?".
        if (request->Body() != versionCode) {
            Velmo::Loggers::Logger::Instance().Warning("The version file {0} holds \"{1}\"; this app is {2}.", url,
                                                       ForLog(request->Body()), versionCode);
            AlertWnd::Create("", GameSettingContextExtensions::Format(GData::Settings(), 1108, versionCode), Text(453),
                             &ServerStatusDetectOverlay::OpenAppStore);
            co_return;
        }
    }

    const auto* statusRow = Environment(EnvironmentVariableDefine::Server_Status_Url);
    // A missing table row skips the status stage just as the switched-off option does.
    if (checkStatus && statusRow) {
        const std::string url = Velmo::Text::Format(Velmo::StrOrEmpty(statusRow->Value), versionCode,
                                                    std::to_string(Velmo::AssetBundles::AssetBundleManager::Timestamp()));
        auto request = WebRequest::GetStatus(url);
        while (!request->IsDone()) co_await NextFrame{};
        const long status = request->StatusCode();
        // A page that answers 200 is the maintenance notice itself, so the picture appears and the
        // chain stops. 403 and 404 mean that no notice is posted and let the start-up go on;
        // another code, such as 500, is reported in an alert.
        if (status == 200) {
            if (MaintainPic) MaintainPic->setActive(true);
            co_return;
        }
        if (status != 403 && status != 404) {
            AlertWnd::Create("", GameSettingContextExtensions::Format(GData::Settings(), 451, status, request->Error()),
                             "");
            co_return;
        }
    }

    destroy(&sceneObject());
    if (EndAction) EndAction();
}

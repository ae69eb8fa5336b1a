/*
 * Builds the object tree the headless client runs in and then plays the user's part in it frame by
 * frame. `StartupScene::Build` first sets the process-wide values, then creates and wires the
 * objects, and activates the root last. From then on `HeadlessPlayer::update` searches the scene
 * for open windows, logs new ones and makes at most one kind of response per frame: a question
 * comes before a notice, and a notice before the login window.
 */
#include "app/Boot/StartupScene.h"

#include <filesystem>

#include "app/Assets/LoadResourceManager.h"
#include "app/Boot/LoggingProtocolSerializer.h"
#include "app/Assets/LoadTextureManager.h"
#include "app/Attribution/AttributionReporter.h"
#include "app/Bundles/BundleLoadScreen.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/ShellProtocolHandles.h"
#include "app/Network/Network.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Loading/SettingLoadScreen.h"
#include "app/Login/LoginWnd.h"
#include "app/Login/TitleWnd.h"
#include "app/Screens/CreateRoleWnd.h"
#include "app/Login/TransferPassword.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Sound/SoundManager.h"
#include "app/Version/ServerStatusDetectOverlay.h"
#include "core/Loggers/Logger.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"

using namespace Velmo::Engine;
using Velmo::Loggers::Logger;

GameMainObject& StartupScene::Build(Scene& scene, const ClientSettings& settings) {
    // Made absolute so that a later change of the working directory does not move the client's
    // files.
    const std::filesystem::path data = std::filesystem::absolute(settings.DataFolder);
    // This overload throws a filesystem error on failure; `PrepareFolders` gives a message naming
    // the setting for the same folder.
    std::filesystem::create_directories(data / "streaming");
    AppPaths::SetDataPath(data.string());
    AppPaths::SetStreamingAssetsPath((data / "streaming").string());
    BundleCache::instance().setRoot(data / "bundles");
    TransferPassword::SetSalt(settings.TransferSalt);
    // The last argument is the `debug` switch, kept off here.
    AttributionReporter::Configure(settings.AttributionDevKey, settings.AttributionAppId, false);
    PlatformNative::Instance().SetSecureSocket(settings.UseWss, settings.CaFile);
    // The shell's own handlers join those the features added when the program was composed.
    AddShellProtocolHandles();

    SceneObject& root = scene.createObject("GameMain");
    // The root stays inactive until everything below is attached and filled in. Activating it
    // earlier would expose components whose options and pointers are not yet set.
    root.setActive(false);
    auto& option = root.addComponent<ServerOption>();
    option.ConnectionSource = settings.ConnectionSource;
    option.ConnectionUrl = settings.ConnectionUrl;
    option.SettingSource = settings.SettingSource;
    option.SettingUrl = settings.SettingUrl;
    option.AssetLoaderSource = settings.AssetLoaderSource;
    option.AssetBundleUrl = settings.AssetBundleUrl;
    option.CheckVersion = settings.CheckVersion;
    option.CheckServerStatus = settings.CheckServerStatus;

    SceneObject& mainCanvas = scene.createObject("MainCanvas", &root);
    mainCanvas.addComponent<Canvas>();
    SceneObject& alertCanvas = scene.createObject("AlertCanvas", &root);
    // Dialogs are drawn over every window.
    alertCanvas.addComponent<Canvas>().sortingOrder = 10;
    SceneObject& cameraObject = scene.createObject("MainCamera", &root);
    auto& camera = cameraObject.addComponent<Camera>();
    auto& post = cameraObject.addComponent<PostProcessing>();
    post.setEnabled(false);

    // The root component gets plain pointers to its services and canvases, which are the very
    // objects created in this tree, so each must exist before it is assigned.
    auto& main = root.addComponent<GameMainObject>();
    main.IsStartupScene = true;
    main.Sound = &root.addComponent<SoundManager>();
    main.LoadTexture = &root.addComponent<LoadTextureManager>();
    main.LoadResource = &root.addComponent<LoadResourceManager>();
    main.Escape = &root.addComponent<EscapeManager>();
    main.MainCanvas = &mainCanvas;
    main.AlertCanvas = &alertCanvas;
    main.MainCamera = &camera;
    main.PostProcessing = &post;
    main.GuideEnable = settings.GuideEnable;

    auto& player = root.addComponent<HeadlessPlayer>();
    player.AgreeTerms = settings.AgreeTerms;
    player.AcceptDownloads = settings.AcceptDownloads;
    // Must remain the last step of the wiring, after the player's answers are set.
    root.setActive(true);
    return main;
}

namespace {

template <class T>
T* Find(Scene& scene) {
    // Walks the root objects in order and returns the first match, or null when no root holds a
    // `T`.
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (T* found = scene.root(i).getComponentInChildren<T>(false)) return found;
    return nullptr;
}

template <class T>
void LogOpened(Scene& scene, std::set<const void*>& seen, const char* name) {
    T* screen = Find<T>(scene);
    // `insert` reports through `second` whether the address was new, so a screen that stays open
    // is logged once and not on every frame.
    if (!screen || !seen.insert(screen).second) return;
    Logger::Instance().Notice("Screen opened: {0}", name);
}

}  // namespace

void HeadlessPlayer::LogScreens() {
    Scene& s = *scene();
    LogOpened<SettingLoadScreen>(s, m_Seen, "SettingLoadScreen");
    LogOpened<ServerStatusDetectOverlay>(s, m_Seen, "ServerStatusDetectOverlay");
    LogOpened<BundleLoadScreen>(s, m_Seen, "BundleLoadScreen");
    LogOpened<TitleWnd>(s, m_Seen, "TitleWnd");
    LogOpened<LoginWnd>(s, m_Seen, "LoginWnd");
    LogOpened<CreateRoleWnd>(s, m_Seen, "CreateRoleWnd");
    // The alert is reached through its own `Instance` and not by a scene search. The tests run
    // left to right, so the text is read only for an alert not seen before that has a text
    // element.
    if (AlertWnd* alert = AlertWnd::Instance.get(); alert && m_Seen.insert(alert).second && alert->CommentText)
        Logger::Instance().Notice("Alert: {0}", alert->CommentText->text());
}

void HeadlessPlayer::update() {
    // Repeated each frame because the network component may not exist yet when the player starts;
    // the call does nothing until there is a serializer to wrap.
    LoggingProtocolSerializer::InstallOnNetwork();
    LogScreens();
    Scene& s = *scene();
    if (AlertYesNoWnd* question = Find<AlertYesNoWnd>(s)) {
        // With answers turned off, an open question also holds back the steps below, so nothing is
        // clicked behind the box while a script decides.
        if (!AnswerQuestions) return;
        if (AcceptDownloads)
            question->ClickYesBtn();
        else
            question->ClickNoBtn();
        return;
    }
    // The full pre-download first tells how many bundles it will check; a player reads it and
    // goes on. Other alerts stay up, as they tell why the road stopped.
    if (AlertWnd* notice = AlertWnd::Instance.get(); notice && Find<BundleLoadScreen>(s)) {
        notice->ClickOkBtn();
        return;
    }
    LoginWnd* login = Find<LoginWnd>(s);
    if (!login) return;
    if (login->TermsOfServiceParent && login->TermsOfServiceParent->activeSelf()) {
        if (!AgreeTerms) return;
        // The box is ticked only when it is not ticked yet, since the click is followed straight
        // away by the confirming button in the same frame.
        if (!login->IsArgee) login->ClickSelectArgee();
        login->ClickArgeeServiceBtn();
        return;
    }
    const double now = s.time().unscaledTime;
    // No touch while a login runs or a mask is up, nor before the interval is over. `m_LastTouch`
    // starts at -1000, so at time 0.5 the difference is 1000.5 and the first touch goes through;
    // with an interval of 1 the next waits until 1.5. Unscaled time keeps this in real seconds.
    if (login->LoginRunning() || login->MaskObj || now - m_LastTouch < TouchInterval) return;
    // Noted before the login starts, so an attempt that ends at once still waits out the interval.
    m_LastTouch = now;
    login->Login();
}

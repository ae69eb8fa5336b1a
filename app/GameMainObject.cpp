/*
 * Brings the application up from the root component: awake registers it with GData and, in the
 * startup scene, sets up logging and the network; start hands over the scene objects and begins
 * the boot chain. That chain is a series of callbacks: setting load, server status check, optional
 * bundle load, white mask, then the title or login window. The same component owns the
 * solid-colour mask and keeps the invite id of the last deep link received.
 */
#include "app/GameMainObject.h"

#include <memory>

#include "app/Bundles/AssetBundleManager.h"
#include "app/Bundles/BundleLoadScreen.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Loading/SettingLoadScreen.h"
#include "app/Logging/EngineLogWriter.h"
#include "app/Attribution/AttributionReporter.h"
#include "app/Login/LoginWnd.h"
#include "app/Login/TitleWnd.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Version/ServerStatusDetectOverlay.h"
#include "core/Loggers/Logger.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "ui/Kit/Bound.h"

using Velmo::Engine::Color;
using Velmo::Engine::Ref;
using Velmo::Engine::Routine;
using Velmo::Loggers::Logger;

void GameMainObject::awake() {
    // In another scene the component only makes itself and the interface host reachable; start
    // then returns at once too, so no boot chain runs there.
    if (!IsStartupScene) {
        GData::gameMainObject = this;
        GData::InstallUIHost();
        return;
    }
    Logger::Instance().SetLevel(Velmo::Loggers::LogLevel::Debug, true);
    m_LogWriter = std::make_shared<EngineLogWriter>();
    // Attached before the network component is added, so what is logged from then on reaches this
    // writer. The pointer is kept because onDestroy needs it to detach the same target.
    Logger::Instance().AttachTarget(m_LogWriter);
    if (const auto& device = PlatformServices::Current().Device) device->SetRunInBackground(true);
    GData::gameMainObject = this;
    GData::InstallUIHost();
    scene()->createObject("NetworkControll").addComponent<Network>();
}

void GameMainObject::start() {
    if (!IsStartupScene) return;
    if (const auto& links = PlatformServices::Current().DeepLinks) {
        // Ended by hand in onDestroy: the link service may be replaced before this root goes.
        m_LinkSubscription = links->LinkReceived().Subscribe(Kit::Bound(*this, &GameMainObject::GetDynamicLinkParameter));
    }
    SoundManager::Initialize();
    // These have to be in GData before the routine below starts, as the screens of the boot chain
    // are created on GData::MainCanvas.
    GData::WorldParent = &sceneObject();
    GData::MainCanvas = MainCanvas;
    GData::AlertCanvas = AlertCanvas;
    GData::MainCamera = MainCamera;
    GData::Sound = Sound;
    GData::PostProcessing = PostProcessing;
    if (const auto& device = PlatformServices::Current().Device) device->SetMultiTouchEnabled(false);
    startRoutine(SettingLoadScreen::CreateThenWaitDestroy(GData::MainCanvas,
                                                          Kit::Bound(*this, &GameMainObject::ServerStatusDetect)));
}

// Also valid for a root outside the startup scene: its log writer is null and its subscription 0,
// so both parts are skipped.
void GameMainObject::onDestroy() {
    if (m_LogWriter) Logger::Instance().DetachTarget(m_LogWriter);
    m_LogWriter.reset();
    if (m_LinkSubscription != 0)
        if (const auto& links = PlatformServices::Current().DeepLinks)
            links->LinkReceived().Unsubscribe(m_LinkSubscription);
    m_LinkSubscription = 0;
}

// ---- boot chain ---------------------------------------------------------------------------------

void GameMainObject::ServerStatusDetect() {
    startRoutine(ServerStatusDetectOverlay::CreateThenWaitDestroy(GData::MainCanvas,
                                                                  Kit::Bound(*this, &GameMainObject::CheckBundleLoad)));
}

// Bundles are loaded only when a server option exists and names AssetBundleUrl as its source. Both
// ways meet again in the white mask and MaskOpenEnd.
void GameMainObject::CheckBundleLoad() {
    ServerOption* option = ServerOption::Instance();
    if (option && option->AssetLoaderSource == AssetSource::AssetBundleUrl) {
        startRoutine(BundleLoad(option));
        return;
    }
    IntoSoliderMask(Color::white(), Kit::Bound(*this, &GameMainObject::MaskOpenEnd));
}

// The option must not be null; CheckBundleLoad has tested it. Leaving early for want of a manifest
// ends the boot chain: neither the mask nor a window is created.
Routine GameMainObject::BundleLoad(ServerOption* option) {
    Routine initialize = Velmo::AssetBundles::AssetBundleManager::Instance().Initialize(*option);
    co_await std::move(initialize);
    // Without a manifest the player chose to leave: nothing after this could load.
    if (!Velmo::AssetBundles::AssetBundleManager::Instance().Manifest()) co_return;
    // Named, not temporaries of the awaiting expression: GCC 12 destroys those twice across the
    // suspension.
    std::function<void()> endAction = Kit::Bound(*this, [](GameMainObject& root) {
        root.IntoSoliderMask(Color::white(), Kit::Bound(root, &GameMainObject::MaskOpenEnd));
    });
    std::shared_ptr<IBunldeFilterInfo> filter = std::make_shared<GuideBunldeFilterInfo>();
    Routine screen = BundleLoadScreen::CreateThenWaitDestroy(GData::MainCanvas, filter, endAction);
    co_await std::move(screen);
}

// Runs as the mask's callback, or directly when IntoSoliderMask could not create one. It leaves
// the mask in place; OutSoliderMask has to be called to remove it.
void GameMainObject::MaskOpenEnd() {
    if (OpenTitleWnd)
        TitleWnd::Create(GData::MainCanvas.get());
    else
        LoginWnd::Create(GData::MainCanvas.get());
    scene()->createObject("AttributionReporter").addComponent<AttributionReporter>();
}

// ---- solid-colour mask --------------------------------------------------------------------------

void GameMainObject::IntoSoliderMask(Color maskColor, std::function<void()> callBackAction) {
    // One mask at a time: if a white one is up and black is asked for, it stays white, its own
    // callback is untouched and the new callback runs at once.
    if (MaskObj) {
        if (callBackAction) callBackAction();
        return;
    }
    SolidColorMask* mask = SolidColorMask::Create(&sceneObject());
    if (!mask) {
        // Without a mask the caller's next step still has to run, or the boot chain would stop
        // here.
        if (callBackAction) callBackAction();
        return;
    }
    mask->MaskColor = maskColor;
    mask->CallBackAciton = std::move(callBackAction);
    MaskObj = mask;
}

void GameMainObject::OutSoliderMask(std::function<void()> callBackAction) {
    if (SolidColorMask* mask = MaskObj.get()) {
        mask->Out(std::move(callBackAction));
        // Forgotten as soon as Out returns, so the next IntoSoliderMask creates a new mask instead
        // of finding this one.
        MaskObj = nullptr;
        return;
    }
    if (callBackAction) callBackAction();
}

// ---- deep links ---------------------------------------------------------------------------------

void GameMainObject::GetDynamicLinkParameter(const std::string& url) {
    Velmo::Engine::Console::log("Received dynamic link " + url);
    const auto query = UrlParseQueryString(url);
    auto it = query.find("inviteId");
    // Each link replaces the previous id, and a link without an inviteId clears it.
    RecommendInviteId = it == query.end() ? std::string() : it->second;
}

std::map<std::string, std::string> GameMainObject::UrlParseQueryString(const std::string& url) {
    std::map<std::string, std::string> result;
    if (url.empty()) return result;
    // Keeps empty pieces, so "a&&b" gives "a", "" and "b", and a text without the separator comes
    // back as one piece. The pieces are views into the url, which is why the map below stores
    // copies.
    const auto split = [](std::string_view text, char separator) {
        std::vector<std::string_view> parts;
        size_t start = 0;
        while (true) {
            const size_t at = text.find(separator, start);
            parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) break;
            start = at + 1;
        }
        return parts;
    };
    const auto parts = split(url, '?');
    // Fewer than two pieces means there is no "?" and so no query. Only the piece after the first
    // "?" is read: "p?a=1?b=2" gives a=1 alone.
    if (parts.size() < 2) return result;
    for (std::string_view piece : split(parts[1], '&')) {
        // A piece without "=" is skipped, while "k=" gives an empty value. Text after a second "="
        // is dropped: "k=a=b" is stored as k with "a".
        const auto pair = split(piece, '=');
        // The first occurrence of a key wins.
        if (pair.size() >= 2) result.emplace(std::string(pair[0]), std::string(pair[1]));
    }
    return result;
}

// A reference field added to this component needs its own line here, or the visitor is not shown
// it.
void GameMainObject::visitRefs(Velmo::Engine::RefVisitor& v) {
    Component::visitRefs(v);
    v(Sound);
    v(LoadTexture);
    v(LoadResource);
    v(Escape);
    v(MainCanvas);
    v(AlertCanvas);
    v(MainCamera);
    v(PostProcessing);
    v(MaskObj);
}

#include "app/GData.h"

#include "app/GameMainObject.h"
#include "app/Managers/BannerManager.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Managers/GuideManager.h"
#include "app/Managers/JiugonggeManager.h"
#include "app/Managers/LoginGiftManager.h"
#include "app/Platform/PlatformNative.h"
#include "core/System/Errors.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContext.h"
#include "ui/UIHost.h"

using Velmo::DateTime;
using Velmo::Engine::Routine;
using Velmo::Engine::RoutineHandle;

namespace {

struct Hub {
    // Constructed first, so every manager given it can keep it.
    GameCore::GameSettingContext Settings{GameCore::GameSettingContext::ClientOptions()};
    ::Character Character;
    ::CoinManager CoinManager;
    ::LoginGiftManager LoginGiftManager;
    ::GuideManager GuideManager;
    ::BannerManager BannerManager;
    ::JiugonggeManager JiugonggeManager;
};

struct Clock {
    float LastUpdate = 0.0f;
    DateTime Server;
    DateTime ServerLocal;
};

std::unique_ptr<Hub>& HubStorage() {
    static std::unique_ptr<Hub> hub;
    return hub;
}

Hub& TheHub() {
    auto& hub = HubStorage();
    if (!hub) hub = std::make_unique<Hub>();
    return *hub;
}

Clock g_Clock;

class GDataUIHost final : public UIHost {
public:
    Velmo::Engine::SceneObject* AlertCanvas() const override { return GData::AlertCanvas.get(); }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    ::EscapeManager* Escape() const override { return GData::EscapeManager(); }
    RoutineHandle StartCoroutine(Routine routine) override { return GData::StartCoroutine(std::move(routine)); }
    Velmo::Engine::Camera* MainCamera() const override { return GData::MainCamera.get(); }
    void QuitApplication() override { PlatformNative::Instance().Exit(); }
};

Velmo::DateTime PlusElapsed(DateTime value) {
    const float elapsed = GData::RealtimeSinceStartup() - g_Clock.LastUpdate;
    return value.AddSeconds(static_cast<double>(elapsed));
}

}  // namespace

GameCore::GameSettingContext& GData::Settings() { return TheHub().Settings; }

Character& GData::Character() { return TheHub().Character; }

CoinManager& GData::CoinManager() { return TheHub().CoinManager; }

LoginGiftManager& GData::LoginGiftManager() { return TheHub().LoginGiftManager; }

GuideManager& GData::GuideManager() { return TheHub().GuideManager; }

BannerManager& GData::BannerManager() { return TheHub().BannerManager; }

JiugonggeManager& GData::JiugonggeManager() { return TheHub().JiugonggeManager; }

EscapeManager* GData::EscapeManager() { return gameMainObject ? gameMainObject->Escape.get() : nullptr; }

LoadResourceManager* GData::LoadResource() { return gameMainObject ? gameMainObject->LoadResource.get() : nullptr; }

LoadTextureManager* GData::LoadTexture() { return gameMainObject ? gameMainObject->LoadTexture.get() : nullptr; }

bool GData::GuideEnable() {
    if (!gameMainObject) throw Velmo::InvalidOperationException("GData.GuideEnable needs the root component.");
    return gameMainObject->GuideEnable;
}

float GData::RealtimeSinceStartup() {
    Velmo::Engine::Scene* scene = Velmo::Engine::Scene::current();
    return scene ? static_cast<float>(scene->time().unscaledTime) : 0.0f;
}

DateTime GData::ServerTime() { return PlusElapsed(g_Clock.Server); }

void GData::SetServerTime(DateTime value) {
    g_Clock.Server = value;
    g_Clock.ServerLocal = value.AddHours(static_cast<double>(Settings().TimeZone));
    g_Clock.LastUpdate = RealtimeSinceStartup();
}

DateTime GData::ServerLocalTime() { return PlusElapsed(g_Clock.ServerLocal); }

bool GData::IsAllDataLoad() {
    Hub& hub = TheHub();
    return hub.Character.IsLoad && hub.CoinManager.IsLoad && hub.LoginGiftManager.IsLoad && hub.GuideManager.IsLoad &&
           hub.BannerManager.IsLoad && hub.JiugonggeManager.IsLoad;
}

void GData::ResetIsLoad() {
    Hub& hub = TheHub();
    hub.Character.IsLoad = false;
    hub.CoinManager.IsLoad = false;
    hub.LoginGiftManager.IsLoad = false;
    hub.GuideManager.IsLoad = false;
    hub.BannerManager.IsLoad = false;
    hub.JiugonggeManager.IsLoad = false;
}

RoutineHandle GData::StartCoroutine(Routine routine) {
    if (gameMainObject) return gameMainObject->startRoutine(std::move(routine));
    if (skillEditor) return skillEditor->startRoutine(std::move(routine));
    return {};
}

void GData::StopCoroutine(const RoutineHandle& handle) {
    if (gameMainObject) gameMainObject->stopRoutine(handle);
    else if (skillEditor) skillEditor->stopRoutine(handle);
}

void GData::InstallUIHost() {
    static GDataUIHost host;
    UIHost::Install(&host);
}

void GData::Reset() {
    HubStorage().reset();
    g_Clock = Clock{};
    gameMainObject = nullptr;
    skillEditor = nullptr;
    WorldParent = nullptr;
    MainCanvas = nullptr;
    AlertCanvas = nullptr;
    MainCamera = nullptr;
    Sound = nullptr;
    PostProcessing = nullptr;
    IsFirsLogin = false;
    MainWndNeedPlayVoice = false;
}

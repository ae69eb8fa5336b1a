// The root component of the start-up scene. Its fields are set on the scene object; it registers
// itself in the hub when it wakes and is the host of the routines that the hub starts for objects
// without a component of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "app/Assets/LoadResourceManager.h"
#include "app/Assets/LoadTextureManager.h"
#include "app/Sound/SoundManager.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "core/Loggers/Logger.h"
#include "platform/EventSource.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Masks/SolidColorMask.h"

class ServerOption;

class GameMainObject : public Velmo::Engine::Component {
public:
    // Put on the root by the start-up scene.
    Velmo::Engine::Ref<SoundManager> Sound;
    Velmo::Engine::Ref<LoadTextureManager> LoadTexture;
    Velmo::Engine::Ref<LoadResourceManager> LoadResource;
    Velmo::Engine::AssetRef<EscapeManager> Escape{"GameMainObject.Escape"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainCanvas{"GameMainObject.MainCanvas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AlertCanvas{"GameMainObject.AlertCanvas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Camera> MainCamera{"GameMainObject.MainCamera"};
    Velmo::Engine::AssetRef<Velmo::Engine::PostProcessing> PostProcessing{"GameMainObject.PostProcessing"};
    bool GuideEnable = true;
    // The inviter's id taken from a deep link; sent at login.
    std::string RecommendInviteId;
    // Set on the start-up scene's root: waking sets up logging and the network component and
    // starting runs the boot chain. Off, the component only registers itself as the hub's routine
    // host (tests and tools that need no boot).
    bool IsStartupScene = false;
    // Run support: the boot chain ends in the development title window instead of the login
    // window.
    bool OpenTitleWnd = false;

    // A full-screen mask of the colour fades in and then runs the action; with a mask already
    // shown, only the action runs, at once.
    void IntoSoliderMask(Velmo::Engine::Color maskColor, std::function<void()> callBackAction = nullptr);
    // The shown mask fades out and then runs the action; without one the action runs at once.
    void OutSoliderMask(std::function<void()> callBackAction = nullptr);

    // The boot chain's steps, each run by the end of the one before.
    void ServerStatusDetect();
    void CheckBundleLoad();
    Velmo::Engine::Routine BundleLoad(ServerOption* option);
    void MaskOpenEnd();

    void GetDynamicLinkParameter(const std::string& url);
    // The query's pairs, undecoded; text after a second "?" or "=" is ignored.
    static std::map<std::string, std::string> UrlParseQueryString(const std::string& url);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The solid-colour mask currently shown.
    Velmo::Engine::Ref<SolidColorMask> MaskObj;
    Velmo::Platform::SubscriptionId m_LinkSubscription = 0;
    // The log target attached when waking; detached with the component.
    std::shared_ptr<Velmo::Loggers::ILogTarget> m_LogWriter;
};

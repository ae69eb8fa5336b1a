// What the social windows' tests need around them: a kit host that records the requests sent (with
// their time-outs to fire by hand) and the mask lifts, answers texts from the hub's game data and
// hosts routines, a back-key stack and an alert canvas, in-memory preferences and a headless device.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Answers the kit's calls from plain pointers that the fixture fills in and does not own anything
// they point to. Nothing is really sent: a request stays in Sends until the test looks at it.
class SocialHost final : public UIHost {
public:
    struct Sent {
        std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> Message;
        // Never called by the host itself. A test calls it to play a time-out at the moment it
        // chooses.
        std::function<void()> OnTimeout;
    };
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::Component* RoutineHost = nullptr;
    std::vector<Sent> Sends;
    int MaskLifts = 0;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        // Without a routine host the routine is dropped and an empty handle is returned, so such a
        // routine never runs.
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void OutChangeMask() override { ++MaskLifts; }
    void SendMessage(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message,
                     const Velmo::Serialization::TypeInfo*, std::function<void()> onTimeout, float) override {
        Sends.push_back({std::move(message), std::move(onTimeout)});
    }
    // Picks the requests of one type in the order they were sent; the others are skipped by the
    // failed cast.
    template <class T>
    std::vector<std::shared_ptr<const T>> SentOf() const {
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& s : Sends)
            if (auto t = std::dynamic_pointer_cast<const T>(s.Message)) out.push_back(t);
        return out;
    }
};

class SocialTest : public testing::Test {
protected:
    SocialTest() {
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        // The back-key stack is a component, so it also serves as the component that routines run
        // on.
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        UIHost::Install(&m_Host);
        PlatformServices::Install({m_Device, m_Prefs, nullptr, nullptr});
    }
    // The alert is deleted and the scene stepped while host, services and stores are still
    // installed, so code that runs in that step can reach them. The host must be uninstalled here
    // because m_Host is destroyed before m_Scene.
    ~SocialTest() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    EscapeManager& Stack() { return *m_Host.Stack; }
    void BackKey() {
        // The press takes effect in the frame that follows, so the key and the step belong
        // together.
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }
    // Gives an empty string when no alert is open, so a comparison fails instead of reading
    // through null.
    static std::string AlertText() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }

    std::shared_ptr<Platform::HeadlessDevice> m_Device = std::make_shared<Platform::HeadlessDevice>();
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    // Declared before the clock, which keeps a reference to it and must be destroyed first.
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    SocialHost m_Host;
};

}  // namespace Velmo::Testing

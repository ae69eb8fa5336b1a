// A stand-in for the shell in kit tests: a scene with an alert canvas, a back-key stack, a routine
// host, a quit counter, the sound effects asked for, the bundle references released and an
// optional asset loader, installed as the kit's host for the fixture's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

class TestUIHost final : public UIHost {
public:
    struct PlayedSound {
        std::shared_ptr<Engine::AudioClip> Clip;
        bool IsLoop = false;
        float Pitch = 0.0f;
    };

    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::Component* RoutineHost = nullptr;
    Engine::Camera* Camera = nullptr;
    const GameCore::GameSettingContext* TextTable = nullptr;
    int Quits = 0;
    std::vector<PlayedSound> Sounds;
    bool EffectMute = false;
    float EffectVolume = 1.0f;
    // Answers asset loads instead of the engine's catalogue when set.
    std::function<std::shared_ptr<Engine::AssetRequest>(std::string_view)> Loader;
    // The paths whose bundle reference was released, in order.
    std::vector<std::string> Released;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return TextTable; }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return Camera; }
    void QuitApplication() override { ++Quits; }
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float pitch) override {
        Sounds.push_back({std::move(clip), isLoop, pitch});
    }
    bool SoundMute() const override { return EffectMute; }
    float SoundVolume() const override { return EffectVolume; }
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return Loader ? Loader(path) : UIHost::LoadAssetAsync(path);
    }
    void UnloadAssetBundleOfAsset(const std::string& path) override { Released.push_back(path); }
};

class KitTest : public testing::Test {
protected:
    KitTest() {
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        UIHost::Install(&m_Host);
    }
    ~KitTest() override {
        UIHost::Install(nullptr);
        GuideWnd::Instance = nullptr;
    }

    EscapeManager& Stack() { return *m_Host.Stack; }
    void BackKey() {
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }
    // Active children of the alert canvas that carry T.
    template <class T>
    std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (size_t i = 0; i < m_Host.Canvas->childCount(); ++i)
            if (auto* t = m_Host.Canvas->child(i).getComponent<T>(); t && m_Host.Canvas->child(i).activeSelf())
                out.push_back(t);
        return out;
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    TestUIHost m_Host;
};

}  // namespace Velmo::Testing

// The kit's host for battle window tests: the test host's canvas, stack and text table, with the
// shell's mask and network roads, so that a window's requests raise the router's mask and reach
// the scripted client as they do in the client.
#pragma once

#include <memory>
#include <utility>

#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {

class ShellUIHost final : public UIHost {
public:
    explicit ShellUIHost(TestUIHost& kit) : m_Kit(kit) {}

    Engine::SceneObject* AlertCanvas() const override { return m_Kit.AlertCanvas(); }
    const GameCore::GameSettingContext* Settings() const override { return m_Kit.Settings(); }
    EscapeManager* Escape() const override { return m_Kit.Escape(); }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return m_Kit.StartCoroutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return m_Kit.MainCamera(); }
    void QuitApplication() override { m_Kit.QuitApplication(); }
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return m_Kit.LoadAssetAsync(path);
    }
    void UnloadAssetBundleOfAsset(const std::string& path) override { m_Kit.UnloadAssetBundleOfAsset(path); }
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float pitch) override {
        m_Kit.PlaySound(std::move(clip), isLoop, pitch);
    }
    bool SoundMute() const override { return m_Kit.SoundMute(); }
    float SoundVolume() const override { return m_Kit.SoundVolume(); }

    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        MainScreen::IntoKitMask(std::move(covered), loading, blur);
    }
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                     const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }

private:
    TestUIHost& m_Kit;
};

}  // namespace Velmo::Testing

// The shell services the interface kit calls, behind one interface that the shell fills at
// start-up (the kit sits below the shell and never includes it). The kit asks the installed host
// each time; without one it falls back to no canvas, no back-key stack, fallback texts and no
// quitting, so kit classes also work in tests that need nothing more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routines/Routine.h"

namespace GameCore {
class GameSettingContext;
namespace ItemSystem::ItemBase {
class ICharacterItemManagerBase;
}
namespace CoinSystem::CoinBase {
class ICharacterCoinManagerBase;
}
}  // namespace GameCore
namespace Velmo::Network::Protocols {
class ProtocolBase;
}
namespace Velmo::Serialization {
class TypeInfo;
}
namespace Velmo::Engine {
class AssetRequest;
class AudioClip;
class Camera;
class SceneObject;
}  // namespace Velmo::Engine
class EscapeManager;

class UIHost {
public:
    virtual ~UIHost() = default;

    // The canvas for alerts and tips; none before the root component handed it over.
    virtual Velmo::Engine::SceneObject* AlertCanvas() const = 0;
    // The game-data context whose text table the kit reads; none when there is none.
    virtual const GameCore::GameSettingContext* Settings() const = 0;
    // The back-key stack; none when the root component is gone.
    virtual EscapeManager* Escape() const = 0;
    // Starts a routine on the shared host; an empty handle when there is no host.
    virtual Velmo::Engine::RoutineHandle StartCoroutine(Velmo::Engine::Routine routine) = 0;
    // The camera that converts screen points to the world; none without one.
    virtual Velmo::Engine::Camera* MainCamera() const = 0;
    // Asks the platform to quit the application.
    virtual void QuitApplication() = 0;

    // The asset loader's asynchronous load of a window's or picture's path; by default the
    // engine's catalogue, which holds built-in resources and the assets of loaded bundles.
    virtual std::shared_ptr<Velmo::Engine::AssetRequest> LoadAssetAsync(std::string_view path);
    // Releases the bundle reference that loading the asset at `path` took; nothing by default.
    virtual void UnloadAssetBundleOfAsset(const std::string& path) { (void)path; }
    // Asks the engine to free assets nothing uses any more.
    virtual void UnloadUnusedAssets();
    // A sound effect through the sound service; nothing by default.
    virtual void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch) {
        (void)clip;
        (void)isLoop;
        (void)pitch;
    }
    // The sound-effect mute and volume of the sound service, for kit components that play through
    // their own audio source; heard at full volume by default.
    virtual bool SoundMute() const { return false; }
    virtual float SoundVolume() const { return 1.0f; }
    // Takes the screen router's transition mask away; nothing by default.
    virtual void OutChangeMask() {}
    // Raises the screen router's transition mask (the loading or the connecting picture, over a
    // blurred still or not); `covered` runs once the screen is covered. By default there is no
    // mask and `covered` runs at once.
    virtual void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) {
        (void)loading;
        (void)blur;
        if (covered) covered();
    }
    // Which transition mask covers the screen now: an id no later mask takes again, 0 when none
    // does; none when the host does not tell masks apart.
    virtual std::optional<std::uint64_t> ChangeMaskId() const { return std::nullopt; }
    // Runs `then` once no transition mask is on the screen, one still fading out included; at once
    // by default.
    virtual void AfterChangeMask(std::function<void()> then) {
        if (then) then();
    }
    // Hands a message to the network; with a reply type, arms that reply's time-out, which runs
    // `onTimeout` when no reply of the type came within `timeoutSecs`. Dropped by default.
    virtual void SendMessage(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message,
                             const Velmo::Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                             float timeoutSecs) {
        (void)message;
        (void)replyType;
        (void)onTimeout;
        (void)timeoutSecs;
    }
    // The account's item records and coins that item cells count against; none by default (the
    // player then owns nothing).
    virtual const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const { return nullptr; }
    virtual const GameCore::CoinSystem::CoinBase::ICharacterCoinManagerBase* Coins() const { return nullptr; }
    // The player's option to show the prompt marks on cost cells; off by default.
    virtual bool OpenPrompt() const { return false; }

    // The installed host, or none. Install does not take ownership; null removes the host.
    static UIHost* Current();
    static void Install(UIHost* host);

    // The text of a text id ("string#" and the id when it or the table is missing).
    static std::string GetString(uint32_t id);
    static Velmo::Engine::SceneObject* AlertParent();
    static EscapeManager* EscapeStack();
    // Through the installed host, else the defaults above.
    static std::shared_ptr<Velmo::Engine::AssetRequest> LoadAsync(std::string_view path);
    static void ReleaseAsset(const std::string& path);
    static void FreeUnusedAssets();
    static void HideChangeMask();
};

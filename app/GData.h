// The client's one global hub: the game-data context, one client manager per feature, the scene
// objects the root component hands over, the server clock and two flags of the home window.
// Built on first use; main thread only (the game-data loading workers fill Settings while the
// main thread waits on them).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/System/DateTime.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"

namespace GameCore {
class GameSettingContext;
}
namespace Velmo::Engine {
class Camera;
class Component;
class PostProcessing;
class SceneObject;
}  // namespace Velmo::Engine
class BannerManager;
class BattleRecordManager;
class Character;
class CoinManager;
class DrawCardManager;
class EditTeamManager;
class ExploreManager;
class FatigueManager;
class FriendManager;
class GiftBoxManager;
class GuideManager;
class GuildManager;
class HeroManager;
class IAPShopManager;
class IGuildManager;
class InviteRewardManager;
class ItemManager;
class JiugonggeManager;
class LoginGiftManager;
class QuestManager;
class ShopManager;
class StageManager;
class SupportManager;
class TimeControlManager;
class VIPManager;
class EscapeManager;
class GameMainObject;
class LoadResourceManager;
class LoadTextureManager;
class SoundManager;

class GData {
public:
    // The prefix features put before an asset's path when they ask the asset loader for it.
    static inline const std::string AssetBundlePath = "Assets/Bundles/";

    // Created on first read: the client's options (no snapshot compression, no secret).
    static GameCore::GameSettingContext& Settings();

    // The managers, created once in this order on first use.
    static ::Character& Character();
    static ::FatigueManager& FatigueManager();
    static ::ItemManager& ItemManager();
    static ::HeroManager& HeroManager();
    static ::GiftBoxManager& GiftBoxManager();
    static ::CoinManager& CoinManager();
    static ::ShopManager& ShopManager();
    static ::QuestManager& QuestManager();
    static ::LoginGiftManager& LoginGiftManager();
    static ::ExploreManager& ExploreManager();
    static ::StageManager& StageManager();
    static ::TimeControlManager& TimeControlManager();
    static ::EditTeamManager& EditTeamManager();
    static ::SupportManager& SupportManager();
    static ::FriendManager& FriendManager();
    static ::InviteRewardManager& InviteRewardManager();
    static ::DrawCardManager& DrawCardManager();
    static ::IGuildManager& GuildManager();
    static ::GuideManager& GuideManager();
    static ::BannerManager& BannerManager();
    static ::BattleRecordManager& BattleRecordManager();
    static ::JiugonggeManager& JiugonggeManager();
    static ::VIPManager& VIPManager();
    static ::IAPShopManager& IAPShopManager();

    static inline Velmo::Engine::Ref<::GameMainObject> gameMainObject;
    // The skill editor tool's component, when that tool scene runs.
    static inline Velmo::Engine::Ref<Velmo::Engine::Component> skillEditor;
    static inline Velmo::Engine::Ref<Velmo::Engine::SceneObject> WorldParent;
    static inline Velmo::Engine::Ref<Velmo::Engine::SceneObject> MainCanvas;
    static inline Velmo::Engine::Ref<Velmo::Engine::SceneObject> AlertCanvas;
    static inline Velmo::Engine::Ref<Velmo::Engine::Camera> MainCamera;
    static inline Velmo::Engine::Ref<::SoundManager> Sound;
    static inline Velmo::Engine::Ref<Velmo::Engine::PostProcessing> PostProcessing;

    // Set when the home screen is created after login; cleared by the home window.
    static inline bool IsFirsLogin = false;
    static inline bool MainWndNeedPlayVoice = false;

    // The root component's, or none without it.
    static ::EscapeManager* EscapeManager();
    static LoadResourceManager* LoadResource();
    static LoadTextureManager* LoadTexture();
    // Needs the root component (InvalidOperationException without it).
    static bool GuideEnable();

    // The last server time plus the real seconds since it was set (the difference taken in
    // single precision). Before the first set: the default date plus the time since start.
    static Velmo::DateTime ServerTime();
    // Stores the time, the time shifted by the game's TimeZone hours, and the real time now.
    static void SetServerTime(Velmo::DateTime value);
    static Velmo::DateTime ServerLocalTime();

    // Every manager's loaded flag, tested in the hub's order.
    static bool IsAllDataLoad();
    // Clears the loaded flags except those of the invitation rewards and the premium shop.
    static void ResetIsLoad();

    // On the root component, else on the skill editor, else nothing (an empty handle).
    static Velmo::Engine::RoutineHandle StartCoroutine(Velmo::Engine::Routine routine);
    static void StopCoroutine(const Velmo::Engine::RoutineHandle& handle);

    // The engine's real time since start, in seconds, as the single-precision value the clock
    // subtracts; 0 without a scene.
    static float RealtimeSinceStartup();

    // Makes the interface kit reach the hub (alert canvas, texts, back-key stack, routine host).
    static void InstallUIHost();

    // Rebuilds the hub as at first use: new managers and context, no scene objects, flags and
    // clock cleared. For tests and tools that need a fresh hub.
    static void Reset();
};

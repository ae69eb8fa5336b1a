// The client's one global hub: the game-data context, the account and coins, one slot per feature
// store (each feature installs its stores when the program is composed), the scene objects the
// root component hands over, the server clock and two flags of the home window.
// Built on first use; main thread only (the game-data loading workers fill Settings while the
// main thread waits on them).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/System/DateTime.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Object.h"

namespace GameCore {
class GameSettingContext;
namespace EditTeamSystem::EditTeamBase {
class CharacterEditTeamManagerBase;
}
namespace HeroSystem::HeroBase {
class CharacterHeroManagerBase;
}
namespace ItemSystem::ItemBase {
class ICharacterItemManagerBase;
}
namespace StageSystem::StageBase {
class CharacterStageManagerBase;
}
namespace SupportSystem::SupportBase {
class CharacterSupportManagerBase;
}
}  // namespace GameCore
namespace Velmo::Engine {
class Camera;
class Component;
class PostProcessing;
class SceneObject;
}  // namespace Velmo::Engine
class Character;
class CoinManager;
class EscapeManager;
class GameMainObject;
class LoadResourceManager;
class LoadTextureManager;
class SoundManager;

// A feature's store, held by the hub for the app's lifetime. Its loaded flags are what the
// all-loaded test reads and what a reconnect clears.
class ClientStore {
public:
    virtual ~ClientStore() = default;
    virtual bool DataLoaded() const = 0;
    virtual void ResetDataLoaded() = 0;
};

// The hub's store slots, in the order the hub creates their stores (the account and the coins,
// which the shell owns, are created first and second and are no slots).
enum class StoreSlot : uint8_t {
    FatigueManager,
    ItemManager,
    HeroManager,
    GiftBoxManager,
    ShopManager,
    QuestManager,
    LoginGiftManager,
    ExploreManager,
    StageManager,
    TimeControlManager,
    EditTeamManager,
    SupportManager,
    FriendManager,
    InviteRewardManager,
    DrawCardManager,
    GuildManager,
    GuideManager,
    BannerManager,
    BattleRecordManager,
    JiugonggeManager,
    VIPManager,
    IAPShopManager,
    Count
};

// The slot a type is reached through: a store names its own (`static constexpr StoreSlot Slot`);
// the shared game core's store bases, through which the shell reads account state, are mapped here.
template <class T>
struct StoreSlotOf {
    static constexpr StoreSlot value = T::Slot;
};
template <>
struct StoreSlotOf<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase> {
    static constexpr StoreSlot value = StoreSlot::HeroManager;
};
template <>
struct StoreSlotOf<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase> {
    static constexpr StoreSlot value = StoreSlot::EditTeamManager;
};
template <>
struct StoreSlotOf<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase> {
    static constexpr StoreSlot value = StoreSlot::ItemManager;
};
template <>
struct StoreSlotOf<GameCore::StageSystem::StageBase::CharacterStageManagerBase> {
    static constexpr StoreSlot value = StoreSlot::StageManager;
};
template <>
struct StoreSlotOf<GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase> {
    static constexpr StoreSlot value = StoreSlot::SupportManager;
};

class GData {
public:
    // The prefix features put before an asset's path when they ask the asset loader for it.
    static inline const std::string AssetBundlePath = "Assets/Bundles/";

    // Created on first read: the client's options (no snapshot compression, no secret).
    static GameCore::GameSettingContext& Settings();

    // The shell's own stores, created on first use.
    static ::Character& Character();
    static ::CoinManager& CoinManager();

    // A feature's store by its type, by one of its interfaces or by its shared base.
    // InvalidOperationException when its slot holds no store or a store of another type.
    template <class T>
    static T& Get() {
        T* store = dynamic_cast<T*>(&Store(StoreSlotOf<T>::value));
        if (!store) WrongStore(StoreSlotOf<T>::value);
        return *store;
    }
    static bool IsInstalled(StoreSlot slot);
    // The store in a slot; none when the slot is empty.
    static ClientStore* Find(StoreSlot slot);

    // Gives a slot the factory of its store: the store is built now when the hub exists, and again
    // whenever Reset rebuilds the hub. Installing a slot again replaces its store.
    using StoreFactory = std::function<std::unique_ptr<ClientStore>(GameCore::GameSettingContext& settings)>;
    static void Install(StoreSlot slot, StoreFactory factory);
    // T is built with the game-data context when it takes one.
    template <class T>
    static void Install() {
        Install(T::Slot, [](GameCore::GameSettingContext& settings) -> std::unique_ptr<ClientStore> {
            if constexpr (std::is_constructible_v<T, GameCore::GameSettingContext&>)
                return std::make_unique<T>(settings);
            else
                return std::make_unique<T>();
        });
    }
    // Empties every slot and forgets its factory (tests).
    static void UninstallAll();
    // The slot's name as the logs and errors give it ("HeroManager").
    static const char* SlotName(StoreSlot slot);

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

    // Every store's loaded flag, tested in the all-loaded order; a slot without a store counts as
    // not loaded.
    static bool IsAllDataLoad();
    // The stores not loaded yet, in the all-loaded order, separated by ", " (for the log).
    static std::string NotLoadedStores();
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

    // Rebuilds the hub as at first use: new stores (from the installed factories) and context, no
    // scene objects, flags and clock cleared. For tests and tools that need a fresh hub.
    static void Reset();

private:
    static ClientStore& Store(StoreSlot slot);
    [[noreturn]] static void WrongStore(StoreSlot slot);
};

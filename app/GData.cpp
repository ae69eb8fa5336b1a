/*
 * Keeps the client's shared state in one lazily built Hub, with the server clock and the scene
 * references kept beside it. The store factories live outside the hub, so they can be installed
 * before it exists and are used again when it is rebuilt. Accessors go through TheHub, which
 * builds the hub on demand, while Install, UninstallAll and Reset look at HubStorage and act only
 * on a hub that is already there. GDataUIHost lets the interface kit reach this state and the
 * shell's services without depending on GData.
 */
#include "app/GData.h"

#include <array>
#include <iterator>

#include "app/Assets/AssetLoader.h"
#include "app/Bundles/AssetBundleManager.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformNative.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/System/Errors.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "ui/UIHost.h"

using Velmo::DateTime;
using Velmo::Engine::Routine;
using Velmo::Engine::RoutineHandle;

namespace {

constexpr size_t SlotCount = static_cast<size_t>(StoreSlot::Count);

// Indexed by the enum's value, so a new slot needs its name at the same position. A list that is
// one name short still compiles and leaves a null pointer at the end.
constexpr const char* SlotNames[SlotCount] = {
    "FatigueManager",  "ItemManager",      "HeroManager",    "GiftBoxManager",      "ShopManager",
    "QuestManager",    "LoginGiftManager", "ExploreManager", "StageManager",        "TimeControlManager",
    "EditTeamManager", "SupportManager",   "FriendManager",  "InviteRewardManager", "DrawCardManager",
    "GuildManager",    "GuideManager",     "BannerManager",  "BattleRecordManager", "JiugonggeManager",
    "VIPManager",      "IAPShopManager"};

// The all-loaded test's order of the feature stores; the account comes first and the coins after
// the gift box.
constexpr StoreSlot AllLoadedOrder[] = {StoreSlot::FatigueManager,
                                        StoreSlot::ItemManager,
                                        StoreSlot::GiftBoxManager,
                                        /* coins */ StoreSlot::ShopManager,
                                        StoreSlot::HeroManager,
                                        StoreSlot::DrawCardManager,
                                        StoreSlot::LoginGiftManager,
                                        StoreSlot::ExploreManager,
                                        StoreSlot::StageManager,
                                        StoreSlot::TimeControlManager,
                                        StoreSlot::EditTeamManager,
                                        StoreSlot::SupportManager,
                                        StoreSlot::FriendManager,
                                        StoreSlot::InviteRewardManager,
                                        StoreSlot::QuestManager,
                                        StoreSlot::GuildManager,
                                        StoreSlot::GuideManager,
                                        StoreSlot::BannerManager,
                                        StoreSlot::BattleRecordManager,
                                        StoreSlot::JiugonggeManager,
                                        StoreSlot::VIPManager,
                                        StoreSlot::IAPShopManager};
// Stops the build when a slot is added to the enum but not to the order above. Only the number is
// compared: a slot listed twice in place of another would pass.
static_assert(std::size(AllLoadedOrder) == SlotCount);

// The table is created on the first call, so a factory can be installed at any moment of start-up,
// whatever order the globals of different files are initialised in.
std::array<GData::StoreFactory, SlotCount>& Factories() {
    static std::array<GData::StoreFactory, SlotCount> factories;
    return factories;
}

struct Hub {
    // Constructed first, so every store given it can keep it.
    GameCore::GameSettingContext Settings{GameCore::GameSettingContext::ClientOptions()};
    ::Character Character;
    ::CoinManager CoinManager;
    // Declared last, therefore destroyed first: the stores go while the context, the account and
    // the coins still exist.
    std::array<std::unique_ptr<ClientStore>, SlotCount> Stores;

    // Builds the stores in enum order and leaves a slot without a factory null. A factory must
    // work with the settings it is handed: the pointer in HubStorage is still null during this
    // constructor, so a call to GData::Settings from here would start building another hub.
    Hub() {
        for (size_t i = 0; i < SlotCount; ++i)
            if (Factories()[i]) Stores[i] = Factories()[i](Settings);
    }
};

// Both times share one LastUpdate, so they have to be set together.
struct Clock {
    float LastUpdate = 0.0f;
    DateTime Server;
    DateTime ServerLocal;
};

// Gives out the pointer itself, so a caller can test for a hub without creating one, and Reset can
// empty it.
std::unique_ptr<Hub>& HubStorage() {
    static std::unique_ptr<Hub> hub;
    return hub;
}

// The reference, and those to the hub's members, hold only until Reset destroys the hub.
Hub& TheHub() {
    auto& hub = HubStorage();
    if (!hub) hub = std::make_unique<Hub>();
    return *hub;
}

Clock g_Clock;

// Has no state of its own and asks GData anew on each call, so the one installed host stays usable
// after Reset has replaced the hub.
class GDataUIHost final : public UIHost {
public:
    Velmo::Engine::SceneObject* AlertCanvas() const override { return GData::AlertCanvas.get(); }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    ::EscapeManager* Escape() const override { return GData::EscapeManager(); }
    RoutineHandle StartCoroutine(Routine routine) override { return GData::StartCoroutine(std::move(routine)); }
    Velmo::Engine::Camera* MainCamera() const override { return GData::MainCamera.get(); }
    void QuitApplication() override { PlatformNative::Instance().Exit(); }
    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    std::optional<std::uint64_t> ChangeMaskId() const override { return MainScreen::ShownMaskId(); }
    void AfterChangeMask(std::function<void()> then) override { MainScreen::AfterMaskGone(std::move(then)); }
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        // Without the screen router there is no mask to wait for: the step goes on at once.
        if (!MainScreen::Instance()) {
            if (covered) covered();
            return;
        }
        MainScreen::IntoKitMask(std::move(covered), loading, blur);
    }
    void SendMessage(std::shared_ptr<const Velmo::Network::Protocols::ProtocolBase> message,
                     const Velmo::Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch) override {
        // Before the root component has handed over its sound manager, the request is dropped
        // silently.
        if (GData::Sound) GData::Sound->PlaySound(std::move(clip), isLoop, pitch);
    }
    bool SoundMute() const override { return SoundManager::SoundMute(); }
    float SoundVolume() const override { return SoundManager::SoundVolume(); }
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const override {
        // Asked first because Get throws on an empty slot, whereas the kit is to receive null. A
        // store of the wrong type in the slot still throws.
        if (!GData::IsInstalled(StoreSlot::ItemManager)) return nullptr;
        return &GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>();
    }
    const GameCore::CoinSystem::CoinBase::ICharacterCoinManagerBase* Coins() const override {
        return &GData::CoinManager();
    }
    bool OpenPrompt() const override { return PlayerPrefsManager::OpenPrompt(); }
    std::shared_ptr<Velmo::Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return AssetLoader::LoadRequestAsync(std::string(path));
    }
    void UnloadAssetBundleOfAsset(const std::string& path) override {
        if (auto* bundles = Velmo::AssetBundles::AssetBundleManager::Existing())
            bundles->UnloadAssetBundleOfAsset(path);
    }
};

// Adds the real seconds since the last SetServerTime. A time of 12:00:00 stored at real time 100
// and read at 130.5 gives 12:00:30.5.
Velmo::DateTime PlusElapsed(DateTime value) {
    const float elapsed = GData::RealtimeSinceStartup() - g_Clock.LastUpdate;
    return value.AddSeconds(static_cast<double>(elapsed));
}

}  // namespace

GameCore::GameSettingContext& GData::Settings() { return TheHub().Settings; }

Character& GData::Character() { return TheHub().Character; }

CoinManager& GData::CoinManager() { return TheHub().CoinManager; }

ClientStore& GData::Store(StoreSlot slot) {
    const auto index = static_cast<size_t>(slot);
    // The range is tested before the array is read, so StoreSlot::Count throws as well, with "?"
    // as its name in the message.
    if (index >= SlotCount || !TheHub().Stores[index])
        throw Velmo::InvalidOperationException(std::string("GData: no ") + SlotName(slot) + " is installed.");
    return *TheHub().Stores[index];
}

// Reached from Get when the cast fails, for instance when the store in the ItemManager slot does
// not implement the item interface asked for.
void GData::WrongStore(StoreSlot slot) {
    throw Velmo::InvalidOperationException(std::string("GData: the ") + SlotName(slot) +
                                           " slot holds a store of another type.");
}

bool GData::IsInstalled(StoreSlot slot) { return Find(slot) != nullptr; }

// Even this question builds the hub, and with it the store of each installed factory, when there
// is none yet.
ClientStore* GData::Find(StoreSlot slot) {
    const auto index = static_cast<size_t>(slot);
    return index < SlotCount ? TheHub().Stores[index].get() : nullptr;
}

void GData::Install(StoreSlot slot, StoreFactory factory) {
    const auto index = static_cast<size_t>(slot);
    if (index >= SlotCount) throw Velmo::ArgumentException("GData.Install: no such store slot.");
    // The factory is kept even when a hub exists, since the next hub is built from this table. A
    // null factory empties the slot.
    Factories()[index] = std::move(factory);
    // The new store is complete before the assignment destroys the old one, so the two exist side
    // by side for a moment. References to the old store are invalid afterwards.
    if (auto& hub = HubStorage()) hub->Stores[index] = Factories()[index] ? Factories()[index](hub->Settings) : nullptr;
}

// Clears the factories as well as the stores, so a later Reset also gives empty slots. The
// context, the account and the coins stay as they are.
void GData::UninstallAll() {
    for (auto& factory : Factories()) factory = nullptr;
    if (auto& hub = HubStorage())
        for (auto& store : hub->Stores) store.reset();
}

const char* GData::SlotName(StoreSlot slot) {
    const auto index = static_cast<size_t>(slot);
    return index < SlotCount ? SlotNames[index] : "?";
}

EscapeManager* GData::EscapeManager() { return gameMainObject ? gameMainObject->Escape.get() : nullptr; }

LoadResourceManager* GData::LoadResource() { return gameMainObject ? gameMainObject->LoadResource.get() : nullptr; }

LoadTextureManager* GData::LoadTexture() { return gameMainObject ? gameMainObject->LoadTexture.get() : nullptr; }

bool GData::GuideEnable() {
    if (!gameMainObject) throw Velmo::InvalidOperationException("GData.GuideEnable needs the root component.");
    return gameMainObject->GuideEnable;
}

// A float near 131072 seconds, about 36 hours, moves in steps of 1/64 second, so the elapsed time
// gets coarser the longer the engine runs.
float GData::RealtimeSinceStartup() {
    Velmo::Engine::Scene* scene = Velmo::Engine::Scene::current();
    return scene ? static_cast<float>(scene->time().unscaledTime) : 0.0f;
}

DateTime GData::ServerTime() { return PlusElapsed(g_Clock.Server); }

void GData::SetServerTime(DateTime value) {
    g_Clock.Server = value;
    // With a TimeZone of 8, a server time of 04:00 is stored as 12:00 local. The shift is taken
    // once, here: a TimeZone changed later counts only from the next call.
    g_Clock.ServerLocal = value.AddHours(static_cast<double>(Settings().TimeZone));
    g_Clock.LastUpdate = RealtimeSinceStartup();
}

DateTime GData::ServerLocalTime() { return PlusElapsed(g_Clock.ServerLocal); }

namespace {

// Each entry of the all-loaded test in its order, with its name: false names what is missing.
template <class Visit>
void ForEachLoadFlag(Hub& hub, Visit&& visit) {
    // The visitor's answer steers the walk: true goes on to the next entry, false ends it. An
    // empty slot is reported as not loaded without being dereferenced.
    auto slot = [&](StoreSlot s) {
        const auto& store = hub.Stores[static_cast<size_t>(s)];
        return visit(store && store->DataLoaded(), GData::SlotName(s));
    };
    if (!visit(hub.Character.IsLoad, "Character")) return;
    for (StoreSlot s : AllLoadedOrder) {
        // The coins have no slot, so they are slipped in just before the shop: the walk runs from
        // GiftBoxManager to CoinManager to ShopManager. Moving the shop in the order moves the
        // coins with it.
        if (s == StoreSlot::ShopManager && !visit(hub.CoinManager.IsLoad, "CoinManager")) return;
        if (!slot(s)) return;
    }
}

}  // namespace

bool GData::IsAllDataLoad() {
    bool all = true;
    // An assignment, not a comparison: the flag is stored and returned, so the first false ends
    // the walk and remains the result.
    ForEachLoadFlag(TheHub(), [&](bool loaded, const char*) { return all = loaded; });
    return all;
}

// Always answers true, so the walk covers every entry. With only the coins and the shop missing
// the result is "CoinManager, ShopManager"; with all loaded it is empty.
std::string GData::NotLoadedStores() {
    std::string names;
    ForEachLoadFlag(TheHub(), [&](bool loaded, const char* name) {
        if (!loaded) names += (names.empty() ? "" : ", ") + std::string(name);
        return true;
    });
    return names;
}

void GData::ResetIsLoad() {
    Hub& hub = TheHub();
    hub.Character.IsLoad = false;
    hub.CoinManager.IsLoad = false;
    // The invitation rewards and the premium shop keep their flags.
    for (size_t i = 0; i < SlotCount; ++i) {
        const auto slot = static_cast<StoreSlot>(i);
        // Exceptions are named here, so a newly added slot is cleared by default. As the account's
        // flag is cleared too, IsAllDataLoad stays false until the account is loaded again.
        if (slot == StoreSlot::InviteRewardManager || slot == StoreSlot::IAPShopManager) continue;
        if (hub.Stores[i]) hub.Stores[i]->ResetDataLoaded();
    }
}

RoutineHandle GData::StartCoroutine(Routine routine) {
    if (gameMainObject) return gameMainObject->startRoutine(std::move(routine));
    if (skillEditor) return skillEditor->startRoutine(std::move(routine));
    return {};
}

// The host is chosen again at the time of this call, in the same order as in StartCoroutine, so a
// handle should be stopped while the host that started it is still the one chosen.
void GData::StopCoroutine(const RoutineHandle& handle) {
    if (gameMainObject)
        gameMainObject->stopRoutine(handle);
    else if (skillEditor)
        skillEditor->stopRoutine(handle);
}

void GData::InstallUIHost() {
    // Static because UIHost is given only a pointer: the object has to outlive this call. Calling
    // again installs the same host.
    static GDataUIHost host;
    UIHost::Install(&host);
}

void GData::Reset() {
    // The pointer is already null while the old hub is being destroyed, so a store's destructor
    // must not call GData's accessors: that would build a new hub in the middle of the reset. The
    // factories are kept.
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

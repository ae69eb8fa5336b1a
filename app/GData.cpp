#include "app/GData.h"

#include "app/Bundles/AssetBundleManager.h"
#include "app/GameMainObject.h"
#include "app/Managers/BannerManager.h"
#include "app/Managers/BattleRecordManager.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Managers/DrawCardManager.h"
#include "app/Managers/EditTeamManager.h"
#include "app/Managers/ExploreManager.h"
#include "app/Managers/FatigueManager.h"
#include "app/Managers/FriendManager.h"
#include "app/Managers/GiftBoxManager.h"
#include "app/Managers/GuideManager.h"
#include "app/Managers/GuildManager.h"
#include "app/Managers/HeroManager.h"
#include "app/Managers/IAPShopManager.h"
#include "app/Managers/InviteRewardManager.h"
#include "app/Managers/ItemManager.h"
#include "app/Managers/JiugonggeManager.h"
#include "app/Managers/LoginGiftManager.h"
#include "app/Managers/QuestManager.h"
#include "app/Managers/ShopManager.h"
#include "app/Managers/StageManager.h"
#include "app/Managers/SupportManager.h"
#include "app/Managers/TimeControlManager.h"
#include "app/Managers/VIPManager.h"
#include "app/Platform/PlatformNative.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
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
    ::FatigueManager FatigueManager{Settings};
    ::ItemManager ItemManager{Settings};
    ::HeroManager HeroManager{Settings};
    ::GiftBoxManager GiftBoxManager{Settings};
    ::CoinManager CoinManager;
    ::ShopManager ShopManager{Settings};
    ::QuestManager QuestManager{Settings};
    ::LoginGiftManager LoginGiftManager;
    ::ExploreManager ExploreManager;
    ::StageManager StageManager{Settings};
    ::TimeControlManager TimeControlManager;
    ::EditTeamManager EditTeamManager;
    ::SupportManager SupportManager;
    ::FriendManager FriendManager;
    ::InviteRewardManager InviteRewardManager{Settings};
    ::DrawCardManager DrawCardManager{Settings};
    ::GuildManager GuildManager;
    ::GuideManager GuideManager;
    ::BannerManager BannerManager;
    ::BattleRecordManager BattleRecordManager;
    ::JiugonggeManager JiugonggeManager;
    ::VIPManager VIPManager;
    ::IAPShopManager IAPShopManager{Settings};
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
    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip, bool isLoop, float pitch) override {
        if (GData::Sound) GData::Sound->PlaySound(std::move(clip), isLoop, pitch);
    }
    bool SoundMute() const override { return SoundManager::SoundMute(); }
    float SoundVolume() const override { return SoundManager::SoundVolume(); }
    void UnloadAssetBundleOfAsset(const std::string& path) override {
        if (auto* bundles = Velmo::AssetBundles::AssetBundleManager::Existing()) bundles->UnloadAssetBundleOfAsset(path);
    }
};

Velmo::DateTime PlusElapsed(DateTime value) {
    const float elapsed = GData::RealtimeSinceStartup() - g_Clock.LastUpdate;
    return value.AddSeconds(static_cast<double>(elapsed));
}

}  // namespace

GameCore::GameSettingContext& GData::Settings() { return TheHub().Settings; }

Character& GData::Character() { return TheHub().Character; }

FatigueManager& GData::FatigueManager() { return TheHub().FatigueManager; }

ItemManager& GData::ItemManager() { return TheHub().ItemManager; }

HeroManager& GData::HeroManager() { return TheHub().HeroManager; }

GiftBoxManager& GData::GiftBoxManager() { return TheHub().GiftBoxManager; }

CoinManager& GData::CoinManager() { return TheHub().CoinManager; }

ShopManager& GData::ShopManager() { return TheHub().ShopManager; }

QuestManager& GData::QuestManager() { return TheHub().QuestManager; }

LoginGiftManager& GData::LoginGiftManager() { return TheHub().LoginGiftManager; }

ExploreManager& GData::ExploreManager() { return TheHub().ExploreManager; }

StageManager& GData::StageManager() { return TheHub().StageManager; }

TimeControlManager& GData::TimeControlManager() { return TheHub().TimeControlManager; }

EditTeamManager& GData::EditTeamManager() { return TheHub().EditTeamManager; }

SupportManager& GData::SupportManager() { return TheHub().SupportManager; }

FriendManager& GData::FriendManager() { return TheHub().FriendManager; }

InviteRewardManager& GData::InviteRewardManager() { return TheHub().InviteRewardManager; }

DrawCardManager& GData::DrawCardManager() { return TheHub().DrawCardManager; }

IGuildManager& GData::GuildManager() { return TheHub().GuildManager; }

GuideManager& GData::GuideManager() { return TheHub().GuideManager; }

BannerManager& GData::BannerManager() { return TheHub().BannerManager; }

BattleRecordManager& GData::BattleRecordManager() { return TheHub().BattleRecordManager; }

JiugonggeManager& GData::JiugonggeManager() { return TheHub().JiugonggeManager; }

VIPManager& GData::VIPManager() { return TheHub().VIPManager; }

IAPShopManager& GData::IAPShopManager() { return TheHub().IAPShopManager; }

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
    return hub.Character.IsLoad &&
           hub.FatigueManager.IsLoad &&
           hub.ItemManager.IsLoad &&
           hub.GiftBoxManager.IsLoad() &&
           hub.CoinManager.IsLoad &&
           hub.ShopManager.IsLoad &&
           hub.HeroManager.IsLoad &&
           hub.DrawCardManager.IsLoad &&
           hub.LoginGiftManager.IsLoad &&
           hub.ExploreManager.IsLoad &&
           hub.StageManager.IsLoad &&
           hub.TimeControlManager.IsLoad &&
           hub.EditTeamManager.IsLoad &&
           hub.SupportManager.IsLoad &&
           hub.FriendManager.IsLoad() &&
           hub.InviteRewardManager.IsLoad &&
           hub.QuestManager.IsLoad &&
           hub.GuildManager.IsLoad() &&
           hub.GuideManager.IsLoad &&
           hub.BannerManager.IsLoad &&
           hub.BattleRecordManager.IsLoad &&
           hub.JiugonggeManager.IsLoad &&
           hub.VIPManager.IsLoad &&
           hub.IAPShopManager.IsLoad;
}

void GData::ResetIsLoad() {
    Hub& hub = TheHub();
    // The invitation rewards and the premium shop keep their flags.
    hub.Character.IsLoad = false;
    hub.FatigueManager.IsLoad = false;
    hub.ItemManager.IsLoad = false;
    hub.GiftBoxManager.GiftIsLoad = false;
    hub.GiftBoxManager.SystemGiftIsLoad = false;
    hub.CoinManager.IsLoad = false;
    hub.ShopManager.IsLoad = false;
    hub.HeroManager.IsLoad = false;
    hub.DrawCardManager.IsLoad = false;
    hub.LoginGiftManager.IsLoad = false;
    hub.ExploreManager.IsLoad = false;
    hub.StageManager.IsLoad = false;
    hub.TimeControlManager.IsLoad = false;
    hub.EditTeamManager.IsLoad = false;
    hub.SupportManager.IsLoad = false;
    hub.FriendManager.SetIsLoad(false);
    hub.QuestManager.IsLoad = false;
    hub.GuildManager.SetIsLoad(false);
    hub.GuideManager.IsLoad = false;
    hub.BannerManager.IsLoad = false;
    hub.BattleRecordManager.IsLoad = false;
    hub.JiugonggeManager.IsLoad = false;
    hub.VIPManager.IsLoad = false;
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

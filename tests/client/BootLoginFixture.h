// The whole start-up road against the local game server: a fresh scene built as the headless
// client builds it, a local server per boot, and what the tests read of both.
#pragma once

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/Attribution/AttributionReporter.h"
#include "app/Boot/StartupScene.h"
#include "app/Bundles/AssetBundleManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Login/LoginWnd.h"
#include "app/Login/TitleWnd.h"
#include "engine/UI/Pointer.h"
#include "app/Managers/Character.h"
#include "home/BannerManager.h"
#include "battle/BattleRecordManager.h"
#include "app/Managers/CoinManager.h"
#include "gacha/DrawCardManager.h"
#include "team/EditTeamManager.h"
#include "stages/ExploreManager.h"
#include "stages/FatigueManager.h"
#include "social/FriendManager.h"
#include "home/GiftBoxManager.h"
#include "story/GuideManager.h"
#include "social/GuildManager.h"
#include "heroes/HeroManager.h"
#include "gacha/IAPShopManager.h"
#include "social/InviteRewardManager.h"
#include "equipment/ItemManager.h"
#include "home/JiugonggeManager.h"
#include "home/LoginGiftManager.h"
#include "home/QuestManager.h"
#include "gacha/ShopManager.h"
#include "stages/StageManager.h"
#include "team/SupportManager.h"
#include "stages/TimeControlManager.h"
#include "gacha/VIPManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CreateRoleWnd.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Sound/SoundManager.h"
#include "app/Version/ServerStatusDetectOverlay.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleCache.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Device/AppEvents.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/CurlHttpClient.h"
#include "home/MainWnd.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "server/LocalGameServer.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"

namespace Velmo::Testing {

namespace fs = std::filesystem;
using namespace GameCore::CharacterSystem::Protocols;

// Stands in for the local string table that Boot registers; {0} and {1} are filled in when the
// text is shown.
inline constexpr const char* LocalTexts = R"(<root><string id="2" text="Reading {0} failed: {1}" /></root>)";

// Options with one server answer changed and the rest left at their defaults, ready to pass to
// Boot.
inline LocalGameServer::Options Probe(unsigned status) {
    LocalGameServer::Options options;
    options.StatusCode = status;
    return options;
}

inline LocalGameServer::Options VersionFile(std::string text) {
    LocalGameServer::Options options;
    options.VersionFile = std::move(text);
    return options;
}

inline LocalGameServer::Options Answering(LocalGameServer::LoginAnswer answer) {
    LocalGameServer::Options options;
    options.Login = answer;
    return options;
}

// Holds one client and one local server at a time. Call Boot first, since Find, StepUntil and the
// server queries use the scene or server it creates, and call Reboot before booting again in the
// same test. The destructor runs Reboot itself, so a test need not clean up.
class BootLoginTest : public testing::Test {
protected:
    // Clears the static state, starts the server, installs the platform services and only then
    // builds the start-up scene, so that the scene finds all of them in place. With snapshot set
    // to false, the server is asked for client settings that differ in that one respect.
    void Boot(LocalGameServer::Options options, bool snapshot = true) {
        GData::Reset();
        MainScreen::Reset();
        SoundManager::Reset();
        ::Network::ClearProtocolHandles();
        InstallFeatures();
        // The server comes before the settings: both the data folder and the client's settings
        // JSON are taken from it.
        m_Server = std::make_unique<LocalGameServer>(options);
        m_Data = m_Server->Folder() / "client-data";
        ClientSettings settings = ClientSettings::FromJson(m_Server->ClientSettingsJson(m_Data, snapshot));
        Platform::HeadlessDeviceSettings device;
        // The device reports the version named in the settings, so the two cannot disagree during
        // the version check.
        device.VersionCode = settings.VersionCode;
        device.VersionName = settings.VersionName;
        device.DeviceId = "device-e2e";
        m_Device = std::make_shared<Platform::HeadlessDevice>(device);
        PlatformServices services;
        services.Device = m_Device;
        // A new store for each boot, so nothing the client saved in one boot is seen by the next.
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        services.Http = std::make_shared<Platform::CurlHttpClient>();
        services.DeepLinks = std::make_shared<Platform::ScriptedDeepLinks>();
        PlatformServices::Install(services);
        // Kept as a member so that a test can look at what the client reported to it.
        m_Attribution = std::make_shared<Platform::RecordingAttribution>();
        AttributionReporter::InstallServices(m_Attribution, std::make_shared<Platform::ScriptedPushMessaging>());
        PlatformNative::SetInstance(nullptr);
        const std::string texts = LocalTexts;
        // The asset catalogue outlives the scene, so this entry stays until the destructor removes
        // it; Reboot leaves it alone.
        Engine::AssetCatalogue::instance().registerAsset(
            "LocalSetting/string",
            std::make_shared<Engine::TextAsset>("string", std::vector<uint8_t>(texts.begin(), texts.end())));
        m_Scene = std::make_unique<Engine::Scene>();
        m_Main = &StartupScene::Build(*m_Scene, settings);
    }

    // Ends the scene and the server of the last boot.
    void Reboot() {
        // Existing() may give null when no bundle manager was made, in which case there is nothing
        // to clear.
        if (auto* manager = AssetBundles::AssetBundleManager::Existing()) manager->Clear();
        // The scene goes before the server, so the client's objects are torn down while the server
        // they talk to still exists.
        m_Scene.reset();
        m_Server.reset();
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        AttributionReporter::InstallServices(nullptr, nullptr);
        PlatformNative::SetInstance(nullptr);
        GData::Reset();
        // The boot's row indexes went with its contexts; rows checked outside a load stay in the
        // indexes in use, and the next boot starts without them.
        GameCore::Testing::ClearProcessWideIndexes();
        SoundManager::Reset();
        // These static pointers refer to windows of the scene destroyed above; left set, the next
        // boot could take an old window for an open one.
        AlertWnd::Instance = nullptr;
        WindowCreators::Clear();
        MainScreen::Reset();
        MainWnd::Instance = nullptr;
    }

    ~BootLoginTest() override {
        // Runs before the members are destroyed, so the shared state is put back while the log
        // capture is still active.
        Reboot();
        Engine::AssetCatalogue::instance().remove("LocalSetting/string");
    }

    template <class T>
    T* Find() const {
        // Searches root by root and returns the first match, or null when no root has one. The
        // scene owns the result, so it must not be kept across Reboot.
        for (std::size_t i = 0; i < m_Scene->rootCount(); ++i)
            if (T* found = m_Scene->root(i).getComponentInChildren<T>(false)) return found;
        return nullptr;
    }

    // Frames as long as the real time that passed, until the condition holds: sockets and HTTP
    // answer in real time, and fades and time-outs then keep pace with them.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
        using Clock = std::chrono::steady_clock;
        // The limit is in real time, not scene time. The condition is tested before the deadline,
        // so one that came true in the last step still counts as success.
        const auto deadline = Clock::now() + limit;
        auto last = Clock::now();
        while (!condition()) {
            const auto now = Clock::now();
            if (now > deadline) return false;
            // Caps a step at 0.1 s so that a stall does not make the scene leap. After a 0.4 s
            // pause the scene advances 0.1 s and the other 0.3 s is dropped, because last moves on
            // to now.
            m_Scene->step(std::min(std::chrono::duration<float>(now - last).count(), 0.1f));
            last = now;
            std::this_thread::yield();
        }
        return true;
    }

    template <class T>
    std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> ReceivedOf() const {
        std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> found;
        // Keeps the order in which the server lists them, and also matches types derived from T.
        // The shared pointers keep the messages alive after the server is gone.
        for (auto& m : m_Server->Game().Received())
            if (dynamic_cast<T*>(m.get())) found.push_back(m);
        return found;
    }
    std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> Logins() const {
        return ReceivedOf<C2M_ClientLogin>();
    }

    bool Requested(const std::string& prefix) const {
        // Compares only the start of the target, so "/setting.dat" also matches
        // "/setting.dat?v=3". An empty prefix matches any request.
        for (const auto& r : m_Server->Http().Requests())
            if (r.Target.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Declared first and so destroyed last, which lets it capture what the other members log while
    // they go.
    LogCapture m_Log;
    std::unique_ptr<LocalGameServer> m_Server;
    fs::path m_Data;
    std::shared_ptr<Platform::HeadlessDevice> m_Device;
    std::shared_ptr<Platform::RecordingAttribution> m_Attribution;
    std::unique_ptr<Engine::Scene> m_Scene;
    // Set by Boot to the root component of the current scene and not owned here; use it only
    // between Boot and Reboot.
    GameMainObject* m_Main = nullptr;
};

}  // namespace Velmo::Testing

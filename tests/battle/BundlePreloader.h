// A batch preloader of the shell over a small bundle set: the assets a test serves are packed
// into bundles under the bundle root and answered by a scripted HTTP client, so every other path
// fails to load as it would on a device. Served assets are registered in the catalogue under
// their paths, which is what a bundle entry loads as.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "app/Assets/LoadResourceManager.h"
#include "app/Bundles/AssetBundleManager.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {

class BundlePreloader {
public:
    static constexpr const char* Base = "http://cdn/linux/";

    explicit BundlePreloader(Engine::Scene& scene) : m_Scene(scene) {
        m_Root = std::filesystem::temp_directory_path() / ("velmo-preload-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_Root / "src");
        std::filesystem::create_directories(m_Root / "streaming");
        Engine::BundleCache::instance().setRoot(m_Root / "cache");
        AppPaths::SetStreamingAssetsPath((m_Root / "streaming").string());
        Platform::HeadlessDeviceSettings device;
        device.VersionCode = "100";
        m_Http = std::make_shared<Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device),
                                   std::make_shared<Platform::MemoryPreferences>(), m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        ServerOption& option = m_Scene.createObject("Option").addComponent<ServerOption>();
        option.AssetLoaderSource = AssetSource::AssetBundleUrl;
        option.AssetBundleUrl = "http://cdn/{0}/";
        m_Option = &option;
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        Loader = &m_Scene.createObject("Preloader").addComponent<LoadResourceManager>();
    }
    ~BundlePreloader() {
        for (const auto& [path, asset] : m_Served) Engine::AssetCatalogue::instance().remove(path);
        Engine::BundleRequest::setDownloader(nullptr);
        PlatformServices::Install({});
        PlatformNative::SetInstance(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }

    // `path` starts with the bundle root; the asset is what loading it gives.
    void Serve(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
        const std::string root = GData::AssetBundlePath;
        ASSERT_EQ(path.rfind(root, 0), 0u) << path;
        const std::filesystem::path file = m_Root / "src" / path.substr(root.size());
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << path;
        Engine::AssetCatalogue::instance().registerAsset(path, asset);
        m_Served[path] = std::move(asset);
    }
    std::shared_ptr<Engine::Asset> Served(const std::string& path) const {
        auto it = m_Served.find(path);
        return it == m_Served.end() ? nullptr : it->second;
    }

    // Packs what is served and reads the manifest; the preloader has started after it.
    void Publish(Engine::ScriptedClock& clock) {
        Engine::PackOptions options;
        options.manifestName = "linux";
        Engine::BundlePacker::packFolder(m_Root / "src", m_Root / "out", options);
        for (const auto& file : std::filesystem::directory_iterator(m_Root / "out")) {
            std::ifstream in(file.path(), std::ios::binary);
            m_Http->Script(Base + file.path().filename().string(),
                           Platform::ScriptedHttpClient::Ok({std::istreambuf_iterator<char>(in), {}}));
        }
        auto& host = m_Scene.createObject("BundleHost").addComponent<Engine::Canvas>();
        auto routine = host.startRoutine(AssetBundles::AssetBundleManager::Instance().Initialize(*m_Option));
        ASSERT_TRUE(clock.runUntil([&] { return !routine.isRunning(); }, 50));
        ASSERT_TRUE(AssetBundles::AssetBundleManager::Instance().Manifest());
        ASSERT_TRUE(Loader->Started);
    }

    LoadResourceManager* Loader = nullptr;

private:
    Engine::Scene& m_Scene;
    std::filesystem::path m_Root;
    std::shared_ptr<Platform::ScriptedHttpClient> m_Http;
    ServerOption* m_Option = nullptr;
    std::map<std::string, std::shared_ptr<Engine::Asset>> m_Served;
};

}  // namespace Velmo::Testing

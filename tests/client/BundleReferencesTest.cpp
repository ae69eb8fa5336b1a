// Windows in bundle mode: every window asset below the bundle root lies in a bundle of the local
// server where the client looks for it, and in the composed client a window's open takes its
// bundle's reference and its close gives it back, the figure's pictures with it; a window whose
// bundle cannot be had is logged and leaves the screen usable.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/Bundles/NamingPaths.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/SettingWnd.h"
#include "engine/Assets/PrefabPaths.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Input/Hand.h"
#include "home/HeroPicWnd.h"
#include "tests/client/BootLoginFixture.h"

namespace Velmo::Testing {
namespace {

using AssetBundles::AssetBundleManager;
using AssetBundles::NamingPaths;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WindowBundlesTest, EveryWindowBelowTheBundleRootIsInTheBundleTheClientLooksIn) {
    InstallFeatures();
    // The bundles as the local server serves them.
    const LocalGameServer server(LocalGameServer::Options{});
    const fs::path folder = server.Folder() / "bundles";
    const auto manifestBundle = Engine::AssetBundle::parse("linux", ReadBytes(folder / "linux"));
    const auto manifest = manifestBundle->loadAsset<Engine::BundleManifest>(Engine::BundleManifest::AssetName);
    ASSERT_TRUE(manifest);
    const std::vector<std::string> bundles = manifest->allAssetBundles();
    size_t windows = 0;
    for (const std::string& path : Engine::RegisteredPrefabPaths()) {
        if (!path.starts_with(GData::AssetBundlePath)) continue;
        ++windows;
        const std::string bundle = NamingPaths::NormalizeBundleName(NamingPaths::GuessBundleName(path, &bundles));
        if (!manifest->assetBundleHash(bundle).isValid()) {
            ADD_FAILURE() << path << ": the manifest has no bundle " << bundle;
            continue;
        }
        const auto archive = Engine::AssetBundle::parse(bundle, ReadBytes(folder / bundle));
        EXPECT_TRUE(archive->contains(path)) << path << " is not in " << bundle;
    }
    EXPECT_GT(windows, 60u) << "the features' windows are registered";
}

class BundleReferencesTest : public BootLoginTest {
protected:
    static constexpr const char* HomeBundle = "assets-bundles-gui-main";
    static constexpr const char* SettingBundle = "assets-bundles-gui-settingwnd";

    void GoHome() {
        Boot(LocalGameServer::Options{});
        ASSERT_TRUE(StepUntil([this] { return MainWnd::Instance && NoMask(); }))
            << "not loaded: " << GData::NotLoadedStores();
        // The home window's slide-in, before its buttons take taps.
        for (int i = 0; i < 60; ++i) m_Scene->step(0.05f);
        m_Hand.emplace(*m_Scene, [this] { m_Scene->step(0.02f); });
    }

    void Tap(std::string_view path) { m_Hand->tap(path); }

    // No transition mask, none fading out either.
    bool NoMask() const { return !MainScreen::Instance()->MaskObj && !Find<ChangeMask>(); }

    SettingWnd* Settings() const { return Find<SettingWnd>(); }

    SettingWnd& OpenSettings() {
        Tap("MainWnd/RightTopBtns/SettingBtn");
        EXPECT_TRUE(StepUntil([&] { return Settings() && NoMask(); }))
            << "the options window opens and takes the mask away";
        if (!Settings()) throw std::runtime_error("no options window");
        return *Settings();
    }

    static AssetBundleManager& Bundles() { return AssetBundleManager::Instance(); }

    static std::string BundleOf(const std::string& path) {
        return NamingPaths::NormalizeBundleName(NamingPaths::GuessBundleName(path, Bundles().AllBundleNames()));
    }

    std::optional<Engine::Hand> m_Hand;
};

// The options window from home, alone and while another holder keeps its bundle: the open takes
// one reference of the window's bundle and one of the figure's bundle per picture, the close
// gives each back, and what the other holder references stays loaded.
TEST_F(BundleReferencesTest, AWindowsOpenTakesItsBundlesReferenceAndItsCloseGivesItBack) {
    GoHome();
    EXPECT_GE(Bundles().ReferencedCount(HomeBundle), 1) << "the open home window";
    for (const bool otherHolder : {false, true}) {
        SCOPED_TRACE(otherHolder ? "another holder" : "alone");
        if (otherHolder) {
            auto preload = Bundles().PreLoadAssetBundle(SettingBundle);
            ASSERT_TRUE(StepUntil([&] { return preload->isDone(); }));
            EXPECT_EQ(preload->Error, "");
        }
        const int before = otherHolder ? 1 : 0;
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before);

        SettingWnd& wnd = OpenSettings();
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before + 1);
        ASSERT_EQ(wnd.ResourcePaths.size(), 2u) << "the figure's body and face";
        const std::string figure = BundleOf(wnd.ResourcePaths[0]);
        EXPECT_EQ(BundleOf(wnd.ResourcePaths[1]), figure);
        ASSERT_TRUE(wnd.HeroBody && wnd.HeroBody->sprite) << wnd.ResourcePaths[0] << " loaded from " << figure;
        ASSERT_TRUE(wnd.HeroFace && wnd.HeroFace->sprite) << wnd.ResourcePaths[1] << " loaded from " << figure;
        const int figureOpen = Bundles().ReferencedCount(figure);
        EXPECT_GE(figureOpen, 2);

        Tap("SettingWnd/Panel/CloseBtn");
        ASSERT_TRUE(StepUntil([&] { return !Settings(); }));
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before);
        EXPECT_EQ(Bundles().ReferencedCount(figure), figureOpen - 2);
        std::string error;
        EXPECT_EQ(Bundles().GetLoadedAssetBundle(SettingBundle, error) != nullptr, otherHolder) << error;
        if (otherHolder) Bundles().UnloadAssetBundle(SettingBundle);
    }
}

// The options window's bundle gone from the device and from the server: the failed load names
// the asset, no window opens, the opener's mask goes and home takes taps again.
TEST_F(BundleReferencesTest, AWindowWhoseBundleCannotBeHadLeavesHomeUsable) {
    GoHome();
    Engine::BundleCache::instance().clear();
    m_Server->Http().Serve(std::string("/res/linux/") + SettingBundle, {.Status = 404});
    Tap("MainWnd/RightTopBtns/SettingBtn");
    ASSERT_TRUE(StepUntil([&] {
        return m_Log.Contains("The asset Assets/Bundles/GUI/SettingWnd/SettingWnd.prefab did not load: Failed "
                              "downloading bundle " +
                              std::string(SettingBundle));
    }));
    EXPECT_TRUE(StepUntil([this] { return NoMask(); }, std::chrono::seconds(5))) << "the opener's mask is taken away";
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), 0);
    // Home shows its hero again and takes the tap again; the window still cannot be had.
    ASSERT_TRUE(MainWnd::Instance && MainWnd::Instance->HeroPicWnd);
    EXPECT_TRUE(MainWnd::Instance->HeroPicWnd->HeroPart->activeSelf());
    EXPECT_NO_THROW(Tap("MainWnd/RightTopBtns/SettingBtn"));
    EXPECT_TRUE(StepUntil([this] { return NoMask(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Settings(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

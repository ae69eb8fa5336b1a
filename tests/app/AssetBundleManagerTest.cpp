// The bundle manager over a packed bundle set served by a scripted HTTP client: manifest, on-demand
// loads with dependencies, reference counts, the hash-keyed cache, missing and corrupt bundles,
// and the asset loader's routing by path.
#include "app/Bundles/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "app/Assets/AssetLoader.h"
#include "engine/Assets/Sprite.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;
using AssetBundles::AssetBundleManager;
using Engine::TextAsset;

// Binary mode keeps packed bundle bytes unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The constructor packs four small text files into bundles, scripts every packed file at its
// address below Base and installs the platform services, but starts nothing. A test calls
// Initialized() to read the manifest, starts loads on the manager and then drives the clock until
// they are done.
class AssetBundleManagerTest : public testing::Test {
protected:
    // The option's address pattern with "linux" in place of {0}; scripted answers and expected
    // requests are both built from it.
    static constexpr const char* Base = "http://cdn/linux/";

    AssetBundleManagerTest() {
        GData::Reset();
        // The random suffix gives each fixture its own folder, so tests running side by side do
        // not share bundles or a cache.
        m_Root = fs::temp_directory_path() / ("velmo-abm-" + std::to_string(std::random_device{}()));
        // Files are bundled by folder: the two below GUI/Guide share assets-bundles-gui-guide,
        // while Common and Hero have a bundle each.
        Write("GUI/Guide/HelpWnd.txt", "help");
        Write("GUI/Guide/help_bg.txt", "bg");
        Write("Common/font.txt", "glyphs");
        Write("Hero/pic.txt", "pic");
        Engine::PackOptions options;
        // The manifest's bundle is written to out/linux under this name and is therefore served at
        // Base + "linux".
        options.manifestName = "linux";
        // Makes a load from the guide bundle bring the common bundle with it, which the dependency
        // tests rely on.
        options.dependencies["assets-bundles-gui-guide"] = {"assets-bundles-common"};
        m_Manifest = Engine::BundlePacker::packFolder(m_Root / "src", m_Root / "out", options);
        // The cache lies below the test's own folder, so it starts empty and goes with that
        // folder.
        Engine::BundleCache::instance().setRoot(m_Root / "cache");
        AppPaths::SetStreamingAssetsPath((m_Root / "streaming").string());
        fs::create_directories(m_Root / "streaming");

        Platform::HeadlessDeviceSettings device;
        device.VersionCode = "100";
        m_Http = std::make_shared<Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device),
                                   std::make_shared<Platform::MemoryPreferences>(), m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        // Everything in the output folder is scripted under its file name, the manifest's bundle
        // included, so by default all bundles can be downloaded.
        for (const fs::directory_entry& file : fs::directory_iterator(m_Root / "out"))
            m_Http->Script(Base + file.path().filename().string(),
                           Platform::ScriptedHttpClient::Ok(ReadFile(file.path())));

        m_Option = &m_Scene.createObject("Option").addComponent<ServerOption>();
        m_Option->AssetLoaderSource = AssetSource::AssetBundleUrl;
        m_Option->AssetBundleUrl = "http://cdn/{0}/";
        // OpenYesNo looks for dialogs among this object's children.
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Clock.frames(1);
    }
    // The downloader, the services and the native instance are static state that outlives the
    // test, so they are reset here. The scene and the clock are members and are destroyed only
    // after this body has run.
    ~AssetBundleManagerTest() override {
        Engine::BundleRequest::setDownloader(nullptr);
        PlatformServices::Install({});
        PlatformNative::SetInstance(nullptr);
        fs::remove_all(m_Root);
    }

    void Write(const std::string& rel, const std::string& text) {
        const fs::path p = m_Root / "src" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    // Runs the manager's start-up routine on a new host object and steps the clock until it ends,
    // within a limit of 50. The check is an EXPECT because a fatal gtest assertion cannot be used
    // in a function that returns a value.
    AssetBundleManager& Initialized() {
        AssetBundleManager& manager = AssetBundleManager::Instance();
        auto& host = m_Scene.createObject("Host").addComponent<Engine::Canvas>();
        auto routine = host.startRoutine(manager.Initialize(*m_Option));
        EXPECT_TRUE(m_Clock.runUntil([&] { return !routine.isRunning(); }, 50));
        return manager;
    }

    // Finds the first active yes/no dialog on the alert canvas, or null. Inactive children are
    // passed over, so a closed dialog that is still in the scene does not count as open.
    static AlertYesNoWnd* OpenYesNo() {
        for (size_t i = 0; i < GData::AlertCanvas->childCount(); ++i) {
            Engine::SceneObject& child = GData::AlertCanvas->child(i);
            if (auto* box = child.getComponent<AlertYesNoWnd>(); box && child.activeSelf()) return box;
        }
        return nullptr;
    }

    // Counts the sent requests whose address contains the fragment, whether or not they were
    // answered successfully.
    size_t Requests(const std::string& fragment) const {
        size_t n = 0;
        for (const auto& sent : m_Http->Sent())
            if (sent.Url.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // Steps the clock until the operation is done. A timeout fails the test, but the fatal
    // assertion returns only from this helper, so the calling test goes on with its next line.
    template <class Op>
    void Finish(const Op& op) {
        ASSERT_TRUE(m_Clock.runUntil([&] { return op->isDone(); }, 100));
    }

    fs::path m_Root;
    Engine::BundleManifest m_Manifest;
    std::shared_ptr<Platform::ScriptedHttpClient> m_Http;
    Engine::Scene m_Scene;
    // Built from m_Scene, so it must stay declared after it.
    Engine::ScriptedClock m_Clock{m_Scene};
    // Points at a component owned by m_Scene; tests change its source to steer the loader.
    ServerOption* m_Option = nullptr;
};

TEST_F(AssetBundleManagerTest, InitializeReadsTheManifestWithATimestampedUrl) {
    AssetBundleManager& manager = Initialized();
    ASSERT_NE(manager.AllBundleNames(), nullptr);
    EXPECT_EQ(*manager.AllBundleNames(), m_Manifest.allAssetBundles());
    EXPECT_EQ(manager.BaseDownloadingURL(), std::string(Base));
    ASSERT_FALSE(m_Http->Sent().empty());
    // rfind with position 0 is a starts-with test. Only the address up to "?v=" is compared,
    // because the value after it changes with time.
    EXPECT_EQ(m_Http->Sent().front().Url.rfind("http://cdn/linux/linux?v=", 0), 0u) << m_Http->Sent().front().Url;
}

// A manifest that cannot be had (the request fails, its bundle holds none, or it has a bad line,
// such as a bundle without a name, which no screen may then meet): the player is asked with the
// error and the address, and either tries again, which reads the manifest once the server serves
// it, or leaves, which quits the app without a manifest.
TEST_F(AssetBundleManagerTest, AnUnusableManifestAsksToTryAgainOrLeave) {
    // Wraps one entry in a well-formed bundle, so that the download succeeds and only the content
    // makes the manifest unusable.
    const auto bundleOf = [](std::string path, std::string text) {
        Engine::AssetBundle::Entries entries;
        entries[std::move(path)] = std::vector<std::uint8_t>(text.begin(), text.end());
        const auto bytes = Engine::AssetBundle::write(entries);
        return std::string(bytes.begin(), bytes.end());
    };
    GData::InstallUIHost();
    const std::string manifestUrl = std::string(Base) + "linux";
    // The good manifest is kept aside, because the loop below drops all scripts and serves it
    // again only when the player retries.
    const std::string served = ReadFile(m_Root / "out" / "linux");
    // The last two bodies have the right header and fail on a bundle line: "zz" is no hash, and
    // the two spaces after "bundle" leave the name empty.
    const struct {
        const char* Name;
        std::optional<std::string> Body;  // none: the request fails
        const char* Error;
    } cases[] = {
        {"RequestFails", std::nullopt, ""},
        {"NoManifestInItsBundle", bundleOf("Assets/Bundles/Other.txt", "x"),
         "The bundle holds no readable AssetBundleManifest: "},
        {"BadHashLine", bundleOf(std::string(Engine::BundleManifest::AssetName), "VelmoBundleManifest 1\nbundle a zz\n"),
         "The bundle holds no readable AssetBundleManifest: "},
        {"EmptyBundleName",
         bundleOf(std::string(Engine::BundleManifest::AssetName),
                  "VelmoBundleManifest 1\nbundle  00000000000000000000000000000001\n"),
         "The bundle holds no readable AssetBundleManifest: "},
    };
    for (const auto& c : cases) {
        // Each failure is answered both ways, from a fresh start each time.
        for (const bool retry : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (retry ? " retried" : " left"));
            Platform::HeadlessDeviceSettings settings;
            settings.VersionCode = "100";
            // The device remembers a quit request, so each round needs a new one for QuitRequested
            // to speak of this round alone.
            auto device = std::make_shared<Platform::HeadlessDevice>(settings);
            PlatformServices::Install({device, std::make_shared<Platform::MemoryPreferences>(), m_Http, nullptr});
            // Drops the good manifest that a retried round has scripted. In the RequestFails case
            // nothing is scripted afterwards, so the request has no answer to find.
            m_Http->ForgetScripts();
            if (c.Body) m_Http->Script(manifestUrl, Platform::ScriptedHttpClient::Ok(*c.Body));
            // Forgets the manifest read by an earlier retried round; otherwise the check below
            // that there is no manifest would fail.
            AssetBundleManager::Instance().Clear();
            auto& host = m_Scene.createObject("Host").addComponent<Engine::Canvas>();
            auto routine = host.startRoutine(AssetBundleManager::Instance().Initialize(*m_Option));
            AlertYesNoWnd* box = nullptr;
            // The predicate stores the dialog it finds in `box`, which the rest of the round then
            // reads and clicks.
            ASSERT_TRUE(m_Clock.runUntil([&] { return (box = OpenYesNo()) != nullptr; }, 50));
            const std::string text = box->CommentText->text();
            EXPECT_EQ(text.rfind(c.Error, 0), 0u) << text;
            // The address follows the error after a colon and still carries its "?v=" query.
            EXPECT_NE(text.find(": http://cdn/linux/linux?v="), std::string::npos) << text;
            EXPECT_TRUE(routine.isRunning()) << "the start-up waits for the answer";
            EXPECT_EQ(AssetBundleManager::Instance().Manifest(), nullptr);
            if (retry) {
                // The good answer must be in place before the click, since the click is what sets
                // off the second read.
                m_Http->Script(manifestUrl, Platform::ScriptedHttpClient::Ok(served));
                box->ClickYesBtn();
                ASSERT_TRUE(m_Clock.runUntil([&] { return !routine.isRunning(); }, 50));
                ASSERT_NE(AssetBundleManager::Instance().AllBundleNames(), nullptr);
                EXPECT_EQ(*AssetBundleManager::Instance().AllBundleNames(), m_Manifest.allAssetBundles());
                EXPECT_FALSE(device->QuitRequested());
            } else {
                // Leaving also ends the routine, but with no manifest and with the quit request
                // recorded on the device.
                box->ClickNoBtn();
                ASSERT_TRUE(m_Clock.runUntil([&] { return !routine.isRunning(); }, 50));
                EXPECT_EQ(AssetBundleManager::Instance().Manifest(), nullptr);
                EXPECT_TRUE(device->QuitRequested());
            }
            // Whichever button was pressed, the dialog must be gone, or the next round would find
            // this one in place of its own.
            EXPECT_EQ(OpenYesNo(), nullptr);
            Engine::destroy(&host.sceneObject());
            m_Clock.frames(1);
        }
    }
    UIHost::Install(nullptr);
}

TEST_F(AssetBundleManagerTest, AnAssetLoadsAfterItsBundleAndItsDependencyInManifestOrder) {
    AssetBundleManager& manager = Initialized();
    auto op = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/GUI/Guide/HelpWnd.txt");
    EXPECT_EQ(op->BundleName, "assets-bundles-gui-guide");
    // No frame has run since the load was asked for, so both downloads are registered within the
    // call itself.
    EXPECT_TRUE(manager.IsDownloading("assets-bundles-gui-guide"));
    EXPECT_TRUE(manager.IsDownloading("assets-bundles-common"));
    Finish(op);
    ASSERT_TRUE(op->GetAsset());
    EXPECT_EQ(op->GetAsset()->text(), "help");
    EXPECT_TRUE(op->Error.empty());
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-gui-guide"), 1);
    // The dependency is counted too, although no one asked for it by name.
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-common"), 1);
    // The dependency was asked for after the bundle itself.
    std::vector<std::string> order;
    for (const auto& sent : m_Http->Sent()) order.push_back(sent.Url);
    // The manifest, the bundle and the dependency make three requests. The assertion is fatal
    // because the lines below index into the list.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1], std::string(Base) + "assets-bundles-gui-guide");
    EXPECT_EQ(order[2], std::string(Base) + "assets-bundles-common");
}

TEST_F(AssetBundleManagerTest, ReferencesCountUpAndTheBundleGoesAtTheLastRelease) {
    AssetBundleManager& manager = Initialized();
    auto first = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    Finish(first);
    auto second = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    Finish(second);
    // The second load found the bundle already loaded and still added a reference of its own.
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 2);
    manager.UnloadAssetBundle("assets-bundles-hero");
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 1);
    // The name differs only in case and still releases the same bundle, taking the count from 1 to
    // 0.
    manager.UnloadAssetBundle("ASSETS-bundles-hero");
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 0);
    // Never loaded: nothing happens.
    manager.UnloadAssetBundle("assets-bundles-nothing");
    // Having no name at all is a caller's error and throws, unlike an unknown name, which is
    // ignored.
    EXPECT_THROW(manager.UnloadAssetBundle(std::nullopt), ArgumentNullException);
}

// Each load holds the reference its release gives back, one that came while the bundle was on its
// way too: the first holder's release leaves the bundle loaded for the second.
TEST_F(AssetBundleManagerTest, ASecondLoadDuringTheDownloadStartsNoRequestButHoldsItsReference) {
    AssetBundleManager& manager = Initialized();
    auto a = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    auto b = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    Finish(a);
    Finish(b);
    // Both operations are served by one download, yet each has its own reference, so two releases
    // are needed.
    EXPECT_EQ(Requests("assets-bundles-hero"), 1u);
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 2);
    EXPECT_TRUE(b->GetAsset());
    // Releases by the asset's path, from which the manager works out the bundle's name.
    manager.UnloadAssetBundleOfAsset("Assets/Bundles/Hero/pic.txt");
    std::string error;
    // One reference is left, so the bundle must still be there for the second holder.
    EXPECT_NE(manager.GetLoadedAssetBundle("assets-bundles-hero", error), nullptr);
    manager.UnloadAssetBundleOfAsset("Assets/Bundles/Hero/pic.txt");
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 0);
}

TEST_F(AssetBundleManagerTest, ACachedVersionIsReadFromTheDeviceAfterItsFirstDownload) {
    AssetBundleManager& manager = Initialized();
    auto op = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    Finish(op);
    // Drops the only reference, so the next load cannot be served by a bundle still held in
    // memory.
    manager.UnloadAssetBundle("assets-bundles-hero");
    // A cached bundle is looked up by name and manifest hash together, so a bundle whose hash has
    // changed counts as not cached.
    EXPECT_TRUE(Engine::BundleCache::instance().isVersionCached("assets-bundles-hero",
                                                                m_Manifest.assetBundleHash("assets-bundles-hero")));
    auto again = manager.LoadAssetAsync<TextAsset>("Assets/Bundles/Hero/pic.txt");
    Finish(again);
    EXPECT_TRUE(again->GetAsset());
    // One request over both loads shows that the second was read from the cache.
    EXPECT_EQ(Requests("assets-bundles-hero"), 1u);
}

// Every way a bundle can fail ends its operations with an error and no asset, never a wait.
TEST_F(AssetBundleManagerTest, FailuresEndTheOperationWithTheRecordedError) {
    struct Case {
        const char* name;
        const char* asset;
        // 0 missing everywhere, 1 corrupt on the server, 2 server fails but streaming copy, 3 as is,
        // 4 dependency missing everywhere, 5 no manifest read
        int setUp;
        bool loads;
        const char* error;
    };
    const Case cases[] = {
        {"missing", "Assets/Bundles/Hero/pic.txt", 0, false, "Failed downloading bundle assets-bundles-hero from file://"},
        {"corrupt", "Assets/Bundles/Hero/pic.txt", 1, false, "assets-bundles-hero is not a valid asset bundle."},
        {"streaming copy", "Assets/Bundles/Hero/pic.txt", 2, true, ""},
        {"in no bundle", "Assets/Bundles/Nowhere/x.txt", 3, false,
         "Hash of Bundle 'assets-bundles-nowhere-x_txt' is not valid."},
        {"dependency missing", "Assets/Bundles/GUI/Guide/HelpWnd.txt", 4, false,
         "Failed downloading bundle assets-bundles-common from file://"},
        {"no manifest", "Assets/Bundles/Hero/pic.txt", 5, false, AssetBundleManager::NoManifestText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetBundleManager& manager = AssetBundleManager::Instance();
        // Each case starts without a manifest, loaded bundles or cached files. A bundle cached by
        // an earlier case would load without asking the server and hide the failure under test.
        manager.Clear();
        Engine::BundleCache::instance().clear();
        // Removes the copy placed by the streaming case, which would otherwise rescue the cases
        // after it.
        fs::remove_all(m_Root / "streaming");
        fs::create_directories(m_Root / "streaming");
        const std::string hero = std::string(Base) + "assets-bundles-hero";
        const std::string common = std::string(Base) + "assets-bundles-common";
        // Puts good answers back for both bundles first; the lines below then replace the one that
        // this case breaks.
        m_Http->Script(hero, Platform::ScriptedHttpClient::Ok(ReadFile(m_Root / "out" / "assets-bundles-hero")));
        m_Http->Script(common, Platform::ScriptedHttpClient::Ok(ReadFile(m_Root / "out" / "assets-bundles-common")));
        if (c.setUp == 0 || c.setUp == 2) m_Http->Script(hero, {.StatusCode = 404});
        if (c.setUp == 1) m_Http->Script(hero, Platform::ScriptedHttpClient::Ok("garbage"));
        if (c.setUp == 2)
            fs::copy_file(m_Root / "out" / "assets-bundles-hero", m_Root / "streaming" / "assets-bundles-hero");
        if (c.setUp == 4) m_Http->Script(common, {.StatusCode = 404});
        // Case 5 leaves the manager as cleared, so the load meets it without a manifest.
        if (c.setUp != 5) Initialized();

        // Created after the start-up, so it holds only lines logged from the load onwards.
        LogCapture log;
        auto op = AssetLoader::LoadAsync<TextAsset>(c.asset);
        Finish(op);
        // Compares whether an asset came with whether one was expected, so one line covers both
        // outcomes.
        EXPECT_EQ(op->GetAsset() != nullptr, c.loads);
        if (!c.loads) {
            EXPECT_TRUE(log.Contains(c.error)) << c.error;
        }
    }
}

// A release while the bundle or one of its dependencies is still on its way is applied once they
// arrive, so nothing stays loaded for nobody.
TEST_F(AssetBundleManagerTest, AReleaseDuringTheDownloadIsAppliedWhenTheBundlesArrive) {
    AssetBundleManager& manager = Initialized();
    // Holding the answers keeps the downloads under way while the release below is made.
    m_Http->Hold(true);
    auto op = manager.PreLoadAssetBundle("assets-bundles-gui-guide");
    m_Clock.frames(2);
    // The bundle has not arrived, so this release can only be noted and applied later.
    manager.UnloadAssetBundle("assets-bundles-gui-guide");
    m_Http->Hold(false);
    m_Http->Release();
    Finish(op);
    // The operation still ends, but with an error, because its only reference was given back
    // before the bundle came.
    EXPECT_FALSE(op->Error.empty());
    // Gives the manager two more frames before the counts are read.
    m_Clock.frames(2);
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-gui-guide"), 0);
    // Releasing the guide bundle must give back its dependency's reference as well.
    EXPECT_EQ(manager.ReferencedCount("assets-bundles-common"), 0);
    EXPECT_EQ(manager.InProgressCount(), 0u);
}

TEST_F(AssetBundleManagerTest, GuessBundleNamePrefersTheFullPathThenEachFolder) {
    const std::vector<std::string> bundles = {"assets-bundles-gui-guide", "assets-bundles-hero-pic_txt"};
    using AssetBundles::NamingPaths;
    // The full path would give Assets-Bundles-GUI-Guide-HelpWnd_prefab, which is not in the list,
    // so the folder's name is taken. The match ignores case, and the result keeps the path's own
    // capitals.
    EXPECT_EQ(NamingPaths::GuessBundleName("Assets/Bundles/GUI/Guide/HelpWnd.prefab", &bundles),
              "Assets-Bundles-GUI-Guide");
    // The name made from the full path is listed, so it is taken before the folder is tried.
    EXPECT_EQ(NamingPaths::GuessBundleName("Assets/Bundles/Hero/pic.txt", &bundles), "Assets-Bundles-Hero-pic_txt");
    // Neither the path nor a folder is listed; the result is then the name made from the full
    // path.
    EXPECT_EQ(NamingPaths::GuessBundleName("Assets/Bundles/Other/a.b", &bundles), "Assets-Bundles-Other-a_b");
    // Slashes become dashes and dots become underscores, in folder names as well as in the file
    // name.
    EXPECT_EQ(NamingPaths::AssetPathToBundleName("a.b/c.d"), "a_b-c_d");
}

// The interface kit loads through the shell's host: a path below the bundle root takes its
// bundle's reference while assets come from bundles, and the release of the path gives it back;
// built-in resources and the editor's database stay with the catalogue; what cannot be had ends
// the request with nothing and a line naming the asset, its bundle's reference still taken for the
// path's release to give back.
TEST_F(AssetBundleManagerTest, TheKitsLoadsTakeTheBundleReferenceTheirReleaseGivesBack) {
    struct Case {
        const char* name;
        AssetSource source;
        const char* path;
        const char* text;  // what loads; null for nothing
        int held;          // references the load holds on the hero bundle
        const char* logged;
    };
    // "not in its bundle" holds a reference although nothing loads: the hero bundle itself arrives
    // and only the asset is absent. "in no bundle" holds none, since there is no bundle to take
    // one on.
    const Case cases[] = {
        {"bundle asset", AssetSource::AssetBundleUrl, "Assets/Bundles/Hero/pic.txt", "pic", 1, ""},
        {"in no bundle", AssetSource::AssetBundleUrl, "Assets/Bundles/Nowhere/x.txt", nullptr, 0,
         "The asset Assets/Bundles/Nowhere/x.txt did not load: Hash of Bundle 'assets-bundles-nowhere-x_txt' is not "
         "valid."},
        {"not in its bundle", AssetSource::AssetBundleUrl, "Assets/Bundles/Hero/absent.txt", nullptr, 1,
         "The asset Assets/Bundles/Hero/absent.txt is not in the bundle assets-bundles-hero."},
        {"built-in resource", AssetSource::AssetBundleUrl, "GUI/Test/Word", "w", 0, ""},
        {"editor's database", AssetSource::AssetDatabase, "Assets/Bundles/Hero/pic.txt", "catalogue", 0, ""},
    };
    // Built-in resources are found in the catalogue by this bare path, without a bundle root or an
    // extension.
    Engine::AssetCatalogue::instance().registerAsset("GUI/Test/Word",
                                                     std::make_shared<TextAsset>("Word", std::vector<uint8_t>{'w'}));
    GData::InstallUIHost();
    AssetBundleManager& manager = Initialized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Option->AssetLoaderSource = c.source;
        // The catalogue's text differs from the "pic" inside the bundle, so the loaded text tells
        // which store answered.
        if (c.source == AssetSource::AssetDatabase)
            Engine::AssetCatalogue::instance().registerAsset(
                c.path,
                std::make_shared<TextAsset>("pic", std::vector<uint8_t>{'c', 'a', 't', 'a', 'l', 'o', 'g', 'u', 'e'}));
        // Taken before the load, so that a case served from the catalogue can be shown to have
        // sent nothing.
        const size_t requests = m_Http->Sent().size();
        LogCapture log;
        auto request = UIHost::LoadAsync(c.path);
        Finish(request);
        const auto asset = request->asset<TextAsset>();
        // A missing asset and a null expectation both become "none", so neither null pointer is
        // read and the two can be compared.
        EXPECT_EQ(asset ? std::string(asset->text()) : "none", c.text ? c.text : "none");
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
        // The case before has given its reference back, so the count here belongs to this load
        // alone.
        EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), c.held);
        if (c.held) {
            m_Option->AssetLoaderSource = AssetSource::AssetBundleUrl;
            // The release goes by path and must work after a failed load too, as the reference was
            // taken all the same.
            UIHost::ReleaseAsset(c.path);
            EXPECT_EQ(manager.ReferencedCount("assets-bundles-hero"), 0);
        } else if (c.text) {
            EXPECT_EQ(m_Http->Sent().size(), requests) << "nothing fetched";
        }
        // Takes the substitute out again, so that the path no longer leads to the catalogue's
        // text.
        if (c.source == AssetSource::AssetDatabase) Engine::AssetCatalogue::instance().remove(c.path);
    }
    // The host and the catalogue entries are shared by the whole process and would otherwise reach
    // later tests.
    UIHost::Install(nullptr);
    Engine::AssetCatalogue::instance().remove("GUI/Test/Word");
}

// Uses no fixture: these paths either lead to the catalogue or are refused, so neither bundles nor
// a server are needed.
TEST(AssetLoaderTest, PathsAndSourcesChooseTheStoreOrFail) {
    Engine::Scene scene;
    auto& option = scene.createObject("Option").addComponent<ServerOption>();
    Engine::ScriptedClock clock(scene);
    clock.frames(1);
    Engine::AssetCatalogue::instance().registerAsset("GUI/Test/Word",
                                                     std::make_shared<TextAsset>("Word", std::vector<uint8_t>{'w'}));
    // The root is recognised whatever its case. Without the root and the extension the path is
    // GUI/Test/Word, the key registered above.
    auto op = AssetLoader::LoadAsync<TextAsset>("ASSETS/Resources/GUI/Test/Word.txt");
    // Even a catalogued asset is delivered only after a frame has passed, so callers cannot read
    // it straight after the call.
    EXPECT_FALSE(op->isDone());
    clock.frames(1);
    ASSERT_TRUE(op->GetAsset());
    auto wrongType = AssetLoader::LoadAsync<Engine::Sprite>("assets/resources/GUI/Test/Word.txt");
    clock.frames(1);
    // The request itself completes; the wrong type comes to light only when the asset is taken
    // out.
    EXPECT_THROW((void)wrongType->GetAsset(), InvalidCastException);
    auto all = AssetLoader::LoadAllAsync<TextAsset>("assets/resources/GUI/Test/Word.txt");
    // Unlike the single load, this one is done at once, without a frame.
    EXPECT_TRUE(all->isDone());
    // A load of all assets has no single asset to give, so its results must be read through
    // GetAllAssets.
    EXPECT_THROW((void)all->GetAsset(), InvalidOperationException);
    EXPECT_EQ(all->GetAllAssets().size(), 1u);
    // "resources" counts only directly below the assets root. The exception comes from the call
    // itself, before there is an operation to wait for.
    EXPECT_THROW((void)AssetLoader::LoadAsync<TextAsset>("GUI/resources/x.txt"), ArgumentException);
    EXPECT_THROW((void)AssetLoader::LoadAsync<TextAsset>(""), ArgumentException);
    option.AssetLoaderSource = AssetSource::AssetDatabase;
    // This loader refuses a bundle path while the source is the database, whereas
    // UIHost::LoadAsync serves such a path from the catalogue.
    EXPECT_THROW((void)AssetLoader::LoadAsync<TextAsset>("Assets/Bundles/x.txt"), InvalidOperationException);
    // The cast makes a source that the loader has no branch for, which must throw and not fall
    // back to another store.
    option.AssetLoaderSource = static_cast<AssetSource>(7);
    EXPECT_THROW((void)AssetLoader::LoadAsync<TextAsset>("Assets/Bundles/x.txt"), ArgumentOutOfRangeException);
    Engine::AssetCatalogue::instance().remove("GUI/Test/Word");
}

}  // namespace
}  // namespace Velmo::Testing

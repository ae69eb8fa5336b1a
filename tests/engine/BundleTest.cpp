// Bundles: pack a folder, read the manifest bundle, dependencies, cache by exact hash, failures.
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

using namespace Velmo::Engine;
namespace fs = std::filesystem;

namespace {

// Serves the packed folder as "http://cdn/android/<file>", finishing after `frames` polls.
class FakeDownload final : public Download {
public:
    // With `frames` of 2, isDone() answers false twice and true on the third poll; with 0 it is
    // done on the first.
    FakeDownload(std::vector<std::uint8_t> body, long status, int frames)
        : m_Body(std::move(body)), m_Status(status), m_Frames(frames) {}
    // Asking is what moves the transfer on: the counter drops by one per call, so extra polls by a
    // caller would shorten the download.
    bool isDone() const override { return --m_Frames < 0; }
    // A status of 0 stands for a host that could not be reached; any other status, 404 included,
    // gives an empty text and so no network error.
    std::string networkError() const override { return m_Status == 0 ? "Cannot connect to destination host" : ""; }
    long responseCode() const override { return m_Status; }
    // Progress jumps from nothing to the full size once the counter is below zero. The size is
    // read from the body, so it has meaning only before takeBody() moves the bytes out.
    std::uint64_t downloadedBytes() const override { return m_Frames < 0 ? m_Body.size() : 0; }
    // Hands the bytes over by moving them, so the body can be taken once.
    std::vector<std::uint8_t> takeBody() override { return std::move(m_Body); }

private:
    std::vector<std::uint8_t> m_Body;
    long m_Status;
    // Mutable because isDone() is const in the interface and still has to count.
    mutable int m_Frames;
};

// Gives each test its own packed folder, cache folder and scripted clock. Requests to a web
// address are answered from the packed output by the downloader installed in SetUp(), and tests
// wait for them through fetch().
class BundleTest : public ::testing::Test {
protected:
    // The source files have to be on disk before packFolder() runs, and the manifest it returns is
    // kept as the expected value for what tests later read back.
    void SetUp() override {
        // A random suffix keeps test processes that run side by side out of each other's folders.
        root = fs::temp_directory_path() / ("velmo-bundle-test-" + std::to_string(std::random_device{}()));
        write("GUI/Guide/HelpWnd.prefab", "prefab");
        write("GUI/Guide/help_bg.png", "png-bytes");
        write("Common/font.txt", "glyphs");
        BundleCache::instance().setRoot(root / "cache");
        PackOptions options;
        // Dependencies are keyed by the packed bundle name, not by the folder: GUI/Guide becomes
        // assets-bundles-gui-guide.
        options.dependencies["assets-bundles-gui-guide"] = {"assets-bundles-common"};
        manifest = BundlePacker::packFolder(root / "src", root / "out", options);
        // The downloader captures the fixture, so it must be taken out again before the fixture
        // goes away; TearDown() does that first.
        BundleRequest::setDownloader([this](const std::string& url, int) -> std::shared_ptr<Download> {
            ++downloads;
            const std::string file = url.substr(url.find_last_of('/') + 1, url.find('?') - url.find_last_of('/') - 1);
            std::ifstream in(root / "out" / file, std::ios::binary);
            // A file that was not packed answers like a web server would, with 404 and an empty
            // body, after one unfinished poll.
            if (!in) return std::make_shared<FakeDownload>(std::vector<std::uint8_t>{}, 404, 1);
            return std::make_shared<FakeDownload>(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}),
                                                  200, 2);
        });
    }
    void TearDown() override {
        BundleRequest::setDownloader(nullptr);
        fs::remove_all(root);
    }
    // Writes below src, creating the folders on the way. Binary mode keeps the bytes the same on
    // every platform, and the temporary stream closes at the end of the statement, so the file is
    // complete when the packer reads it.
    void write(const std::string& rel, const std::string& text) {
        const fs::path p = root / "src" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Starts a request and steps the clock until it ends. The first check demands that no request
    // is finished at once, file addresses included. The bound of 500 must stay large enough for
    // the endless download in FailuresAreReportedNotCached to reach its timeout before the wait
    // gives up.
    std::shared_ptr<BundleRequest> fetch(const std::string& url, std::optional<Hash128> hash = std::nullopt) {
        auto request = BundleRequest::get(url, hash, 20);
        EXPECT_FALSE(request->isDone());
        EXPECT_TRUE(clock.runUntil([&] { return request->isDone(); }, 500));
        return request;
    }

    fs::path root;
    BundleManifest manifest;
    // Counts calls of the fixture's downloader, whatever they return. Tests that install their own
    // downloader leave it unchanged.
    int downloads = 0;
    Scene scene;
    // Declared after the scene because it is built from it; members are initialised in the order
    // of declaration.
    ScriptedClock clock{scene, 0.1f};
};

TEST_F(BundleTest, ManifestBundleListsBundlesHashesAndDependencies) {
    // The packer puts the manifest into a bundle of its own, named Android, next to the others. A
    // file address reads it without the downloader.
    auto request = fetch("file://" + (root / "out" / "Android").string());
    ASSERT_TRUE(request->bundle()) << request->error() << request->bundleError();
    auto read = request->bundle()->loadAsset<BundleManifest>(BundleManifest::AssetName);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->allAssetBundles(), (std::vector<std::string>{"assets-bundles-common", "assets-bundles-gui-guide"}));
    std::ifstream in(root / "out" / "assets-bundles-gui-guide", std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    // The hash covers the whole bundle file as it lies on disk, so it can be recomputed from the
    // bytes alone.
    EXPECT_EQ(read->assetBundleHash("assets-bundles-gui-guide"), Hash128::compute(bytes));
    // An unknown name gives an invalid hash instead of an exception.
    EXPECT_FALSE(read->assetBundleHash("missing").isValid());
    EXPECT_EQ(read->allDependencies("assets-bundles-gui-guide"), (std::vector<std::string>{"assets-bundles-common"}));
    // Parsing and writing once more must give the packer's own text, which shows that neither
    // direction loses an entry, a hash or a dependency.
    EXPECT_EQ(BundleManifest::parse(read->serialize()).serialize(), manifest.serialize());
}

TEST_F(BundleTest, DependenciesAreTransitiveOnceEachAndCycleSafe) {
    // Walked depth first from "a": b comes first, then its d, then c. The d below c is already
    // listed and "a" is the start itself, so both are left out and the result is b, d, c.
    BundleManifest m({{"a", Hash128::compute({}), {"b", "c"}},
                      {"b", Hash128::compute({}), {"d"}},
                      {"c", Hash128::compute({}), {"d", "a"}},
                      {"d", Hash128::compute({}), {}}});
    EXPECT_EQ(m.allDependencies("a"), (std::vector<std::string>{"b", "d", "c"}));
    EXPECT_EQ(m.directDependencies("c"), (std::vector<std::string>{"d", "a"}));
    EXPECT_TRUE(m.allDependencies("zzz").empty());
}

// Follows one bundle through download, cache hit and cleared cache. The download count is the
// proof: 1 after the first fetch, still 1 after the second, 2 after the fetch without a hash and 3
// after the cache was cleared.
TEST_F(BundleTest, CachedByExactHashAndReadBackWithoutDownloading) {
    const Hash128 hash = manifest.assetBundleHash("assets-bundles-gui-guide");
    const std::string url = "http://cdn/android/assets-bundles-gui-guide";
    EXPECT_FALSE(BundleCache::instance().isVersionCached("assets-bundles-gui-guide", hash));

    auto first = fetch(url, hash);
    ASSERT_TRUE(first->bundle());
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(first->fromCache());
    EXPECT_TRUE(BundleCache::instance().isVersionCached("assets-bundles-gui-guide", hash));
    // The same name under another hash is a miss, so a changed bundle cannot be answered with an
    // old copy.
    EXPECT_FALSE(BundleCache::instance().isVersionCached("assets-bundles-gui-guide", Hash128::compute({})));

    // The query differs from the first address, yet the cached copy is found: the entry depends on
    // the file name and the hash, not on the full address.
    auto second = fetch(url + "?v=" + hash.toString(), hash);
    ASSERT_TRUE(second->bundle());
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(downloads, 1);
    // The file is called .png but holds plain text, and it is available as a TextAsset with its
    // bytes unchanged.
    auto text = second->bundle()->loadAsset<TextAsset>("Assets/Bundles/GUI/Guide/help_bg.png");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "png-bytes");
    // An asset can also be asked for by its bare name, without folder and extension.
    EXPECT_EQ(second->bundle()->loadAsset<TextAsset>("help_bg")->name(), "help_bg");

    // Without a hash nothing is cached or read from the cache.
    auto plain = fetch("http://cdn/android/assets-bundles-common");
    EXPECT_TRUE(plain->bundle());
    EXPECT_TRUE(BundleCache::instance().cachedVersions("assets-bundles-common").empty());

    EXPECT_TRUE(BundleCache::instance().clear());
    EXPECT_FALSE(BundleCache::instance().isVersionCached("assets-bundles-gui-guide", hash));
    fetch(url, hash);
    EXPECT_EQ(downloads, 3);
}

TEST_F(BundleTest, RegisteredInterfaceAssetLoadsAsItsTemplate) {
    const std::string path = "Assets/Bundles/GUI/Guide/HelpWnd.prefab";
    // The packed file holds just the word "prefab", so the CloseBtn found below can come only from
    // the builder registered for this path.
    AssetCatalogue::instance().registerPrefab(path, [](SceneObject& root) { root.createChild("CloseBtn"); });
    auto request = fetch("file://" + (root / "out" / "assets-bundles-gui-guide").string());
    auto load = request->bundle()->loadAssetAsync(path);
    // Even with the bundle already in memory an asynchronous load is not finished in the call
    // itself; one frame completes it.
    EXPECT_FALSE(load->isDone());
    clock.frames(1);
    ASSERT_TRUE(load->isDone());
    auto prefab = load->asset<Prefab>();
    ASSERT_TRUE(prefab);
    EXPECT_NE(prefab->root().find("CloseBtn"), nullptr);
    // The catalogue is shared by the whole process, so the entry is removed before other tests can
    // meet it.
    AssetCatalogue::instance().remove(path);
    request->bundle()->unload(false);
    EXPECT_EQ(request->bundle()->loadAsset("HelpWnd"), nullptr);
}

TEST_F(BundleTest, FailuresAreReportedNotCached) {
    // A 404 counts as an HTTP error with its status kept, apart from the network error checked
    // next, where no answer came at all.
    auto missing = fetch("http://cdn/android/assets-bundles-none", Hash128::compute({}));
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_FALSE(missing->bundle());

    BundleRequest::setDownloader(
        [](const std::string&, int) { return std::make_shared<FakeDownload>(std::vector<std::uint8_t>{}, 0, 0); });
    auto unreachable = fetch("https://cdn/android/assets-bundles-common");
    EXPECT_TRUE(unreachable->isNetworkError());
    EXPECT_EQ(unreachable->error(), "Cannot connect to destination host");

    // A download that never ends runs into the real-time limit.
    BundleRequest::setDownloader([](const std::string&, int) {
        return std::make_shared<FakeDownload>(std::vector<std::uint8_t>{}, 200, 1'000'000);
    });
    auto slow = fetch("https://cdn/android/assets-bundles-common");
    EXPECT_EQ(slow->error(), "Request timeout");

    // Bytes that are no archive: the transfer succeeds, there is no bundle and nothing is cached.
    const Hash128 h = Hash128::compute({});
    // The bytes are a correct magic and version 1, followed by a count of 9 entries with no data
    // behind it. The header alone therefore looks right, and the parser has to notice that the
    // count cannot fit.
    BundleRequest::setDownloader([](const std::string&, int) {
        return std::make_shared<FakeDownload>(std::vector<std::uint8_t>{'V', 'B', 'U', 'N', 1, 0, 0, 0, 9, 0, 0, 0},
                                              200, 0);
    });
    auto junk = fetch("https://cdn/android/assets-bundles-common", h);
    // Transfer and content are reported apart: error() stays empty because the download worked,
    // and bundleError() holds the parser's reason.
    EXPECT_TRUE(junk->error().empty());
    EXPECT_FALSE(junk->bundle());
    EXPECT_NE(junk->bundleError().find("exceeds the data"), std::string::npos);
    EXPECT_FALSE(BundleCache::instance().isVersionCached("assets-bundles-common", h));
}

// One damaged archive: the name labels a failed check, and the message is a part of the expected
// exception text.
struct BadArchive {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

TEST(BundleArchiveTest, PicturesLoadAsSpritesOfTheirSizeAndTheRestAsText) {
    // A PNG header of 96 x 128 pixels.
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,   0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0,   96,   0,    0,    0,    128, 8, 6, 0,  0,   0};
    // The picture stops after the 29 bytes up to the end of the header's fields, with no pixels
    // behind them, so the sprite's size must come from the header alone.
    auto bundle = AssetBundle::parse("sd", AssetBundle::write({{"Assets/Bundles/HeroSD/101/wa_01.png", png},
                                                               {"Assets/Bundles/HeroSD/101/wa_02.png", png},
                                                               {"Assets/Bundles/HeroSD/101/notes.txt", {'h', 'i'}}}));
    const auto all = bundle->loadAllAssets();
    ASSERT_EQ(all.size(), 3u);
    std::vector<std::string> sprites;
    for (const auto& asset : all)
        if (auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
            sprites.push_back(sprite->name());
            EXPECT_EQ(sprite->nativeSize(), Vector2(96.0f, 128.0f));
        }
    // The names come back in the order the entries were written.
    EXPECT_EQ(sprites, (std::vector<std::string>{"wa_01", "wa_02"}));
    EXPECT_TRUE(bundle->loadAsset<TextAsset>("notes"));
}

TEST(BundleArchiveTest, AtlasesSoundsAndEmptyTemplatesLoadAsTheirTypesAndAMalformedAtlasAsNothing) {
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    // A frame of this kind takes 144 * 32000 / 32000 = 144 bytes, so the buffer holds exactly one.
    std::vector<std::uint8_t> mp3(144, 0);  // one silent MPEG 1 layer III frame: 32 kbit/s, 32 kHz
    mp3[0] = 0xFF;
    mp3[1] = 0xFB;
    mp3[2] = 0x18;
    mp3[3] = 0xC0;
    auto bundle = AssetBundle::parse(
        "hero",
        AssetBundle::write({{"Assets/Bundles/HeroSD/101/101.spriteatlas", bytes("VelmoSpriteAtlas 1\nwa_01 9 7\n")},
                            {"Assets/Bundles/HeroSD/101/Broken.SpriteAtlas", bytes("wa_01 9 7\n")},
                            {"Assets/Bundles/Voice/v101_act.mp3", mp3},
                            {"Assets/Bundles/Skill/Slash.prefab", bytes("VelmoEmptyPrefab 1\n")},
                            {"Assets/Bundles/GUI/Tiny/TinyWnd.prefab", bytes("VelmoEmptyPrefab 1\nTiny")}}));
    // Capturing starts before the first load, so the later check for no lines covers all the loads
    // that should succeed quietly.
    ScopedConsoleCapture console;
    const auto atlas = bundle->loadAsset<SpriteAtlas>("Assets/Bundles/HeroSD/101/101.spriteatlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getSprite("wa_01")->nativeSize(), Vector2(9.0f, 7.0f));
    const auto clip = bundle->loadAsset<AudioClip>("v101_act");
    ASSERT_TRUE(clip);
    // One MPEG 1 layer III frame holds 1152 samples, which at 32000 per second last 0.036 seconds.
    EXPECT_FLOAT_EQ(clip->length(), 1152.0f / 32000.0f);
    const auto effect = bundle->loadAsset<Prefab>("Slash");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->root().childCount(), 0u);
    // Any other text is no template: a window whose builder is missing must not get an empty one.
    EXPECT_FALSE(bundle->loadAsset<Prefab>("TinyWnd"));
    EXPECT_TRUE(console.lines().empty());

    // The extension is spelled .SpriteAtlas here, and the warning shows that it was still read as
    // an atlas.
    EXPECT_FALSE(bundle->loadAsset("Broken"));
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].type, LogType::Warning);
    EXPECT_NE(console.lines()[0].text.find("Assets/Bundles/HeroSD/101/Broken.SpriteAtlas"), std::string::npos);
    EXPECT_NE(console.lines()[0].text.find("line 1: expected the header"), std::string::npos);
    // Loading all leaves the refused entry out, and says so only once.
    EXPECT_EQ(bundle->loadAllAssets().size(), 4u);
    EXPECT_EQ(console.lines().size(), 1u);
}

TEST(BundleArchiveTest, MalformedArchivesAreRejectedWithAReason) {
    // In "pathLength" the bytes FF FF FF 7F, lowest first, claim a path of 2147483647 bytes with
    // four left. In "trailing" the archive is complete with zero entries, and one byte follows.
    const std::vector<BadArchive> cases = {
        {"empty", {}, "truncated in the header"},
        {"magic", {'X', 'B', 'U', 'N', 1, 0, 0, 0, 0, 0, 0, 0}, "bad magic"},
        {"version", {'V', 'B', 'U', 'N', 2, 0, 0, 0, 0, 0, 0, 0}, "unsupported version 2"},
        {"pathLength", {'V', 'B', 'U', 'N', 1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}, "entry path"},
        {"trailing", {'V', 'B', 'U', 'N', 1, 0, 0, 0, 0, 0, 0, 0, 7}, "trailing bytes"},
    };
    for (const auto& c : cases) {
        try {
            AssetBundle::parse("x", c.bytes);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // The counterpart to the rejected cases: what write() produces must be accepted, or a parser
    // that refused everything would pass.
    const auto good = AssetBundle::write({{"a/b.txt", {1, 2, 3}}});
    EXPECT_EQ(AssetBundle::parse("x", good)->allAssetNames(), (std::vector<std::string>{"a/b.txt"}));
}

TEST(BundleManifestTest, MalformedTextNamesTheLine) {
    // Each text is correct up to the one fault it is there for. The '../x' line, for instance,
    // carries a well-formed hash, so the name must be the reason.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "empty text"},
        {"Other 1\n", "line 1: expected the header"},
        {"VelmoBundleManifest 1\nbundle a 123\n", "line 2: '123' is not"},
        {"VelmoBundleManifest 1\ndepends a\n", "line 2: 'depends' before any 'bundle'"},
        {"VelmoBundleManifest 1\nbundle ../x 00000000000000000000000000000001\n", "invalid bundle name '../x'"},
        {"VelmoBundleManifest 1\nbundle a 00000000000000000000000000000001\ndepends b\n", "unknown bundle 'b'"},
        {"VelmoBundleManifest 1\nsize 3\n", "line 2: unknown keyword 'size'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            BundleManifest::parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Lines of spaces are skipped like empty ones, wherever they stand.
    const auto spaced =
        BundleManifest::parse(" \nVelmoBundleManifest 1\n \nbundle a 00000000000000000000000000000001\n   \n");
    EXPECT_EQ(spaced.serialize(), "VelmoBundleManifest 1\nbundle a 00000000000000000000000000000001\n");
    BundleCache cache(fs::temp_directory_path());
    // Storing under a name that leads out of the cache folder throws, while asking about such a
    // name simply answers no.
    EXPECT_THROW(cache.store("../../etc", Hash128::compute({}), {}), std::invalid_argument);
    EXPECT_FALSE(cache.isVersionCached("../x", Hash128::compute({})));
}

TEST(BundleRequestTest, WebRequestWithoutFrameLoopFailsInsteadOfHanging) {
    // The test needs a process without a live scene; a scene left over from elsewhere would supply
    // the frames whose absence is tested.
    ASSERT_EQ(Scene::current(), nullptr);
    BundleRequest::setDownloader([](const std::string&, int) {
        return std::make_shared<FakeDownload>(std::vector<std::uint8_t>{}, 200, 1'000'000);
    });
    auto request = BundleRequest::get("https://cdn/android/assets-bundles-common", std::nullopt, 20);
    // With no frames to poll in, the request comes back already failed. Had it waited for this
    // download to end, it would have seen status 200 and no network error.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    BundleRequest::setDownloader(nullptr);
}

}  // namespace

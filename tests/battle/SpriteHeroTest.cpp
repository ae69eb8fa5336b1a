// The sprite player: frames of an action chosen by substring and name order, stepped at a whole
// frame rate of game time, looping or holding the last frame; calls made before the set arrives.
#include "battle/SpriteHero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/Bundles/AssetBundleManager.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundlePacker.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Console.h"
#include "engine/UI/Canvas.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace {

using namespace Velmo::Engine;

// Checks the sprite player by stepping a scripted clock and reading which picture is shown. The
// first fixture hands over atlases made in memory, so the frames are ready at once or arrive when
// a test calls Initialize. The second packs a folder of small pictures into bundles, scripts them
// as HTTP replies and starts the asset manager, so that a figure made by id loads its frames while
// the clock runs. In both, SetSprite chooses the action and the clock then moves the pictures on.
std::shared_ptr<SpriteAtlas> Atlas(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : names) sprites.push_back(std::make_shared<Sprite>(name));
    return std::make_shared<SpriteAtlas>("sd", std::move(sprites));
}

class SpriteHeroTest : public ::testing::Test {
protected:
    // Frames just over 1/8 s: one picture per frame at 8 pictures per second.
    Scene m_Scene;
    // The clock and the parent object are both made from m_Scene, so the scene must stay declared
    // before them.
    ScriptedClock m_Clock{m_Scene, 0.126f};
    SceneObject& m_Parent = m_Scene.createObject("Rotation");

    // The atlas must be one that Create accepts, since the result is dereferenced here; the
    // refusals are tested by calling Create directly.
    SpriteHero& Player(std::shared_ptr<SpriteAtlas> atlas) {
        SpriteHero* player = SpriteHero::Create(m_Parent.transform(), {}, {2.0f, 1.0f, 1.0f}, atlas);
        EXPECT_NE(player, nullptr);
        return *player;
    }
    // The picture shown at the start of each of the next `count` eighths of a second.
    std::vector<std::string> Shown(SpriteHero& player, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            // The picture is read before the clock moves, so the first entry is what SetSprite has
            // just shown. A dash stands for no picture.
            out.push_back(player.Shown() ? player.Shown()->name() : "-");
            m_Clock.frames(1);
        }
        return out;
    }
};

TEST_F(SpriteHeroTest, CreateMakesAnAniObjectWithTheScaleAndRefusesWhatIsMissing) {
    SpriteHero& player = Player(Atlas({"wa_01"}));
    EXPECT_EQ(player.sceneObject().name(), "ani");
    EXPECT_EQ(player.sceneObject().parent(), &m_Parent);
    EXPECT_EQ(player.Scale(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_TRUE(player.IsLoad);
    // The empty values are written with their types because Create takes either an atlas or an id,
    // and each way has to refuse.
    EXPECT_EQ(SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), std::shared_ptr<SpriteAtlas>()), nullptr);
    EXPECT_EQ(SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), std::string()), nullptr);
}

TEST_F(SpriteHeroTest, TheFigureIsDrawnOnItsParentsLayer) {
    // A battle figure stands under the battle's own layer; on layer 0 its camera would not see it.
    m_Parent.setLayer(8);
    const auto atlas = Atlas({"wa_01"});
    struct Case {
        const char* made;
        SpriteHero* player;
    };
    // Both figures are made here, after the parent was put on layer 8, so the test covers the
    // layer taken at creation. The one made by id is checked without waiting for any pictures.
    const Case cases[] = {
        {"from an atlas", SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), atlas)},
        {"by id", SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), std::string("101"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        ASSERT_NE(c.player, nullptr);
        EXPECT_EQ(c.player->sceneObject().layer(), 8);
    }
}

TEST_F(SpriteHeroTest, PlaysTheActionsFramesInNameOrderLoopingOrHoldingTheLast) {
    // The frames are given out of order, and h_01 and wb_01 are mixed in, so a player that skipped
    // the sorting or the selection would show a wrong sequence.
    const auto atlas = Atlas({"wa_03", "h_01", "wa_01", "wb_01", "wa_04", "wa_02"});
    struct Case {
        bool loop;
        std::vector<std::string> shown;
    };
    // Six pictures are read from four frames: looping starts again with wa_01 and wa_02, while
    // holding repeats wa_04 twice more.
    const Case cases[] = {
        {true, {"wa_01", "wa_02", "wa_03", "wa_04", "wa_01", "wa_02"}},
        {false, {"wa_01", "wa_02", "wa_03", "wa_04", "wa_04", "wa_04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        SpriteHero& player = Player(atlas);
        player.SetSprite(0, -1, "wa", c.loop, 8);
        EXPECT_EQ(Shown(player, 6), c.shown);
        // The end passed as -1 stands for all frames of the action and becomes 4, one past the
        // last index 3.
        EXPECT_EQ(player.m_EndIndex, 4);
    }
}

TEST_F(SpriteHeroTest, SelectsBySubstringAndKeepsThePreviousActionWhenNothingMatches) {
    SpriteHero& player = Player(Atlas({"wa_01", "wa-_01", "wa_02", "h_01"}));
    player.SetSprite(0, -1, "wa", true, 8);
    // The name wa-_01 also contains wa, so it is selected, and it comes first because a hyphen
    // sorts before an underscore.
    EXPECT_EQ(Shown(player, 3), (std::vector<std::string>{"wa-_01", "wa_01", "wa_02"}));

    // No name contains cast, so the call changes nothing: the action stays wa with its three
    // frames.
    player.SetSprite(0, -1, "cast", false, 8);
    EXPECT_EQ(player.m_SpriteName, "wa");
    EXPECT_EQ(player.ShowSprites.size(), 3u);
}

TEST_F(SpriteHeroTest, ASingleFrameIsShownAndNeverSteps) {
    SpriteHero& player = Player(Atlas({"wa_01", "h_01"}));
    player.SetSprite(0, -1, "h", false, 8);
    // The index is taken after SetSprite and compared after three frames, since an unchanged
    // picture alone would not show whether the player had stepped on the same frame.
    const int32_t index = player.SpriteIndex;
    EXPECT_EQ(Shown(player, 3), (std::vector<std::string>{"h_01", "h_01", "h_01"}));
    EXPECT_EQ(player.SpriteIndex, index);
}

TEST_F(SpriteHeroTest, CallsMadeBeforeTheSetArrivesTakeEffectInOrderWhenItDoes) {
    SceneObject& object = m_Scene.createObject("ani", &m_Parent);
    // The component is added by hand instead of through Create, which leaves the player without
    // any frames until Initialize is called.
    SpriteHero& player = object.addComponent<SpriteHero>();
    player.SetSprite(0, -1, "wa", true, 8);
    player.SetSprite(0, -1, "h", false, 12);
    // Time passes with no frames to show, which must neither fail nor use up the two waiting
    // calls.
    m_Clock.frames(3);
    EXPECT_EQ(player.Shown(), nullptr);

    player.Initialize(Atlas({"wa_01", "wa_02", "h_01"}));
    m_Clock.frames(1);
    EXPECT_EQ(player.m_SpriteName, "h");
    // The rate of 12 belongs to the second call, so both its action and its rate have replaced
    // those of the first.
    EXPECT_EQ(player.m_FrameRate, 12);
    ASSERT_NE(player.Shown(), nullptr);
    EXPECT_EQ(player.Shown()->name(), "h_01");
}

TEST_F(SpriteHeroTest, FramesFollowGameTimeAndStopWhileItIsPaused) {
    SpriteHero& player = Player(Atlas({"wa_01", "wa_02"}));
    player.SetSprite(0, -1, "wa", true, 8);
    m_Scene.setTimeScale(0.0f);
    // Ten frames of 0.126 s would be ten steps at this rate, so a player that ignored the time
    // scale would have moved on many times.
    m_Clock.frames(10);
    EXPECT_EQ(player.Shown()->name(), "wa_01");
    m_Scene.setTimeScale(1.0f);
    // At 1/16 s a frame the picture is still the first after two frames and the second after
    // three, 3/16 s in all. Time counted during the pause would have brought the change earlier.
    m_Clock.setFrameDelta(1.0f / 16.0f);
    m_Clock.frames(2);
    EXPECT_EQ(player.Shown()->name(), "wa_01") << "an eighth of a second has not passed yet";
    m_Clock.frames(1);
    EXPECT_EQ(player.Shown()->name(), "wa_02");
}

TEST_F(SpriteHeroTest, AppearanceSettersWithoutARendererAnswerTheirDefaults) {
    SceneObject& object = m_Scene.createObject("bare", &m_Parent);
    SpriteHero& player = object.addComponent<SpriteHero>();
    // The player was never given frames. The values set here, a colour with half alpha and the
    // order 4, differ from the defaults, so the checks show that they are dropped and not stored
    // for later.
    player.SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    player.SetOrderInLayer(4);
    EXPECT_EQ(player.Alpha(), 1.0f);
    EXPECT_EQ(player.GetColor(), Color::white());
    EXPECT_EQ(player.SortingOrder(), 0);
}

// A unit's sprite folder served as a bundle: its pictures arrive all at once as the frame set.
class SpriteFolderTest : public ::testing::Test {
protected:
    // The scripted replies are stored under this prefix, so the URL pattern set in the server
    // option below must come to the same text once its placeholder is filled with the platform
    // folder.
    static constexpr const char* Base = "http://cdn/linux/";

    SpriteFolderTest() {
        namespace fs = std::filesystem;
        GData::Reset();
        // A random number in the name keeps runs at the same time from sharing a folder, which the
        // destructor deletes as a whole.
        m_Root = fs::temp_directory_path() / ("velmo-sd-" + std::to_string(std::random_device{}()));
        // PNG headers of 96 x 128 pixels.
        const std::string png{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x60\0\0\0\x80\x08\x06\0\0\0", 29};
        for (const char* name : {"wa_02.png", "wa_01.png", "h_01.png"}) {
            fs::create_directories(m_Root / "src/HeroSD/101");
            // Written in binary mode because the header contains line-feed bytes, which text mode
            // would change on Windows.
            std::ofstream(m_Root / "src/HeroSD/101" / name, std::ios::binary) << png;
        }
        Velmo::Engine::PackOptions options;
        options.manifestName = "linux";
        Velmo::Engine::BundlePacker::packFolder(m_Root / "src", m_Root / "out", options);
        // The cache lies inside this test's own folder, so no bundle from another run can stand in
        // for a download.
        Velmo::Engine::BundleCache::instance().setRoot(m_Root / "cache");
        AppPaths::SetStreamingAssetsPath((m_Root / "streaming").string());
        fs::create_directories(m_Root / "streaming");
        Velmo::Platform::HeadlessDeviceSettings device;
        device.VersionCode = "100";
        m_Http = std::make_shared<Velmo::Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Velmo::Platform::HeadlessDevice>(device),
                                   std::make_shared<Velmo::Platform::MemoryPreferences>(), m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        // Each packed file becomes the reply for its own name, so this loop has to run after
        // packFolder and before the manager starts to ask for files.
        for (const fs::directory_entry& file : fs::directory_iterator(m_Root / "out")) {
            std::ifstream in(file.path(), std::ios::binary);
            m_Http->Script(Base + file.path().filename().string(),
                           Velmo::Platform::ScriptedHttpClient::Ok({std::istreambuf_iterator<char>(in), {}}));
        }
        ServerOption& option = m_Scene.createObject("Option").addComponent<ServerOption>();
        option.AssetLoaderSource = AssetSource::AssetBundleUrl;
        option.AssetBundleUrl = "http://cdn/{0}/";
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Clock.frames(1);
        auto& host = m_Scene.createObject("Host").addComponent<Canvas>();
        auto routine = host.startRoutine(Velmo::AssetBundles::AssetBundleManager::Instance().Initialize(option));
        // The manager's start is a routine that needs the clock to run. It has to end here,
        // because the tests ask for a figure straight away; the limit stops the wait if it never
        // does.
        EXPECT_TRUE(m_Clock.runUntil([&] { return !routine.isRunning(); }, 50));
    }
    ~SpriteFolderTest() override {
        // The manager and the downloader outlive the test, so they are cleared first, then the
        // platform services they work with, and the files on disk go last.
        Velmo::AssetBundles::AssetBundleManager::Instance().Clear();
        BundleRequest::setDownloader(nullptr);
        PlatformServices::Install({});
        PlatformNative::SetInstance(nullptr);
        std::filesystem::remove_all(m_Root);
    }

    std::filesystem::path m_Root;
    std::shared_ptr<Velmo::Platform::ScriptedHttpClient> m_Http;
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene};
};

TEST_F(SpriteFolderTest, AFigureByIdLoadsItsFolderAndPlaysTheLastActionAskedForMeanwhile) {
    SceneObject& parent = m_Scene.createObject("Rotation");
    SpriteHero* player = SpriteHero::Create(parent.transform(), {}, Vector3::one(), "101");
    ASSERT_NE(player, nullptr);
    player->SetSprite(0, -1, "h", false, 8);
    player->SetSprite(0, -1, "wa", true, 8);
    // This shows that both calls above were made while the folder was still loading, which is the
    // case under test.
    EXPECT_FALSE(player->IsLoad);
    ASSERT_TRUE(m_Clock.runUntil([&] { return player->IsLoad; }, 100));
    // The waiting calls are checked one frame after the load, not at the moment it ends.
    m_Clock.frames(1);
    ASSERT_EQ(player->AllSprites.size(), 3u);
    // The files hold only a PNG header, so the 96 by 128 comes from there; no pixels are needed
    // for the size.
    EXPECT_EQ(player->AllSprites.front()->nativeSize(), Vector2(96.0f, 128.0f));
    EXPECT_EQ(player->m_SpriteName, "wa");
    // Two of the three pictures belong to wa, and wa_01 comes first although wa_02 was written to
    // the folder before it.
    ASSERT_EQ(player->ShowSprites.size(), 2u);
    EXPECT_EQ(player->ShowSprites[0]->name(), "wa_01");
}

TEST_F(SpriteFolderTest, AnIdThatIsNoPlainNameLoadsNothing) {
    SceneObject& parent = m_Scene.createObject("Rotation");
    // The id would lead out of the sprite folder. The player is still made, but it counts as
    // loaded at once with no frames, so a caller that waits for IsLoad does not wait forever.
    SpriteHero* player = SpriteHero::Create(parent.transform(), {}, Vector3::one(), "../101");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsLoad);
    EXPECT_TRUE(player->AllSprites.empty());
    // An action asked of a player with an empty set finds nothing and leaves it without a picture.
    player->SetSprite(0, -1, "wa", true, 8);
    EXPECT_EQ(player->Shown(), nullptr);
}

}  // namespace

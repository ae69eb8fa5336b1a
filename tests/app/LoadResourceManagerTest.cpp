// A preload batch: duplicates count at once, a missing asset is given up after a few tries, and
// the end callback runs once with the progress at 1, also when a load cannot start.
#include "app/Assets/LoadResourceManager.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "engine/ScriptedClock.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

// The batch is driven by frames of the scripted clock, so the end callback is awaited and its
// count checked again some frames later.
TEST(LoadResourceManagerTest, ABatchWithAMissingAssetStillEnds) {
    GData::Reset();
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& catalogue = Engine::AssetCatalogue::instance();
    // The key is the asset path without the leading "assets/resources/" and without the extension:
    // "assets/resources/Test/Preload/hero.png" is looked up as "Test/Preload/hero".
    catalogue.registerAsset("Test/Preload/hero", std::make_shared<Engine::Sprite>("hero"));
    catalogue.registerAsset("Test/Preload/voice", std::make_shared<Engine::AudioClip>("voice", 1.0f));
    auto& loader = scene.createObject("Root").addComponent<LoadResourceManager>();

    using T = LoadResourceInfo::ResourceType;
    int ends = 0;
    std::vector<float> progress;
    // Before the component has started: told it is done at once.
    loader.Load(
        {{T::Sprite, "assets/resources/Test/Preload/hero.png"}}, [&] { ++ends; },
        [&](float p) { progress.push_back(p); });
    // No frame has run yet, so the callback must have come from inside Load itself.
    EXPECT_EQ(ends, 1);
    // The first frame starts the component; from here on Load works through a batch. Counter and
    // progress are cleared because the early call already left ends at 1, and the wait for ends ==
    // 1 below would be met before the batch had run.
    clock.frames(1);
    ends = 0;
    progress.clear();

    LogCapture log;
    // Six entries, of which hero and voice can load. The repeated hero, the unregistered picture,
    // the entry of type None and the one with an empty path must each be accounted for, or the
    // batch would never reach its end.
    loader.Load(
        {{T::Sprite, "assets/resources/Test/Preload/hero.png"},
         {T::Sprite, "assets/resources/Test/Preload/hero.png"},
         {T::AudioClip, "assets/resources/Test/Preload/voice.mp3"},
         {T::Sprite, "assets/resources/Test/Preload/missing.png"},
         {T::None, "anything"},
         {T::Sprite, ""}},
        [&] { ++ends; }, [&](float p) { progress.push_back(p); });
    // Asked while a batch runs: nothing of it is loaded.
    int otherEnds = 0;
    loader.Load(
        {{T::Sprite, "assets/resources/Test/Preload/other.png"}}, [&] { ++otherEnds; }, nullptr);
    // The refused caller is told at once, before any frame, so code that waits for its end
    // callback does not hang.
    EXPECT_EQ(otherEnds, 1);

    // The limit of 100 turns a batch that never ends into a failed test instead of an endless
    // loop.
    ASSERT_TRUE(clock.runUntil([&] { return ends == 1; }, 100));
    // Further frames give a second end callback the chance to show itself; the count must stay at
    // 1.
    clock.frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(loader.GetSprite("assets/resources/Test/Preload/hero.png"));
    EXPECT_TRUE(loader.GetAudioClip("assets/resources/Test/Preload/voice.mp3"));
    EXPECT_FALSE(loader.GetSprite("assets/resources/Test/Preload/missing.png"));
    EXPECT_FALSE(loader.GetSprite("assets/resources/Test/Preload/other.png"));
    EXPECT_TRUE(log.Contains("Preload gave up on assets/resources/Test/Preload/missing.png after 3 attempts."));
    EXPECT_FALSE(loader.Loading);

    loader.ReleaseResource();
    // The catalogue still holds hero at this point, so the empty answer shows that the loader let
    // go of its own reference.
    EXPECT_FALSE(loader.GetSprite("assets/resources/Test/Preload/hero.png"));
    // The catalogue is one shared instance, so an entry left behind would be visible to later
    // tests.
    catalogue.remove("Test/Preload/hero");
    catalogue.remove("Test/Preload/voice");
    GData::Reset();
}

TEST(LoadResourceManagerTest, ALoadThatCannotStartCountsAsFailedAndTheBatchEnds) {
    // Without an asset source that serves bundles the loader refuses a bundle path by throwing.
    GData::Reset();
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& loader = scene.createObject("Root").addComponent<LoadResourceManager>();
    // Needed before Load: a component that has not started reports the end at once and would never
    // try these paths.
    clock.frames(1);

    using T = LoadResourceInfo::ResourceType;
    LogCapture log;
    int ends = 0;
    // One entry of each kind, so that the throw is turned into a failed entry for a prefab as well
    // as for a picture.
    loader.Load(
        {{T::Sprite, "Assets/Bundles/HeroPic/1/1.png"}, {T::GameObject, "Assets/Bundles/Skill/Attack.prefab"}},
        [&] { ++ends; }, nullptr);
    ASSERT_TRUE(clock.runUntil([&] { return ends == 1; }, 100));
    EXPECT_FALSE(loader.GetSprite("Assets/Bundles/HeroPic/1/1.png"));
    EXPECT_TRUE(log.Contains("Preload cannot load Assets/Bundles/HeroPic/1/1.png"));
    EXPECT_FALSE(loader.Loading);
    GData::Reset();
}

// A release ends the batch under way without its callbacks; the batch after it, and a batch after
// one that finished, load for real.
TEST(LoadResourceManagerTest, AReleaseInTheMiddleOfABatchLetsTheNextOneLoad) {
    GData::Reset();
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& catalogue = Engine::AssetCatalogue::instance();
    catalogue.registerAsset("Test/Release/first", std::make_shared<Engine::Sprite>("first"));
    catalogue.registerAsset("Test/Release/second", std::make_shared<Engine::Sprite>("second"));
    auto& loader = scene.createObject("Root").addComponent<LoadResourceManager>();
    clock.frames(1);

    using T = LoadResourceInfo::ResourceType;
    // Named strings, because the cases below keep references to them and not copies.
    const std::string first = "assets/resources/Test/Release/first.png";
    const std::string second = "assets/resources/Test/Release/second.png";
    int releasedEnds = 0;
    loader.Load(
        {{T::Sprite, first}}, [&] { ++releasedEnds; }, nullptr);
    // Loading is already set when Load returns, before a frame has passed, so the release below
    // really hits a batch under way.
    ASSERT_TRUE(loader.Loading);
    loader.ReleaseResource();
    EXPECT_FALSE(loader.Loading);

    struct Case {
        const char* name;
        const std::string& path;
    };
    // The order matters: the first case follows the release directly, the second follows the batch
    // of the first. The second also asks again for the very path whose load the release cut short.
    const Case cases[] = {{"after the release", second}, {"after a batch that finished", first}};
    for (const Case& c : cases) {
        int ends = 0;
        loader.Load(
            {{T::Sprite, c.path}}, [&] { ++ends; }, nullptr);
        EXPECT_TRUE(loader.Loading) << c.name;
        ASSERT_TRUE(clock.runUntil([&] { return ends == 1; }, 100)) << c.name;
        EXPECT_TRUE(loader.GetSprite(c.path)) << c.name;
        EXPECT_FALSE(loader.Loading) << c.name;
    }
    // Time for a late callback of the released batch, which must not come even after two later
    // batches have ended.
    clock.frames(3);
    EXPECT_EQ(releasedEnds, 0);
    catalogue.remove("Test/Release/first");
    catalogue.remove("Test/Release/second");
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing

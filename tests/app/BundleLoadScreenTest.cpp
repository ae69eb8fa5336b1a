// The pre-download filters, and the screen's early exits.
#include "app/Bundles/BundleLoadScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Bundles/AssetBundleManager.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Input/Hand.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "gamecore/DialogSetting.h"
#include "tests/app/GameDataRows.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

TEST(BundleFilterTest, TheTutorialFilterKeepsItsListsAndTheFullFilterSkipsLowHeroIds) {
    GData::Reset();
    GuideBunldeFilterInfo guide;
    AllBundleFilterInfo all;
    struct Case {
        const char* bundle;
        bool guideSkips;
        bool allSkips;
    };
    // The full filter compares ids as numbers: 19999 and 019999 are skipped, 20000 is kept. It
    // applies that limit to hero kinds and not to skill, voice or background bundles, and ignores
    // the case of the name. The tutorial filter skips an id missing from its list for that kind,
    // but a kind without a list, such as unlisted, is kept by both.
    const Case cases[] = {
        {"assets-bundles-heropic-10003", false, true},
        {"assets-bundles-heropic-19999", true, true},
        {"assets-bundles-heropic-019999", true, true},
        {"assets-bundles-heropic-20000", true, false},
        {"assets-bundles-skill-50001", false, false},
        {"assets-bundles-voice-20002_mp3", false, false},
        {"assets-bundles-battlebackground-100701", false, false},
        {"assets-bundles-battlebackground-100702", true, false},
        {"assets-bundles-gui-common", false, false},
        {"assets-bundles-unlisted-5", false, false},
        {"ASSETS-BUNDLES-HEROSD-10099", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        EXPECT_EQ(guide.BundleIsFilter(c.bundle), c.guideSkips);
        EXPECT_EQ(all.BundleIsFilter(c.bundle), c.allSkips);
    }
    EXPECT_FALSE(guide.NeedDownloadAsk());
    EXPECT_TRUE(all.NeedDownloadAsk());
    // This id is already listed, as the first case shows by keeping its bundle. Adding it again
    // must not make a second entry.
    guide.AddFilterObject("heropic", "10003");
    EXPECT_EQ(std::count(guide.Filters["heropic"].begin(), guide.Filters["heropic"].end(), "10003"), 1);
}

// The tutorial's story chains keep the bundles of their sounds; other story sounds wait.
TEST(BundleFilterTest, TheTutorialFilterKeepsTheSoundsOfItsStoryChains) {
    GData::Reset();
    // The row is added to the shared settings first, and its sounds are filled in afterwards
    // through the returned pointer.
    auto row = [](uint32_t id, uint32_t next) {
        auto r = std::make_shared<GameCore::DialogSetting>();
        r->Id = id;
        r->NextId = next;
        AddRow(GData::Settings().Dialog, r);
        return r;
    };
    auto first = row(30001001, 30001002);
    first->SceneInSound = std::string("1001");
    // A sound of "0" stands for none: the last case expects dialogsound-0_mp3 to be skipped
    // although this kept chain names it.
    first->SceneRepeatSound = std::string("0");
    auto second = row(30001002, 30001001);  // back to the first: the walk still ends
    // Each of the five sound fields carries its own id, 1001 to 1005, across the two rows, so a
    // field the walk forgets shows up as one failing case.
    second->HeroDebutSound = std::string("1002");
    second->HeroExitSound = std::string("1003");
    second->SceneOutSound = std::string("1004");
    second->SceneRepeatSound = std::string("1005");
    // This row lies outside the tutorial's chains and nothing links to it, so its sound 1006 has
    // to wait.
    row(40000001, 0)->SceneInSound = std::string("1006");
    // The filter is created after the rows and their sounds, so its walk meets complete chains.
    GuideBunldeFilterInfo guide;
    struct Case {
        const char* bundle;
        bool skips;
    };
    const Case cases[] = {
        {"assets-bundles-dialogsound-1001_mp3", false}, {"assets-bundles-dialogsound-1002_mp3", false},
        {"assets-bundles-dialogsound-1003_mp3", false}, {"assets-bundles-dialogsound-1004_mp3", false},
        {"assets-bundles-dialogsound-1005_mp3", false}, {"assets-bundles-dialogsound-1006_mp3", true},
        {"assets-bundles-dialogsound-0_mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        EXPECT_EQ(guide.BundleIsFilter(c.bundle), c.skips);
    }
    GData::Reset();
}

TEST(BundleLoadScreenTest, WithoutAManifestTheScreenClosesAtOnceAndTheChainGoesOn) {
    GData::Reset();
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    auto& canvas = scene.createObject("MainCanvas");
    auto& host = canvas.addComponent<Engine::Canvas>();
    bool ended = false;
    // The routine runs on the canvas's component and not on the screen, so it can go on to the
    // final callback after the screen itself has closed.
    host.startRoutine(BundleLoadScreen::CreateThenWaitDestroy(&canvas, std::make_shared<AllBundleFilterInfo>(),
                                                              [&] { ended = true; }));
    ASSERT_TRUE(clock.runUntil([&] { return ended; }, 20));
    clock.frames(1);
    EXPECT_EQ(canvas.getComponentInChildren<BundleLoadScreen>(true), nullptr);
    // The UI host is process-wide, so it is cleared while this test's scene still exists and
    // nothing of it reaches later tests.
    UIHost::Install(nullptr);
    GData::Reset();
}

// The slideshow of the screen's asset, swiped by a finger: each drag turns one picture, wrapping
// at both ends; without pictures a swipe changes nothing.
class LoadShowHeroWndTest : public testing::Test {
protected:
    LoadShowHeroWndTest() {
        canvas.addComponent<Engine::Canvas>();
        // The marks are targets for the finger, set 300 to either side of their parent's origin,
        // so that a drag towards one has a clear horizontal direction.
        for (auto* mark : {&left, &right}) mark->transform().setSize({10.0f, 10.0f});
        left.transform().setLocalPosition({-300.0f, 0.0f, 0.0f});
        right.transform().setLocalPosition({300.0f, 0.0f, 0.0f});
    }

    // Copies the slideshow prefab that the registered screen refers to. The pictures are swapped
    // before the object is activated and a frame runs, because the slideshow picks its first
    // picture when it starts.
    LoadShowHeroWnd& Show(std::vector<std::string> pictures) {
        auto asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(BundleLoadScreen::Path);
        EXPECT_NE(asset, nullptr);
        const BundleLoadScreen* screen = asset->component<BundleLoadScreen>();
        LoadShowHeroWnd& show = scene.instantiate(*screen->LoadShowHeroWndPrefab, &canvas);
        // The registered slideshow with these pictures in place of its own.
        EXPECT_FALSE(show.ShowPics.empty());
        show.ShowPics.clear();
        for (const std::string& name : pictures)
            show.ShowPics.push_back(std::make_shared<Engine::Sprite>(name, Engine::Vector2{200.0f, 400.0f}));
        show.sceneObject().setActive(true);
        clock.frames(1);
        return show;
    }

    // The members below are built from the scene and from each other, so their order matters: the
    // scene first, then the clock, and the canvas before the two marks under it.
    Engine::Scene scene;
    Engine::ScriptedClock clock{scene, 0.1f};
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    Engine::SceneObject& left = scene.createObject("Left", &canvas);
    Engine::SceneObject& right = scene.createObject("Right", &canvas);
    // The hand runs a clock frame through this callback as it moves, so the slideshow updates
    // during a drag and the tests need no frames of their own afterwards.
    Engine::Hand hand{scene, [this] { clock.frames(1); }};
};

TEST_F(LoadShowHeroWndTest, ASwipeTurnsOnePictureAndWrapsAtBothEnds) {
    LoadShowHeroWnd& show = Show({"hero_a", "hero_b", "hero_c"});
    ASSERT_TRUE(show.Started);
    EXPECT_EQ(show.HeroPic->spriteName(), "hero_a");
    struct Case {
        const char* name;
        bool toTheRight;
        int index;
        const char* picture;
    };
    // The rows share one slideshow and each starts where the last one ended, so they can't be
    // reordered: the index goes from 0 to 1, 2, 0, 2 and 1.
    const Case cases[] = {
        {"right: the next", true, 1, "hero_b"},
        {"right again", true, 2, "hero_c"},
        {"right after the last: the first", true, 0, "hero_a"},
        {"left before the first: the last", false, 2, "hero_c"},
        {"left: the previous", false, 1, "hero_b"},
    };
    for (const Case& c : cases) {
        hand.drag(show.sceneObject(), c.toTheRight ? right : left);
        EXPECT_EQ(show.Index, c.index) << c.name;
        EXPECT_EQ(show.HeroPic->spriteName(), c.picture) << c.name;
        // The picture keeps its sprite's full size after each turn, and the drag lock has to be
        // free again by the time the drag returns, since the next row swipes at once.
        EXPECT_EQ(show.HeroPic->transform().size(), (Engine::Vector2{200.0f, 400.0f})) << c.name;
        EXPECT_FALSE(show.DragLock) << c.name;
    }
}

TEST_F(LoadShowHeroWndTest, WithoutPicturesASwipeChangesNothing) {
    LoadShowHeroWnd& show = Show({});
    // Both directions are tried because each wraps at a different end, and an empty list has no
    // last index to wrap to: the index must stay 0 and the image without a sprite.
    for (auto* to : {&right, &left}) {
        hand.drag(show.sceneObject(), *to);
        EXPECT_EQ(show.Index, 0);
        EXPECT_EQ(show.HeroPic->sprite, nullptr);
    }
}

}  // namespace
}  // namespace Velmo::Testing

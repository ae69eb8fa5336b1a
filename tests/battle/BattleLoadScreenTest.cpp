// The battle loading screen: the percentage while the shell's preloader works and the link at
// its end, the road without preloader or preload set, the loading tip, the waving words, and a
// missing resource.
#include "battle/BattleLoadScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "battle/BattleLoadInfo.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/ScriptedClock.h"
#include "tests/app/GameDataRows.h"
#include "tests/battle/BundlePreloader.h"
#include "tests/gamecore/battle/BattleTestData.h"

using namespace Velmo::Engine;

namespace {

class BattleLoadScreenTest : public ::testing::Test {
protected:
    BattleLoadScreenTest() { GData::Reset(); }
    ~BattleLoadScreenTest() override { GData::Reset(); }

    static void Tips(const std::vector<std::string>& texts) {
        uint32_t id = 1;
        for (const auto& text : texts) {
            auto row = std::make_shared<GameCore::LoadingCommentSetting>();
            row->id = id++;
            row->text = text;
            Velmo::Testing::AddRow(GData::Settings().LoadingComment, row);
        }
    }

    std::unique_ptr<GameCore::GameSettingContext> context = GameCore::BattleSystem::Model::Testing::LoadContext();
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
    SceneObject& parent = scene.createObject("BattleWnd");
};

TEST_F(BattleLoadScreenTest, PercentFollowsThePreloaderAndTheEndLinksTheAssets) {
    Velmo::Testing::BundlePreloader preloader(scene);
    BattleLoadInfo info(*context);
    info.AddBGM({"boss", "calm", "rain", "wind"});
    for (const char* name : {"boss", "rain", "wind"})  // "calm" does not load
        preloader.Serve(std::string("Assets/Bundles/BGM/") + name + ".mp3", std::make_shared<AudioClip>(name, 1.0f));
    preloader.Publish(clock);

    BattleLoadScreen* screen = BattleLoadScreen::Create(parent, &info);
    ASSERT_TRUE(screen);
    screen->Loader = preloader.Loader;
    EXPECT_EQ(screen->transform().localPosition(), Vector3(0.0f, 0.0f, -5.0f));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 500 && !screen->Finished; ++frame) {
        clock.frames(1);
        if (shown.empty() || shown.back() != screen->Percent->text()) shown.push_back(screen->Percent->text());
        if (!screen->Finished) {
            EXPECT_FALSE(info.GetBGM("boss"));
        }
    }
    ASSERT_TRUE(screen->Finished);
    // The three served tunes share a bundle and land in one frame; the failed one is given up
    // after its retries, so its quarter comes last.
    EXPECT_EQ(shown, (std::vector<std::string>{"0.00 %", "75.00 %", "100.00 %"}));
    EXPECT_TRUE(info.GetBGM("boss"));
    EXPECT_TRUE(info.GetBGM("wind"));
    EXPECT_FALSE(info.GetBGM("calm"));

    screen->Close();
    clock.frames(1);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(BattleLoadScreenTest, WithoutPreloaderOrPreloadSetItEndsInItsFirstFrame) {
    Tips({"Guard before the boss."});
    BattleLoadInfo info(*context);
    info.AddBGM({"boss"});
    struct Case {
        const char* name;
        BattleLoadInfo* info;
    };
    for (const Case& c : {Case{"no preloader", &info}, Case{"no preload set", nullptr}}) {
        SCOPED_TRACE(c.name);
        BattleLoadScreen* screen = BattleLoadScreen::Create(parent, c.info);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->Finished);
        clock.frames(1);
        EXPECT_TRUE(screen->Finished);
        EXPECT_EQ(screen->Percent->text(), "100.00 %");
        // A single tip is shown without a draw.
        EXPECT_EQ(screen->Comment->text(), "Guard before the boss.");
        EXPECT_EQ(screen->transform().localScale(), Vector3::one());
        screen->Close();
    }
    EXPECT_FALSE(info.GetBGM("boss"));
}

TEST_F(BattleLoadScreenTest, TheTipIsOneOfTheTableAndTheWordsKeepWaving) {
    const std::vector<std::string> tips = {"Tip one.", "Tip two.", "Tip three."};
    Tips(tips);
    BattleLoadScreen* screen = BattleLoadScreen::Create(parent, nullptr);
    ASSERT_TRUE(screen);
    clock.frames(1);
    EXPECT_NE(std::find(tips.begin(), tips.end(), screen->Comment->text()), tips.end()) << screen->Comment->text();

    // Ten words, each half a second, a tenth of a second apart: the first has rested a while when
    // the last ends, and then all start again.
    ASSERT_EQ(screen->WordTweenPositions.size(), 10u);
    const auto& first = *screen->WordTweenPositions.front();
    clock.advance(1.0f);
    EXPECT_FALSE(first.enabled());
    clock.advance(0.6f);
    EXPECT_TRUE(first.enabled());
    EXPECT_TRUE(screen->WordTweenPositions.back()->enabled());
}

TEST_F(BattleLoadScreenTest, AMissingResourceGivesNoScreen) {
    auto& catalogue = AssetCatalogue::instance();
    auto prefab = catalogue.load<Prefab>(BattleLoadScreen::Path);
    ASSERT_TRUE(prefab);
    catalogue.remove(BattleLoadScreen::Path);
    EXPECT_EQ(BattleLoadScreen::Create(parent, nullptr), nullptr);
    EXPECT_EQ(parent.childCount(), 0u);
    catalogue.registerAsset(BattleLoadScreen::Path, prefab);
    EXPECT_TRUE(BattleLoadScreen::Create(parent, nullptr));
}

}  // namespace

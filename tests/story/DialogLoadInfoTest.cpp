// The story's asset set: what a scenario's rows request, once per key and in the fixed order,
// what a lookup answers after linking, and the preload panel's progress while the batch loads.
#include "story/DialogLoadInfo.h"

#include <gtest/gtest.h>

#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "app/Loading/SettingLoadScreen.h"
#include "tests/battle/BundlePreloader.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

using GameCore::DialogSetting;
using Type = LoadResourceInfo::ResourceType;

const std::string Root = GData::AssetBundlePath;

// The shell's preloader over a small bundle set, so that served assets load over frames as on a
// device; windows still come from the catalogue.
class DialogLoadInfoTest : public testing::Test {
protected:
    DialogLoadInfoTest() {
        GData::UninstallAll();
        GData::Reset();
        m_Main = &m_Scene.createObject("GameMain").addComponent<GameMainObject>();
        m_Main->LoadResource = m_Bundles.Loader;
        GData::gameMainObject = m_Main;
        GData::InstallUIHost();
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::WorldParent = &m_Main->sceneObject();
    }
    ~DialogLoadInfoTest() override {
        m_Scene.step(0.0f);
        UIHost::Install(nullptr);
        GData::gameMainObject = nullptr;
        GData::Settings().Dialog = nullptr;
        GData::Settings().HeroBook = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const LoadResourceInfo& info : m_Info.GetLoadResourceInfos()) paths.push_back(info.Path);
        return paths;
    }
    void AddBook(uint32_t id, bool body, bool defaultFace) {
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = id;
        book->Body = body ? GameCore::Solution::YES : GameCore::Solution::NO;
        book->DefaultFace = defaultFace ? GameCore::Solution::YES : GameCore::Solution::NO;
        AddRow(GData::Settings().HeroBook, book);
    }
    void Serve(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
        m_Bundles.Serve(path, std::move(asset));
    }
    void LoadAndLink() {
        m_Bundles.Publish(m_Clock);
        bool ended = false;
        m_Bundles.Loader->Load(
            m_Info.GetLoadResourceInfos(), [&ended] { ended = true; }, nullptr);
        ASSERT_TRUE(m_Clock.runUntil([&ended] { return ended; }, 200));
        m_Info.ResourceLink();
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.01f};
    BundlePreloader m_Bundles{m_Scene};
    GameMainObject* m_Main = nullptr;
    DialogLoadInfo m_Info;
};

TEST_F(DialogLoadInfoTest, ABackgroundSharedByThreeRowsIsRequestedOnceUnderItsFullPath) {
    for (uint32_t id : {1u, 2u, 3u}) {
        auto row = StoryRow(id, 0);
        row->BGFolder = std::string("Background");
        row->BGPic = std::string("forest");
        m_Info.AddDialog(*row);
    }
    auto half = StoryRow(4, 0);
    half->BGFolder = std::string("Background");
    m_Info.AddDialog(*half);
    const std::string path = Root + "Background/forest.png";
    EXPECT_EQ(Paths(), (std::vector<std::string>{path}));
    EXPECT_EQ(m_Info.GetLoadResourceInfos().front().Type, Type::Sprite);
    Serve(path, std::make_shared<Engine::Sprite>("forest", Engine::Vector2(1600, 900)));
    LoadAndLink();
    ASSERT_NE(m_Info.GetBackground(path), nullptr);
    EXPECT_EQ(m_Info.GetBackground("forest"), nullptr);
}

TEST_F(DialogLoadInfoTest, SoundsVoicesAndMusicAreKeyedByName) {
    auto a = StoryRow(1, 0);
    a->VoicePack = std::string("P");
    a->Voice = std::string("A");
    a->SceneRepeatSound = std::string("0");
    a->HeroDebutSound = std::string("step");
    a->BGM = std::string("theme");
    auto b = StoryRow(2, 0);
    b->VoicePack = std::string("P");
    b->Voice = std::string("B");
    b->SceneInSound = std::string("step");
    b->SceneRepeatSound = std::string("wind");
    m_Info.AddDialog(*a);
    m_Info.AddDialog(*b);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{Root + "DialogSound/step.mp3", Root + "DialogSound/wind.mp3",
                                        Root + "Voice/P/A.mp3", Root + "Voice/P/B.mp3", Root + "BGM/theme.mp3"}));
    ASSERT_NE(m_Info.VoicePaths.Find("P/B"), nullptr);
    EXPECT_EQ(m_Info.SoundPaths.Find("0"), nullptr);
    EXPECT_EQ(m_Info.GetSound(""), nullptr);
    EXPECT_EQ(m_Info.GetVoice("P", ""), nullptr);
}

TEST_F(DialogLoadInfoTest, AHeroGetsItsBodyOnceAndEachFaceItsBookRowHas) {
    AddBook(100, true, true);
    AddBook(200, false, false);
    auto a = StoryRow(1, 0);
    a->HeroPicId = 100;
    a->HeroFaceId = std::string("01");
    auto b = StoryRow(2, 0);
    b->HeroPicId = 100;
    b->HeroFaceId = std::string("smile");
    auto noBody = StoryRow(3, 0);
    noBody->HeroPicId = 200;
    noBody->HeroFaceId = std::string("sad");
    auto noBook = StoryRow(4, 0);
    noBook->HeroPicId = 300;
    noBook->HeroFaceId = std::string("smile");
    for (const auto& row : {a, b, noBody, noBook}) m_Info.AddDialog(*row);
    EXPECT_EQ(Paths(), (std::vector<std::string>{Root + "HeroPic/100/100.png", Root + "HeroPic/100/01.png",
                                                 Root + "HeroPic/100/smile.png", Root + "HeroPic/200/sad.png"}));
    Serve(Root + "HeroPic/100/100.png", std::make_shared<Engine::Sprite>("body"));
    Serve(Root + "HeroPic/100/smile.png", std::make_shared<Engine::Sprite>("smile"));
    LoadAndLink();
    ASSERT_NE(m_Info.GetHeroPic(100, "100"), nullptr);
    EXPECT_EQ(m_Info.GetHeroPic(100, "100")->name(), "body");
    EXPECT_EQ(m_Info.GetHeroPic(100, "smile")->name(), "smile");
    EXPECT_EQ(m_Info.GetHeroPic(100, "01"), nullptr);
    EXPECT_EQ(m_Info.GetHeroPic(300, "smile"), nullptr);
}

TEST_F(DialogLoadInfoTest, ANameThatIsNoPlainTokenRequestsNothing) {
    auto row = StoryRow(1, 0);
    row->BGFolder = std::string("..");
    row->BGPic = std::string("secret");
    row->BGM = std::string("a/b");
    m_Info.AddDialog(*row);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(DialogLoadInfoTest, ThePreloadPanelShowsTheProgressAsAPercentage) {
    auto a = StoryRow(1, 2);
    a->BGFolder = std::string("Background");
    a->BGPic = std::string("forest");
    auto b = StoryRow(2, 0);
    b->BGM = std::string("theme");
    AddRow(GData::Settings().Dialog, a);
    AddRow(GData::Settings().Dialog, b);
    Serve(Root + "Background/forest.png", std::make_shared<Engine::Sprite>("forest"));
    Serve(Root + "BGM/theme.mp3", std::make_shared<Engine::AudioClip>("theme", 60.0f));
    // One load at a time, so each step shows.
    m_Bundles.Loader->CoroutineAmount = 1;
    m_Bundles.Publish(m_Clock);
    DialogWndCreateArgs args;
    args.DialogId = 1;
    args.Parent = GData::MainCanvas;
    m_Main->startRoutine(DialogWnd::Create(std::move(args)));
    const auto window = [] { return GData::MainCanvas->getComponentInChildren<DialogWnd>(); };
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        DialogWnd* wnd = window();
        if (wnd && wnd->m_PreLoadWnd) {
            const std::string text = wnd->m_PreLoadWnd->ProgressDescription();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        m_Clock.frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"(0.00 %)", "(50.00 %)"}));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->m_PreLoadWnd, nullptr);
    EXPECT_EQ(window()->Background->spriteName(), "forest");
}

}  // namespace
}  // namespace Velmo::Testing

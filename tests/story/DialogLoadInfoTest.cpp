// The story's asset set: what a scenario's rows request, once per key and in the fixed order,
// what a lookup answers for what did not load, the preload panel's text, and a story that plays
// on while the shared preloader is busy.
#include "story/DialogLoadInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Loading/SettingLoadScreen.h"
#include "engine/Assets/AssetAudit.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "tests/story/StoryScene.h"

namespace Velmo::Testing {
namespace {

using GameCore::DialogSetting;
using Type = LoadResourceInfo::ResourceType;

// The expected paths are built on the program's own root constant, so they stay valid if the root
// changes.
const std::string Root = GData::AssetBundlePath;

class DialogLoadInfoTest : public StorySceneTest {
protected:
    // Lists the paths in the order of the requests, so comparing with it checks order and
    // duplicates as well as content.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const LoadResourceInfo& info : m_Info.GetLoadResourceInfos()) paths.push_back(info.Path);
        return paths;
    }
    // The two flags say which pictures the book row claims to have: the body and the default face.
    // Faces with other names are requested without a flag of their own.
    void AddBook(uint32_t id, bool body, bool defaultFace) {
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = id;
        book->Body = body ? GameCore::Solution::YES : GameCore::Solution::NO;
        book->DefaultFace = defaultFace ? GameCore::Solution::YES : GameCore::Solution::NO;
        AddRow(GData::Settings().HeroBook, book);
    }
    // A batch of assets none of which the test's asset source holds.
    void LoadAndLink() {
        // The callback writes to this local through a reference, so the wait has to finish inside
        // this function. The bounded wait makes a load that never ends fail the test, and linking
        // follows once the load has ended.
        bool ended = false;
        m_Loader->Load(
            m_Info.GetLoadResourceInfos(), [&ended] { ended = true; }, nullptr);
        ASSERT_TRUE(m_Clock.runUntil([&ended] { return ended; }, 200));
        m_Info.ResourceLink();
    }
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
    // A folder without a picture name is not a background, so this row adds no request.
    half->BGFolder = std::string("Background");
    m_Info.AddDialog(*half);
    const std::string path = Root + "Background/forest.png";
    EXPECT_EQ(Paths(), (std::vector<std::string>{path}));
    EXPECT_EQ(m_Info.GetLoadResourceInfos().front().Type, Type::Sprite);
    // What did not load is linked as none.
    LoadAndLink();
    // Tells two cases apart: the key is present because the picture was requested, but its value
    // is null because it did not load.
    ASSERT_NE(m_Info.Backgrounds.Find(path), nullptr);
    EXPECT_EQ(m_Info.GetBackground(path), nullptr);
}

TEST_F(DialogLoadInfoTest, SoundsVoicesAndMusicAreKeyedByName) {
    auto a = StoryRow(1, 0);
    a->VoicePack = std::string("P");
    a->Voice = std::string("A");
    // A sound named "0" stands for no sound, and is neither requested nor entered among the sound
    // paths.
    a->SceneRepeatSound = std::string("0");
    a->HeroDebutSound = std::string("step");
    a->BGM = std::string("theme");
    auto b = StoryRow(2, 0);
    b->VoicePack = std::string("P");
    b->Voice = std::string("B");
    // The same name as the first row's entrance sound. Sounds from different fields share one set
    // of keys, so step.mp3 is requested once.
    b->SceneInSound = std::string("step");
    b->SceneRepeatSound = std::string("wind");
    m_Info.AddDialog(*a);
    m_Info.AddDialog(*b);
    // Sounds come first, then voices, then music, whatever the order of the fields in the rows.
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{Root + "DialogSound/step.mp3", Root + "DialogSound/wind.mp3",
                                        Root + "Voice/P/A.mp3", Root + "Voice/P/B.mp3", Root + "BGM/theme.mp3"}));
    // A voice is keyed by pack and name together, so equal names in two packs stay apart.
    ASSERT_NE(m_Info.VoicePaths.Find("P/B"), nullptr);
    EXPECT_EQ(m_Info.SoundPaths.Find("0"), nullptr);
    // An empty name is answered with null, as is a voice whose pack is given without a name.
    EXPECT_EQ(m_Info.GetSound(""), nullptr);
    EXPECT_EQ(m_Info.GetVoice("P", ""), nullptr);
}

TEST_F(DialogLoadInfoTest, AHeroGetsItsBodyOnceAndEachFaceItsBookRowHas) {
    // Hero 100 has body and default face, hero 200 has neither, and hero 300 used below gets no
    // book row at all.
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
    // Two rows with hero 100 bring its body once and both faces. Hero 200 brings just the named
    // face, and hero 300 nothing, although its row names one.
    EXPECT_EQ(Paths(), (std::vector<std::string>{Root + "HeroPic/100/100.png", Root + "HeroPic/100/01.png",
                                                 Root + "HeroPic/100/smile.png", Root + "HeroPic/200/sad.png"}));
    LoadAndLink();
    // The body under the group in decimal, the faces under their names; none loaded here.
    ASSERT_NE(m_Info.HeroPics.Find(100), nullptr);
    EXPECT_TRUE(m_Info.HeroPics.Find(100)->ContainsKey("100"));
    EXPECT_TRUE(m_Info.HeroPics.Find(100)->ContainsKey("smile"));
    EXPECT_EQ(m_Info.GetHeroPic(100, "smile"), nullptr);
    EXPECT_EQ(m_Info.GetHeroPic(100, ""), nullptr);
    // Without a book row there is not even an empty entry for the hero, unlike pictures that were
    // requested and failed to load.
    EXPECT_EQ(m_Info.HeroPics.Find(300), nullptr);
}

TEST_F(DialogLoadInfoTest, ANameThatIsNoPlainTokenRequestsNothing) {
    auto row = StoryRow(1, 0);
    // A folder that steps upwards and a music name with a slash are both refused, so a row's text
    // cannot lead outside the expected folders.
    row->BGFolder = std::string("..");
    row->BGPic = std::string("secret");
    row->BGM = std::string("a/b");
    m_Info.AddDialog(*row);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(DialogLoadInfoTest, ThePreloadPanelShowsAPercentageWithTwoDecimals) {
    EXPECT_EQ(DialogWnd::ProgressText(0.0f), "(0.00 %)");
    EXPECT_EQ(DialogWnd::ProgressText(0.5f), "(50.00 %)");
    // A third is 33.333 per cent and is cut to two decimals.
    EXPECT_EQ(DialogWnd::ProgressText(1.0f / 3.0f), "(33.33 %)");
}

TEST_F(DialogLoadInfoTest, ABusyPreloaderLetsTheStoryPlayWithoutItsAssets) {
    auto row = StoryRow(1, 0, "Still told.");
    row->BGFolder = std::string("Background");
    row->BGPic = std::string("forest");
    AddRows({row});
    // Marks the preloader as busy by hand, so the window cannot start its own load and has to go
    // on without it.
    m_Loader->Loading = true;
    DialogWndCreateArgs args;
    args.DialogId = 1;
    DialogWnd* wnd = Open(std::move(args));
    ASSERT_NE(wnd, nullptr);
    // The screen may not exist yet, so it is tested before use. The wait ends when the line is
    // shown and its typing is over, which makes the full text comparable below.
    RunUntil([] { return Screen() && Screen()->IsDialogShow && !Screen()->ShowDilogTalk; });
    EXPECT_EQ(Screen()->DialogTalk->text(), "Still told.");
    EXPECT_EQ(wnd->m_PreLoadWnd, nullptr);
    EXPECT_EQ(wnd->Background->sprite, nullptr);
    // The background layer is up with no picture to draw, and the audit says so.
    m_Clock.advance(0.6f);
    // The wait before this gives the audit time to notice a shown part without a picture.
    const std::vector<std::string> gaps = Engine::AssetAudit::Reports();
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), "shown part draws nothing: " + DialogWnd::Path + ":Bg/Background"),
              gaps.end());
    // The gap was expected here, so it is removed and does not stay in the audit's list.
    Engine::AssetAudit::Clear();
    // The flag was set by hand, so no finished load will reset it.
    m_Loader->Loading = false;
}

}  // namespace
}  // namespace Velmo::Testing

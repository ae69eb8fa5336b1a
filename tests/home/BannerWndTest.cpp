// The banner window: the list's size and cells with their dates and marks, the rotation of the
// banners that have a window picture with its page marks and slide, the detail view, the seen
// record, and the draw jump after the hand-over.
#include "home/BannerWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Assets/LoadTextureManager.h"
#include "engine/UI/Button.h"
#include "app/GameMainObject.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "gamecore/StringSettingBase.h"
#include "tests/app/GameDataRows.h"
#include "engine/Assets/AudioClip.h"
#include "home/BannerManager.h"
#include "tests/heroes/HeroPanelFixture.h"

namespace Velmo::Testing {
namespace {

using BannerData = GameCore::BannerSystem::Structure::BannerData;

// Fills the banner store, opens the window through its creation routine and drives it with a
// scripted clock, reading positions, texts and marks after chosen times. Calls that leave the
// window, such as closing, the hand-over and the draw jump, are written into m_Steps, so their
// order can be checked as one list. Add must come before Open, as the window takes its banners
// from the store when it is filled. Timed checks start from the window's own LastChangeTime, which
// keeps them independent of the frames that opening used.
class BannerWndTest : public HeroPanelTest {
protected:
    BannerWndTest() {
        GData::Install<BannerManager>();
        GData::Reset();
        // Screen is static and the function holds this, so the destructor puts the default back
        // before the captured test object is gone.
        BannerWnd::Screen.OpenDrawCardWnd = [this](int64_t pool) { m_Steps.push_back("pool " + std::to_string(pool)); };
    }
    ~BannerWndTest() override { BannerWnd::Screen = BannerWnd::ShellScreen(); }

    static void Add(int64_t id, const char* bannerPic, bool pinned = false,
                    BannerData::BannerConnect type = BannerData::BannerConnect::Banner, uint32_t parameter = 0,
                    BannerData::MarkType mark = BannerData::MarkType::None) {
        auto banner = std::make_shared<BannerData>();
        banner->UniqueId = id;
        banner->Title = "Title " + std::to_string(id);
        banner->Content = "Content " + std::to_string(id);
        banner->BannerPic = std::string(bannerPic);
        banner->IsToppint = pinned;
        banner->BannerType = type;
        banner->Parameter = parameter;
        banner->MarkPic = mark;
        // One fixed date for each banner; the list writes it as "2026/03/05" and the detail view
        // as "26/03/05".
        banner->StartDate = DateTime(2026, 3, 5, 10, 0, 0, 0, DateTimeKind::Utc);
        GData::Get<BannerManager>().UpdateBanner(banner);
    }
    BannerWnd& Open() {
        Engine::Ref<BannerWnd> made;
        (void)m_Host.Stack->startRoutine(BannerWnd::Create(
            *m_Canvas, [this] { m_Steps.push_back("close"); }, [this] { m_Steps.push_back("seen"); },
            [this] { m_Steps.push_back("hand over"); }, nullptr));
        // Create is a routine, so the window is found and filled in the course of these frames and
        // looked up through the canvas afterwards.
        m_Clock.frames(3);
        auto windows = m_Canvas->getComponentsInChildren<BannerWnd>();
        EXPECT_EQ(windows.size(), 1u);
        // The expectation above does not stop the test, so at() is used: with no window it throws
        // instead of reading past the end.
        return *windows.at(0);
    }
    float Now() const { return static_cast<float>(m_Scene.time().time); }

    std::vector<std::string> m_Steps;
};

TEST_F(BannerWndTest, TheListHoldsEveryBannerInACellOfItsOwnAndGrowsPastFour) {
    struct Case {
        int banners;
        float height;
    };
    // Up to four banners keep the height of 310; the fifth adds one cell step of 75 and gives 385.
    for (const Case& c : {Case{3, 310.0f}, Case{4, 310.0f}, Case{5, 385.0f}}) {
        SCOPED_TRACE(c.banners);
        // Empties the store so that a case does not count the banners of the one before.
        GData::Reset();
        // Banner 2 has no window picture but still gets a list cell. The last id is pinned, so it
        // must overtake the lower ids to come first.
        for (int i = 1; i <= c.banners; ++i) Add(i, i == 2 ? "" : "pic.png", i == c.banners);
        BannerWnd& wnd = Open();
        EXPECT_FLOAT_EQ(wnd.BannerObjTrans->transform().size().x, 815.0f);
        EXPECT_FLOAT_EQ(wnd.BannerObjTrans->transform().size().y, c.height);
        ASSERT_EQ(wnd.BannerObjs.size(), static_cast<size_t>(c.banners));
        // The cells go down in steps of 75 from -40: -40, -115, -190 and so on.
        for (size_t i = 0; i < wnd.BannerObjs.size(); ++i)
            EXPECT_FLOAT_EQ(wnd.BannerObjs[i]->transform().localPosition().y, -40.0f - 75.0f * static_cast<float>(i));
        // The pinned banner comes first, on the pinned background.
        EXPECT_EQ(wnd.BannerObjs[0]->BannerData->UniqueId, c.banners);
        EXPECT_EQ(wnd.BannerObjs[0]->Bg->sprite, wnd.BannerObjs[0]->ImportantBg);
        EXPECT_NE(wnd.BannerObjs[1]->Bg->sprite, wnd.BannerObjs[1]->ImportantBg);
        EXPECT_EQ(wnd.BannerObjs[1]->TimeText->text(), "2026/03/05");
        wnd.CloseWnd();
        // The closed window leaves the canvas in this frame; otherwise the next Open would find
        // two.
        m_Clock.frames(1);
    }
}

TEST_F(BannerWndTest, ACellShowsOnlyItsOwnCornerMark) {
    using Mark = BannerData::MarkType;
    Add(1, "", false, BannerData::BannerConnect::Banner, 0, Mark::None);
    Add(2, "", false, BannerData::BannerConnect::Banner, 0, Mark::Hot);
    Add(3, "", false, BannerData::BannerConnect::Banner, 0, Mark::New);
    Add(4, "", false, BannerData::BannerConnect::Banner, 0, Mark::Exclamation);
    BannerWnd& wnd = Open();
    ASSERT_EQ(wnd.BannerObjs.size(), 4u);
    // Rows follow the banners none, hot, new and exclamation; columns are Mark, NewPic and HotPic,
    // as checked below.
    const bool expected[4][3] = {{false, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const BannerObj& cell = *wnd.BannerObjs[i];
        EXPECT_EQ(cell.Mark->sceneObject().activeSelf(), expected[i][0]);
        EXPECT_EQ(cell.NewPic->sceneObject().activeSelf(), expected[i][1]);
        EXPECT_EQ(cell.HotPic->sceneObject().activeSelf(), expected[i][2]);
    }
}

TEST_F(BannerWndTest, OnlyBannersWithAPictureRotateAndAreRecordedAsSeenOnce) {
    Add(3, "three.png");
    Add(5, "");
    Add(7, "seven.png");
    // Banner 7 counts as seen beforehand, so opening appends 3 behind it. Banner 5 has no picture
    // and is not recorded, and the second round must leave {7, 3} without repeats.
    m_Prefs->SetString(BannerPrompt::Key, R"({"PromptInfo":[7]})");
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        m_Steps.clear();
        BannerWnd& wnd = Open();
        EXPECT_EQ(wnd.AllBanners.size(), 3u);
        EXPECT_EQ(wnd.BannerCheckBoxs.size(), 2u);
        EXPECT_EQ(BannerPrompt::Load().PromptInfo, (std::vector<int64_t>{7, 3}));
        // The steps are cleared in each round, so this shows that the callback runs on the second
        // opening too, when nothing new is recorded.
        EXPECT_EQ(m_Steps, std::vector<std::string>{"seen"});
        EXPECT_FALSE(Locked()) << "the back key is free once the window is filled";
        wnd.CloseWnd();
        wnd.CloseWnd();
        m_Clock.frames(1);
        EXPECT_EQ(m_Steps, (std::vector<std::string>{"seen", "close"})) << "closing runs once";
    }
}

TEST_F(BannerWndTest, TheRotationSlidesTowardsSixHundredEightyAndParksAtSixHundredSeventy) {
    Add(3, "three.png");
    Add(7, "seven.png");
    BannerWnd& wnd = Open();
    ASSERT_TRUE(wnd.BannerCheckBoxs[0]->SelectPic->sceneObject().activeSelf());
    // Lands 3.05 seconds after the last change, by which time the index has moved on and the slide
    // has just begun.
    m_Clock.advance(wnd.LastChangeTime + 3.05f - Now());
    EXPECT_EQ(wnd.BannerIndex, 1);
    m_Clock.advance(0.1f);
    // Taken in mid-slide, so the picture lies between its start at 0 and SlideToX.
    const float x = wnd.ShowBannerPic->transform().localPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, BannerWnd::SlideToX);
    // Long enough to end the slide: the shown picture is back at 0, the other waits at 670, and
    // the page mark has moved to the second banner.
    m_Clock.advance(0.3f);
    EXPECT_FLOAT_EQ(wnd.ShowBannerPic->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(wnd.ChangeBannerPic->transform().localPosition().x, 670.0f);
    EXPECT_TRUE(wnd.BannerCheckBoxs[1]->SelectPic->sceneObject().activeSelf());
    EXPECT_FALSE(wnd.BannerCheckBoxs[0]->SelectPic->sceneObject().activeSelf());
    // After the last banner comes the first.
    m_Clock.advance(3.5f);
    EXPECT_EQ(wnd.BannerIndex, 0);
}

TEST_F(BannerWndTest, TheDetailViewStopsTheRotationAndTheWayBackStartsItAgain) {
    Add(3, "three.png");
    Add(7, "seven.png");
    BannerWnd& wnd = Open();
    // A touch during a slide leaves the banners whole.
    m_Clock.advance(wnd.LastChangeTime + 3.1f - Now());
    // The touch falls within a slide, so the window has to break it off and put the shown picture
    // back at 0, as checked below.
    wnd.ClickBannerObj(wnd.BannerObjs[1].get());
    EXPECT_FALSE(wnd.AllBannerArea->activeSelf());
    EXPECT_TRUE(wnd.BannerContextArea->activeSelf());
    EXPECT_EQ(wnd.BannerTime->text(), "26/03/05");
    EXPECT_EQ(wnd.BannerTitle->text(), "Title 7");
    EXPECT_EQ(wnd.BannerContext->text(), "Content 7");
    EXPECT_FLOAT_EQ(wnd.ShowBannerPic->transform().localPosition().x, 0.0f);
    const int32_t index = wnd.BannerIndex;
    // Five seconds is well over the rotation's interval, so an unchanged index means that the
    // rotation really stands still.
    m_Clock.advance(5.0f);
    EXPECT_EQ(wnd.BannerIndex, index) << "no rotation behind the detail view";
    wnd.BackToAllBanner();
    EXPECT_TRUE(wnd.AllBannerArea->activeSelf());
    EXPECT_FALSE(wnd.BannerContextArea->activeSelf());
    m_Clock.advance(3.5f);
    // With two banners, any other index is the other banner, so one change is enough as proof.
    EXPECT_NE(wnd.BannerIndex, index);
}

TEST_F(BannerWndTest, ADrawBannerClosesTheWindowHandsOverAndOpensItsPool) {
    Add(3, "three.png", false, BannerData::BannerConnect::Drawcard, 12);
    Add(4, "four.png", false, BannerData::BannerConnect::Banner);
    BannerWnd& wnd = Open();
    Engine::Ref<BannerWnd> ref(&wnd);
    m_Steps.clear();
    // Acts on the banner in the rotation, not on a list cell. Neither banner is pinned, so the
    // lower id, 3, is shown first, and its parameter 12 becomes the pool.
    wnd.ClickBanner();
    // The order matters: the window closes and hands over before the draw screen opens, so the new
    // screen does not come up while the old one still holds its place.
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"close", "hand over", "pool 12"}));
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(BannerWndTest, ABannerThatLeadsNowhereKeepsTheWindow) {
    Add(4, "four.png", false, BannerData::BannerConnect::Friend_Invite);
    BannerWnd& wnd = Open();
    m_Steps.clear();
    // This type has no jump, so none of the callbacks runs and the window stays open, even after a
    // frame in which a close would have taken effect.
    wnd.ClickBanner();
    m_Clock.frames(1);
    EXPECT_TRUE(m_Steps.empty());
    EXPECT_EQ(m_Canvas->getComponentsInChildren<BannerWnd>().size(), 1u);
}

// The event cell, which no window fills yet: its group is its title's text id and names its
// picture, and a touch hands the group on.
TEST(ActivityObjTest, TheCellShowsItsGroupAndHandsItOnWhenTouched) {
    // There is no test class behind this one, so it resets and installs the global data itself and
    // undoes it at the end.
    GData::Reset();
    auto title = std::make_shared<GameCore::StringSetting>();
    title->id = 4801;
    title->text = "Spring festival";
    AddRow(GData::Settings().String, title);
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    PlatformServices::Install({nullptr, nullptr, http, nullptr});
    Engine::Scene scene;
    Engine::SceneObject& root = scene.createObject("GameMain");
    auto& main = root.addComponent<GameMainObject>();
    auto& pictures = root.addComponent<LoadTextureManager>();
    // With the source set to Url, the picture request goes to the scripted client, where its
    // address can be read.
    pictures.m_TextureSource = LoadTextureManager::TextureSource::Url;
    pictures.m_Url = "http://pictures/";
    main.LoadTexture = &pictures;
    GData::gameMainObject = &main;

    Engine::SceneObject& object = scene.createObject("ActivityObj");
    ActivityObj::Build(object);
    ActivityObj& cell = *object.getComponent<ActivityObj>();
    Engine::Button& button = *object.getComponent<Engine::Button>();
    button.onClick.invoke();  // not filled yet: nothing to hand on
    std::vector<uint32_t> touched;
    cell.SetData([&touched](uint32_t group) { touched.push_back(group); }, 4801);
    EXPECT_EQ(cell.m_BannerGroup, 4801u);
    EXPECT_EQ(cell.m_ActivityTitle->text(), "Spring festival");
    ASSERT_EQ(http->Sent().size(), 1u);
    const std::string& url = http->Sent().back().Url;
    // What follows the question mark is cut off, so the check covers the base, the Banner folder
    // and the group id as file name, and nothing of the query.
    EXPECT_EQ(url.substr(0, url.find('?')), "http://pictures/Banner/4801.png");
    button.onClick.invoke();
    // Holds one entry although the button was pressed twice: the press before SetData had no
    // callback to reach.
    EXPECT_EQ(touched, std::vector<uint32_t>{4801});

    // The object lives in the local scene, which ends with this test, so the global pointer is
    // cleared before it would dangle.
    GData::gameMainObject = nullptr;
    PlatformServices::Install({});
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing

// The home window's feature buttons, banner carousel and nine-grid entry: how long each press
// animates before its mask comes, the locked buttons' alerts, the sortie's day or night cloud, the
// draw pool the tutorial asks for, the carousel's rotation and touch, and when the nine-grid
// button shows.
#include "home/MainWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CloudAni.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "home/BannerManager.h"
#include "home/JiugonggeManager.h"
#include "home/JiugonggeWnd.h"
#include "stages/StageManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"

namespace Velmo::Testing {
namespace {

using BannerData = GameCore::BannerSystem::Structure::BannerData;

// The panel host, recording the transition masks asked for.
class MaskHost final : public UIHost {
public:
    // The wrapped host is held by reference, so it has to outlive this object. The fixture passes
    // m_Host from its base class, which is built before m_Masks and destroyed after it.
    explicit MaskHost(PanelHost& inner) : m_Inner(inner) {}
    struct Mask {
        bool loading, blur;
    };
    std::vector<Mask> Masks;

    Engine::SceneObject* AlertCanvas() const override { return m_Inner.AlertCanvas(); }
    const GameCore::GameSettingContext* Settings() const override { return m_Inner.Settings(); }
    EscapeManager* Escape() const override { return m_Inner.Escape(); }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return m_Inner.StartCoroutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    // The callback runs inside this call, right after the mask is recorded, so a window change
    // that waits for the covered screen is done as soon as the press reaches its mask. An empty
    // callback is accepted and just leaves the record.
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        Masks.push_back({loading, blur});
        if (covered) covered();
    }
    // The bundle references taken and released, by asset path.
    std::map<std::string, int> Loads, Releases;
    // The count goes up before the load is passed on, so a request counts even if it yields no
    // asset. The load itself goes to the UIHost base, not to the wrapped panel host.
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        ++Loads[std::string(path)];
        return UIHost::LoadAssetAsync(path);
    }
    // Releases are counted by path and nothing is unloaded, so a test can set them against Loads
    // for the same path.
    void UnloadAssetBundleOfAsset(const std::string& path) override { ++Releases[path]; }

private:
    PanelHost& m_Inner;
};

class HomeButtonsTest : public HeroPanelTest {
protected:
    // The members are already built when this body runs, so the host being installed is complete.
    // The draw window is replaced by a hook that notes the pool id asked for.
    HomeButtonsTest() {
        UIHost::Install(&m_Masks);
        GData::MainCanvas = m_Canvas;
        MainWnd::Screen.OpenDrawCardWnd = [this](int64_t pool) { m_Pools.push_back(pool); };
    }
    // These are statics that outlive the fixture. The draw hook captures this, so leaving it in
    // Screen would let a later test call into a destroyed object.
    ~HomeButtonsTest() override {
        MainWnd::Screen = MainWnd::ShellScreen();
        GuideWnd::Instance = nullptr;
        GData::MainCanvas = nullptr;
        GameCore::JiugonggeSystem::JiugonggeQuestSetting::StaticDataClear();
    }

    // The home window, idle with its panels in.
    MainWnd& Open() {
        (void)m_Host.Stack->startRoutine(MainWnd::Create(*m_Canvas));
        // The creation routine needs a few frames before Instance is set. The further second
        // brings the panels in, and the masks recorded up to then are dropped, so a test counts
        // from its own press.
        m_Clock.frames(4);
        EXPECT_TRUE(MainWnd::Instance);
        m_Clock.advance(1.0f);
        m_Masks.Masks.clear();
        return *MainWnd::Instance;
    }
    // The extra frame lets the destruction be worked through before the next case opens a new home
    // window on the same canvas.
    void Close(MainWnd& wnd) {
        Engine::destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
    static std::shared_ptr<BannerData> Banner(int64_t id, const char* mainPic, bool pinned = false,
                                              BannerData::BannerConnect type = BannerData::BannerConnect::Banner,
                                              uint32_t parameter = 0) {
        auto banner = std::make_shared<BannerData>();
        banner->UniqueId = id;
        banner->MainPic = std::string(mainPic);
        banner->IsToppint = pinned;
        banner->BannerType = type;
        banner->Parameter = parameter;
        return banner;
    }

    MaskHost m_Masks{m_Host};
    // Pool ids in the order the draw window was asked for them. Tests compare the whole list, so a
    // second request would fail them too.
    std::vector<int64_t> m_Pools;
};

// Each wait is bracketed by 0.15 s on both sides. For the shop's 1.1 s there must be no mask at
// 0.95 s and exactly one at 1.25 s; for the 0.5 s buttons the checks fall at 0.35 s and 0.65 s.
TEST_F(HomeButtonsTest, EachButtonAnimatesItsWhileBeforeTheLoadingMaskComes) {
    struct Case {
        const char* name;
        void (MainWnd::*press)();
        float wait;
    };
    const Case cases[] = {
        {"shop", &MainWnd::ClickShop, 1.1f},       {"warehouse", &MainWnd::ClickWareHouse, 0.8f},
        {"team", &MainWnd::ClickEditTeam, 0.5f},   {"draw", &MainWnd::ClickDrawCard, 0.5f},
        {"friends", &MainWnd::ClickFriend, 0.5f},  {"heroes", &MainWnd::ClickHeroBtn, 0.5f},
        {"quests", &MainWnd::ClickQuestBtn, 0.5f}, {"gift box", &MainWnd::ClickGiftBox, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWnd& wnd = Open();
        // Some presses end with the home window destroyed. The Ref turns false in that case, so
        // the cleanup at the end of the loop closes the window only if it still stands.
        Engine::Ref<MainWnd> home(&wnd);
        (wnd.*c.press)();
        (wnd.*c.press)();  // a second press while the first animates is ignored
        m_Clock.advance(c.wait - 0.15f);
        EXPECT_TRUE(m_Masks.Masks.empty());
        m_Clock.advance(0.3f);
        // Two presses were made, so a size of one shows both that the mask came and that the
        // second press did not queue another.
        ASSERT_EQ(m_Masks.Masks.size(), 1u);
        EXPECT_TRUE(m_Masks.Masks[0].loading);
        EXPECT_TRUE(m_Masks.Masks[0].blur);
        if (home) Close(*home);
    }
}

TEST_F(HomeButtonsTest, ALockedButtonAnswersWithItsAlertAndLeavesHomeIdle) {
    struct Case {
        const char* name;
        void (MainWnd::*press)();
        const char* alert;
    };
    // Without a stage store every lockable feature is locked.
    for (const Case& c :
         {Case{"guild", &MainWnd::ClickGuild, "string#5780"}, Case{"badges", &MainWnd::ClickBadge, "string#2036"},
          Case{"president room", &MainWnd::ClickPresidentRoom, "string#2066"},
          Case{"expeditions", &MainWnd::ClickExplore, "string#2997"}}) {
        SCOPED_TRACE(c.name);
        MainWnd& wnd = Open();
        // The second press shows that the first left nothing behind that blocks the button. The
        // old alert is deleted beforehand, so the text read after the press belongs to a new alert
        // and not to the one from the first round.
        for (int press = 0; press < 2; ++press) {
            AlertWnd::Delete();
            m_Clock.frames(1);
            (wnd.*c.press)();
            EXPECT_EQ(AlertComment(), c.alert);
            EXPECT_FALSE(wnd.ButtonIsAni);
            EXPECT_FALSE(Locked());
        }
        // Two seconds is longer than the longest button wait in the test above, 1.1 s, so a
        // feature that was opening in spite of its alert would have asked for its mask by now.
        m_Clock.advance(2.0f);
        EXPECT_TRUE(m_Masks.Masks.empty()) << "a locked feature opens nothing";
        AlertWnd::Delete();
        Close(wnd);
    }
}

// Timeline after the press: no cloud at 0.7 s, one cloud and no mask at 0.9 s, and at 1.5 s the
// mask has been asked for and the home window is gone.
TEST_F(HomeButtonsTest, TheSortieCoversTheScreenWithTheNightCloudOnTheHardMap) {
    struct Case {
        const char* name;
        int32_t degree;  // 0: none stored
        const char* cloud;
    };
    for (const Case& c :
         {Case{"no degree stored", 0, "DayCloud"}, Case{"normal", 1, "DayCloud"}, Case{"hard", 2, "NightCloud"}}) {
        SCOPED_TRACE(c.name);
        // A fresh preference store for each case keeps the degree written by one case from
        // reaching the next. It has to be installed before the window opens and the sortie is
        // pressed.
        m_Prefs = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        if (c.degree != 0) PlayerPrefsManager::SetMapDegree(c.degree);
        MainWnd& wnd = Open();
        wnd.ClickSally();
        m_Clock.advance(0.7f);
        EXPECT_TRUE(m_Canvas->getComponentsInChildren<CloudAni>().empty());
        m_Clock.advance(0.2f);
        const auto clouds = m_Canvas->getComponentsInChildren<CloudAni>();
        ASSERT_EQ(clouds.size(), 1u);
        // The cloud hangs on the canvas and not under the home window, so destroying the window
        // does not take the cloud along while it covers the change.
        EXPECT_EQ(clouds[0]->sceneObject().parent(), m_Canvas);
        // A result of 0 from rfind with start position 0 means that the object's name begins with
        // the cloud's name, so a suffix added to the instance's name does no harm.
        EXPECT_EQ(clouds[0]->sceneObject().name().rfind(c.cloud, 0), 0u) << clouds[0]->sceneObject().name();
        EXPECT_TRUE(m_Masks.Masks.empty()) << "the cloud covers the screen, not the mask";
        // Once covered, the map opens behind the loading mask without blur and home goes.
        Engine::Ref<MainWnd> home(&wnd);
        m_Clock.advance(0.6f);
        ASSERT_EQ(m_Masks.Masks.size(), 1u);
        EXPECT_TRUE(m_Masks.Masks[0].loading);
        EXPECT_FALSE(m_Masks.Masks[0].blur);
        EXPECT_FALSE(home);
        // Home is gone but a cloud may still be on the canvas, and the next case expects none
        // before its press and exactly one after it.
        for (CloudAni* cloud : m_Canvas->getComponentsInChildren<CloudAni>()) Engine::destroy(&cloud->sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(HomeButtonsTest, TheDrawButtonAsksForTheTutorialPoolWhileTheOverlayStands) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
        m_Pools.clear();
        Engine::SceneObject* overlay = nullptr;
        // The overlay has to be registered in GuideWnd::Instance before the press, because its
        // presence is what turns the requested pool from 0 into -1.
        if (tutorial) {
            overlay = &m_Scene.createObject("GuideWnd");
            GuideWnd::Instance = &overlay->addComponent<GuideWnd>();
        }
        MainWnd& wnd = Open();
        wnd.ClickDrawCard();
        m_Clock.advance(0.7f);
        // The check at 0.7 s lies past the draw button's 0.5 s wait. Home leaves by itself on this
        // path, so the case does not call Close.
        EXPECT_EQ(m_Pools, std::vector<int64_t>{tutorial ? -1 : 0});
        EXPECT_FALSE(MainWnd::Instance) << "home is left";
        if (overlay) Engine::destroy(overlay);
        GuideWnd::Instance = nullptr;
        m_Clock.frames(1);
    }
}

TEST_F(HomeButtonsTest, TheCarouselSlidesEveryThreeSecondsAndATouchFollowsTheBannerShown) {
    GData::Install<BannerManager>();
    GData::Reset();
    auto& store = GData::Get<BannerManager>();
    // Without a carousel picture banner 4 is left out; pinned 9 comes first.
    for (const auto& banner : {Banner(2, "two.png", false, BannerData::BannerConnect::Drawcard, 12), Banner(4, ""),
                               Banner(9, "nine.png", true)})
        store.UpdateBanner(banner);
    MainWnd& wnd = Open();
    // Three banners were stored and two remain. Banner 9 has the highest id and was added last, so
    // its place at index 0 comes from being pinned.
    ASSERT_EQ(wnd.Banners.size(), 2u);
    EXPECT_EQ(wnd.Banners[0]->UniqueId, 9);
    ASSERT_EQ(wnd.CheckBoxs.size(), 2u);
    EXPECT_TRUE(wnd.CheckBoxs[0]->OnPic->sceneObject().activeSelf());
    EXPECT_FALSE(wnd.CheckBoxs[1]->OnPic->sceneObject().activeSelf());

    // The first change comes 3 s after the carousel was built, not after the loop started.
    const auto now = [this] { return static_cast<float>(m_Scene.time().time); };
    // Open has already used up part of the first interval, so the step is worked out from
    // LastChangeTime. If the carousel was built at 0.1 s and the clock stands at 1.1 s, the step
    // is 1.9 s and ends 2.9 s after the build.
    m_Clock.advance(wnd.LastChangeTime + 2.9f - now());
    EXPECT_EQ(wnd.BannerIndex, 0);
    // This reaches 3.15 s after the build. The index has changed but the slide is still running,
    // which is why the position below must lie strictly between the resting place and
    // BannerSlideX.
    m_Clock.advance(0.25f);
    EXPECT_EQ(wnd.BannerIndex, 1);
    const float x = wnd.ShowBannerPic->transform().localPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, MainWnd::BannerSlideX);
    // At 3.45 s the slide is over: the shown picture rests at 0, the other one is parked at 425
    // and the lit check box has moved on with the index.
    m_Clock.advance(0.3f);
    EXPECT_FLOAT_EQ(wnd.ShowBannerPic->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(wnd.ChangeBannerPic->transform().localPosition().x, 425.0f);
    EXPECT_TRUE(wnd.CheckBoxs[1]->OnPic->sceneObject().activeSelf());
    EXPECT_FALSE(wnd.CheckBoxs[0]->OnPic->sceneObject().activeSelf());

    // The shown banner is the draw banner of pool 12.
    wnd.ClickBanner();
    // No time passes between the touch and this check. Unlike the feature buttons, the banner asks
    // for its mask at once.
    ASSERT_EQ(m_Masks.Masks.size(), 1u);
    EXPECT_EQ(m_Pools, std::vector<int64_t>{12});
    // The pool is requested within the touch itself, while the window's removal takes one more
    // frame to show in Instance.
    m_Clock.frames(1);
    EXPECT_FALSE(MainWnd::Instance) << "home is left";
}

TEST_F(HomeButtonsTest, WithoutACarouselBannerTheAreaHidesAndTheBannerButtonAlerts) {
    GData::Install<BannerManager>();
    GData::Reset();
    GData::Get<BannerManager>().UpdateBanner(Banner(4, ""));
    MainWnd& wnd = Open();
    EXPECT_FALSE(wnd.BannerTweenP->sceneObject().activeSelf());
    // With no banner to follow, a touch on the area does nothing, while the separate banner button
    // answers with an alert and leaves home ready for the next press.
    wnd.ClickBanner();
    EXPECT_TRUE(m_Masks.Masks.empty());
    wnd.ClickBannerBtn();
    EXPECT_EQ(AlertComment(), "string#4715");
    EXPECT_FALSE(wnd.ButtonIsAni);
    EXPECT_FALSE(Locked());
    AlertWnd::Delete();
    Close(wnd);
}

TEST_F(HomeButtonsTest, TheNineGridButtonWaitsForItsStageAndHidesWhenEveryTaskIsRewarded) {
    using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
    using GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest;
    GData::Install<StageManager>();
    GData::Install<JiugonggeManager>();
    struct Case {
        const char* name;
        int32_t stageParameter;
        bool cleared;
        int32_t record;  // -1 none, else its reward flag
        bool button, dot;
    };
    // The button needs a named and cleared stage and a task whose reward is not yet taken; a task
    // without a record counts as not taken. The dot asks for more: the record must exist, so the
    // fourth case shows the button without it.
    const Case cases[] = {
        {"stage not cleared", 10101, false, 0, false, false},  {"no stage named", 0, true, 0, false, false},
        {"a task not rewarded", 10101, true, 0, true, true},   {"a task without record", 10101, true, -1, true, false},
        {"every task rewarded", 10101, true, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores and settings are emptied for each case, so the row, the stage and the task
        // record below have to be put in again before the window opens.
        GData::Reset();
        auto row = std::make_shared<JiugonggeQuestSetting>();
        row->Id = 41;
        row->GroupId = 4;
        AddRow(GData::Settings().JiugonggeQuest, row);
        JiugonggeQuestSetting::StaticDataClear();
        // The row is entered in the group index by hand as well as in the settings table, since
        // the test builds its settings row by row.
        GameCore::GameSettingContext::IndexesInUse().JiugonggeQuestGroups[4].push_back(row);
        SetParameters({{GameCore::ParameterDefine::Open_Quest_Shop_Jiugongge_Stage_Id, c.stageParameter}});
        if (c.cleared) GData::Get<StageManager>().LoadStage(StageRecords({{10101, 1}}));
        if (c.record >= 0) {
            auto record = std::make_shared<JiugonggeQuest>();
            record->JiugonggeQuestId = 41;
            record->_IsGetReward = c.record;
            GData::Get<JiugonggeManager>().UpdateQuest(record);
        }
        MainWnd& wnd = Open();
        EXPECT_EQ(wnd.JiugonggeBtn->activeSelf(), c.button);
        EXPECT_EQ(wnd.JiugonggePrompt->activeSelf(), c.dot);
        Close(wnd);
    }
}

TEST_F(HomeButtonsTest, AWeekdayJumpFromTheNineGridGivesBackTheNineGridsAssetReference) {
    using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
    GData::Install<JiugonggeManager>();
    auto row = std::make_shared<JiugonggeQuestSetting>();
    row->Id = 41;
    row->GroupId = 4;
    // The quest type is what JumpWnd goes by to choose the target, here the weekday stages reached
    // through the sortie's cloud.
    row->QuestType = GameCore::JiugonggeSystem::JiugonggeType::CLICK_DAYOFWEEK_BTN;
    AddRow(GData::Settings().JiugonggeQuest, row);
    JiugonggeQuestSetting::StaticDataClear();
    GameCore::GameSettingContext::IndexesInUse().JiugonggeQuestGroups[4].push_back(row);

    MainWnd& wnd = Open();
    Engine::Ref<MainWnd> home(&wnd);
    (void)m_Host.Stack->startRoutine(JiugonggeWnd::Create(
        wnd.sceneObject(), Kit::Bound(wnd, &MainWnd::ShowWnd), Kit::Bound(wnd, &MainWnd::UpdateJiugonggeBtn),
        Kit::Bound(wnd, &MainWnd::JiugonggeOpenWnd), Kit::Bound(wnd, &MainWnd::JiugonggeCloseSetWnd)));
    m_Clock.frames(2);
    Engine::Ref<JiugonggeWnd> grid = wnd.sceneObject().getComponentInChildren<JiugonggeWnd>();
    ASSERT_TRUE(grid);
    // One load before the jump is the baseline for the single release expected after it.
    ASSERT_EQ(m_Masks.Loads[JiugonggeWnd::Path], 1);
    grid->JumpWnd(row.get());
    // The cloud covers the screen; the nine-grid window goes with the home menu.
    m_Clock.advance(1.0f);
    EXPECT_FALSE(home);
    // The grid was created under the home window's object, so it is destroyed along with home and
    // not through a close of its own. Its asset reference still has to be returned on this path,
    // exactly once: zero would leak it, two would give back a reference it does not hold.
    EXPECT_FALSE(grid);
    EXPECT_EQ(m_Masks.Releases[JiugonggeWnd::Path], 1);
    for (CloudAni* cloud : m_Host.Canvas->getComponentsInChildren<CloudAni>()) Engine::destroy(&cloud->sceneObject());
    m_Clock.frames(1);
}

}  // namespace
}  // namespace Velmo::Testing

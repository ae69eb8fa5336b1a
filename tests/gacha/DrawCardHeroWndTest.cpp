// The hero preview popup: the skill list's order by kind, the wrapping hero index, the walking
// figure and the style marks a finger switches it by, and the pictures it loads once per hero and
// gives back when it closes.
#include "gacha/DrawCardHeroWnd.h"

#include <gtest/gtest.h>

#include <map>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroExtensions.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/gacha/DrawFixture.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;

class DrawCardHeroWndTest : public testing::Test {
protected:
    ~DrawCardHeroWndTest() override { SkillSetting::StaticDataClear(); }
    // A group's rows for levels 1 to `levels`, all of one kind; row ids group * 10 + level.
    void Group(uint32_t group, SkillTypeEnum kind, int32_t levels = 1) {
        for (int32_t level = 1; level <= levels; ++level) {
            auto row = std::make_shared<SkillSetting>();
            row->Id = group * 10 + static_cast<uint32_t>(level);
            row->GroupId = group;
            row->Level = level;
            row->SkillType = kind;
            row->OnLoadFinished();
            m_Rows.push_back(row);
        }
    }
    std::vector<std::shared_ptr<SkillSetting>> m_Rows;
};

TEST_F(DrawCardHeroWndTest, SkillsByKindThenGroup) {
    Group(10, SkillTypeEnum::BUFF);
    Group(20, SkillTypeEnum::NORMAL);
    Group(30, SkillTypeEnum::INITIATIVE);
    Group(40, SkillTypeEnum::UPANISHADS);
    Group(50, SkillTypeEnum::TRIGGET);
    Group(60, SkillTypeEnum::LINK);
    Group(5, SkillTypeEnum::INITIATIVE);
    // Normal and ultimate, then active, then buff and trigger, then other kinds and groups
    // without rows (70), each by group id.
    EXPECT_EQ(DrawCardHeroWnd::SortSkillGroups({70, 60, 50, 40, 30, 20, 10, 5}),
              (std::vector<uint32_t>{20, 40, 5, 30, 10, 50, 60, 70}));
    // A buff group and a normal one: the normal comes first.
    EXPECT_EQ(DrawCardHeroWnd::SortSkillGroups({10, 20}), (std::vector<uint32_t>{20, 10}));
}

TEST_F(DrawCardHeroWndTest, IndexWrapsAtBothEnds) {
    GData::Reset();
    Engine::Scene scene;
    auto& wnd = scene.createObject("DrawCardHeroWnd").addComponent<DrawCardHeroWnd>();
    wnd.HeroXmls = {nullptr, nullptr, nullptr};
    const struct { int32_t From, Add, To; } cases[] = {{2, 1, 0}, {0, -1, 2}, {1, 1, 2}, {1, -1, 0}};
    for (const auto& c : cases) {
        wnd.SetIndex(c.From);
        wnd.SetIndex(wnd.Index() + c.Add);
        EXPECT_EQ(wnd.Index(), c.To) << c.From << " " << c.Add;
    }
}

class DrawCardHeroWndSpritesTest : public KitTest {
protected:
    DrawCardHeroWndSpritesTest() {
        GData::Reset();
        for (uint32_t id : {1u, 2u}) {
            auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            row->Id = id;
            row->SubGroupID = 100 + id;
            row->Name = "Hero" + std::to_string(id);
            AddRow(GData::Settings().Hero, row);
        }
        HeroSD::Loader = [this](const std::string& folder) {
            m_Loads.push_back(folder);
            return std::make_shared<Frames>(folder);
        };
    }
    ~DrawCardHeroWndSpritesTest() override {
        m_Scene.step(0.0f);
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Engine::Sprite>(p); };
        GData::Reset();
    }
    // A folder's set: one frame of each action, named after the folder.
    class Frames final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
    public:
        explicit Frames(std::string folder) : m_Folder(std::move(folder)) {}
        bool keepWaiting() const override { return false; }
        std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
        std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override {
            return {std::make_shared<Engine::Sprite>(m_Folder + "/wa-1"),
                    std::make_shared<Engine::Sprite>(m_Folder + "/wb-1")};
        }

    private:
        std::string m_Folder;
    };
    std::vector<std::string> m_Loads;
};

TEST_F(DrawCardHeroWndSpritesTest, EachHerosFiguresLoadOnceAndAreGivenBackOnClose) {
    int backs = 0;
    DrawCardHeroWnd::Open(*m_Host.Canvas, {1, 2}, true, 1, 0, [&backs] { ++backs; });
    m_Clock.frames(3);
    auto* wnd = m_Host.Canvas->getComponentInChildren<DrawCardHeroWnd>();
    ASSERT_NE(wnd, nullptr);
    const std::string first = HeroExtensions::GetSDPath(101), second = HeroExtensions::GetSDPath(102);
    // Right to the second hero, then back to the first and on to the second again.
    for (int step : {1, -1, 1, 1}) {
        wnd->ClickChangeHero(step);
        m_Clock.frames(3);
    }
    EXPECT_EQ(wnd->Index(), 0);
    EXPECT_EQ(m_Loads, (std::vector<std::string>{first, second}));
    ASSERT_EQ(wnd->HeroSDs.size(), 2u);
    ASSERT_FALSE(wnd->Hero->m_AllSprites.empty());
    EXPECT_EQ(wnd->Hero->m_AllSprites.front()->name(), first + "/wa-1") << "the figure shows the hero on screen";

    wnd->ClickBack();
    m_Clock.frames(1);
    EXPECT_EQ(backs, 1);
    for (const std::string& folder : {first, second})
        EXPECT_EQ(std::count(m_Host.Released.begin(), m_Host.Released.end(), folder), 1) << folder;
    EXPECT_EQ(m_Host.Canvas->getComponentInChildren<DrawCardHeroWnd>(), nullptr);
}

// The preview shows the hero's figure walking in style A's frames beside its two style marks; a
// finger on style B's mark reaches it, lights it, darkens style A's and walks style B's frames.
TEST_F(DrawCardHeroWndSpritesTest, TheFigureWalksAndAFingerSwitchesToStyleBByItsMark) {
    using GameCore::BattleSystem::StyleType;
    AddStyleRows({{1u, StyleType::ATTACK}, {2u, StyleType::CRIT}});
    auto* hero = const_cast<GameCore::HeroSystem::HeroSetting*>(GData::Settings().Hero->Find(1));
    hero->StyleA = 1;
    hero->StyleB = 2;
    DrawCardHeroWnd::Open(*m_Host.Canvas, {1}, true, 1, 0, nullptr);
    m_Clock.frames(10);
    auto* wnd = m_Host.Canvas->getComponentInChildren<DrawCardHeroWnd>();
    ASSERT_NE(wnd, nullptr);
    const std::string folder = HeroExtensions::GetSDPath(101);
    const auto* figure = ObjectAt(*wnd, "Panel/Hero").getComponent<Engine::Image>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->spriteName(), folder + "/wa-1");
    EXPECT_EQ(wnd->StyleA->spriteName(), "Attack");
    EXPECT_EQ(wnd->StyleB->spriteName(), "Crit_Dark");

    Engine::SceneObject& markB = ObjectAt(*wnd, "Panel/Style/StyleB");
    const auto rect = Engine::HitTest::RectOf(markB);
    ASSERT_TRUE(rect && rect->hasArea()) << "style B's mark has no area a finger can touch";
    const Engine::SceneObject* reached = Engine::HitTest::At(m_Scene, rect->centre());
    ASSERT_TRUE(reached && (reached == &markB || reached->parent() == &markB)) << "style B's mark is covered";
    Engine::Pointer::tap(markB);
    m_Clock.frames(2);
    EXPECT_FALSE(wnd->IsStyleA);
    EXPECT_EQ(wnd->StyleA->spriteName(), "Attack_Dark");
    EXPECT_EQ(wnd->StyleB->spriteName(), "Crit");
    EXPECT_TRUE(ObjectAt(*wnd, "Panel/Style/StyleB/Select").activeSelf());
    EXPECT_FALSE(ObjectAt(*wnd, "Panel/Style/StyleA/Select").activeSelf());
    EXPECT_EQ(figure->spriteName(), folder + "/wb-1");
    wnd->ClickBack();
    m_Clock.frames(1);
}

// Every load the window made is given back once, a figure set that did not come included, and one
// still loading at the close, whether it ends after the window has gone or in the frame of the
// close: once it has closed, each path's count stands where it stood before it opened.
TEST_F(DrawCardHeroWndSpritesTest, EveryLoadIsGivenBackOnceAFigureThatDidNotComeOrStillLoadedIncluded) {
    // Stands in for the bundle: the load waits until the test lifts `loading`, then hands over one
    // frame, or none for a set whose bundle lacks it.
    class Figure final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
    public:
        Figure(const bool& loading, bool frames) : m_Loading(loading), m_Frames(frames) {}
        bool keepWaiting() const override { return m_Loading; }
        std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
        std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override {
            if (!m_Frames) return {};
            return {std::make_shared<Engine::Sprite>("wa-1")};
        }

    private:
        const bool& m_Loading;
        bool m_Frames;
    };
    const struct {
        const char* Name;
        bool Loading;            // at the close
        bool EndsAtTheClose;     // in the frame of the close, before the window has gone
        std::vector<int> Steps;  // the arrows tapped before the close
    } roads[] = {{"DidNotCome", false, false, {1, -1}},
                 {"ClosedWhileItLoads", true, false, {}},
                 {"EndsAtTheClose", true, true, {}}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        m_Loads.clear();
        m_Host.Released.clear();
        bool loading = road.Loading;
        HeroSD::Loader = [this, &loading, frames = road.Loading](const std::string& folder) {
            m_Loads.push_back(folder);
            return std::make_shared<Figure>(loading, frames);
        };
        std::map<std::string, int> held;  // loads less releases, by path
        m_Host.Loader = [&held](std::string_view path) {
            ++held[std::string(path)];
            return Engine::AssetCatalogue::instance().loadAsync(path);
        };
        DrawCardHeroWnd::Open(*m_Host.Canvas, {1, 2}, true, 1, 0, [] {});
        m_Clock.frames(3);
        auto* wnd = m_Host.Canvas->getComponentInChildren<DrawCardHeroWnd>();
        ASSERT_NE(wnd, nullptr);
        for (int step : road.Steps) {
            wnd->ClickChangeHero(step);
            m_Clock.frames(3);
        }
        EXPECT_TRUE(wnd->HeroSDs.empty()) << "a set that did not load is not kept";
        wnd->ClickBack();
        if (road.EndsAtTheClose) loading = false;
        m_Clock.frames(1);
        loading = false;
        m_Clock.frames(1);
        EXPECT_EQ(m_Host.Canvas->getComponentInChildren<DrawCardHeroWnd>(), nullptr);
        m_Host.Loader = nullptr;
        EXPECT_EQ(m_Loads.size(), road.Steps.size() + 1);
        for (const std::string& folder : m_Loads) ++held[folder];
        for (const std::string& path : m_Host.Released) --held[path];
        for (const auto& [path, count] : held) EXPECT_EQ(count, 0) << path;
    }
}

// A figure whose load ends only when the test lets it.
class HeldFrames final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
public:
    explicit HeldFrames(std::shared_ptr<bool> held) : m_Held(std::move(held)) {}
    bool keepWaiting() const override { return *m_Held; }
    std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
    std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override {
        return {std::make_shared<Engine::Sprite>("wa-1")};
    }

private:
    std::shared_ptr<bool> m_Held;
};

class DrawCardHeroWndMaskTest : public DrawFixture {
protected:
    DrawCardHeroWndMaskTest() {
        HeroSD::Loader = [this](const std::string&) { return std::make_shared<HeldFrames>(m_Held); };
    }
    ~DrawCardHeroWndMaskTest() override {
        *m_Held = false;
        m_Scene.step(0.0f);
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Engine::Sprite>(p); };
    }
    std::shared_ptr<bool> m_Held = std::make_shared<bool>(false);
};

// The back key is live while the preview changes hero behind its mask: the close it brings takes
// that mask away, whether the screen was still being covered or the next hero's figure loading.
TEST_F(DrawCardHeroWndMaskTest, TheBackKeyDuringAChangeOfHeroLeavesNoMask) {
    const struct {
        const char* Name;
        int FramesBeforeBack;
        bool Loading;
    } cases[] = {{"WhileCovering", 1, false}, {"WhileLoading", 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int backs = 0;
        MainScreen::IntoChangeMask(
            [&backs] {
                DrawCardHeroWnd::Open(*GData::MainCanvas, {11, 12}, true, 1, 0, [&backs] { ++backs; });
            },
            ChangeMask::MaskType::LOADING, true);
        for (int i = 0; i < 30 && (MaskUp() || !GData::MainCanvas->getComponentInChildren<DrawCardHeroWnd>()); ++i)
            m_Clock.frames(1);
        auto* wnd = GData::MainCanvas->getComponentInChildren<DrawCardHeroWnd>();
        ASSERT_NE(wnd, nullptr);
        ASSERT_FALSE(MaskUp()) << "the first hero stands";

        *m_Held = c.Loading;
        wnd->ClickChangeHero(1);
        m_Clock.frames(c.FramesBeforeBack);
        ASSERT_TRUE(MaskUp());
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(GData::MainCanvas->getComponentInChildren<DrawCardHeroWnd>(), nullptr);
        for (int i = 0; i < 30 && MaskUp(); ++i) m_Clock.frames(1);
        EXPECT_FALSE(MaskUp());
        *m_Held = false;
        m_Clock.frames(10);
    }
}

}  // namespace
}  // namespace Velmo::Testing

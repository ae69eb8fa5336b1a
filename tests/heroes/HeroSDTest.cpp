// The animated hero figure: when each frame shows on the game clock, which sprites an action
// takes, the loop bounds, and how loads and sets replace each other.
#include "heroes/HeroSD.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"

namespace Velmo::Testing {
namespace {

using Engine::Sprite;
using SpriteOperation = AssetLoader::LoadAssetOperation<Sprite>;

// A load the test finishes by hand.
class PendingSprites final : public SpriteOperation {
public:
    bool Done = false;
    std::vector<std::shared_ptr<Sprite>> Sprites;
    bool keepWaiting() const override { return !Done; }
    std::shared_ptr<Sprite> GetAsset() const override { return nullptr; }
    std::vector<std::shared_ptr<Sprite>> GetAllAssets() const override { return Sprites; }
};

std::vector<std::shared_ptr<Sprite>> Sprites(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const char* n : names) out.push_back(std::make_shared<Sprite>(n, Engine::Vector2{40.0f, 60.0f}));
    return out;
}

class HeroSDTest : public testing::Test {
protected:
    // 1/32 s frames keep the clock exact: a step every fourth frame.
    static constexpr float Dt = 1.0f / 32.0f;

    HeroSDTest() {
        Engine::SceneObject& object = m_Scene.createObject("SD");
        m_Pic = &object.addComponent<Engine::Image>();
        m_SD = &object.addComponent<HeroSD>();
        m_SD->m_HeroSDPic = m_Pic;
        HeroSD::Loader = [this](const std::string& path) {
            m_Paths.push_back(path);
            m_Loads.push_back(std::make_shared<PendingSprites>());
            return m_Loads.back();
        };
        m_Clock.frames(1);
    }
    ~HeroSDTest() override {
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Sprite>(p); };
    }

    std::string Shown() const { return m_Pic->spriteName(); }
    float Width() const { return m_Pic->transform().size().x; }

    // The frame shown after each of `frames` frames, with repeats collapsed into "name@frame".
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> changes;
        std::string last = Shown();
        for (int i = 1; i <= frames; ++i) {
            m_Clock.frames(1);
            if (Shown() != last) changes.push_back(Shown() + "@" + std::to_string(i));
            last = Shown();
        }
        return changes;
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, Dt};
    Engine::Image* m_Pic = nullptr;
    HeroSD* m_SD = nullptr;
    std::vector<std::string> m_Paths;
    std::vector<std::shared_ptr<PendingSprites>> m_Loads;
};

TEST_F(HeroSDTest, FirstFrameAtOnceThenEveryEighthOfASecondAndTheLoopRestarts) {
    m_SD->SetSprites(Sprites({"wb-1", "wa-3", "wa-1", "wb-2", "wa-4", "wa-2"}));
    m_SD->SetSprite("wa", 0, -1, 8);
    EXPECT_EQ(Shown(), "wa-1");
    EXPECT_EQ(Width(), 40.0f);
    // The first step (after 1/8 s) shows frame 0 again, so the second frame comes at 2 x 0.125 s.
    EXPECT_EQ(Run(24), (std::vector<std::string>{"wa-2@8", "wa-3@12", "wa-4@16", "wa-1@20", "wa-2@24"}));
}

TEST_F(HeroSDTest, TheFirstStepWaitsOneOverTheRateAndTheRestAnEighth) {
    m_SD->SetSprites(Sprites({"r-1", "r-2", "r-3"}));
    m_SD->SetSprite("r-", 0, -1, 4);
    EXPECT_EQ(Run(20), (std::vector<std::string>{"r-2@12", "r-3@16", "r-1@20"}));
}

TEST_F(HeroSDTest, EndIndexBoundsTheLoop) {
    struct Case {
        int32_t start, end;
        std::vector<std::string> changes;
    };
    const std::vector<std::string> all{"f2@8", "f3@12", "f4@16", "f1@20"};
    const Case cases[] = {
        {0, -1, all},
        {0, 4, all},
        {0, 9, all},
        {0, 3, {"f2@8", "f3@12", "f1@16", "f2@20"}},
        // Frame 0 shows at the set-up whatever the start; the loop then runs 1 and 2.
        {1, 3, {"f2@4", "f3@8", "f2@12", "f3@16", "f2@20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end);
        // An empty name takes the set in its own order.
        m_SD->SetSprites(Sprites({"f1", "f2", "f3", "f4"}));
        m_SD->SetSprite("", c.start, c.end, 8);
        EXPECT_EQ(Run(20), c.changes);
    }
}

TEST_F(HeroSDTest, FramesAreMatchedBySubstringAndASingleFrameNeverSteps) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"wa", {"wa-1", "wa-2"}},
        {"r", {"r-1", "r-2", "wb-r"}},
        {"WA", {}},
        {"wb-r", {"wb-r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_SD->SetSprites(Sprites({"wb-r", "wa-2", "r-2", "wa-1", "r-1"}));
        m_SD->m_ShowSprites.clear();
        m_SD->SetSprite(c.name, 0, -1, 8);
        std::vector<std::string> names;
        for (const auto& s : m_SD->m_ShowSprites) names.push_back(s->name());
        EXPECT_EQ(names, c.frames);
        if (c.frames.empty()) {
            EXPECT_EQ(Width(), 0.0f);
        }
    }
    EXPECT_TRUE(Run(30).empty());  // "wb-r" alone
    EXPECT_EQ(Shown(), "wb-r");
}

TEST_F(HeroSDTest, AnActionWaitsForTheSetAndEmptySetsKeepItWaiting) {
    m_SD->SetSprite("wa", 0, -1, 8);
    m_SD->SetSprites({});
    m_Clock.frames(3);
    EXPECT_FALSE(m_SD->IsLoad());
    EXPECT_EQ(Shown(), "");
    m_SD->SetSprites(Sprites({"wa-1", "wa-2"}));
    m_Clock.frames(1);
    EXPECT_EQ(Shown(), "wa-1");
}

TEST_F(HeroSDTest, LoadByIdOnceHidingTheFigureWhileItLoads) {
    Engine::RoutineHandle first = m_SD->LoadSprite(2202);
    ASSERT_EQ(m_Paths, (std::vector<std::string>{"Assets/Bundles/HeroSD/2202"}));
    m_SD->SetSprite("wa", 0, -1, 8);
    m_Clock.frames(2);
    EXPECT_TRUE(first.isRunning());
    EXPECT_FALSE(m_SD->IsLoad());
    m_Loads[0]->Sprites = Sprites({"wa-2", "wa-1"});
    m_Loads[0]->Done = true;
    m_Clock.frames(3);
    EXPECT_FALSE(first.isRunning());
    EXPECT_EQ(m_SD->m_IdRecord, 2202u);
    EXPECT_EQ(Shown(), "wa-1");

    // The same id again: nothing loads and the figure stays as it is.
    EXPECT_FALSE(m_SD->LoadSprite(2202).isRunning());
    EXPECT_EQ(m_Paths.size(), 1u);
    EXPECT_EQ(Width(), 40.0f);

    // Another id hides the figure and pauses it; once loaded the current action steps again.
    m_SD->LoadSprite(3303);
    EXPECT_EQ(Width(), 0.0f);
    EXPECT_TRUE(Run(12).empty());
    m_Loads[1]->Sprites = Sprites({"x"});
    m_Loads[1]->Done = true;
    EXPECT_FALSE(Run(12).empty());
    EXPECT_EQ(Width(), 40.0f);
}

TEST_F(HeroSDTest, ASetStopsARunningLoad) {
    Engine::RoutineHandle load = m_SD->LoadSprite(2202);
    m_SD->SetSprites(Sprites({"wa-1"}));
    EXPECT_FALSE(load.isRunning());
    EXPECT_TRUE(m_SD->IsLoad());
    EXPECT_EQ(m_SD->m_IdRecord, 0u);
}

TEST_F(HeroSDTest, ScaledTimeSlowsTheSteps) {
    m_SD->SetSprites(Sprites({"wa-1", "wa-2"}));
    m_SD->SetSprite("wa", 0, -1, 8);
    m_Scene.setTimeScale(0.0f);
    EXPECT_TRUE(Run(40).empty());
    m_Scene.setTimeScale(0.5f);
    EXPECT_EQ(Run(20), (std::vector<std::string>{"wa-2@16"}));
}

}  // namespace
}  // namespace Velmo::Testing

// The sprite player: frames of an action chosen by substring and name order, stepped at a whole
// frame rate of game time, looping or holding the last frame; calls made before the set arrives.
#include "battle/SpriteHero.h"

#include <gtest/gtest.h>

#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace {

using namespace Velmo::Engine;

std::shared_ptr<SpriteAtlas> Atlas(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : names) sprites.push_back(std::make_shared<Sprite>(name));
    return std::make_shared<SpriteAtlas>("sd", std::move(sprites));
}

class SpriteHeroTest : public ::testing::Test {
protected:
    // Frames just over 1/8 s: one picture per frame at 8 pictures per second.
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 0.126f};
    SceneObject& m_Parent = m_Scene.createObject("Rotation");

    SpriteHero& Player(std::shared_ptr<SpriteAtlas> atlas) {
        SpriteHero* player = SpriteHero::Create(m_Parent.transform(), {}, {2.0f, 1.0f, 1.0f}, atlas);
        EXPECT_NE(player, nullptr);
        return *player;
    }
    // The picture shown at the start of each of the next `count` eighths of a second.
    std::vector<std::string> Shown(SpriteHero& player, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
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
    EXPECT_EQ(SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), std::shared_ptr<SpriteAtlas>()), nullptr);
    EXPECT_EQ(SpriteHero::Create(m_Parent.transform(), {}, Vector3::one(), std::string()), nullptr);
}

TEST_F(SpriteHeroTest, PlaysTheActionsFramesInNameOrderLoopingOrHoldingTheLast) {
    const auto atlas = Atlas({"wa_03", "h_01", "wa_01", "wb_01", "wa_04", "wa_02"});
    struct Case {
        bool loop;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {true, {"wa_01", "wa_02", "wa_03", "wa_04", "wa_01", "wa_02"}},
        {false, {"wa_01", "wa_02", "wa_03", "wa_04", "wa_04", "wa_04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        SpriteHero& player = Player(atlas);
        player.SetSprite(0, -1, "wa", c.loop, 8);
        EXPECT_EQ(Shown(player, 6), c.shown);
        EXPECT_EQ(player.m_EndIndex, 4);
    }
}

TEST_F(SpriteHeroTest, SelectsBySubstringAndKeepsThePreviousActionWhenNothingMatches) {
    SpriteHero& player = Player(Atlas({"wa_01", "wa-_01", "wa_02", "h_01"}));
    player.SetSprite(0, -1, "wa", true, 8);
    EXPECT_EQ(Shown(player, 3), (std::vector<std::string>{"wa-_01", "wa_01", "wa_02"}));

    player.SetSprite(0, -1, "cast", false, 8);
    EXPECT_EQ(player.m_SpriteName, "wa");
    EXPECT_EQ(player.ShowSprites.size(), 3u);
}

TEST_F(SpriteHeroTest, ASingleFrameIsShownAndNeverSteps) {
    SpriteHero& player = Player(Atlas({"wa_01", "h_01"}));
    player.SetSprite(0, -1, "h", false, 8);
    const int32_t index = player.SpriteIndex;
    EXPECT_EQ(Shown(player, 3), (std::vector<std::string>{"h_01", "h_01", "h_01"}));
    EXPECT_EQ(player.SpriteIndex, index);
}

TEST_F(SpriteHeroTest, CallsMadeBeforeTheSetArrivesTakeEffectInOrderWhenItDoes) {
    SceneObject& object = m_Scene.createObject("ani", &m_Parent);
    SpriteHero& player = object.addComponent<SpriteHero>();
    player.SetSprite(0, -1, "wa", true, 8);
    player.SetSprite(0, -1, "h", false, 12);
    m_Clock.frames(3);
    EXPECT_EQ(player.Shown(), nullptr);

    player.Initialize(Atlas({"wa_01", "wa_02", "h_01"}));
    m_Clock.frames(1);
    EXPECT_EQ(player.m_SpriteName, "h");
    EXPECT_EQ(player.m_FrameRate, 12);
    ASSERT_NE(player.Shown(), nullptr);
    EXPECT_EQ(player.Shown()->name(), "h_01");
}

TEST_F(SpriteHeroTest, FramesFollowGameTimeAndStopWhileItIsPaused) {
    SpriteHero& player = Player(Atlas({"wa_01", "wa_02"}));
    player.SetSprite(0, -1, "wa", true, 8);
    m_Scene.setTimeScale(0.0f);
    m_Clock.frames(10);
    EXPECT_EQ(player.Shown()->name(), "wa_01");
    m_Scene.setTimeScale(1.0f);
    m_Clock.setFrameDelta(1.0f / 16.0f);
    m_Clock.frames(2);
    EXPECT_EQ(player.Shown()->name(), "wa_01") << "an eighth of a second has not passed yet";
    m_Clock.frames(1);
    EXPECT_EQ(player.Shown()->name(), "wa_02");
}

TEST_F(SpriteHeroTest, AppearanceSettersWithoutARendererAnswerTheirDefaults) {
    SceneObject& object = m_Scene.createObject("bare", &m_Parent);
    SpriteHero& player = object.addComponent<SpriteHero>();
    player.SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    player.SetOrderInLayer(4);
    EXPECT_EQ(player.Alpha(), 1.0f);
    EXPECT_EQ(player.GetColor(), Color::white());
    EXPECT_EQ(player.SortingOrder(), 0);
}

}  // namespace

// The cloud curtain driven by its clips' key frames: the closed curtain's action, the wind that
// keeps only its last channel, the unlocked back key, and the opened curtain that runs the hub's
// end action and goes.
#include "app/Screens/CloudAni.h"

#include <gtest/gtest.h>

#include "app/Sound/SoundManager.h"
#include "tests/client/ScreenHubFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::AnimationEvent;
using Engine::AnimatorState;

class CloudAniTest : public ScreenHubFixture {
protected:
    CloudAniTest() {
        SoundManager::Reset();
        GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
        Engine::AssetCatalogue::instance().registerAsset("Sound/Wind", std::make_shared<Engine::AudioClip>("Wind", 1.0f));
        Account("");
        Hub();
        m_Clock.frames(1);
        Engine::SceneObject& object = GData::MainCanvas->createChild("Cloud");
        auto& animator = object.addComponent<Engine::Animator>();
        animator.addState(AnimatorState{"P1", 0.5f, false, {AnimationEvent::Key(1.0f, "IntoEnd")}});
        animator.addState(AnimatorState{
            CloudAni::OutState,
            1.0f,
            false,
            {AnimationEvent::Key(0.1f, "PlaySound", "Sound/Wind"), AnimationEvent::Key(0.2f, "CloseMask"),
             AnimationEvent::Key(0.3f, "PlaySound", "Sound/Wind"), AnimationEvent::Key(1.0f, "CloseObj")}});
        m_Cloud = &object.addComponent<CloudAni>();
        m_Cloud->Animator = &animator;
        m_Cloud->Mask = &object.createChild("Mask");
        animator.play("P1");
    }
    ~CloudAniTest() override {
        Engine::AssetCatalogue::instance().remove("Sound/Wind");
        SoundManager::Reset();
    }

    Engine::Ref<CloudAni> m_Cloud;
};

TEST_F(CloudAniTest, TheCurtainClosesThenOpensOnTheHubsCallAndGoesAfterItsEndAction) {
    int closed = 0, opened = 0;
    m_Cloud->IntoEndAction = [&] { ++closed; };
    MainScreen::SetCloud(m_Cloud.get());
    m_Clock.frames(10);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(GData::EscapeManager()->Locked()) << "the closed curtain holds the back key";
    MainScreen::OutCloud([&] { ++opened; });
    EXPECT_TRUE(m_Cloud->Animator->isInState(CloudAni::OutState));
    m_Clock.advance(0.25f);
    EXPECT_FALSE(m_Cloud->Mask->activeSelf());
    EXPECT_FALSE(GData::EscapeManager()->Locked());
    m_Clock.advance(0.1f);
    // The second gust replaced the first: one wind channel is left.
    ASSERT_TRUE(m_Cloud->PlayWind);
    EXPECT_TRUE(m_Cloud->PlayWind->SoundSource);
    size_t windSources = 0;
    for (size_t i = 0; i < GData::MainCanvas->childCount(); ++i)
        if (GData::MainCanvas->child(i).name().rfind("SoundPlayer", 0) == 0) ++windSources;
    EXPECT_EQ(windSources, 1u);
    m_Clock.advance(1.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(m_Cloud);
    // With no cloud left the end action runs at once.
    MainScreen::OutCloud([&] { ++opened; });
    EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace Velmo::Testing

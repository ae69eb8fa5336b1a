// The card reveal: the animation state of each rank on show and on skip, pictures only when both
// body and draw face are loaded, and a close that runs the owner's action once.
#include "gacha/DrawCardAni.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {
namespace {

using Engine::AudioClip;
using Engine::Sprite;
using GameCore::HeroSystem::RankType;

// Supplies a made-up hero record to copies of the card reveal and follows them on a scripted clock
// of 30 frames a second. SetData starts the animation state of the hero's rank, fills in pictures,
// words and voice, and later the introduction box grows in. The size of that box drives
// CheckCanSkip: until it is whole a tap skips, afterwards a tap closes. Sound, platform services
// and GData are static, so the fixture sets them up before making its first copy and resets them
// at the end.
class Drawn final : public ShowCardHeroInfo {
public:
    explicit Drawn(RankType rank) {
        Hero.Rank = rank;
        Hero.Name = std::string("Hero");
        // HeroXml points into this same object. A copied Drawn would still point at the Hero of
        // the first, so the tests pass it by shared_ptr.
        HeroXml = &Hero;
        HeroIntroduce = "Hello";
    }
    GameCore::HeroSystem::HeroSetting Hero;
    // The pictures are public and not const so that a test can drop one before SetData and play
    // the case where it did not load.
    std::shared_ptr<Sprite> Body = std::make_shared<Sprite>("body", Engine::Vector2{800.0f, 900.0f});
    std::shared_ptr<Sprite> Face = std::make_shared<Sprite>("face", Engine::Vector2{200.0f, 220.0f});
    std::shared_ptr<AudioClip> Voice = std::make_shared<AudioClip>("voice", 60.0f);

    std::shared_ptr<Sprite> GetHeroBody() const override { return Body; }
    std::shared_ptr<Sprite> GetDrawCardHeroFace() const override { return Face; }
    std::shared_ptr<AudioClip> GetDrawCardHeroVoice() const override { return Voice; }
    // Moves the body to a recognisable place; reading x = -5 afterwards proves that the animation
    // called this. The second picture is left alone.
    void SetHeroPicPosition(Engine::Image* body, Engine::Image*) const override {
        if (body) body->transform().setLocalPosition({-5.0f, 6.0f, 0.0f});
    }
};

class DrawCardAniTest : public testing::Test {
protected:
    DrawCardAniTest() {
        GData::Reset();
        SoundManager::Reset();
        PlatformServices::Install({nullptr, std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        GData::Sound = &m_Scene.createObject("Root").addComponent<SoundManager>();
        m_Ani = &Copy();
        // Set on this first copy only. Copies a test makes itself have no action and do not add to
        // m_Closed.
        m_Ani->CloseAction = [this] { ++m_Closed; };
    }
    // This runs while m_Scene and the sound manager in it still exist, since members are destroyed
    // after the destructor body. The static references are therefore dropped before their object
    // goes.
    ~DrawCardAniTest() override {
        SoundManager::Reset();
        PlatformServices::Install({});
        GData::Reset();
    }
    static bool Shown(const Engine::Ref<Engine::Image>& image) { return image->sceneObject().activeSelf(); }
    // A copy of the registered animation, as its owners make one.
    DrawCardAni& Copy() { return m_Scene.instantiate(*m_Asset->component<DrawCardAni>(), nullptr); }
    float DialogScale() const { return m_Ani->m_DialogImage->transform().localScale().x; }

    std::shared_ptr<Engine::Prefab> m_Asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DrawCardAni::Path);
    Engine::Scene m_Scene;
    // Needs m_Scene, which is why it is declared below it.
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f / 30.0f};
    DrawCardAni* m_Ani = nullptr;
    int m_Closed = 0;
};

TEST_F(DrawCardAniTest, EachRankPlaysItsStateAndSkipsToItsEnd) {
    struct Case {
        RankType rank;
        const char* play;
        const char* skip;
        bool rarePair;
    };
    // The second picture pair shows from SR upwards. A rank outside the known ones, here 9, falls
    // back to the states of N, p7 and p14, instead of leaving the animation without a state.
    const Case cases[] = {
        {RankType::N, "p7", "p14", false}, {RankType::R, "p5", "p13", false},
        {RankType::SR, "p3", "p12", true}, {RankType::SSR, "p1", "p11", true},
        {RankType::UR, "p9", "p15", true}, {static_cast<RankType>(9), "p7", "p14", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        DrawCardAni& ani = Copy();
        ani.SetData(std::make_shared<Drawn>(c.rank));
        EXPECT_EQ(ani.m_Ani->currentState(), c.play);
        EXPECT_TRUE(Shown(ani.m_HeroPic) && Shown(ani.m_BigHeroFace));
        EXPECT_EQ(Shown(ani.m_SSRHeroPic), c.rarePair);
        EXPECT_EQ(ani.m_HeroPic->transform().localPosition().x, -5.0f);
        ani.ClickSkip();
        EXPECT_EQ(ani.m_Ani->currentState(), c.skip);
    }
}

TEST_F(DrawCardAniTest, WithoutItsFaceTheHeroShowsNoPictureButItsWordsAndVoice) {
    auto drawn = std::make_shared<Drawn>(RankType::SSR);
    drawn->Face = nullptr;
    m_Ani->SetData(drawn);
    // The body is loaded, but one missing picture hides them all, so the hero is not shown in
    // part.
    for (const auto* image : {&m_Ani->m_HeroPic, &m_Ani->m_HeroFace, &m_Ani->m_BigHeroPic, &m_Ani->m_SSRHeroPic})
        EXPECT_FALSE(Shown(*image));
    EXPECT_EQ(m_Ani->m_HeroName->text(), "Hero");
    EXPECT_EQ(m_Ani->m_HeroIntroduce->text(), "Hello");
    // Stops the test here if no voice was started, as the next line would follow a null pointer.
    ASSERT_NE(SoundManager::VoicePlayer(), nullptr);
    EXPECT_EQ(SoundManager::VoicePlayer()->ClipName(), "voice");
}

TEST_F(DrawCardAniTest, TheIntroductionBoxDecidesBetweenSkipAndClose) {
    m_Ani->SetData(std::make_shared<Drawn>(RankType::R));
    EXPECT_TRUE(m_Ani->CheckCanSkip());  // the box is hidden
    // The box is put into its three stages by hand, without the clock: hidden and half grown still
    // allow a skip, full size does not.
    m_Ani->m_DialogImage->sceneObject().setActive(true);
    m_Ani->m_DialogImage->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_TRUE(m_Ani->CheckCanSkip());
    m_Ani->m_DialogImage->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(m_Ani->CheckCanSkip());
    m_Ani->CloseObj();
    // A second close, as from a double tap, must not run the owner's action again.
    m_Ani->CloseObj();
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(DrawCardAniTest, NoRecordClosesAtOnce) {
    const Engine::Ref<DrawCardAni> alive(m_Ani);
    m_Ani->SetData(nullptr);
    // The action has already run when SetData returns, while the object is gone a frame later.
    // From then on m_Ani must not be used, so the Ref taken beforehand is checked.
    EXPECT_EQ(m_Closed, 1);
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
}

// The reveal's key frame brings the box in late in each rank's state; while it grows a tap still
// skips, once whole a tap closes.
TEST_F(DrawCardAniTest, TheIntroductionBoxComesInAtItsTimeAndTheRevealSkipsWhileItGrows) {
    struct Case {
        RankType rank;
        float boxAt;
    };
    const Case cases[] = {
        {RankType::N, 1.4f}, {RankType::R, 1.4f}, {RankType::SR, 1.875f}, {RankType::SSR, 2.4f}, {RankType::UR, 2.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rank));
        // m_Ani is pointed at the new copy because DialogScale reads through it.
        m_Ani = &Copy();
        m_Ani->SetData(std::make_shared<Drawn>(c.rank));
        // Three moments around the box's entry are checked: 0.1 s before, 0.1 s after and 0.4 s
        // after. For R with 1.4 s these are 1.3 s with no box, 1.5 s with a growing one and 1.8 s
        // with a whole one. The margins are several frames wide, so rounding to frames does not
        // matter.
        m_Clock.advance(c.boxAt - 0.1f);
        EXPECT_FALSE(Shown(m_Ani->m_DialogImage));
        EXPECT_TRUE(m_Ani->CheckCanSkip());
        m_Clock.advance(0.2f);
        ASSERT_TRUE(Shown(m_Ani->m_DialogImage));
        EXPECT_EQ(m_Ani->m_HeroIntroduce->text(), "Hello");
        EXPECT_GT(DialogScale(), 0.0f);
        EXPECT_LT(DialogScale(), 1.0f);
        EXPECT_TRUE(m_Ani->CheckCanSkip());
        m_Clock.advance(0.3f);
        EXPECT_EQ(DialogScale(), 1.0f);
        EXPECT_FALSE(m_Ani->CheckCanSkip());
    }
}

TEST_F(DrawCardAniTest, ASkipShowsTheWholeBoxSoTheNextTapCloses) {
    // The box of rank R comes in at 1.4 s, so 0.1 s lies well before it and 1.5 s falls within its
    // growth.
    for (float before : {0.1f, 1.5f}) {  // before the box, and while it grows
        SCOPED_TRACE(before);
        m_Ani = &Copy();
        m_Ani->SetData(std::make_shared<Drawn>(RankType::R));
        m_Clock.advance(before);
        // If the box were already whole there would be nothing to skip, and the checks below would
        // pass without ClickSkip doing anything.
        ASSERT_TRUE(m_Ani->CheckCanSkip());
        m_Ani->ClickSkip();
        m_Clock.frames(1);
        EXPECT_TRUE(Shown(m_Ani->m_DialogImage));
        // The skip must bring the box to full size itself; if it stayed small or hidden,
        // CheckCanSkip would remain true and further taps would keep skipping instead of closing.
        EXPECT_EQ(DialogScale(), 1.0f);
        EXPECT_FALSE(m_Ani->CheckCanSkip());
    }
}

}  // namespace
}  // namespace Velmo::Testing

// The exceed animation: the bar filling level by level from a draw result, the level's states,
// voice and bonus text when the exceed level rose, and both ways of closing.
#include "heroes/ExceedAni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "heroes/HeroExtensions.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/heroes/ExceedRows.h"

namespace Velmo::Testing {
namespace {

using Engine::AudioClip;
using Engine::Sprite;

// Feeds an ExceedAni popup hand-made draw results and reads back its bar, labels, animator state
// and sounds as a scripted clock moves. DrawResult supplies the hero row, pictures and voice the
// popup asks for. The fixture builds the popup over the shared exceed rows, and a test then calls
// SetData, advances m_Clock and checks the popup's public fields. Game data, sound and platform
// services are static state, so the fixture resets them before and after each test.
class DrawResult final : public ShowCardHeroInfo {
public:
    const GameCore::HeroSystem::HeroSetting* Hero = nullptr;
    std::shared_ptr<Sprite> Body = std::make_shared<Sprite>("body", Engine::Vector2{800.0f, 900.0f});
    std::shared_ptr<Sprite> Face = std::make_shared<Sprite>("face", Engine::Vector2{200.0f, 220.0f});
    std::shared_ptr<AudioClip> Voice = std::make_shared<AudioClip>("voice", 60.0f);

    const GameCore::HeroSystem::HeroSetting* GetHeroXml() const override { return Hero; }
    std::shared_ptr<Sprite> GetHeroBody() const override { return Body; }
    std::shared_ptr<Sprite> GetExceedHeroFace() const override { return Face; }
    std::shared_ptr<AudioClip> GetExceedHeroVoice() const override { return Voice; }
    // The offset is an arbitrary one that a fresh transform would not have, so finding it on
    // HeroPic shows that the popup passed its own body image here.
    void SetHeroPicPosition(Engine::Image* body, Engine::Image*) const override {
        if (body) body->transform().setLocalPosition({-5.0f, 6.0f, 0.0f});
    }
};

class ExceedAniTest : public testing::Test {
protected:
    ExceedAniTest() {
        // Static state is cleared before anything is installed, so the rows added below go into
        // empty tables.
        GData::Reset();
        SoundManager::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        GData::Sound = &m_Scene.createObject("Root").addComponent<SoundManager>();
        Exceed::Rows();
        Engine::SceneObject& root = m_Scene.createObject("ExceedAni");
        BuildExceedAni(root);
        m_Ani = root.getComponent<ExceedAni>();
        m_Ani->CloseAction = [this] { ++m_Closed; };
    }
    // The members are destroyed only after this body has run, so m_Scene, which owns the component
    // GData::Sound points to, still exists during the resets.
    ~ExceedAniTest() override {
        SoundManager::Reset();
        PlatformServices::Install({});
        GData::Reset();
    }

    // Derives both change flags from the numbers, so a result cannot contradict itself: (0, 2, 5,
    // 0) changes the points only, (0, 5, 30, 2) changes the level as well.
    std::shared_ptr<DrawResult> Result(int32_t oldLevel, int32_t oldPoints, int32_t add, int32_t newLevel) {
        auto r = std::make_shared<DrawResult>();
        r->Hero = GData::Settings().Hero->Find(100);
        r->OldExceedTimes = oldLevel;
        r->OldExceedAccumlutionTimes = oldPoints;
        r->AddExceedAccumlutionTimes = add;
        r->ExceedTimes = newLevel;
        r->IsExceed = newLevel != oldLevel;
        r->IsExceedAccumulationTimeChange = add != 0;
        return r;
    }
    std::string State() const { return m_Ani->m_Ani->currentState(); }
    // The player is tested for null first, so the question can be asked before any voice has been
    // played.
    bool VoicePlaying() const { return SoundManager::VoicePlayer() && SoundManager::VoicePlayer()->IsPlaying(); }
    // The states played from now on, each once in order, over that many frames.
    std::vector<std::string> States(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Only the last entry is compared, so a state that comes back is listed again: P7,
            // Ptext, P7 gives three entries.
            if (m_Ani && (seen.empty() || seen.back() != State())) seen.push_back(State());
            m_Clock.frames(1);
        }
        return seen;
    }

    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    // Points into m_Scene and dangles once the popup has closed. Tests that close it take an
    // Engine::Ref beforehand to ask whether it is gone.
    ExceedAni* m_Ani = nullptr;
    int m_Closed = 0;
};

TEST_F(ExceedAniTest, PointsWithoutALevelChangeFillTheBarAndCloseAtOnce) {
    m_Ani->SetData(Result(0, 2, 5, 0));
    EXPECT_TRUE(m_Ani->sceneObject().activeSelf());
    EXPECT_TRUE(m_Ani->HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(m_Ani->HeroPic->transform().size(), (Engine::Vector2{800.0f, 900.0f}));
    EXPECT_EQ(m_Ani->HeroPic->transform().localPosition(), (Engine::Vector3{-5.0f, 6.0f, 0.0f}));
    ASSERT_EQ(SoundManager::SoundPlayers().size(), 1u);
    EXPECT_EQ(SoundManager::SoundPlayers()[0]->ClipName(), "ExceedSound");
    EXPECT_EQ(m_Ani->MaxLevel, 3);
    EXPECT_EQ(State(), "P16");

    // By now the fill has ended: 2 + 5 = 7 of the 10 points level 1 needs, so the bar stands at
    // 0.7. Without a rise the animator stays in P16, and neither the voice nor the bonus text
    // starts.
    m_Clock.advance(3.0f);
    EXPECT_FLOAT_EQ(m_Ani->NowExp, 7.0f);
    EXPECT_FLOAT_EQ(m_Ani->NowAddExp, 5.0f);
    EXPECT_EQ(m_Ani->NowLevel, 0);
    EXPECT_EQ(m_Ani->NowExceedExp->text(), "string#5707 7,10");
    EXPECT_FLOAT_EQ(m_Ani->ExpBar->fillAmount(), 0.7f);
    EXPECT_EQ(State(), "P16");
    EXPECT_EQ(m_Ani->AddEffect->text(), "");
    EXPECT_FALSE(VoicePlaying());

    Engine::Ref<ExceedAni> ani(m_Ani);
    m_Ani->CloseObj();
    // With no level gained CloseObj calls CloseAction before it returns; the object itself is gone
    // a frame later.
    EXPECT_EQ(m_Closed, 1);
    m_Clock.frames(1);
    EXPECT_FALSE(ani);
}

TEST_F(ExceedAniTest, TwoLevelsRiseOneFrameApartThenTheLevelsStatesVoiceAndBonusFollow) {
    m_Ani->ExpShowTime = 0.0f;  // everything arrives as the remainder, in one step
    m_Ani->SetData(Result(0, 5, 30, 2));
    // Stops just before the points land, so the loop below catches the rises. 5 + 30 = 35 points
    // pay 10 for level 1 and 20 for level 2, which leaves 5 of the 30 for level 3.
    m_Clock.advance(1.2f);
    std::vector<int> levels;
    for (int i = 0; i < 4; ++i) {
        // The level is read before the frame moves, so the first entry is the starting level, and
        // the repeated 2 shows that the rise has stopped.
        levels.push_back(m_Ani->NowLevel);
        m_Clock.frames(1);
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_FLOAT_EQ(m_Ani->NowExp, 5.0f);
    EXPECT_EQ(m_Ani->NowExceedExp->text(), "string#5707 5,30");
    EXPECT_FLOAT_EQ(m_Ani->ExpBar->fillAmount(), 5.0f / 30.0f);

    m_Clock.advance(0.2f);
    EXPECT_EQ(State(), "P2");
    EXPECT_TRUE(VoicePlaying());
    EXPECT_EQ(SoundManager::VoicePlayer()->ClipName(), "voice");
    m_Clock.advance(2.2f);
    // The index counts from zero, so this is the step for level 2, the level just reached.
    const auto& row = *GData::Settings().Exceed->Find(Exceed::Group)->at(1);
    EXPECT_EQ(m_Ani->AddEffect->text(), HeroExtensions::GetEffectComment(row, GameCore::BattleSystem::StyleType::ATTACK,
                                                                         GameCore::BattleSystem::StyleType::GUARD));
    EXPECT_EQ(States(46), (std::vector<std::string>{"Ptext", "P7", "Ptext", "P7"}));

    Engine::Ref<ExceedAni> ani(m_Ani);
    m_Ani->CloseObj();
    // The second call must change nothing: m_Closed ends at 1 below, not 2.
    m_Ani->CloseObj();
    EXPECT_EQ(State(), "P12");
    EXPECT_EQ(m_Closed, 0);
    // After a level rise closing takes time: P12 and the voice still run at 0.7 s, and by 0.9 s
    // the popup is gone. State() must not be called after that.
    m_Clock.advance(0.7f);
    EXPECT_TRUE(VoicePlaying());
    EXPECT_EQ(State(), "P12");
    m_Clock.advance(0.2f);
    EXPECT_FALSE(VoicePlaying());
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(ani);
}

TEST_F(ExceedAniTest, TheFillFollowsTheClockAndStopsFullAtTheHighestLevel) {
    // 10 points over 0.7 s from 25 of level 3's 30: the bar moves each frame, the level rises to the
    // highest, and the last update leaves the bar full with the text it had.
    m_Ani->SetData(Result(2, 25, 10, 3));
    m_Clock.advance(1.2f);
    std::vector<float> shown;
    // Stops as soon as level 3 is reached, because from then on the points no longer climb towards
    // a next level.
    for (int i = 0; i < 6 && m_Ani->NowLevel < 3; ++i) {
        m_Clock.frames(1);
        shown.push_back(m_Ani->NowExp);
    }
    // The two reads below need two entries, so a shorter list has to end the test here.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_LT(shown[0], shown[1]);
    const std::string lastText = m_Ani->NowExceedExp->text();
    EXPECT_NE(lastText, "");
    // 25 + 10 = 35 points pay 30 for level 3 and leave 5, but no level 4 exists to count them
    // towards. The bar therefore shows full and not a share of 5.
    m_Clock.advance(1.0f);
    EXPECT_EQ(m_Ani->NowLevel, 3);
    EXPECT_FLOAT_EQ(m_Ani->NowAddExp, 10.0f);
    EXPECT_FLOAT_EQ(m_Ani->ExpBar->fillAmount(), 1.0f);
    EXPECT_EQ(m_Ani->NowExceedExp->text(), lastText);
    EXPECT_EQ(State(), "P3");
}

TEST_F(ExceedAniTest, WhatTheDrawResultLacks) {
    m_Ani->SetData(nullptr);
    EXPECT_FALSE(m_Ani->sceneObject().activeSelf());

    // No hero row: the highest level is taken as 5.
    auto noRow = Result(0, 0, 5, 0);
    noRow->Hero = nullptr;
    m_Ani->SetData(noRow);
    EXPECT_EQ(m_Ani->MaxLevel, 5);

    // Neither the level nor the points changed: only the pictures show; without a face neither does.
    auto still = Result(1, 3, 0, 1);
    still->Face = nullptr;
    // A second, untouched popup is used because m_Ani has already been given a result; the empty
    // state and level 0 checked below need one that never started.
    Engine::SceneObject& other = m_Scene.createObject("Other");
    BuildExceedAni(other);
    auto& ani = *other.getComponent<ExceedAni>();
    ani.SetData(still);
    m_Clock.advance(2.0f);
    EXPECT_TRUE(ani.sceneObject().activeSelf());
    // The body sprite is present here, yet the missing face hides it too.
    EXPECT_FALSE(ani.HeroPic->sceneObject().activeSelf());
    EXPECT_FALSE(ani.HeroFace->sceneObject().activeSelf());
    EXPECT_EQ(ani.m_Ani->currentState(), "");
    // The result's old level is 1, so the 0 shows that this path does not take over the level.
    EXPECT_EQ(ani.NowLevel, 0);
}

}  // namespace
}  // namespace Velmo::Testing

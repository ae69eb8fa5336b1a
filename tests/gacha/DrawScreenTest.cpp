// The draw scene: the camera's two moves, the sequence's waits scaled by Speed, and the skip.
#include "gacha/DrawScreen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroManager.h"
#include "tests/app/GameDataRows.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::M2C_DrawCard;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardType;

// Extending each pair of samples in a straight line shows how the moves join: size goes 360 to 100
// and rotation 0 to 8 in the first, then 100 to 45 and 8 to 15 in the second. At f = 1 the first
// formula gives y = -233, where the line through the second move's heights also starts.
TEST(DrawScreenCameraTest, PosesAtAQuarterAndThreeQuartersOfEachMove) {
    const struct {
        bool First;
        float F, Y, Size, RotationX;
    } cases[] = {
        // y = -233 f^0.3 - 100 sin(f pi) before the middle, - 100 cos((f - 0.5) pi) after it.
        {true, 0.25f, -224.4334f, 295.0f, 2.0f},
        {true, 0.75f, -284.4450f, 165.0f, 6.0f},
        {false, 0.25f, -231.0f, 86.25f, 9.75f},
        {false, 0.75f, -227.0f, 58.75f, 13.25f},
    };
    for (const auto& c : cases) {
        const auto pose = c.First ? DrawScreen::FirstCameraPose(c.F) : DrawScreen::SecondCameraPose(c.F);
        // The expected heights are rounded to four decimals, hence the wider tolerance than for
        // size and rotation.
        EXPECT_NEAR(pose.Position.y, c.Y, 1e-3) << c.First << " " << c.F;
        EXPECT_FLOAT_EQ(pose.Position.x, 0.0f);
        EXPECT_FLOAT_EQ(pose.Size, c.Size) << c.First << " " << c.F;
        EXPECT_FLOAT_EQ(pose.RotationX, c.RotationX) << c.First << " " << c.F;
    }
}

// A scene built from its asset, playing a reply of `cards` new heroes of the given rank.
class DrawScreenTest : public testing::Test {
protected:
    DrawScreenTest() {
        GData::UninstallAll();
        // The braced list of function pointers deduces one element type, so a store added here
        // needs an Install with the same signature.
        for (auto install : {&GData::Install<HeroManager>, &GData::Install<DrawCardManager>,
                             &GData::Install<ItemManager>, &GData::Install<ShopManager>})
            install();
        GData::Reset();
        auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        // Play puts this id in every result, so the row's SR rank applies to every card.
        hero->Id = 7;
        hero->SubGroupID = 70;
        hero->Rank = RankType::SR;
        AddRow(GData::Settings().Hero, hero);
        GData::InstallUIHost();
        // The scene as the draw window's registered asset holds it.
        m_Screen = &m_Scene.instantiate(*m_Asset->component<DrawCardWnd>()->DrawScreenPrefab, nullptr);
        m_Screen->sceneObject().setActive(true);
        m_Screen->SetDate();
    }
    // The body runs before the members are destroyed, so the UI host is removed and GData reset
    // while m_Scene and m_Screen still exist.
    ~DrawScreenTest() override {
        UIHost::Install(nullptr);
        GData::Reset();
    }

    // As a member initializer this loads before the constructor body, which instantiates the
    // screen from it.
    std::shared_ptr<Engine::Prefab> m_Asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DrawCardWnd::Path);

    // One card makes a ONE_DRAW reply and ten a MULTI_DRAW. The call does not advance time, so the
    // test must step m_Clock afterwards.
    void Play(int cards) {
        auto reply = std::make_shared<M2C_DrawCard>();
        reply->Type = cards > 1 ? DrawCardType::MULTI_DRAW : DrawCardType::ONE_DRAW;
        std::vector<std::shared_ptr<DrawCardResultData>> results;
        for (int i = 0; i < cards; ++i) {
            auto result = std::make_shared<DrawCardResultData>();
            result->HeroId = 7;
            result->IsNew = false;
            results.push_back(result);
        }
        reply->ResultDatas = Velmo::Array<std::shared_ptr<DrawCardResultData>>(std::move(results));
        m_Screen->Play(reply);
    }
    // Seconds of game time until the reveal stands, at most `limit`.
    float UntilReveal(float limit) {
        // Counts from zero on each call instead of reading the scene's clock, which keeps running
        // between draws. A reveal already standing returns 0, and a timeout returns about `limit`.
        float t = 0.0f;
        while (!m_Screen->DrawCardShowObj && t < limit) {
            m_Clock.frames(1);
            t += Step;
        }
        return t;
    }

    // Shared by the clock and UntilReveal's count, so that each counted step equals one frame.
    static constexpr float Step = 0.01f;
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, Step};
    DrawScreen* m_Screen = nullptr;
};

// Speed multiplies the waits, so a larger value is slower: 2 gives 31 seconds, still under the 40
// second limit.
TEST_F(DrawScreenTest, EveryWaitOfTheSequenceScalesWithSpeed) {
    // 0.6 + 0.7 + 0.3 + 0.9 + 1.5 + 1 + 0.6 + 2 + 1.1 + 6.5 + 0.3 = 15.5 seconds at Speed 1.
    for (float speed : {1.0f, 2.0f}) {
        m_Screen->Speed = speed;
        // The first pass leaves the reveal set, and without clearing it UntilReveal would return 0
        // in the second.
        m_Screen->DrawCardShowObj = nullptr;
        Play(1);
        const float t = UntilReveal(40.0f);
        EXPECT_NEAR(t, 15.5f * speed, 0.3f) << speed;
        ASSERT_TRUE(m_Screen->DrawCamera);
        EXPECT_FLOAT_EQ(m_Screen->DrawCamera->orthographicSize, 360.0f);  // reset for the reveal
        EXPECT_TRUE(m_Screen->CrystalGems.empty());
    }
}

TEST_F(DrawScreenTest, TenCardsSendTenLinesAndTenRotatedGems) {
    m_Screen->Speed = 1.0f;
    Play(10);
    // Step 7 starts the gems at 0.6+0.7+0.3+0.9+1.5+1+0.6 = 5.6 s, 0.1 s apart.
    while (m_Screen->CrystalGems.size() < 10 && m_Scene.time().time < 9.0f) m_Clock.frames(1);
    // Stops the test here if the loop timed out, since the checks below index ten gems. The last
    // is due at 5.6 + 0.9 = 6.5 s.
    ASSERT_EQ(m_Screen->CrystalGems.size(), 10u);
    // The idle crystal, the SR glow, the click and the crack, then one line per card.
    EXPECT_EQ(m_Screen->Particles.size(), 4u + 10u);
    for (size_t i = 0; i < 10; ++i) {
        const float z = m_Screen->CrystalGems[i]->transform().localEulerAngles().z;
        // Adding 360 before fmod lets an angle reported as -36 match gem 9's 324.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(36.0f * float(i) + 360.0f, 360.0f), 0.01f) << i;
    }
}

TEST_F(DrawScreenTest, SkipEndsAtTheDoorWithTheOpenFinishLight) {
    m_Screen->Speed = 1.0f;
    Play(1);
    // One second falls inside the second wait, from 0.6 to 1.3 s, so the click lands mid-sequence.
    m_Clock.advance(1.0f);
    m_Screen->ClickNextStep();
    m_Clock.frames(1);
    ASSERT_TRUE(m_Screen->DrawCamera);
    // Height -225 and size 45 are where the second camera move ends.
    EXPECT_FLOAT_EQ(m_Screen->DrawCamera->transform().localPosition().y, -225.0f);
    EXPECT_FLOAT_EQ(m_Screen->DrawCamera->orthographicSize, 45.0f);
    EXPECT_TRUE(m_Screen->CrystalOpenFinish);
    EXPECT_FALSE(m_Screen->SequenceRunning());
    EXPECT_FALSE(m_Screen->DrawCardShowObj);
    // Ten frames more than the one second delay at Speed 1.
    m_Clock.advance(1.1f);
    EXPECT_TRUE(m_Screen->DrawCardShowObj);  // after Speed seconds
}

}  // namespace
}  // namespace Velmo::Testing

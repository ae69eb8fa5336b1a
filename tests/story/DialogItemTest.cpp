// The prop: where each entrance starts, waiting for its picture, how each leaving ends, and its shakes.
#include "story/DialogItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/story/StageFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Vector3;
using GameCore::HeroDebut;
using GameCore::HeroExit;

class DialogItemTest : public StageFixture {
protected:
    DialogItemTest() {
        Engine::SceneObject& root = m_Scene.createObject("DialogItem");
        BuildDialogItem(root);
        m_Item = root.getComponent<DialogItem>();
        m_Item->Initialize();
        m_Row = &Row(1);
        m_Row->ItemId = 7;
        m_Row->ItemPosX = 40.0f;
        m_Row->ItemPosY = -30.0f;
    }
    // Gives the kind twice, in the row and as an argument, and hands over the picture before the
    // entrance starts. An entrance without that earlier SetData would wait for it.
    void Enter(HeroDebut kind) {
        m_Row->HeroDebut = kind;
        m_Item->SetData(m_Row, Picture);
        m_Item->SetDebut(1, kind, 0.3f, 0.8f, nullptr);
    }

    const Vector3 Rest{40.0f, -30.0f, 0.0f};
    std::shared_ptr<Engine::Sprite> Picture = std::make_shared<Engine::Sprite>("prop", Engine::Vector2{64.0f, 32.0f});
    GameCore::DialogSetting* m_Row = nullptr;
    DialogItem* m_Item = nullptr;
};

TEST_F(DialogItemTest, FadeEntrancesStartTransparentButLeftAlphaInStartsAtThreeTenths) {
    struct Case {
        HeroDebut kind;
        float startAlpha;
        Vector3 start;
    };
    // As with the portraits, the name is the direction of travel: LEFT starts at x 1500 and UPWARD
    // at y -1500, with the other axis at its place from the row.
    const Case cases[] = {
        {HeroDebut::ALPHA_IN, 0.0f, {40.0f, -30.0f, 0.0f}},
        {HeroDebut::UPWARD_ALPHA_IN, 0.0f, {40.0f, -1500.0f, 0.0f}},
        {HeroDebut::LEFT_ALPHA_IN, 0.3f, {1500.0f, -30.0f, 0.0f}},
        {HeroDebut::RIGHT_ALPHA_IN, 0.0f, {-1500.0f, -30.0f, 0.0f}},
        {HeroDebut::LEFT_MOVE_IN, 1.0f, {1500.0f, -30.0f, 0.0f}},
        {HeroDebut::INSTANT_SHOW, 1.0f, {40.0f, -30.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Enter(c.kind);
        EXPECT_FLOAT_EQ(m_Item->Alpha(), c.startAlpha);
        EXPECT_EQ(m_Item->Position(), c.start);
        // The prop counts as entered from the moment the entrance is asked for, not from its end.
        EXPECT_TRUE(m_Item->IsDebut());
        // Covers the longest entrance, the 0.8 s move, with a small margin.
        m_Clock.advance(0.85f);
        EXPECT_FLOAT_EQ(m_Item->Alpha(), 1.0f);
        EXPECT_EQ(m_Item->Position(), Rest);
        EXPECT_EQ(m_Item->ItemPic->sprite, Picture);
    }
}

TEST_F(DialogItemTest, AnEntranceAskedBeforeThePictureWaitsForIt) {
    m_Item->SetDebut(1, HeroDebut::ALPHA_IN, 0.3f, 0.8f, nullptr);
    // Longer than the 0.3 s fade, so the fade cannot have begun. It starts counting from SetData,
    // which is why 0.35 s is enough further down.
    m_Clock.advance(0.5f);
    EXPECT_FLOAT_EQ(m_Item->Alpha(), 0.0f);
    EXPECT_TRUE(m_Item->IsDebut());
    m_Row->HeroDebut = HeroDebut::ALPHA_IN;
    m_Item->SetData(m_Row, nullptr);  // a prop the asset set lacks still enters, empty
    m_Clock.advance(0.35f);
    EXPECT_FLOAT_EQ(m_Item->Alpha(), 1.0f);
}

TEST_F(DialogItemTest, LeavingNoneHidesAtOnceAndMoveOutHidesOnlyOnArrival) {
    Enter(HeroDebut::INSTANT_SHOW);
    m_Item->SetExit(HeroExit::NONE, 0.3f, 0.8f, nullptr);
    // No clock step lies between the exit and these checks, so hiding, clearing the flag,
    // returning to Rest and emptying the size happen within the call.
    EXPECT_FLOAT_EQ(m_Item->Alpha(), 0.0f);
    EXPECT_FALSE(m_Item->IsDebut());
    EXPECT_EQ(m_Item->Position(), Rest);
    EXPECT_EQ(m_Item->ItemPic->transform().size(), Engine::Vector2{});

    // A hidden prop does not leave again, and stays as it was.
    m_Item->m_IsDebuting = true;
    m_Item->SetExit(HeroExit::ALPHA_OUT, 0.3f, 0.8f, nullptr);
    EXPECT_TRUE(m_Item->IsDebut());

    Enter(HeroDebut::INSTANT_SHOW);
    m_Item->SetExit(HeroExit::UPWARD_MOVE_OUT, 0.3f, 0.8f, nullptr);
    m_Clock.advance(0.7f);
    EXPECT_FLOAT_EQ(m_Item->Alpha(), 1.0f);
    EXPECT_GT(m_Item->Position().y, 1000.0f);
    // The flag lasts as long as the prop is moving out and falls together with its opacity on
    // arrival.
    EXPECT_TRUE(m_Item->IsDebut());
    m_Clock.advance(0.2f);
    EXPECT_FLOAT_EQ(m_Item->Alpha(), 0.0f);
    EXPECT_EQ(m_Item->Position(), Rest);
    EXPECT_FALSE(m_Item->IsDebut());
}

TEST_F(DialogItemTest, TheShakesSwingAboutTheOriginTrembleAboutRestAndRevertToRest) {
    Enter(HeroDebut::INSTANT_SHOW);
    m_Clock.advance(0.05f);
    m_Item->SetItemShock(GameCore::HeroShock::HERO_PIC_SHAKE_UD_ONCE);
    // The once shake leaves the row's position and swings about zero, beginning with about 10
    // units downwards. It also ends at zero.
    EXPECT_EQ(m_Item->Position(), Vector3::zero());
    m_Clock.advance(0.06f);
    EXPECT_NEAR(m_Item->Position().y, -10.0f, 0.5f);
    m_Clock.advance(0.3f);
    EXPECT_EQ(m_Item->Position(), Vector3::zero());

    m_Item->SetItemShock(GameCore::HeroShock::HERO_PIC_SHAKE_CONTINUE);
    for (int i = 0; i < 20; ++i) {
        m_Clock.advance(0.02f);
        // The tween's target is checked, not the position in between. It keeps within 10 units
        // sideways and 7 up or down of Rest, so x lies between 30 and 50 and y between -37 and
        // -23.
        const Vector3 target = m_Item->ItemTweenP->to;
        EXPECT_LE(std::abs(target.x - Rest.x), 10.0f);
        EXPECT_LE(std::abs(target.y - Rest.y), 7.0f);
    }
    EXPECT_TRUE(m_Item->ShockRoutine);
    // Reverting stops the endless shake at once, while the way back to Rest is given 0.1 s.
    m_Item->SetItemShock(GameCore::HeroShock::CONTINUE_REVERT);
    EXPECT_FALSE(m_Item->ShockRoutine);
    m_Clock.advance(0.1f);
    EXPECT_EQ(m_Item->Position(), Rest);
}

}  // namespace
}  // namespace Velmo::Testing

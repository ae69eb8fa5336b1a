// The team slot: what an empty, support or filled slot shows, taps against long presses, the end
// of a style request's wait on any reply, and the sign-and-percent texts of a style's values.
#include "team/TeamHero.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "heroes/HeroProtocolHandle.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Pointer::Kind;
using GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle;

class TeamHeroTest : public TeamFixture {
protected:
    TeamHero& Slot(int32_t target, bool support = false) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(TeamHero::Path);
        TeamHero& slot = m_Scene.instantiate(*prefab->component<TeamHero>(), GData::MainCanvas.get());
        slot.Target = target;
        slot.IsSupport = support;
        slot.OpenPosPic = true;
        slot.ClickAction = [this](TeamHero&) { ++m_Taps; };
        slot.LongPressAction = [this](TeamHero&) { ++m_LongPresses; };
        slot.sceneObject().setActive(true);
        m_Clock.frames(1);
        return slot;
    }
    int m_Taps = 0;
    int m_LongPresses = 0;
};

TEST_F(TeamHeroTest, AnEmptySlotShowsItsRowPictureAndTheSupportSlotItsMarker) {
    struct Case {
        int32_t target;
        bool support;
        const char* pic;
    };
    for (const Case c : {Case{4, false, "team_bench"}, Case{1, false, "team_forward"}, Case{2, true, "team_forward"}}) {
        SCOPED_TRACE(c.target);
        TeamHero& slot = Slot(c.target, c.support);
        EXPECT_EQ(slot.PosPic->spriteName(), c.pic);
        EXPECT_TRUE(slot.PosPic->sceneObject().activeSelf());
        EXPECT_EQ(slot.NonePart->activeSelf(), !c.support);
        EXPECT_EQ(slot.SupportPart->activeSelf(), c.support);
        EXPECT_FALSE(slot.HeroPart->activeSelf());
        EXPECT_EQ(slot.Cost(), 0);
    }
}

TEST_F(TeamHeroTest, APressHeldOneSecondIsALongPressOnceAndAShorterOneATap) {
    TeamHero& slot = Slot(0);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    m_Clock.advance(0.5f);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(m_LongPresses, 0);

    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    m_Clock.advance(1.1f);
    EXPECT_EQ(m_LongPresses, 1);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    m_Clock.advance(1.1f);
    EXPECT_EQ(m_LongPresses, 1);
    EXPECT_EQ(m_Taps, 1);

    slot.SetActionLock(true);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    m_Clock.advance(1.1f);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    EXPECT_EQ(m_LongPresses, 1);
    EXPECT_EQ(m_Taps, 1);
}

TEST_F(TeamHeroTest, InHeroDragModeAPressWhileAnotherSlotIsDraggedDoesNothing) {
    TeamHero& slot = Slot(0);
    slot.CanDrag = true;
    slot.SetHeroDrag(true);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    EXPECT_FALSE(slot.IsHeroDrag());
    slot.SetHeroDrag(false);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    EXPECT_TRUE(slot.IsHeroDrag());
}

TEST_F(TeamHeroTest, AnyStyleReplyEndsTheWaitingSlotsLockAndMaskAlsoOneWithoutAHero) {
    TeamHero& waiting = Slot(0);
    TeamHero& other = Slot(1);
    waiting.ClickStyleLock = true;
    RaiseMask();
    m_Clock.frames(3);
    ASSERT_TRUE(MaskUp());
    const M2C_HeroChangeNowStyle reply;  // no hero record
    Velmo::Network::Protocols::ProtocolRouter<> router;
    HeroProtocolHandle(router).Handle(reply);
    m_Clock.frames(3);
    EXPECT_FALSE(waiting.ClickStyleLock);
    EXPECT_FALSE(other.ClickStyleLock);
    EXPECT_FALSE(MaskUp());
}

TEST(TeamHeroesPercent, ASignTextAndTheWholePercentOfTheMagnitude) {
    struct Case {
        float value;
        uint32_t sign;
        int64_t whole;
    };
    const Case cases[] = {{0.0f, 3154, 0}, {0.25f, 3154, 25}, {-0.125f, 3155, 12}, {0.079f, 3154, 7}, {-2.5f, 3155, 250}};
    for (const Case& c : cases) {
        const auto p = TeamHeroes::PercentOf(c.value);
        EXPECT_EQ(p.SignText, c.sign) << c.value;
        EXPECT_EQ(p.Whole, c.whole) << c.value;
    }
}

}  // namespace
}  // namespace Velmo::Testing

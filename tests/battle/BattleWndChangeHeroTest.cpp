// The battle window's hero change on a fixture battle: when the change-hero button opens the
// scene, every unit off stage before the window opens, the way back, and a change recorded and
// applied only when it changes the line-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/ChangeHeroWnd.h"
#include "engine/Console.h"
#include "tests/battle/BattleWndFixture.h"

namespace BattleWndTesting {
namespace {

using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;

// The helpers read the battle's model, not the window, so a test can tell a change that was
// recorded from one that was only shown. They go through m_Wnd, so the battle has to be open
// before they are called.
class BattleWndChangeHeroTest : public BattleWndFixture {
protected:
    std::size_t ChangeOrders() const {
        const auto& orders = m_Wnd->Model->BattleOrders;
        return static_cast<std::size_t>(std::count_if(orders.begin(), orders.end(),
                                                      [](const auto& o) { return o->Order == OrderType::CHANGE_HERO; }));
    }
    // Gives three entries, one per slot. An empty slot becomes a default Guid instead of being
    // skipped, so an index here is also the slot index and the list can go straight to
    // ChangeHeroBack.
    std::vector<Velmo::Guid> ActiveIds() const {
        std::vector<Velmo::Guid> ids;
        for (int i = 0; i < 3; ++i) {
            BattleHero* hero = m_Wnd->Model->GetActivityHero(i);
            ids.push_back(hero ? hero->UniqueId() : Velmo::Guid());
        }
        return ids;
    }
    std::vector<Velmo::Guid> AllIds() const {
        std::vector<Velmo::Guid> ids;
        for (BattleHero* hero : m_Wnd->Model->AllHeros()) ids.push_back(hero->UniqueId());
        return ids;
    }
};

TEST_F(BattleWndChangeHeroTest, TheSceneDoesNotOpenDuringAnActionASelectionOrAnotherScene) {
    BattleWnd& wnd = OpenToManualTurn();
    struct Case {
        const char* name;
        bool battleStarted, selectMode, sceneRunning;
    };
    // Each case raises one flag and clears the others, so a refusal can be put down to that one
    // reason.
    for (const Case& c : {Case{"action", true, false, false}, Case{"selection", false, true, false},
                          Case{"scene", false, false, true}}) {
        SCOPED_TRACE(c.name);
        wnd.BattleStarted = c.battleStarted;
        wnd.IsSelectMode = c.selectMode;
        // Made in each case but started only in the third, where it plays the part of a scene
        // already under way.
        Routine other = wnd.HeroJumpIn();
        if (c.sceneRunning) wnd.ChangeHeroRoutine = wnd.startRoutine(std::move(other));
        // Kept to compare the routine's state by identity: a refused call must leave the stored
        // handle as it was, neither replaced nor cleared.
        const RoutineHandle before = wnd.ChangeHeroRoutine;
        wnd.OpenChangeHero();
        EXPECT_EQ(wnd.ChangeHeroRoutine.state().lock(), before.state().lock());
        m_Step.advance(1.0f);
        for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
    }
}

TEST_F(BattleWndChangeHeroTest, EveryUnitJumpsOffBeforeTheWindowOpensAndBackOnACancel) {
    BattleWnd& wnd = OpenToManualTurn();
    const Velmo::Guid acting = wnd.HeroInfoObj->UniqueId();
    wnd.OpenChangeHero();
    EXPECT_TRUE(wnd.ChangeHeroRoutine.isRunning());
    EXPECT_FALSE(wnd.NeedShowElementLine);
    // One and a half seconds covers the whole jump. Heroes leave to the right (+900) and monsters
    // to the left (-900), and the routine is over once the overlay is up.
    m_Step.advance(1.5f);
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3(900.0f, 0.0f, 0.0f));
    for (const auto& record : wnd.BattleMonsterInfos) EXPECT_EQ(Offset(record), Vector3(-900.0f, 0.0f, 0.0f));
    EXPECT_FALSE(wnd.ChangeHeroRoutine.isRunning());
    EXPECT_FALSE(wnd.HeroInfoObj->CanClickSkill) << "no skill goes off while the window is open";
    ASSERT_TRUE(wnd.ChangeHeroOverlay);
    EXPECT_TRUE(wnd.ChangeHeroOverlay->activeSelf());
    auto* overlay = wnd.ChangeHeroOverlay->getComponent<ChangeHeroWnd>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->AllHeros, wnd.Model->AllHeros());
    EXPECT_TRUE(std::any_of(overlay->ChangeHeros.begin(), overlay->ChangeHeros.end(), [&](const auto& figure) {
        return figure && figure->UniqueId() == acting;
    })) << "the acting hero is offered";

    // Taken before the cancel, to show that cancelling adds no order to the battle's record.
    const std::size_t orders = wnd.Model->BattleOrders.size();
    wnd.CancelChangeHero();
    EXPECT_TRUE(wnd.ChangeHeroRoutine.isRunning());
    m_Step.advance(1.5f);
    EXPECT_EQ(wnd.Model->BattleOrders.size(), orders);
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
    for (const auto& record : wnd.BattleMonsterInfos) EXPECT_EQ(Offset(record), Vector3());
    EXPECT_TRUE(wnd.NeedShowElementLine);
    EXPECT_TRUE(wnd.HeroInfoObj->CanClickSkill);
    EXPECT_FALSE(wnd.ChangeHeroRoutine.isRunning());
}

TEST_F(BattleWndChangeHeroTest, WithoutTheWindowTheUnitsComeBack) {
    BattleWnd& wnd = OpenToManualTurn();
    // With no overlay to show, the units have to return without any answer from the player. The
    // three seconds below cover the way out and the way back.
    wnd.ChangeHeroOverlay = nullptr;
    ScopedConsoleCapture console;
    wnd.OpenChangeHero();
    m_Step.advance(3.0f);
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
    for (const auto& record : wnd.BattleMonsterInfos) EXPECT_EQ(Offset(record), Vector3());
    EXPECT_FALSE(wnd.ChangeHeroRoutine.isRunning());
    EXPECT_TRUE(wnd.HeroInfoObj->CanClickSkill);
    // The turn goes on: the scene can open again.
    wnd.OpenChangeHero();
    EXPECT_TRUE(wnd.ChangeHeroRoutine.isRunning());
}

TEST_F(BattleWndChangeHeroTest, AChangeIsRecordedAndAppliedOnlyWhenItChangesTheLineUp) {
    BattleWnd& wnd = OpenToManualTurn();
    auto active = ActiveIds();
    // The first two slots must both be filled, because they are swapped below and swapping two
    // empty slots would change nothing.
    ASSERT_NE(active[0], Velmo::Guid());
    ASSERT_NE(active[1], Velmo::Guid());

    // The same line-up is handed back. No order is recorded, yet the way back starts just as it
    // does for a real change.
    wnd.ChangeHeroBack(active, AllIds());
    EXPECT_EQ(ChangeOrders(), 0u);
    EXPECT_TRUE(wnd.ChangeHeroRoutine.isRunning()) << "the window closes as after a cancel";
    // A second answer while the units jump back is ignored.
    std::swap(active[0], active[1]);
    // The line-up now differs, so this answer would count as a change. It is dropped because the
    // way back from the first answer is still running; the same call succeeds below once that has
    // ended.
    wnd.ChangeHeroBack(active, AllIds());
    EXPECT_EQ(ChangeOrders(), 0u);
    m_Step.advance(1.5f);

    wnd.ChangeHeroBack(active, AllIds());
    ASSERT_EQ(ChangeOrders(), 1u);
    EXPECT_EQ(wnd.Model->BattleOrders.back()->Order, OrderType::CHANGE_HERO);
    // Checked before any time passes: the window's records take the new heroes at once, and the
    // jump back in plays with them already in place.
    EXPECT_EQ(wnd.BattleHeroInfos[0].UniqueId(), active[0]);
    EXPECT_EQ(wnd.BattleHeroInfos[1].UniqueId(), active[1]);
    EXPECT_EQ(wnd.BattleHeroInfos[0].Unit, wnd.Model->GetActivityHero(0));
    m_Step.advance(1.5f);
    EXPECT_FALSE(wnd.ChangeHeroRoutine.isRunning());
}

}  // namespace
}  // namespace BattleWndTesting

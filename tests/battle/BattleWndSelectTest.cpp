// The battle window's target selection on a fixture battle: the turn's lighting by the selected
// skill's main target, the element lines, taps on units, and the ally selection mode with its
// camera and formation, the arrows it moves, its pick (a monster's plate is not a pick) and its
// cancel, also before the opening moves have ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/UI/Pointer.h"
#include "tests/battle/BattleWndFixture.h"
#include "tests/engine/LiveTree.h"
#include "ui/Guide/GuideWnd.h"

namespace BattleWndTesting {
namespace {

using GameCore::BattleSystem::Model::BattleMonster;

// Black at alpha 200/255, about 0.78: the mask's end value, so a fade still under way must read
// strictly between 0 and this.
constexpr Color DarkMask{0.0f, 0.0f, 0.0f, 200.0f / 255.0f};

// Both counters read the window through m_Wnd, which OpenToManualTurn sets, so they may only be
// called after it.
class BattleWndSelectTest : public BattleWndFixture {
protected:
    std::size_t ShownLines() const {
        std::size_t shown = 0;
        // activeSelf reads the line's own flag and not that of ElementLinePart above it, so the
        // tests check the part separately.
        for (const auto& line : m_Wnd->ElementLines)
            if (line->sceneObject().activeSelf()) ++shown;
        return shown;
    }
    std::size_t LivingMonsters() const {
        std::size_t living = 0;
        for (const auto& record : m_Wnd->BattleMonsterInfos)
            if (record.IsAlive()) ++living;
        return living;
    }
};

// Each case starts the mask routine on the window by hand, reads it after one frame and again when
// it has ended, then runs the clearing routine so that the next case starts from a clear field.
TEST_F(BattleWndSelectTest, TheTurnLightsTheHeroAndWhatItsSkillStrikes) {
    BattleWnd& wnd = OpenToManualTurn();
    struct Case {
        SkillTargetEnum mainTarget;
        // Monsters lit: none, only the target, or every living one.
        enum { None, Target, All } lit;
    };
    for (const Case& c : {Case{SkillTargetEnum::ENEMY_ONE, Case::Target}, Case{SkillTargetEnum::ENEMY_ALL, Case::All},
                          Case{SkillTargetEnum::MY_ONE, Case::None}}) {
        SCOPED_TRACE(static_cast<int>(c.mainTarget));
        BattleHero* hero = HeroWithSkill(c.mainTarget);
        ASSERT_NE(hero, nullptr);
        Routine mask = wnd.SelectMaskShow(true);
        wnd.startRoutine(std::move(mask));
        // One step is 0.125 s, which must land inside the fade; the 0.5 s that follow bring it to
        // its exact end colour.
        m_Step.frames(1);
        const float half = wnd.GrayMask->color.a;
        EXPECT_GT(half, 0.0f);
        EXPECT_LT(half, DarkMask.a);
        m_Step.advance(0.5f);
        EXPECT_EQ(wnd.GrayMask->color, DarkMask);
        for (const auto& record : wnd.BattleHeroInfos)
            if (record.IsAlive()) {
                // Only the hero whose skill is shown stays white. The other living heroes are
                // dimmed even for MY_ONE, where one of them could be chosen.
                EXPECT_EQ(ColorOf(record), record.Unit == hero ? Color::white() : Dimmed);
            }
        for (const auto& record : wnd.BattleMonsterInfos) {
            if (!record.IsAlive()) continue;
            // With two living monsters, ENEMY_ONE gives one white and one dimmed, ENEMY_ALL two
            // white, and MY_ONE two dimmed, whatever hero->Target holds.
            const bool lit = c.lit == Case::All || (c.lit == Case::Target && record.UniqueId() == hero->Target);
            EXPECT_EQ(ColorOf(record), lit ? Color::white() : Dimmed) << record.UniqueId().ToString();
        }

        // The skill's animation lightens the field again.
        Routine clear = wnd.SelectMaskShow(false);
        wnd.startRoutine(std::move(clear));
        m_Step.advance(0.5f);
        EXPECT_EQ(wnd.GrayMask->color, Color::clear());
        for (const auto& record : wnd.BattleHeroInfos)
            if (record.IsAlive()) {
                EXPECT_EQ(ColorOf(record), Color::white());
            }
    }
}

TEST_F(BattleWndSelectTest, ElementLinesRunToWhatTheSkillStrikes) {
    BattleWnd& wnd = OpenToManualTurn();
    // The option has to be on before the first skill is selected: the cases read the lines right
    // after the selection, with no ShowElementLine call and no frame between.
    PlayerPrefsManager::SetTarget(true);
    struct Case {
        SkillTargetEnum mainTarget;
        bool part;
        std::size_t lines;
    };
    // LivingMonsters() is evaluated once, while this list is built. That holds for the whole loop
    // because no frame runs in it and nobody loses HP.
    for (const Case& c :
         {Case{SkillTargetEnum::ENEMY_ONE, true, 1}, Case{SkillTargetEnum::ENEMY_ALL, true, LivingMonsters()},
          Case{SkillTargetEnum::MY_ONE, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mainTarget));
        ASSERT_NE(HeroWithSkill(c.mainTarget), nullptr);
        EXPECT_EQ(wnd.ElementLinePart->activeSelf(), c.part);
        EXPECT_EQ(ShownLines(), c.lines);
    }

    // No line without the option, none while lines are not wanted now, and none to a dead target.
    ASSERT_NE(HeroWithSkill(SkillTargetEnum::ENEMY_ONE), nullptr);
    // The three refusals are set up one at a time, and each condition is restored before the next
    // is broken, so that a hidden part has a single cause.
    PlayerPrefsManager::SetTarget(false);
    wnd.ShowElementLine();
    EXPECT_FALSE(wnd.ElementLinePart->activeSelf());
    PlayerPrefsManager::SetTarget(true);
    wnd.NeedShowElementLine = false;
    wnd.ShowElementLine();
    EXPECT_FALSE(wnd.ElementLinePart->activeSelf());
    wnd.NeedShowElementLine = true;
    BattleMonster* target = dynamic_cast<BattleMonster*>(wnd.Model->GetBattleUnit(wnd.HeroInfoObj->Target()));
    ASSERT_NE(target, nullptr);
    // HP is set straight on the model and no frame follows, so the panel's target is still this
    // monster when the lines are asked for.
    target->HP(0);
    wnd.ShowElementLine();
    EXPECT_FALSE(wnd.ElementLinePart->activeSelf());
}

TEST_F(BattleWndSelectTest, ATapOnAMonsterMakesItTheTarget) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* hero = HeroWithSkill(SkillTargetEnum::ENEMY_ONE);
    ASSERT_NE(hero, nullptr);
    const BattleMonsterInfo* other = nullptr;
    // Without a break the last living monster that is not the target wins. The pointer refers into
    // BattleMonsterInfos, so it holds only while that list is left as it is.
    for (const auto& record : wnd.BattleMonsterInfos)
        if (record.IsAlive() && record.UniqueId() != hero->Target) other = &record;
    ASSERT_NE(other, nullptr) << "the fixture wave has two living monsters";

    // During an action, with no hero in the panel, or on a hero: nothing, not even the sound.
    const Velmo::Guid before = hero->Target;
    // Each attempt undoes its own obstacle before the next one. The panel's hero in particular
    // must be put back, since the tap that succeeds at the end needs it.
    wnd.BattleStarted = true;
    Pointer::tap(TouchOf(*other));
    wnd.BattleStarted = false;
    wnd.ClickUnit(wnd.BattleHeroInfos[0].Unit);
    BattleHero* shown = wnd.HeroInfoObj->Hero;
    wnd.HeroInfoObj->Hero = nullptr;
    wnd.ClickUnit(other->Unit);
    wnd.HeroInfoObj->Hero = shown;
    EXPECT_EQ(hero->Target, before);
    // No sound so far also means that opening the window and selecting the skill played none, so
    // the single sound counted below belongs to the accepted tap.
    EXPECT_TRUE(m_Host.Sounds.empty());

    Pointer::tap(TouchOf(*other));
    EXPECT_EQ(hero->Target, other->UniqueId());
    EXPECT_TRUE(other->IsSelect());
    ASSERT_EQ(m_Host.Sounds.size(), 1u);
    EXPECT_EQ(m_Host.Sounds[0].Clip, m_Click);
    EXPECT_FALSE(m_Host.Sounds[0].IsLoop);
}

TEST_F(BattleWndSelectTest, AllySelectionSwingsTheCameraAndStepsTheHeroesAside) {
    BattleWnd& wnd = OpenToManualTurn();
    ASSERT_NE(HeroWithSkill(SkillTargetEnum::MY_ONE), nullptr);
    std::vector<Velmo::Guid> picks;
    // The mode is opened directly with this callback, not through UseSkill, so a pick only adds an
    // id to the list and no skill starts. The lambda refers to a local and is good only within
    // this test.
    wnd.SelectTargetAction = [&](const Velmo::Guid& id) { picks.push_back(id); };
    wnd.OpenSelectMyTargetMode();
    EXPECT_TRUE(wnd.IsSelectMode);
    EXPECT_TRUE(wnd.SelectTargetTip->activeSelf());
    EXPECT_FALSE(wnd.ElementLinePart->activeSelf());

    // Opened again mid-move: the formation snaps back to rest before it moves again.
    m_Step.frames(1);
    EXPECT_NE(Offset(wnd.BattleHeroInfos[0]), Vector3());
    wnd.OpenSelectMyTargetMode();
    // No frame runs between the second opening and this check, so the snap to rest has to happen
    // inside the call itself.
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());

    // Four steps of 0.125 s outlast the 0.3 s opening, which ends within the third step at 0.375
    // s.
    m_Step.advance(0.5f);
    EXPECT_EQ(wnd.NowDistance, 800.0f);
    EXPECT_EQ(wnd.NowLookAt, Vector3(400.0f, 30.0f, 0.0f));
    // Offsets count from each view's InitialPosition and depend on the slot: the first hero goes
    // 50 to one side, the other two 100 and 130 to the other. The comparison is exact, so the move
    // must end on its goal and not just near it.
    EXPECT_EQ(Offset(wnd.BattleHeroInfos[0]), Vector3(-50.0f, 0.0f, 0.0f));
    EXPECT_EQ(Offset(wnd.BattleHeroInfos[1]), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(Offset(wnd.BattleHeroInfos[2]), Vector3(130.0f, 0.0f, 0.0f));
    EXPECT_FALSE(wnd.SelectHeroMoveRoutine.isRunning());

    // A monster's view is not selectable and its plate's tap is no pick; a hero's view is.
    for (auto& record : wnd.BattleMonsterInfos) {
        // Both ways to a living monster are tried, the touch area of its view and its plate's
        // SelectUnit; neither may reach the callback or play the click.
        if (!record.IsAlive()) continue;
        Pointer::tap(TouchOf(record));
        ASSERT_TRUE(record.InfoObj);
        record.InfoObj->SelectUnit();
    }
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(m_Host.Sounds.empty());
    const BattleHeroInfo& ally = wnd.BattleHeroInfos[1];
    ASSERT_TRUE(ally.IsAlive());
    Pointer::tap(TouchOf(ally));
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], ally.UniqueId());
    EXPECT_EQ(m_Host.Sounds.size(), 1u);
}

// The enemy the hero aimed at keeps no arrow while an ally is chosen; every living hero has one.
TEST_F(BattleWndSelectTest, AllySelectionTakesTheAimArrowOffTheEnemy) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* hero = HeroWithSkill(SkillTargetEnum::ENEMY_ONE);
    ASSERT_NE(hero, nullptr);
    // Generic, because hero and monster records are different types that both reach their arrow
    // through Control->Select.
    const auto arrow = [](const auto& record) { return record.Control->Select->activeSelf(); };
    const BattleMonsterInfo* aimed = nullptr;
    for (const auto& record : wnd.BattleMonsterInfos)
        if (record.IsAlive() && record.UniqueId() == hero->Target) aimed = &record;
    ASSERT_NE(aimed, nullptr);
    // The arrow must be up before the mode opens; otherwise finding it gone afterwards would prove
    // nothing.
    ASSERT_TRUE(arrow(*aimed));

    wnd.SelectTargetAction = [](const Velmo::Guid&) {};
    wnd.OpenSelectMyTargetMode();
    for (const auto& record : wnd.BattleMonsterInfos)
        if (record.IsAlive()) {
            EXPECT_FALSE(arrow(record)) << record.UniqueId().ToString();
        }
    for (const auto& record : wnd.BattleHeroInfos)
        if (record.IsAlive()) {
            EXPECT_TRUE(arrow(record)) << record.UniqueId().ToString();
        }
}

TEST_F(BattleWndSelectTest, APickLaunchesTheSkillOnceWithTheFieldBackAtRest) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* healer = HeroWithSkill(SkillTargetEnum::MY_ONE);
    ASSERT_NE(healer, nullptr);
    // The first button only supplies the type and a starting value; the loop replaces it with the
    // skill that HeroWithSkill left selected.
    auto skill = wnd.HeroInfoObj->Skills[0]->Data->Skill;
    for (const auto& button : wnd.HeroInfoObj->Skills)
        if (button && button->Select()) skill = button->Data->Skill;
    // The size before the skill is also the index of the first order added after it, and the
    // checks below use it as both.
    const std::size_t orders = wnd.Model->BattleOrders.size();
    wnd.UseSkill(healer, skill);
    ASSERT_TRUE(wnd.IsSelectMode);
    m_Step.advance(0.5f);

    Pointer::tap(TouchOf(wnd.BattleHeroInfos[1]));
    // These flags are read with no frame after the tap, so the pick must close the mode and mark
    // the action as started at once, before the field has moved back.
    EXPECT_TRUE(wnd.BattleStarted);
    EXPECT_FALSE(wnd.IsSelectMode);
    EXPECT_FALSE(wnd.SelectTargetAction);
    EXPECT_FALSE(wnd.SelectTargetTip->activeSelf());
    // A second pick while the first one runs is no second skill.
    Routine again = wnd.AfterSelectTarget(healer->UniqueId(), skill, healer->UniqueId());
    // SelectTargetAction is already empty, so another tap would have nothing to call; the routine
    // behind a pick is therefore started directly.
    wnd.startRoutine(std::move(again));
    m_Step.advance(0.375f);
    EXPECT_EQ(wnd.NowDistance, wnd.Distance);
    EXPECT_EQ(wnd.NowLookAt, wnd.LookAt);
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
    m_Step.advance(0.5f);
    // This has to stop the test when no order was added, since the next line indexes the first new
    // one.
    ASSERT_GT(wnd.Model->BattleOrders.size(), orders);
    const auto& used = *wnd.Model->BattleOrders[orders];
    EXPECT_EQ(used.Order, GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType::USE_SKILL);
    EXPECT_EQ(used.Parameter, skill->Id());
    ASSERT_TRUE(used.SelectTarget);
    EXPECT_EQ(wnd.Model->GetBattleUnit(used.SelectTarget.get()), wnd.BattleHeroInfos[1].Unit);
    std::size_t uses = 0;
    // Counting starts at the first new order, so earlier uses of the same skill stay out. With 5
    // orders before, one launch puts the skill at index 5 and gives 1; a second launch would give
    // 2.
    for (std::size_t i = orders; i < wnd.Model->BattleOrders.size(); ++i)
        if (wnd.Model->BattleOrders[i]->Order == used.Order && wnd.Model->BattleOrders[i]->Parameter == skill->Id())
            ++uses;
    EXPECT_EQ(uses, 1u);
}

TEST_F(BattleWndSelectTest, ACancelRestoresTheTurnOnce) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* healer = HeroWithSkill(SkillTargetEnum::MY_ONE);
    ASSERT_NE(healer, nullptr);
    std::vector<Velmo::Guid> picks;
    wnd.SelectTargetAction = [&](const Velmo::Guid& id) { picks.push_back(id); };
    // Hidden by hand, so that finding it shown at the end proves the cancel brought it back.
    wnd.ChangeHeroBtn->setActive(false);
    wnd.OpenSelectMyTargetMode();
    m_Step.advance(0.5f);

    Pointer::tap(Velmo::Testing::ObjectAt(wnd, "Canvas/Interface/SelectTargetTip/CancelBtn"));
    const RoutineHandle first = wnd.CancelSelectTargetRoutine;
    EXPECT_TRUE(first.isRunning());
    wnd.ClickCancelSelectMyTarget();
    // Handles are compared by the routine state they share: the same state means the second press
    // did not replace the running cancel.
    EXPECT_EQ(wnd.CancelSelectTargetRoutine.state().lock(), first.state().lock()) << "the second press starts nothing";
    EXPECT_FALSE(wnd.IsSelectMode);
    EXPECT_FALSE(wnd.SelectTargetAction);
    // A tap during the cancel is no pick any more.
    Pointer::tap(TouchOf(wnd.BattleHeroInfos[1]));
    EXPECT_TRUE(picks.empty());

    m_Step.advance(1.0f);
    EXPECT_FALSE(wnd.CancelSelectTargetRoutine.isRunning());
    EXPECT_FALSE(wnd.BattleStarted);
    EXPECT_TRUE(wnd.HeroInfoObj->CanClickSkill);
    EXPECT_TRUE(wnd.NeedShowElementLine);
    EXPECT_TRUE(wnd.ChangeHeroBtn->activeSelf());
    EXPECT_EQ(wnd.NowDistance, wnd.Distance);
    EXPECT_EQ(wnd.NowLookAt, wnd.LookAt);
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
}

// A cancel or a pick within the opening's 0.3 s stops the opening camera and formation moves where
// they are: the way back alone moves the field home, and it is the move the exit waits for.
TEST_F(BattleWndSelectTest, AChoiceBeforeTheOpeningHasEndedStopsItsMovesAndOnlyTheWayBackMovesTheField) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* healer = HeroWithSkill(SkillTargetEnum::MY_ONE);
    ASSERT_NE(healer, nullptr);
    auto skill = wnd.HeroInfoObj->Skills[0]->Data->Skill;
    for (const auto& button : wnd.HeroInfoObj->Skills)
        if (button && button->Select()) skill = button->Data->Skill;
    // The largest distance of any hero from its rest position; 0 means that the whole formation is
    // home.
    const auto farthest = [&wnd] {
        float far = 0.0f;
        for (const auto& record : wnd.BattleHeroInfos) far = std::max(far, Offset(record).magnitude());
        return far;
    };
    struct Case {
        const char* name;
        bool pick;
    };
    // The cancel first: it leaves the turn as it was, for the pick.
    for (const Case& c : {Case{"cancel", false}, Case{"pick", true}}) {
        SCOPED_TRACE(c.name);
        wnd.UseSkill(healer, skill);
        m_Step.frames(1);
        // Copies of the handles, because the way back puts its own moves into the window's
        // members; the copies still refer to the opening's moves.
        const RoutineHandle openingCamera = wnd.CameraMoveRoutine;
        const RoutineHandle openingFormation = wnd.SelectHeroMoveRoutine;
        ASSERT_TRUE(openingCamera.isRunning() && openingFormation.isRunning()) << "the opening is under way";
        if (c.pick)
            Pointer::tap(TouchOf(wnd.BattleHeroInfos[1]));
        else
            Pointer::tap(Velmo::Testing::ObjectAt(wnd, "Canvas/Interface/SelectTargetTip/CancelBtn"));
        // Read before the next frame, so the tap itself must stop the opening's moves.
        EXPECT_FALSE(openingCamera.isRunning());
        EXPECT_FALSE(openingFormation.isRunning());

        float away = farthest();
        float cameraAway = std::abs(wnd.NowDistance - wnd.Distance);
        ASSERT_GT(away, 0.0f);
        // At most eight steps, one second, and fewer once the heroes are home. Each frame's
        // distance becomes the limit for the next, so a single step outwards by heroes or camera
        // fails.
        for (int frame = 0; frame < 8 && away > 0.0f; ++frame) {
            SCOPED_TRACE(frame);
            m_Step.frames(1);
            EXPECT_LE(farthest(), away) << "the heroes only head home";
            EXPECT_LE(std::abs(wnd.NowDistance - wnd.Distance), cameraAway) << "the camera only heads back";
            away = farthest();
            cameraAway = std::abs(wnd.NowDistance - wnd.Distance);
            if (away > 0.0f) {
                EXPECT_TRUE(wnd.SelectHeroMoveRoutine.isRunning()) << "the move the exit waits for is the one moving";
            }
        }
        EXPECT_EQ(away, 0.0f);
        EXPECT_EQ(cameraAway, 0.0f);
        if (!c.pick) {
            // The cancel waits for the formation's move, so it gets two more frames to notice the
            // end and finish its own work.
            m_Step.frames(2);
            EXPECT_FALSE(wnd.CancelSelectTargetRoutine.isRunning());
            EXPECT_TRUE(wnd.HeroInfoObj->CanClickSkill);
            Settle();
        }
    }
}

// At the tutorial's ally-pick step the tutorial goes on once the heroes and the camera have
// settled, once even when the mode is opened again mid-move; at any other step it waits.
TEST_F(BattleWndSelectTest, AtTheAllyPickStepTheTutorialGoesOnOnceTheFieldHasSettled) {
    // Reports whatever step the test sets and counts the calls to go on, so the window's behaviour
    // can be read from Steps.
    struct StepGuide final : GuideWnd {
        uint32_t Step = 0;
        int Steps = 0;
        uint32_t GuideId() const override { return Step; }
        void NextGuide() override { ++Steps; }
    };
    // Instance is static and would outlive the guide, which belongs to this test's scene; the
    // destructor clears it however the test is left.
    struct Unset {
        ~Unset() { GuideWnd::Instance = nullptr; }
    } unset;
    BattleWnd& wnd = OpenToManualTurn();
    for (const uint32_t step : {BattleWnd::SelectHeroGuideStep, 107u}) {
        SCOPED_TRACE(step);
        auto& guide = m_World.createChild("Guide").addComponent<StepGuide>();
        guide.Step = step;
        GuideWnd::Instance = &guide;
        wnd.OpenSelectMyTargetMode();
        m_Step.frames(1);
        EXPECT_EQ(guide.Steps, 0) << "the field is still moving";
        // The second opening comes while the first is still moving. If both carried on to their
        // end, the guide would count 2 and not 1.
        wnd.OpenSelectMyTargetMode();
        m_Step.advance(0.5f);
        m_Step.frames(2);
        EXPECT_EQ(guide.Steps, step == BattleWnd::SelectHeroGuideStep ? 1 : 0);
        // Leaving the mode and letting the field return gives the next step the same starting
        // point as the first.
        wnd.ClickCancelSelectMyTarget();
        m_Step.advance(0.5f);
        GuideWnd::Instance = nullptr;
    }
}

}  // namespace
}  // namespace BattleWndTesting

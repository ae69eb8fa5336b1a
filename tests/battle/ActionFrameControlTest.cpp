// The turn sequencer: the action bar's layout and advance, trigger skills first, and whole corpus
// battles played through it (automatic heroes, and the script's style and hero changes) to the
// very orders the battle driver recorded.
#include "battle/ActionFrameControl.h"

#include <gtest/gtest.h>

#include "battle/BattleWnd.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "tests/battle/BattleWndParts.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Guide/GuideWnd.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Model::BattleUnit;
using GameCore::BattleSystem::Model::SkillInfoPtr;
using GameCore::BattleSystem::Testing::BattleScenario;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;
using Check = BattleModel::CheckSkillResult;
using Ruling = BattleModel::RulingResult;
namespace Corpus = GameCore::BattleSystem::Testing;

// The bar copied from the battle window's registered asset, with its frame template.
struct Bar {
    Scene scene;
    ScriptedClock clock{scene};
    Velmo::Testing::TestUIHost host;
    ActionFrameControl* control = nullptr;

    // The host must be installed before the bar is copied and filled, because the frames look up
    // their portraits through it.
    explicit Bar(const GameCore::GameSettingContext& context) {
        // The frames' portraits are named by the tables the host has loaded.
        host.TextTable = &context;
        UIHost::Install(&host);
        control = BattleWndParts::Copy(scene, "Canvas/Interface/ActionBar").getComponent<ActionFrameControl>();
    }
    // The installed pointer refers to a member of this struct, so it is withdrawn before that
    // member is destroyed.
    ~Bar() { UIHost::Install(nullptr); }
    // The heights come in list order, not sorted, so a frame standing in the wrong row shows up.
    // Rows are 60 apart: three frames give 0, -60 and -120.
    std::vector<float> Heights() const {
        std::vector<float> out;
        for (const auto& frame : control->ActionFrames) out.push_back(frame->transform().localPosition().y);
        return out;
    }
};

// The battle window's part of each turn, as the driver plays it: the callbacks only say what runs
// next, and the loop runs it, so a battle of thousands of turns needs no deep stack.
class WindowStandIn {
public:
    // The callbacks capture this and the bar keeps a pointer to m_Model, so the object must stay
    // where it was built. The initialisers follow the order in which the members are declared.
    WindowStandIn(const GameCore::GameSettingContext& context, const BattleScenario& scenario)
        : m_Bar(context), m_Model(context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared)),
          m_AppRandom(static_cast<int32_t>(scenario.AppSeed)), m_Script(scenario.Script) {
        ActionFrameControl& bar = *m_Bar.control;
        bar.Model = &m_Model;
        bar.UseSkillAction = [this](UseSkillParameter p) {
            m_Skill = std::move(p);
            m_Next = Next::Skill;
        };
        bar.HeroActiveAction = [this](BattleHero* hero) {
            m_Hero = hero;
            m_Next = Next::Hero;
        };
        bar.RoundEndAction = [this] { m_Next = Next::RoundEnd; };
    }

    // Each pass takes the pending step, runs it and hands its result to Then, which usually calls
    // the bar; the bar answers through a callback that sets m_Next for the next pass. The loop
    // ends when the battle is decided, when the round passes the script's limit, or after 20000
    // steps, so a sequencer that goes round in circles cannot hang the test.
    void Play() {
        ActionFrameControl& bar = *m_Bar.control;
        bar.WaveInitialize();
        bar.StartPlay();
        for (int32_t steps = 0; m_Next != Next::Decided && m_Model.Round <= m_Script.RoundLimit && steps < 20000;
             ++steps) {
            // The step is copied and cleared before it runs, because the callbacks set m_Next
            // during the run. Clearing it afterwards would throw away the step they had just asked
            // for.
            const Next next = m_Next;
            m_Next = Next::None;
            switch (next) {
            case Next::Skill: Then(SkillAnimation(m_Skill.Attacker, m_Skill.Skill, m_Skill.Target)); break;
            case Next::Hero: Then(HeroActive(m_Hero)); break;
            case Next::RoundEnd: Then(RoundEnd()); break;
            // Then never stores StartPlay or NextAction, so only None arrives here: the bar
            // returned without calling back. FAIL also leaves Play.
            default: FAIL() << "the sequencer invoked no callback";
            }
        }
    }
    BattleModel& Model() { return m_Model; }

private:
    enum class Next { None, Skill, Hero, RoundEnd, StartPlay, NextAction, Decided };

    // StartPlay and NextAction go to the bar at once, while RoundEnd and Decided wait in m_Next
    // for the loop. None is ignored on purpose: whoever returned it has already had the bar set
    // m_Next.
    void Then(Next next) {
        if (next == Next::StartPlay)
            m_Bar.control->StartPlay();
        else if (next == Next::NextAction)
            m_Bar.control->NextAction();
        else if (next == Next::RoundEnd)
            m_Next = Next::RoundEnd;
        else if (next == Next::Decided)
            m_Next = Next::Decided;
    }

    // The player's script: style and hero changes at the start of some hero turns.
    Next HeroActive(BattleHero* hero) {
        if (!hero) return Next::StartPlay;
        // A hero given its turn again after a style change acts at once. The turn is not counted a
        // second time and no further change is tried, which keeps the script's intervals right and
        // prevents an endless run of style changes.
        const bool reopened = hero == m_Reopened;
        m_Reopened = nullptr;
        if (reopened) return HeroAct(hero);
        ++m_HeroTurns;
        // The count was raised just before, so an interval of 3 falls on turns 3, 6 and 9. The
        // test for more than 0 also guards the remainder against a zero divisor.
        if (m_Script.StyleChangeEvery > 0 && m_HeroTurns % m_Script.StyleChangeEvery == 0 && ChangeStyle(hero)) {
            // Read after ChangeStyle has succeeded, so this is the style the hero has just taken.
            // Without an effect path there is no animation to wait for, and the same turn simply
            // goes on below.
            const auto* now = hero->IsStyleA() ? hero->StyleA() : hero->StyleB();
            if (now && !Velmo::StrOrEmpty(now->EffectPath).empty() && m_Bar.control->NowActionFrame) {
                // The change's animation ends by giving the same hero its turn again.
                m_Reopened = hero;
                // ChangeStyleEnd calls HeroActiveAction before it returns, so m_Next already holds
                // Hero. Returning None leaves that in place.
                m_Bar.control->ChangeStyleEnd();
                return Next::None;
            }
        }
        if (m_Script.HeroChangeEvery > 0 && m_HeroTurns % m_Script.HeroChangeEvery == 0) {
            if (BattleHero* incoming = ChangeHero(hero)) {
                // The swap may have set off a trigger skill. The bar then gets control back to
                // play it first, and the incoming hero does not act in this step.
                if (m_Model.HaveTriggerSkill()) return Next::NextAction;
                hero = incoming;
            }
        }
        return HeroAct(hero);
    }

    bool ChangeStyle(BattleHero* hero) {
        const auto* other = hero->IsStyleA() ? hero->StyleB() : hero->StyleA();
        // ChangeBattleStyle comes last in the condition because it alters the model; a hero that
        // is dead or has no other style never gets that far. The order is recorded only once the
        // model has accepted the change.
        if (!other || !hero->IsAlive() || !m_Model.ChangeBattleStyle(hero->UniqueId(), other->Id)) return false;
        m_Model.RecordBattleOrder(OrderType::CHANGE_STYLE, hero->UniqueId(), other->Id);
        return true;
    }

    // Swaps the acting hero for the first living reserve hero, the way the change-hero window
    // lists them.
    BattleHero* ChangeHero(BattleHero* hero) {
        if (m_Model.ChangeHeroCooldownTime() > 0) return nullptr;
        std::vector<Velmo::Guid> activity;
        int32_t acting = -1;
        for (int32_t slot = 0; slot < 3; ++slot) {
            BattleHero* standing = m_Model.GetActivityHero(slot);
            if (standing == hero) acting = slot;
            // An empty slot still adds a blank id, so that positions in activity match the field
            // slots and acting can be used as an index into it.
            activity.push_back(standing ? standing->UniqueId() : Velmo::Guid());
        }
        BattleHero* reserve = nullptr;
        // The loop has no break; the test on reserve is what keeps the first match and ignores
        // later ones.
        for (BattleHero* candidate : m_Model.AllHeros())
            if (!reserve && candidate->IsAlive() &&
                std::find(activity.begin(), activity.end(), candidate->UniqueId()) == activity.end())
                reserve = candidate;
        if (acting < 0 || !reserve) return nullptr;
        activity[static_cast<size_t>(acting)] = reserve->UniqueId();
        // The full list has the new field team first, without blanks, and then everyone else. With
        // A, B and C on the field, B acting and D in reserve, activity becomes A, D, C and the
        // full list A, D, C, B.
        std::vector<Velmo::Guid> all;
        for (const Velmo::Guid& id : activity)
            if (id != Velmo::Guid()) all.push_back(id);
        for (BattleHero* each : m_Model.AllHeros())
            if (std::find(all.begin(), all.end(), each->UniqueId()) == all.end()) all.push_back(each->UniqueId());
        if (!m_Model.NeedChangeHero(activity, all)) return nullptr;
        // Recorded before the model is changed, unlike a style change. NeedChangeHero has already
        // agreed by now, so a refused swap leaves no order behind.
        m_Model.RecordBattleOrder(OrderType::CHANGE_HERO, activity, all);
        const auto infos = m_Model.ChangeHero(activity, all);
        m_Model.SetChangeHeroCooldownTime();
        m_Bar.control->ChangeHero(infos);
        BattleHero* incoming = hero;
        // The bar gives the current turn to the first hero in infos, so the same entry is used
        // here to decide who acts. With no entry the old hero keeps the turn.
        if (!infos.empty() && infos.front().Hero) incoming = m_Model.CheckHeroTarget(infos.front().Hero->UniqueId());
        m_Model.CalculateStyleBuff();
        return incoming;
    }

    Next HeroAct(BattleHero* hero) {
        if (!hero) return Next::StartPlay;
        SkillInfoPtr skill = m_Script.AutoSkill ? m_Model.HeroAIJudge(hero->UniqueId()) : hero->NormalATK();
        if (!skill) return Next::StartPlay;
        // Only a skill aimed at one ally needs a target picked here; any other uses the target the
        // hero already holds.
        if (skill->MainTarget() != SkillTargetEnum::MY_ONE)
            return SkillAnimation(hero->UniqueId(), skill, hero->Target);
        std::vector<BattleHero*> allies;
        for (int32_t slot = 0; slot < 3; ++slot)
            if (BattleHero* ally = m_Model.GetActivityHero(slot); ally && ally->IsAlive()) allies.push_back(ally);
        BattleHero* picked = hero;
        // The only place that draws from m_AppRandom, and only when there is a living ally to
        // choose. One draw more or less would shift each later pick and the battle would part from
        // the recorded orders.
        if (!allies.empty())
            picked = allies[static_cast<size_t>(
                Velmo::Utilities::Probability::GetRandomInt(m_AppRandom, static_cast<int32_t>(allies.size())))];
        return SkillAnimation(hero->UniqueId(), skill, picked->UniqueId());
    }

    Next SkillAnimation(const Velmo::Guid& attacker, const SkillInfoPtr& skill, const Velmo::Guid& target) {
        // These refusals come before the order is recorded, so a skill whose attacker is gone
        // leaves no trace in the battle's orders.
        if (attacker == Velmo::Guid() || !skill || !m_Model.GetBattleUnit(attacker)) return Next::StartPlay;
        // Recorded before the check on use and cost, so even a skill that is then refused appears
        // among the orders.
        m_Model.RecordBattleOrder(OrderType::USE_SKILL, attacker, skill->Id(), target);
        const Check check = m_Model.CanUseSkillAndCost(attacker, skill);
        // DONT_USE_SKILL and DONT_ACTIVE do not end the turn here: they skip the damage
        // calculation but still pass through AfterUseSkill with an empty damage list. Any other
        // failure goes straight back to StartPlay.
        if (check != Check::SUCCESS && check != Check::DONT_USE_SKILL && check != Check::DONT_ACTIVE)
            return Next::StartPlay;
        static const std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> none;
        const auto result = check == Check::SUCCESS ? m_Model.CalculateUseSkill(skill, attacker, target) : nullptr;
        m_Model.AfterUseSkill(attacker, skill, result ? result->DamageInfos : none);
        CheckDead(attacker);
        switch (m_Model.Ruling()) {
        case Ruling::HERO_WIN:
        case Ruling::MONSTER_WIN: return Next::Decided;
        // A cleared wave is not advanced here. It goes through RoundEnd, which closes the round,
        // asks for the ruling again and only then starts the next wave.
        case Ruling::NEXT_WAVE: return Next::RoundEnd;
        default: return Next::NextAction;
        }
    }

    // A reserve filling in counts as a change even if nobody died in this step. With neither, the
    // style buffs and the bar are left alone.
    void CheckDead(const Velmo::Guid& attacker) {
        const auto dead = m_Model.GetDeadInfo(attacker);
        const auto fillIn = m_Model.GetFillInInfo();
        if (dead.DeadUnits.empty() && fillIn.empty()) return;
        m_Model.CalculateStyleBuff();
        m_Bar.control->CheckDead();
    }

    Next RoundEnd() {
        m_Model.RecordBattleOrder(OrderType::ROUND_END);
        m_Model.RoundEnd();
        // No unit is the attacker at the end of a round, so a blank id is passed.
        CheckDead(Velmo::Guid());
        // Frames deleted during the round go at the frame's end.
        m_Bar.clock.frames(1);
        switch (m_Model.Ruling()) {
        case Ruling::NEXT_WAVE:
            m_Model.RecordBattleOrder(OrderType::WAVE_END);
            m_Model.WaveEnd();
            // A new wave sets the bar up through WaveInitialize and a further round of the same
            // wave through RoundInitialize; either way StartPlay then begins with the top frame.
            m_Bar.control->WaveInitialize();
            return Next::StartPlay;
        case Ruling::HERO_WIN:
        case Ruling::MONSTER_WIN: return Next::Decided;
        default: m_Bar.control->RoundInitialize(); return Next::StartPlay;
        }
    }

    Bar m_Bar;
    BattleModel m_Model;
    Velmo::Utilities::MersenneTwister m_AppRandom;
    GameCore::BattleSystem::Testing::BattleScript m_Script;
    Next m_Next = Next::None;
    BattleHero* m_Reopened = nullptr;
    int32_t m_HeroTurns = 0;
    UseSkillParameter m_Skill;
    BattleHero* m_Hero = nullptr;
};

// Each scenario is played from its own seeds and script, then its orders and final field are
// compared as text with the corpus file of the same name. The orders show where two runs part, and
// the field catches a difference in state that the orders do not reveal.
TEST(ActionFrameControlTest, CorpusBattlesThroughTheBarRecordTheDriversOrders) {
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    int32_t played = 0;
    int32_t automatic = 0;
    for (const BattleScenario& scenario : Corpus::CorpusScenarios()) {
        SCOPED_TRACE(scenario.Name);
        if (scenario.Script.StyleChangeEvery == 0 && scenario.Script.HeroChangeEvery == 0) ++automatic;
        const Corpus::CorpusBattle recorded = Corpus::ReadCorpusFile(Corpus::CorpusDir() / (scenario.Name + ".battle"));
        WindowStandIn window(*context, scenario);
        window.Play();
        EXPECT_EQ(Corpus::DescribeOrders(window.Model().BattleOrders), recorded.OrdersText);
        EXPECT_EQ(Corpus::DescribeField(window.Model()), recorded.FieldText);
        ++played;
    }
    // Without these floors an empty or shrunken corpus would pass, since the loop would compare
    // little or nothing.
    EXPECT_GE(played, 50);
    EXPECT_GE(automatic, 10) << "battles with automatic heroes alone";
}

// Drives the bar by hand against a real model. The callbacks only note who acted, which skills
// were asked for and how many rounds ended, so nothing moves on until the test calls the bar
// again.
class ActionBarTest : public ::testing::Test {
protected:
    ActionBarTest() {
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        // A team of four: three on the field and one in reserve.
        const BattleScenario scenario = Corpus::CorpusScenarios().at(2);
        m_Model = std::make_unique<BattleModel>(*m_Context, Corpus::MakeCreateBattleData(scenario),
                                                Corpus::MakeStages(scenario.Cleared));
        m_Bar.control->Model = m_Model.get();
        m_Bar.control->HeroActiveAction = [this](BattleHero* hero) { m_Acted.push_back(hero); };
        m_Bar.control->UseSkillAction = [this](UseSkillParameter p) { m_Used.push_back(p); };
        m_Bar.control->RoundEndAction = [this] { ++m_RoundEnds; };
    }
    ~ActionBarTest() override {
        // A test may have pointed Instance at a window in the bar's scene, so it is cleared while
        // that scene still exists.
        GuideWnd::Instance = nullptr;
        PlatformServices::Install({});
    }
    std::vector<BattleHero*> Heros() const { return m_Model->AllHeros(); }

    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    std::unique_ptr<GameCore::GameSettingContext> m_Context = GameCore::BattleSystem::Model::Testing::LoadContext();
    std::unique_ptr<BattleModel> m_Model;
    // Declared after the context and the model, so it is destroyed before them and the bar's
    // pointers to both stay valid for its whole life.
    Bar m_Bar{*m_Context};
    std::vector<BattleHero*> m_Acted;
    std::vector<UseSkillParameter> m_Used;
    int m_RoundEnds = 0;
};

TEST_F(ActionBarTest, FramesStandFastestOnTopAndMoveUpAsTheTopOneActs) {
    const auto heros = Heros();
    ASSERT_GE(heros.size(), 3u);
    m_Bar.control->SetActionFrame({{heros[1], 50}, {heros[2], 40}, {heros[0], 30}});
    EXPECT_EQ(m_Bar.Heights(), (std::vector<float>{0.0f, -60.0f, -120.0f}));

    m_Bar.control->StartPlay();
    ASSERT_EQ(m_Acted.size(), 1u);
    EXPECT_EQ(m_Acted[0], heros[1]);
    // The first StartPlay leaves the acting frame on the bar; this second one removes it, moves
    // the others up a row and gives the turn to the 40.
    m_Bar.control->StartPlay();
    EXPECT_EQ(m_Bar.Heights(), (std::vector<float>{0.0f, -60.0f}));
    EXPECT_EQ(m_Acted.back(), heros[2]);
    EXPECT_EQ(m_Bar.control->ActionFrames.front()->Speed, 40);

    // A style change gives the same unit its turn again.
    m_Bar.control->ChangeStyleEnd();
    EXPECT_EQ(m_Acted.back(), heros[2]);
    EXPECT_EQ(m_Acted.size(), 3u);

    // Of these two calls the first plays the last hero, and the second finds no frame left and
    // ends the round.
    m_Bar.control->StartPlay();
    m_Bar.control->StartPlay();
    EXPECT_EQ(m_RoundEnds, 1);
    EXPECT_TRUE(m_Bar.control->ActionFrames.empty());
}

TEST_F(ActionBarTest, AHeroChangeHandsTheCurrentTurnToTheFirstIncomingHero) {
    const auto heros = Heros();
    ASSERT_GE(heros.size(), 4u);
    // heros[0] stands on the bar twice, at 50 and at 30, to show what becomes of each frame when
    // it leaves the field during its own turn.
    m_Bar.control->SetActionFrame({{heros[0], 50}, {heros[1], 40}, {heros[0], 30}, {heros[2], 20}});
    m_Bar.control->StartPlay();
    ActionFrame* current = m_Bar.control->NowActionFrame.get();
    ASSERT_TRUE(current && current->Actived);

    const GameCore::BattleSystem::Model::ChangeActivityHeroInfo infos[] = {{1, heros[3], true}, {2, heros[1], true}};
    m_Bar.control->ChangeHero(infos);
    // The frame object stays and only its unit is replaced, so the newcomer inherits the speed of
    // 50 and the turn in progress. The frame at 30 is dropped, and heros[1], who was already on
    // the bar, keeps the one frame it had.
    EXPECT_EQ(current->Unit, heros[3]);
    EXPECT_EQ(current->Speed, 50);
    EXPECT_TRUE(current->Actived);
    std::vector<BattleUnit*> order;
    for (const auto& frame : m_Bar.control->ActionFrames) order.push_back(frame->Unit);
    EXPECT_EQ(order, (std::vector<BattleUnit*>{heros[3], heros[1], heros[2]}))
        << "the outgoing hero's other frame goes";
    EXPECT_EQ(m_Bar.Heights(), (std::vector<float>{0.0f, -60.0f, -120.0f}));
}

TEST_F(ActionBarTest, InTheTutorialTheGuideHeroGoesFirst) {
    const auto heros = Heros();
    // The flag alone changes nothing, as the first SetActionFrame shows; the order is altered only
    // while a guide window is set as Instance.
    heros[2]->DBHero->SetFlag(HeroData::HeroFlag::GUIDE, true);
    const std::vector<GameCore::BattleSystem::Model::InitialActionInfo> infos{
        {heros[0], 50}, {heros[1], 40}, {heros[2], 30}};
    m_Bar.control->SetActionFrame(infos);
    EXPECT_EQ(m_Bar.control->ActionFrames.front()->Unit, heros[0]) << "outside the tutorial the speed order stands";

    GuideWnd::Instance = m_Bar.scene.createObject("Guide").addComponent<GuideWnd>();
    m_Bar.control->SetActionFrame(infos);
    std::vector<BattleUnit*> order;
    for (const auto& frame : m_Bar.control->ActionFrames) order.push_back(frame->Unit);
    // The guide hero jumps from 30 to the top, and the others keep their speed order behind it.
    EXPECT_EQ(order, (std::vector<BattleUnit*>{heros[2], heros[0], heros[1]}));
}

TEST_F(ActionBarTest, AFrameWhoseUnitDiedOrLeftIsSkippedWithoutAnOrder) {
    const auto heros = Heros();
    const auto infos = m_Model->WaveInitialize();
    std::vector<BattleUnit*> monsters;
    for (const auto& info : infos)
        if (GameCore::BattleSystem::Model::IsMonsterUnit(info.Unit)) monsters.push_back(info.Unit);
    ASSERT_FALSE(monsters.empty());
    // Killed after the wave's list was made, so the bar is handed a frame whose unit is already
    // dead.
    monsters[0]->HP(0);
    m_Bar.control->SetActionFrame({{monsters[0], 60}, {heros[0], 10}});
    m_Bar.control->StartPlay();
    EXPECT_TRUE(m_Used.empty());
    // One StartPlay both drops the dead monster's frame and gives the hero its turn, so a skipped
    // frame needs no second call.
    EXPECT_EQ(m_Acted, std::vector<BattleHero*>{heros[0]});
    EXPECT_EQ(m_Bar.Heights(), std::vector<float>{0.0f});
}

TEST_F(ActionBarTest, AHeroFramesTurnIsSkippedWithoutTheHeroCallback) {
    const auto heros = Heros();
    // With the callback unset nobody could finish a hero's turn, so the bar must pass over both
    // frames and end the round within a single StartPlay.
    m_Bar.control->HeroActiveAction = nullptr;
    m_Bar.control->SetActionFrame({{heros[0], 20}, {heros[1], 10}});
    m_Bar.control->StartPlay();
    EXPECT_EQ(m_RoundEnds, 1);
    EXPECT_TRUE(m_Used.empty());
}

TEST_F(ActionBarTest, SpeedCyclesOneToThreeAndNeverUnpausesTheGame) {
    SpeedControl& speed = m_Bar.scene.createObject("Speed").addComponent<SpeedControl>();
    speed.SpeedText = m_Bar.scene.createObject("Text").addComponent<Label>();
    m_Prefs->SetFloat(PlayerPrefsManager::AccountKey("BattleSpeed"), 3.0f);
    speed.Initialize();
    EXPECT_EQ(speed.Speed, 3.0f);
    EXPECT_EQ(m_Bar.scene.time().timeScale, 1.0f) << "starting does not touch the time scale";
    // 3 is the top speed, so the next step wraps round to 1.
    speed.AddSpeed();
    EXPECT_EQ(speed.Speed, 1.0f);
    EXPECT_EQ(speed.SpeedText->text(), "<size=18>x</size>1");
    EXPECT_EQ(m_Prefs->GetFloat(PlayerPrefsManager::AccountKey("BattleSpeed")), 1.0f);
    EXPECT_EQ(m_Prefs->Saved().GetFloat(PlayerPrefsManager::AccountKey("BattleSpeed"), 0.0f), 1.0f) << "committed";

    speed.AddSpeed();
    // Speed is 2 by now. Turning the need on copies it to the scene's time scale, and turning it
    // off below returns the scale to 1 whatever the speed.
    speed.SetNeedChangeSpeed(true);
    EXPECT_EQ(m_Bar.scene.time().timeScale, 2.0f);
    speed.AddSpeed();
    EXPECT_EQ(m_Bar.scene.time().timeScale, 3.0f) << "a cut-scene in progress takes the new speed at once";
    speed.SetNeedChangeSpeed(false);
    EXPECT_EQ(m_Bar.scene.time().timeScale, 1.0f);

    // A scale of 0 is a paused game. Neither turning the need on nor stepping the speed may lift
    // it; only SetSpeed does, with the speed reached in the meantime, here 1 after the wrap from
    // 3.
    m_Bar.scene.setTimeScale(0.0f);
    speed.SetNeedChangeSpeed(true);
    speed.AddSpeed();
    EXPECT_EQ(m_Bar.scene.time().timeScale, 0.0f);
    speed.SetSpeed();
    EXPECT_EQ(m_Bar.scene.time().timeScale, speed.Speed) << "the menu closing puts the speed back";
}

// A store that refuses its commit (a full disk, a locked file) keeps the new speed pending; the
// button still shows it and the game takes it.
TEST_F(ActionBarTest, ASpeedTheStoreRefusesToCommitIsShownAndTakenAllTheSame) {
    SpeedControl& speed = m_Bar.scene.createObject("Speed").addComponent<SpeedControl>();
    speed.SpeedText = m_Bar.scene.createObject("Text").addComponent<Label>();
    speed.Initialize();
    speed.SetNeedChangeSpeed(true);
    m_Prefs->RefuseSaves = true;
    // Nothing was stored, so the speed starts at 1 and this step makes it 2. The preferences hold
    // the new value at once while Saved() stays without the key until a commit gets through.
    speed.AddSpeed();
    EXPECT_EQ(speed.SpeedText->text(), "<size=18>x</size>2");
    EXPECT_EQ(m_Bar.scene.time().timeScale, 2.0f);
    EXPECT_EQ(m_Prefs->GetFloat(PlayerPrefsManager::AccountKey("BattleSpeed")), 2.0f);
    EXPECT_FALSE(m_Prefs->Saved().Has(PlayerPrefsManager::AccountKey("BattleSpeed")));
    m_Prefs->RefuseSaves = false;
    EXPECT_TRUE(PlayerPrefsManager::Commit());
    EXPECT_EQ(m_Prefs->Saved().GetFloat(PlayerPrefsManager::AccountKey("BattleSpeed"), 0.0f), 2.0f);
}

TEST_F(ActionBarTest, TheTutorialForcesAutoPlayOff) {
    // The battle window's own auto control, with its buttons and tweens.
    auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
    ASSERT_NE(prefab, nullptr);
    AutoBattleControl& autoPlay = m_Bar.scene.instantiate(*prefab->component<BattleWnd>()->AutoBattleControl, nullptr);
    PlayerPrefsManager::SetAutoBattle(true);
    autoPlay.Initialize({});
    EXPECT_TRUE(autoPlay.IsAutoBattle);
    EXPECT_TRUE(autoPlay.CancelAutoBtn->activeSelf());

    GuideWnd::Instance = m_Bar.scene.createObject("Guide").addComponent<GuideWnd>();
    autoPlay.Initialize({});
    EXPECT_FALSE(autoPlay.IsAutoBattle);
    EXPECT_FALSE(autoPlay.CancelAutoBtn->activeSelf());
    // The stored setting is switched off as well, not just this control's own state.
    EXPECT_FALSE(PlayerPrefsManager::AutoBattle());
}

}  // namespace

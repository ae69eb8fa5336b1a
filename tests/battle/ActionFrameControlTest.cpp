// The turn sequencer: the action bar's layout and advance, trigger skills first, and whole corpus
// battles played through it with automatic heroes to the very orders the battle driver recorded.
#include "battle/ActionFrameControl.h"

#include <gtest/gtest.h>

#include "core/Utilities/Probability.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "app/Platform/PlatformServices.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Model::BattleUnit;
using GameCore::BattleSystem::Model::SkillInfoPtr;
using GameCore::BattleSystem::Testing::BattleScenario;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;
using Check = BattleModel::CheckSkillResult;
using Ruling = BattleModel::RulingResult;
namespace Corpus = GameCore::BattleSystem::Testing;

// The bar with a frame template, as the battle window's asset has it.
struct Bar {
    Scene scene;
    ScriptedClock clock{scene};
    std::unique_ptr<SceneObject> templateOwner = SceneObject::createDetached("ActionFrame");
    SceneObject& templateRoot = *templateOwner;
    ActionFrameControl* control = nullptr;

    Bar() {
        templateRoot.addComponent<ActionFrame>();
        SceneObject& object = scene.createObject("ActionFrameControl");
        control = &object.addComponent<ActionFrameControl>();
        control->ActionFrameTemplate = templateRoot.getComponent<ActionFrame>();
        control->FrameParent = &scene.createObject("Frames", &object);
    }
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
    WindowStandIn(const GameCore::GameSettingContext* context, const BattleScenario& scenario)
        : m_Model(context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared)),
          m_AppRandom(static_cast<int32_t>(scenario.AppSeed)),
          m_Script(scenario.Script) {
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

    void Play() {
        ActionFrameControl& bar = *m_Bar.control;
        bar.WaveInitialize();
        bar.StartPlay();
        for (int32_t steps = 0; m_Next != Next::Decided && m_Model.Round <= m_Script.RoundLimit && steps < 20000; ++steps) {
            const Next next = m_Next;
            m_Next = Next::None;
            switch (next) {
                case Next::Skill: Then(SkillAnimation(m_Skill.Attacker, m_Skill.Skill, m_Skill.Target)); break;
                case Next::Hero: Then(HeroAct(m_Hero)); break;
                case Next::RoundEnd: Then(RoundEnd()); break;
                default: FAIL() << "the sequencer invoked no callback";
            }
        }
    }
    BattleModel& Model() { return m_Model; }

private:
    enum class Next { None, Skill, Hero, RoundEnd, StartPlay, NextAction, Decided };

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

    Next HeroAct(BattleHero* hero) {
        if (!hero) return Next::StartPlay;
        SkillInfoPtr skill = m_Script.AutoSkill ? m_Model.HeroAIJudge(hero->UniqueId()) : hero->NormalATK();
        if (!skill) return Next::StartPlay;
        if (skill->MainTarget() != SkillTargetEnum::MY_ONE) return SkillAnimation(hero->UniqueId(), skill, hero->Target);
        std::vector<BattleHero*> allies;
        for (int32_t slot = 0; slot < 3; ++slot)
            if (BattleHero* ally = m_Model.GetActivityHero(slot); ally && ally->IsAlive()) allies.push_back(ally);
        BattleHero* picked = hero;
        if (!allies.empty())
            picked = allies[static_cast<size_t>(
                Velmo::Utilities::Probability::GetRandomInt(m_AppRandom, static_cast<int32_t>(allies.size())))];
        return SkillAnimation(hero->UniqueId(), skill, picked->UniqueId());
    }

    Next SkillAnimation(const Velmo::Guid& attacker, const SkillInfoPtr& skill, const Velmo::Guid& target) {
        if (attacker == Velmo::Guid() || !skill || !m_Model.GetBattleUnit(attacker)) return Next::StartPlay;
        m_Model.RecordBattleOrder(OrderType::USE_SKILL, attacker, skill->Id(), target);
        const Check check = m_Model.CanUseSkillAndCost(attacker, skill);
        if (check != Check::SUCCESS && check != Check::DONT_USE_SKILL && check != Check::DONT_ACTIVE) return Next::StartPlay;
        static const std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> none;
        const auto result = check == Check::SUCCESS ? m_Model.CalculateUseSkill(skill, attacker, target) : nullptr;
        m_Model.AfterUseSkill(attacker, skill, result ? result->DamageInfos : none);
        CheckDead(attacker);
        switch (m_Model.Ruling()) {
            case Ruling::HERO_WIN:
            case Ruling::MONSTER_WIN: return Next::Decided;
            case Ruling::NEXT_WAVE: return Next::RoundEnd;
            default: return Next::NextAction;
        }
    }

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
        CheckDead(Velmo::Guid());
        // Frames deleted during the round go at the frame's end.
        m_Bar.clock.frames(1);
        switch (m_Model.Ruling()) {
            case Ruling::NEXT_WAVE:
                m_Model.RecordBattleOrder(OrderType::WAVE_END);
                m_Model.WaveEnd();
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
    UseSkillParameter m_Skill;
    BattleHero* m_Hero = nullptr;
};

TEST(ActionFrameControlTest, AutomaticBattlesThroughTheBarRecordTheDriversOrders) {
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    int32_t played = 0;
    for (const BattleScenario& scenario : Corpus::CorpusScenarios()) {
        if (scenario.Script.StyleChangeEvery != 0 || scenario.Script.HeroChangeEvery != 0) continue;
        SCOPED_TRACE(scenario.Name);
        const Corpus::CorpusBattle recorded = Corpus::ReadCorpusFile(Corpus::CorpusDir() / (scenario.Name + ".battle"));
        WindowStandIn window(context.get(), scenario);
        window.Play();
        EXPECT_EQ(Corpus::DescribeOrders(window.Model().BattleOrders), recorded.OrdersText);
        EXPECT_EQ(Corpus::DescribeField(window.Model()), recorded.FieldText);
        ++played;
    }
    EXPECT_GE(played, 10);
}

}  // namespace

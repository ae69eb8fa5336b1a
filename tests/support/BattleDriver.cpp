/*
 * Plays a battle to its end on a BattleModel with a script in place of a player's input. The
 * action bar is a list of frames in acting order, and m_Now is the one whose turn it is. Each step
 * returns what has to happen next, and Play loops on that answer: queued triggers go before the
 * bar, a skill use is followed by deaths and a ruling, and an empty bar leads to the round's end,
 * which fills it again or starts the next wave. Orders are recorded in the model along the way, so
 * the order of calls here decides the recorded battle.
 */
#include "tests/support/BattleDriver.h"

#include <algorithm>

#include "core/Utilities/Probability.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"

namespace GameCore::BattleSystem::Testing {

using Model::BattleHero;
using Model::BattleModel;
using Model::BattleMonster;
using Model::BattleUnit;
using Model::SkillInfoPtr;
using OrderType = Protocols::Structure::BattleOrder::OrderType;
using Check = BattleModel::CheckSkillResult;
using Ruling = BattleModel::RulingResult;

namespace {

// Far more skill uses than any fixture battle makes; a script that loops is stopped.
constexpr int32_t kActionLimit = 20000;

}  // namespace

// The app seed feeds a generator of the driver's own, used to pick an ally in HeroAct, so that
// pick takes no number from the model's battle seed.
BattleDriver::BattleDriver(const GameSettingContext& context, Model::CreateBattleDataPtr data,
                           std::vector<Model::StageDataPtr> stages, uint32_t appSeed, BattleScript script)
    : m_Model(std::make_unique<BattleModel>(context, std::move(data), std::move(stages))),
      m_AppRandom(static_cast<int32_t>(appSeed)), m_Script(script) {}

// Ends on a decision, when the round passes the script's limit, or at the step limit. In the last
// two cases it returns whatever result the model holds at that moment, so a caller can't take the
// return as proof of a finished battle.
BattleModel::RulingResult BattleDriver::Play() {
    WaveInitialize();
    Next next = Next::StartPlay;
    int32_t steps = 0;
    while (next != Next::Decided && m_Model->Round <= m_Script.RoundLimit && ++steps < kActionLimit) {
        switch (next) {
        // StartPlay moves the bar on before acting, while NextAction first looks for triggers and
        // keeps the current frame.
        case Next::StartPlay:
            SetNextAction();
            next = NextAction();
            break;
        case Next::NextAction: next = NextAction(); break;
        case Next::RoundEnd: next = RoundEnd(); break;
        case Next::Decided: break;
        }
    }
    return m_Model->Result;
}

// ---- The action bar ------------------------------------------------------------------------------

void BattleDriver::SetActionFrame(const std::vector<Model::InitialActionInfo>& infos) {
    // Old frames are flagged as well as dropped, because a shared pointer held elsewhere would
    // otherwise still look like a live place on the bar.
    m_Now = nullptr;
    for (const FramePtr& frame : m_Frames) frame->Destroyed = true;
    m_Frames.clear();
    for (const Model::InitialActionInfo& info : infos)
        m_Frames.push_back(std::make_shared<Frame>(Frame{info.Unit, info.Speed}));
}

// m_Now may go on pointing at the frame after it has left the list, so the flag is what tells
// later checks. Pass a pointer held outside m_Frames: std::erase compares against the reference
// while it shifts the elements.
void BattleDriver::DeleteFrame(const FramePtr& frame) {
    frame->Destroyed = true;
    std::erase(m_Frames, frame);
}

// Takes off the current frame only if it has acted. With A and B on the bar and A done, B becomes
// current; with nothing left m_Now is null, which NextAction reads as the end of the round.
void BattleDriver::SetNextAction() {
    if (m_Now && !m_Now->Destroyed && m_Now->Actived) DeleteFrame(m_Now);
    m_Now = m_Frames.empty() ? nullptr : m_Frames.front();
}

void BattleDriver::WaveInitialize() {
    m_Model->RecordBattleOrder(OrderType::WAVE_INITIALIZE);
    SetActionFrame(m_Model->WaveInitialize());
}

BattleDriver::Next BattleDriver::NextAction() {
    for (;;) {
        if (m_Model->HaveTriggerSkill()) {
            Model::TriggerSkillInfoPtr trigger = m_Model->GetNextTriggerSkill();
            // An empty answer is passed over, and the queue is asked again before the bar gets its
            // turn.
            if (!trigger) continue;
            Velmo::Guid target = trigger->Target;
            const auto refer = trigger->ReferType;
            // Something done to one's own side is answered on the unit that did it.
            if (trigger->Skill && trigger->Skill->MainTarget() == SkillTargetEnum::ENEMY_ONE &&
                (refer == TriggerReferEnum::SELF || refer == TriggerReferEnum::PARTY || refer == TriggerReferEnum::MY_ALL))
                target = trigger->Attacker;
            return SkillAnimation(trigger->Unit ? trigger->Unit->UniqueId() : Velmo::Guid(), trigger->Skill, target);
        }
        // No current frame, or one already taken off the bar, means the round is over.
        if (!m_Now || m_Now->Destroyed) return Next::RoundEnd;
        if (m_Now->IsAlive() && !m_Now->Actived) {
            const Velmo::Guid id = m_Now->UniqueId();
            if (BattleUnit* unit = m_Model->GetBattleUnit(id)) {
                // Marked before the skill runs, because control returns to this method afterwards
                // and an unmarked frame would act a second time.
                m_Now->Actived = true;
                // A unit that may not act still goes through SkillAnimation with its normal
                // attack, so its lost turn is recorded and the after-use steps run.
                if (unit->DontActive()) return SkillAnimation(id, unit->NormalATK(), unit->Target);
                if (Model::IsMonsterUnit(unit)) {
                    SkillInfoPtr skill = m_Model->MonsterAIJudge(id);
                    return SkillAnimation(id, skill, unit->Target);
                }
                return HeroActive(m_Model->CheckHeroTarget(id));
            }
        }
        // A frame at the top that has not acted and cannot act (its unit died without leaving
        // the bar, or left the field) would come back for ever; it is dropped.
        if (!m_Now->Actived) {
            m_Now->Actived = true;
            ++m_StalledFrames;
        }
        // The frame is marked by now on every path that gets here, so it leaves the bar and the
        // loop moves on by one.
        SetNextAction();
    }
}

// ---- A hero's turn ----------------------------------------------------------------------------

BattleDriver::Next BattleDriver::HeroActive(BattleHero* hero) {
    // The frame is already marked as acted, so StartPlay simply goes on to the next one.
    if (!hero) return Next::StartPlay;
    const bool reopened = hero == m_Reopened;
    // Cleared whichever hero comes up, so the mark lasts for one turn at most. A reopened turn
    // isn't counted and can't change style again, which would otherwise repeat.
    m_Reopened = nullptr;
    if (reopened) return HeroAct(hero);
    ++m_HeroTurns;
    // Turns of all heroes are counted together: with a setting of 3, changes are tried on turns 3,
    // 6 and 9. ChangeStyle stands last because it alters the battle and must run only when due.
    if (m_Script.StyleChangeEvery > 0 && m_HeroTurns % m_Script.StyleChangeEvery == 0 && ChangeStyle(hero)) {
        const BattleStyleSetting* now = hero->IsStyleA() ? hero->StyleA() : hero->StyleB();
        // The change's animation ends by giving the same hero its turn again, after any trigger
        // the change set off.
        if (now && !Velmo::StrOrEmpty(now->EffectPath).empty() && m_Now && !m_Now->Destroyed) {
            // Taking the mark back keeps SetNextAction from dropping the frame, so the hero comes
            // up again once the triggers have run.
            m_Now->Actived = false;
            m_Reopened = hero;
            SetNextAction();
            return Next::NextAction;
        }
    }
    if (m_Script.HeroChangeEvery > 0 && m_HeroTurns % m_Script.HeroChangeEvery == 0) {
        if (BattleHero* incoming = ChangeHero(hero)) {
            // The window's return from the swap runs the triggers queued by then; the turn is over.
            if (m_Model->HaveTriggerSkill()) return Next::NextAction;
            hero = incoming;
        }
    }
    return HeroAct(hero);
}

// A skill aimed at one ally goes to a random living hero on the field, the user included; other
// skills keep the hero's own target. The generator is drawn from only in the first case, so more
// such draws shift all later picks.
BattleDriver::Next BattleDriver::HeroAct(BattleHero* hero) {
    SkillInfoPtr skill = m_Script.AutoSkill ? m_Model->HeroAIJudge(hero->UniqueId()) : hero->NormalATK();
    if (!skill) return Next::StartPlay;
    if (skill->MainTarget() != SkillTargetEnum::MY_ONE) return SkillAnimation(hero->UniqueId(), skill, hero->Target);
    std::vector<BattleHero*> allies;
    for (int32_t slot = 0; slot < 3; ++slot)
        if (BattleHero* ally = m_Model->GetActivityHero(slot); ally && ally->IsAlive()) allies.push_back(ally);
    BattleHero* picked = hero;
    if (!allies.empty())
        picked = allies[static_cast<size_t>(
            Velmo::Utilities::Probability::GetRandomInt(m_AppRandom, static_cast<int32_t>(allies.size())))];
    return SkillAnimation(hero->UniqueId(), skill, picked->UniqueId());
}

bool BattleDriver::ChangeStyle(BattleHero* hero) {
    const BattleStyleSetting* other = hero->IsStyleA() ? hero->StyleB() : hero->StyleA();
    if (!other || !hero->IsAlive()) return false;
    if (!m_Model->ChangeBattleStyle(hero->UniqueId(), other->Id)) return false;
    // Recorded only after the model has accepted the change, so a refused one leaves no order
    // behind.
    m_Model->RecordBattleOrder(OrderType::CHANGE_STYLE, hero->UniqueId(), other->Id);
    ++m_StyleChanges;
    return true;
}

// Swaps the acting hero for the first living one in reserve. With 1, 2 and 3 on the field, 6 in
// reserve and 2 acting, the field becomes 1, 6, 3 and the full list 1, 6, 3, 2. Null means that no
// swap took place, and the hero goes on with its turn.
BattleHero* BattleDriver::ChangeHero(BattleHero* hero) {
    if (m_Model->ChangeHeroCooldownTime() > 0) return nullptr;
    std::vector<Velmo::Guid> activity;
    int32_t acting = -1;
    for (int32_t slot = 0; slot < 3; ++slot) {
        BattleHero* standing = m_Model->GetActivityHero(slot);
        if (standing == hero) acting = slot;
        // An empty slot keeps an empty id, so that an index in this list stays a slot number.
        activity.push_back(standing ? standing->UniqueId() : Velmo::Guid());
    }
    BattleHero* reserve = nullptr;
    for (BattleHero* candidate : m_Model->AllHeros()) {
        if (candidate->IsAlive() && std::find(activity.begin(), activity.end(), candidate->UniqueId()) == activity.end()) {
            reserve = candidate;
            break;
        }
    }
    if (acting < 0 || !reserve) return nullptr;
    activity[static_cast<size_t>(acting)] = reserve->UniqueId();
    // The window lists the field line-up first, then the rest in the battle's order.
    std::vector<Velmo::Guid> all;
    for (const Velmo::Guid& id : activity)
        if (id != Velmo::Guid()) all.push_back(id);
    for (BattleHero* each : m_Model->AllHeros())
        if (std::find(all.begin(), all.end(), each->UniqueId()) == all.end()) all.push_back(each->UniqueId());
    if (!m_Model->NeedChangeHero(activity, all)) return nullptr;

    // Up to this point nothing has been changed, so each early return leaves both the model and
    // the recorded orders as they were.
    m_Model->RecordBattleOrder(OrderType::CHANGE_HERO, activity, all);
    const std::vector<Model::ChangeActivityHeroInfo> infos = m_Model->ChangeHero(activity, all);
    m_Model->SetChangeHeroCooldownTime();
    ++m_HeroChanges;
    BattleHero* incoming = hero;
    if (m_Now && !infos.empty() && infos.front().Hero) {
        // Read before the frame is handed over, since the id comes from the unit in it. Other
        // frames of the outgoing hero are removed, while the current one passes to the incoming
        // hero with its acted mark.
        const Velmo::Guid current = m_Now->UniqueId();
        // Collected first, because DeleteFrame changes m_Frames and would upset a loop running
        // over it.
        std::vector<FramePtr> twins;
        for (const FramePtr& frame : m_Frames)
            if (frame != m_Now && frame->UniqueId() == current) twins.push_back(frame);
        for (const FramePtr& frame : twins) DeleteFrame(frame);
        m_Now->Unit = infos.front().Hero;
    }
    if (!infos.empty() && infos.front().Hero) incoming = m_Model->CheckHeroTarget(infos.front().Hero->UniqueId());
    m_Model->CalculateStyleBuff();
    return incoming;
}

// ---- A skill use ------------------------------------------------------------------------------

BattleDriver::Next BattleDriver::SkillAnimation(const Velmo::Guid& attacker, const SkillInfoPtr& skill,
                                                const Velmo::Guid& target) {
    if (attacker == Velmo::Guid() || !skill) return Next::StartPlay;
    if (!m_Model->GetBattleUnit(attacker)) return Next::StartPlay;
    // The order is recorded before the cost is checked, so a skill that is then refused still
    // stands in the list.
    m_Model->RecordBattleOrder(OrderType::USE_SKILL, attacker, skill->Id(), target);
    const Check check = m_Model->CanUseSkillAndCost(attacker, skill);
    // These two refusals still count as a finished action: the after-use steps, deaths and ruling
    // follow without any damage. Other failures go straight to the next frame.
    if (check == Check::DONT_USE_SKILL || check == Check::DONT_ACTIVE) return TimeLineEnd(attacker, skill, nullptr);
    if (check != Check::SUCCESS) return Next::StartPlay;
    return TimeLineEnd(attacker, skill, m_Model->CalculateUseSkill(skill, attacker, target));
}

// The after-use step comes before the search for the dead, and the ruling comes last so that it
// sees the field with deaths and fill-ins settled. A null result stands for a skill that did
// nothing.
BattleDriver::Next BattleDriver::TimeLineEnd(const Velmo::Guid& attacker, const SkillInfoPtr& skill,
                                             const Model::UseSkillResultPtr& result) {
    static const std::vector<Model::DamageInfoPtr> none;
    m_Model->AfterUseSkill(attacker, skill, result ? result->DamageInfos : none);
    CheckDead(attacker);
    return AfterActiveRuling();
}

// The dead are asked for before the fill-ins. The counters are raised even when nobody died, since
// an exemption alone leaves the bar as it is. RoundEnd passes an empty id because no attacker is
// involved.
void BattleDriver::CheckDead(const Velmo::Guid& attacker) {
    const Model::DeadInfo dead = m_Model->GetDeadInfo(attacker);
    const std::vector<Model::FillInInfo> fillIn = m_Model->GetFillInInfo();
    m_DeathExemptions += static_cast<int32_t>(dead.DeathExemptionInfos.size());
    m_FillIns += static_cast<int32_t>(fillIn.size());
    if (dead.DeadUnits.empty() && fillIn.empty()) return;
    m_Model->CalculateStyleBuff();
    std::vector<FramePtr> gone;
    for (const FramePtr& frame : m_Frames)
        if (!frame->IsAlive()) gone.push_back(frame);
    for (const FramePtr& frame : gone) DeleteFrame(frame);
}

BattleDriver::Next BattleDriver::AfterActiveRuling() {
    switch (m_Model->Ruling()) {
    case Ruling::HERO_WIN:
    case Ruling::MONSTER_WIN: return Next::Decided;
    // A cleared wave goes through RoundEnd too, so the round is closed in the orders before the
    // wave is.
    case Ruling::NEXT_WAVE: return Next::RoundEnd;
    default: return Next::NextAction;
    }
}

// ---- Round and wave ends ----------------------------------------------------------------------

BattleDriver::Next BattleDriver::RoundEnd() {
    // The ruling is asked again here, after the round's end and its deaths. A new wave records
    // round end, wave end and wave start; an undecided battle records round end and round start.
    // Either way the bar is filled anew before StartPlay.
    m_Model->RecordBattleOrder(OrderType::ROUND_END);
    m_Model->RoundEnd();
    CheckDead(Velmo::Guid());
    switch (m_Model->Ruling()) {
    case Ruling::NEXT_WAVE:
        m_Model->RecordBattleOrder(OrderType::WAVE_END);
        m_Model->WaveEnd();
        WaveInitialize();
        return Next::StartPlay;
    case Ruling::HERO_WIN:
    case Ruling::MONSTER_WIN: return Next::Decided;
    default:
        m_Model->RecordBattleOrder(OrderType::ROUND_INITIALIZE);
        SetActionFrame(m_Model->RoundInitialize());
        return Next::StartPlay;
    }
}

}  // namespace GameCore::BattleSystem::Testing

/*
 * Drives the turns of a battle round and keeps a column of portrait frames in step with them.
 * WaveInitialize() or RoundInitialize() fetches the order from the model and builds the frames,
 * StartPlay() picks the first one, and NextAction() settles queued trigger skills before the
 * current frame's turn. NextAction() hands out one decision through a callback and returns, so a
 * later call has to resume play. The Actived flag tells a turn already handed out from one still
 * due. The auto-play and speed switches work beside this and keep their settings in the player's
 * preferences.
 */
#include "battle/ActionFrameControl.h"

#include <algorithm>
#include <string>

#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleExtensions.h"
#include "heroes/HeroExtensions.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "ui/Guide/GuideWnd.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleUnit;
using GameCore::BattleSystem::Model::InitialActionInfo;
using GameCore::BattleSystem::Model::TriggerSkillInfoPtr;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;

namespace {

bool IsGuideHero(const BattleUnit* unit) {
    const BattleHero* hero = GameCore::BattleSystem::Model::AsHero(unit);
    return hero && hero->DBHero && hero->DBHero->GetFlag(HeroData::HeroFlag::GUIDE);
}

}  // namespace

// ---- ActionFrame ---------------------------------------------------------------------------------

bool ActionFrame::IsHero() const { return GameCore::BattleSystem::Model::IsHeroUnit(Unit); }

void ActionFrame::awake() { transform().setLocalScale(Vector3::one()); }

// A null unit leaves the pictures as they were, but UniqueId() then gives the default Guid and
// IsAlive() gives false. Actived is not touched here, so the caller decides whether the turn
// counts as used.
void ActionFrame::SetData(BattleUnit* unit, int32_t speed) {
    Unit = unit;
    Speed = speed;
    if (!unit) return;
    sceneObject().setActive(true);
    if (ElementBackground && InterfaceAtlas)
        ElementBackground->sprite =
            InterfaceAtlas->getSprite("ActionFrame_" + std::string(HeroExtensions::ElementWord(unit->Element())));
    if (HeroIcon) {
        HeroIcon->sprite = HeroIconAtlas ? HeroIconAtlas->getSprite(std::to_string(unit->SubGroupId())) : nullptr;
        // The size comes from the sprite just assigned, so this has to follow the assignment.
        HeroIcon->setNativeSize();
    }
    const BattleHero* hero = GameCore::BattleSystem::Model::AsHero(unit);
    if (MonsterTip) MonsterTip->sceneObject().setActive(!hero);
    // Only a borrowed hero is a support; a monster's frame has its own mark.
    if (SupportTip) SupportTip->sceneObject().setActive(hero && BattleExtensions::IsSupport(hero));
}

// Shifts the frame by one slot relative to where it is: the second frame goes from y = -60 to 0.
void ActionFrame::Up() {
    Vector3 p = transform().localPosition();
    p.y += ActionFrameControl::FRAME_INTERVAL;
    transform().setLocalPosition(p);
}

void ActionFrame::Delete() { destroy(&sceneObject()); }

// ---- ActionFrameControl ------------------------------------------------------------------------

void ActionFrameControl::Initialize() {
    if (TweenP) TweenP->ResetToBeginning(true);
    if (TweenA) TweenA->ResetToBeginning(true);
}

void ActionFrameControl::WaveInitialize() {
    // Recorded before the model acts, so this entry comes ahead of anything that WaveInitialize()
    // itself may record.
    Model->RecordBattleOrder(OrderType::WAVE_INITIALIZE);
    SetActionFrame(Model->WaveInitialize());
}

void ActionFrameControl::RoundInitialize() {
    Model->RecordBattleOrder(OrderType::ROUND_INITIALIZE);
    SetActionFrame(Model->RoundInitialize());
}

void ActionFrameControl::SetActionFrame(std::vector<InitialActionInfo> infos) {
    // Cleared before the frames go, so that it does not refer to a deleted one. SetNextAction()
    // must run afterwards to choose a current frame from the new list.
    NowActionFrame = nullptr;
    for (const Ref<ActionFrame>& frame : ActionFrames)
        if (frame) frame->Delete();
    ActionFrames.clear();
    if (GuideWnd::Instance) {
        auto guide = std::find_if(infos.begin(), infos.end(),
                                  [](const InitialActionInfo& info) { return IsGuideHero(info.Unit); });
        // Brings the first guide hero to the front while the others keep their order: A, B, G, C
        // becomes G, A, B, C.
        if (guide != infos.end()) std::rotate(infos.begin(), guide, guide + 1);
    }
    SceneObject* parent = FrameParent ? FrameParent.get() : &sceneObject();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (!ActionFrameTemplate) break;
        ActionFrame& frame = scene()->instantiate(*ActionFrameTemplate, parent);
        // Slots run downward from 0, so the third frame (i = 2) sits at y = -120.
        frame.transform().setLocalPosition({0.0f, -FRAME_INTERVAL * static_cast<float>(i), 0.0f});
        frame.SetData(infos[i].Unit, infos[i].Speed);
        ActionFrames.emplace_back(frame);
    }
}

// Erasing shifts the elements of ActionFrames, so this must not be called from inside a loop over
// that list.
void ActionFrameControl::DeleteFrame(ActionFrame* frame) {
    std::erase_if(ActionFrames, [frame](const Ref<ActionFrame>& each) { return each.get() == frame; });
    frame->Delete();
}

// Sets absolute positions from the list index, which closes gaps anywhere in the column; Up() only
// suits the removal of the top frame.
void ActionFrameControl::Relayout() {
    for (std::size_t i = 0; i < ActionFrames.size(); ++i)
        if (ActionFrames[i])
            ActionFrames[i]->transform().setLocalPosition({0.0f, -FRAME_INTERVAL * static_cast<float>(i), 0.0f});
}

void ActionFrameControl::SetNextAction() {
    // Frames destroyed from outside count as none.
    std::erase_if(ActionFrames, [](const Ref<ActionFrame>& frame) { return !frame; });
    // Only a frame whose turn was used is removed. With A, B, C and A done, A is deleted, B moves
    // from -60 to 0, C from -120 to -60, and B becomes current. If A is not marked, it stays in
    // front and is chosen again.
    if (NowActionFrame && NowActionFrame->Actived) {
        DeleteFrame(NowActionFrame.get());
        for (const Ref<ActionFrame>& frame : ActionFrames) frame->Up();
    }
    NowActionFrame = ActionFrames.empty() ? Ref<ActionFrame>() : ActionFrames.front();
}

void ActionFrameControl::StartPlay() {
    SetNextAction();
    NextAction();
}

void ActionFrameControl::NextAction() {
    // The loop goes round again only after skipping a frame that cannot act; every other path
    // returns.
    for (;;) {
        // Triggers come before the frame check, so those queued by the last unit of a round are
        // still played before RoundEndAction.
        while (Model->HaveTriggerSkill()) {
            TriggerSkillInfoPtr trigger = Model->GetNextTriggerSkill();
            if (!trigger) continue;
            UseSkillParameter parameter;
            parameter.Attacker = trigger->Unit ? trigger->Unit->UniqueId() : Velmo::Guid();
            parameter.Skill = trigger->Skill;
            parameter.Target = trigger->Target;
            // Something done to one's own side is answered on the unit that did it.
            const auto refer = trigger->ReferType;
            // For example, if a monster hits a party member and this sets off a PARTY trigger
            // whose skill aims at ENEMY_ONE, the skill goes to that monster. With other refer
            // types or main targets, the target chosen by the model stands.
            if (trigger->Skill && trigger->Skill->MainTarget() == GameCore::BattleSystem::SkillTargetEnum::ENEMY_ONE &&
                (refer == GameCore::BattleSystem::TriggerReferEnum::SELF ||
                 refer == GameCore::BattleSystem::TriggerReferEnum::PARTY ||
                 refer == GameCore::BattleSystem::TriggerReferEnum::MY_ALL))
                parameter.Target = trigger->Attacker;
            if (UseSkillAction) UseSkillAction(std::move(parameter));
            return;
        }
        ActionFrame* now = NowActionFrame.get();
        if (!now) {
            if (RoundEndAction) RoundEndAction();
            return;
        }
        if (now->IsAlive() && !now->Actived) {
            const Velmo::Guid id = now->UniqueId();
            if (BattleUnit* unit = Model->GetBattleUnit(id)) {
                // Set before a callback runs, so that a callback which advances at once finds this
                // turn used and SetNextAction() removes the frame.
                now->Actived = true;
                // Such a unit makes its normal attack on its stored target, and neither the player
                // nor the monster AI is asked.
                if (unit->DontActive()) {
                    if (UseSkillAction) UseSkillAction(UseSkillParameter{id, unit->NormalATK(), unit->Target});
                    return;
                }
                if (GameCore::BattleSystem::Model::IsMonsterUnit(unit)) {
                    GameCore::BattleSystem::Model::SkillInfoPtr skill = Model->MonsterAIJudge(id);
                    if (UseSkillAction) UseSkillAction(UseSkillParameter{id, std::move(skill), unit->Target});
                    return;
                }
                // The hero's turn waits for the player: the window gets the hero and play stops
                // here until it is resumed. Without this callback the frame is skipped like one
                // that cannot act.
                if (HeroActiveAction) {
                    HeroActiveAction(Model->CheckHeroTarget(id));
                    return;
                }
            }
        }
        // A frame that reached the top unable to act is marked acted, so that advancing removes
        // it; otherwise it would stay on top and come back for ever.
        now->Actived = true;
        // Deletes the frame that "now" points to, so the pointer is read afresh at the top of the
        // loop. Each skip shortens the list, and an empty list leads to RoundEndAction.
        SetNextAction();
    }
}

void ActionFrameControl::ChangeStyleEnd() {
    // With the mark cleared, SetNextAction() keeps the frame in front and NextAction() gives the
    // same unit its turn again.
    if (NowActionFrame) NowActionFrame->Actived = false;
    SetNextAction();
    NextAction();
}

void ActionFrameControl::ChangeHero(std::span<const GameCore::BattleSystem::Model::ChangeActivityHeroInfo> infos) {
    ActionFrame* now = NowActionFrame.get();
    if (!now || infos.empty() || !infos.front().Hero) return;
    const Velmo::Guid current = now->UniqueId();
    // A unit can hold several frames in one round. The leaving hero's other frames are collected
    // first and deleted afterwards, because DeleteFrame() changes the list being read.
    std::vector<ActionFrame*> twins;
    for (const Ref<ActionFrame>& frame : ActionFrames)
        if (frame && frame.get() != now && frame->UniqueId() == current) twins.push_back(frame.get());
    for (ActionFrame* twin : twins) DeleteFrame(twin);
    if (!twins.empty()) Relayout();
    // The newcomer takes over the running turn, with the same speed and the same used or unused
    // state. Only the first entry of infos is considered.
    const bool actived = now->Actived;
    now->SetData(infos.front().Hero, now->Speed);
    now->Actived = actived;
}

void ActionFrameControl::CheckDead() {
    std::vector<Ref<ActionFrame>> kept;
    for (const Ref<ActionFrame>& frame : ActionFrames) {
        if (!frame) continue;
        if (frame->IsAlive())
            kept.push_back(frame);
        else
            frame->Delete();
    }
    ActionFrames = std::move(kept);
    // A null current frame means the end of the round to NextAction(), so SetNextAction() has to
    // run first if units are left. It then shifts nothing, since Relayout() has already closed the
    // gaps.
    if (NowActionFrame && !NowActionFrame->IsAlive()) NowActionFrame = nullptr;
    Relayout();
}

// Points the frames at the model's present unit objects without redrawing them. Each id is read
// through the old Unit pointer, so the previous units must still exist during this call.
void ActionFrameControl::UpdateAllUnit() {
    for (const Ref<ActionFrame>& frame : ActionFrames)
        if (frame)
            if (BattleUnit* unit = Model->GetBattleUnit(frame->UniqueId())) frame->UpdateData(unit);
}

void ActionFrameControl::SlideIn() {
    if (TweenP) TweenP->ResetToPlay(true);
}
void ActionFrameControl::SlideOut() {
    if (TweenP) TweenP->ResetToPlay(false);
}
void ActionFrameControl::FadeIn() {
    if (TweenA) TweenA->ResetToPlay(true);
}
void ActionFrameControl::FadeOut() {
    if (TweenA) TweenA->ResetToPlay(false);
}
bool ActionFrameControl::Playing() const { return (TweenP && TweenP->enabled()) || (TweenA && TweenA->enabled()); }

// ---- AutoBattleControl ---------------------------------------------------------------------------

bool AutoBattleControl::IsAutoSkill() { return PlayerPrefsManager::OpenAutoSkill(); }

bool AutoBattleControl::Playing() const {
    return (AutoBtnTweenA && AutoBtnTweenA->enabled()) || (AutoBtnTweenP && AutoBtnTweenP->enabled());
}

void AutoBattleControl::Initialize(std::span<BattleHero* const>) {
    // The preference is switched off before UpdateAutoBtn() reads it back, so a guided battle
    // starts with auto-play off.
    if (GuideWnd::Instance) PlayerPrefsManager::SetAutoBattle(false);
    if (AutoBtnTweenA) AutoBtnTweenA->ResetToBeginning(true);
    if (AutoBtnTweenP) AutoBtnTweenP->ResetToBeginning(true);
    UpdateAutoBtn();
}

void AutoBattleControl::UpdateAutoBtn() {
    IsAutoBattle = PlayerPrefsManager::AutoBattle();
    if (CancelAutoBtn) CancelAutoBtn->setActive(IsAutoBattle);
}

// Only reports the click. IsAutoBattle is a copy of the preference and changes when
// UpdateAutoBtn() runs again.
void AutoBattleControl::ClickAuto(bool isAuto) {
    if (ClickAutoAction) ClickAutoAction(isAuto);
}

void AutoBattleControl::PlayBoth(bool forward) {
    if (AutoBtnTweenA) AutoBtnTweenA->ResetToPlay(forward);
    if (AutoBtnTweenP) AutoBtnTweenP->ResetToPlay(forward);
}

// Switches the tween's whole object on or off at once, with no fade.
void AutoBattleControl::ShowAlphaObject(bool show) {
    if (AutoBtnTweenA) AutoBtnTweenA->sceneObject().setActive(show);
}

void AutoBattleControl::BattleStartOpen() { PlayBoth(true); }
void AutoBattleControl::NextWaveAnimationEnd() { PlayBoth(true); }
void AutoBattleControl::CloseChangeHero() { PlayBoth(true); }
void AutoBattleControl::OpenChangeHero() { PlayBoth(false); }
// Only the alpha tween plays here; the position tween is left alone, unlike in OpenChangeHero().
void AutoBattleControl::NextWaveAnimationStart() {
    if (AutoBtnTweenA) AutoBtnTweenA->ResetToPlay(false);
}
void AutoBattleControl::BattleEnd() {
    if (AutoBtnTweenA) AutoBtnTweenA->ResetToPlay(false);
}
void AutoBattleControl::SkillAnimationStart() { ShowAlphaObject(false); }
void AutoBattleControl::SkillAnimationEnd() { ShowAlphaObject(true); }
void AutoBattleControl::OpenAutoBtn() { ShowAlphaObject(true); }

// ---- SpeedControl ------------------------------------------------------------------------------

float SpeedControl::TimeScale() const { return scene() ? scene()->time().timeScale : 1.0f; }
void SpeedControl::SetTimeScale(float scale) {
    ++s_TimeScaleWrites;
    if (scene()) scene()->setTimeScale(scale);
}

void SpeedControl::SetNeedChangeSpeed(bool value) {
    m_NeedChangeSpeed = value;
    // A clock at 0 is a pause, and writing a speed would end it. The stored flag then takes effect
    // with the next SetSpeed().
    if (TimeScale() != 0.0f) SetTimeScale(value ? Speed : 1.0f);
}

void SpeedControl::Initialize() {
    m_NeedChangeSpeed = false;
    // Loads the saved choice, or 1 if there is none, without touching the game clock.
    Speed = PlatformServices::RequirePreferences().GetFloat(PlayerPrefsManager::AccountKey(BATTLE_SPEED), 1.0f);
    UpdateSpeedText();
}

void SpeedControl::AddSpeed() {
    // Cycles 1, 2, 3 and back to 1. The choice is saved even when the clock is paused or not to be
    // sped up.
    Speed = Speed + 1.0f;
    if (Speed > 3.0f) Speed = 1.0f;
    if (m_NeedChangeSpeed && TimeScale() > 0.0f) SetTimeScale(Speed);
    PlatformServices::RequirePreferences().SetFloat(PlayerPrefsManager::AccountKey(BATTLE_SPEED), Speed);
    PlayerPrefsManager::Commit();
    UpdateSpeedText();
}

void SpeedControl::SetSpeed() { SetTimeScale(m_NeedChangeSpeed ? Speed : 1.0f); }

void SpeedControl::UpdateSpeedText() {
    // The cast keeps the label to a whole number; std::to_string on the float would print
    // 2.000000.
    if (SpeedText) SpeedText->setText("<size=18>x</size>" + std::to_string(static_cast<int32_t>(Speed)));
}

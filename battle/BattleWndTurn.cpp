// The battle window's turn loop: a hero's turn by hand or by itself, every skill use recorded,
// checked, computed and shown, the after-use step, deaths and fill-ins, the rulings, round and wave
// ends with the saved record, the result show, style changes and the auto switch. The rules are
// the model's; the order of the calls is what the server's replay repeats.
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleRecord.h"
#include "battle/BattleWnd.h"
#include "battle/ChangeHeroBtn.h"
#include "battle/DefenderInfo.h"
#include "core/Loggers/LogManager.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::BattleSystem::Model::DamageInfoPtr;
using GameCore::HeroSystem::VoiceUse;
using Check = GameCore::BattleSystem::Model::BattleModel::CheckSkillResult;
using RulingResult = GameCore::BattleSystem::Model::BattleModel::RulingResult;
using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;

namespace {

const Vector3 kWinLookAt{60.0f, -20.0f, 0.0f};
constexpr float kWinDistance = 700.0f;
constexpr float kWinCameraSeconds = 1.0f;

// Time back to normal and the paused sounds resumed, when a speed or the menu changed it.
void ResetTimeScale(Scene* scene) {
    // At normal speed nothing was changed here, so the sounds are left alone as well.
    if (!scene || scene->time().timeScale == 1.0f) return;
    scene->setTimeScale(1.0f);
    if (GData::Sound) {
        GData::Sound->UnPause(SoundPlayer::SoundType::SOUND);
        GData::Sound->UnPause(SoundPlayer::SoundType::VOICE);
    }
}

// Plays a banner state; false when the banner has no such state, so nobody waits for it.
bool PlayBanner(Animator* banner, const char* state) {
    if (!banner) return false;
    banner->sceneObject().setActive(true);
    banner->play(state);
    return banner->isInState(state);
}

}  // namespace

// ---- A hero's turn --------------------------------------------------------------------------

void BattleWnd::HeroActive(BattleHero* hero) {
    // Without a hero to act, control goes back to the action bar. The same call is the way on
    // further down when no skill can be chosen or a use cannot begin.
    if (!hero) {
        if (ActionFrameControl) ActionFrameControl->StartPlay();
        return;
    }
    const bool isAuto = AutoBattleControl && AutoBattleControl->IsAutoBattle;
    if (!isAuto) {
        // Both flags come before SetSelectUnit: it marks units only while BattleStarted is false,
        // and the lines it draws need NeedShowElementLine.
        BattleStarted = false;
        NeedShowElementLine = true;
        SetSelectUnit(hero, true);
        if (HeroInfoObj) {
            HeroInfoObj->CanClickSkill = true;
            HeroInfoObj->SlideIn();
            HeroInfoObj->FadeIn();
        }
        // Started after SetSelectUnit, because the mask takes the acting hero and its target from
        // the panel filled there.
        Routine mask = SelectMaskShow(true);
        startRoutine(std::move(mask));
        GUIExtensions::SetShown(ChangeHeroBtn.get(), true);

        const Velmo::Guid id = hero->UniqueId();
        // Each hero speaks at most once a round on becoming active; AfterRoundEndRuling empties
        // the list.
        if (std::find(HeroActiveVoiceRecord.begin(), HeroActiveVoiceRecord.end(), id) != HeroActiveVoiceRecord.end())
            return;
        // Noted before the check on the start sound, so a hero who stays silent because that sound
        // is playing does not speak later in the same round.
        HeroActiveVoiceRecord.push_back(id);
        if (BattleStartSound && BattleStartSound->IsPlaying()) return;
        hero->CheckBattleActiveVoiceUse();
        const VoiceLoadInfoPtr voice = LoadInfo ? LoadInfo->GetVoice(id, hero->BattleActiveVoiceUse) : nullptr;
        if (voice && voice->Voice && GData::Sound) GData::Sound->PlayVoice(voice->Voice, false, false, 1.0f);
        return;
    }

    // The automatic turn from here on: a skill is chosen and used at once, without mask, panel or
    // a wait for taps.
    SkillInfoPtr skill = GetHeroAutoBattleSkill(hero);
    if (!skill) {
        if (ActionFrameControl) ActionFrameControl->StartPlay();
        return;
    }
    if (skill->MainTarget() != SkillTargetEnum::MY_ONE) {
        SkillAnimation(hero->UniqueId(), std::move(skill), hero->Target);
        return;
    }
    // The client's own pick, recorded in the order: the replay does not draw it again.
    std::vector<BattleHero*> allies;
    // Empty slots and fallen heroes are left out, so the random index counts the living and not
    // the slots. With slots 0 and 2 alive the list has two entries, and index 1 means the hero in
    // slot 2.
    for (int32_t slot = 0; slot < 3; ++slot)
        if (BattleHero* ally = Model->GetActivityHero(slot); ally && ally->IsAlive()) allies.push_back(ally);
    // The acting hero is the fallback when the list is empty, so there is a target in either case.
    BattleHero* picked = hero;
    if (!allies.empty())
        picked = allies[static_cast<std::size_t>(
            Velmo::Utilities::Probability::GetRandomInt(static_cast<int32_t>(allies.size())))];
    SkillAnimation(hero->UniqueId(), std::move(skill), picked->UniqueId());
}

// Automatic battle and automatic skills are separate switches: with the second off, the hero plays
// on by itself but uses just its normal attack.
BattleWnd::SkillInfoPtr BattleWnd::GetHeroAutoBattleSkill(BattleHero* hero) const {
    if (!hero) return nullptr;
    if (!AutoBattleControl::IsAutoSkill()) return hero->NormalATK();
    return Model->HeroAIJudge(hero->UniqueId());
}

// A skill chosen by hand takes one of two ways. A one-ally skill opens the pick and leaves
// BattleStarted alone, so that it can still be cancelled; AfterSelectTarget sets it once an ally
// is chosen. Other skills commit here, against the hero's current target.
void BattleWnd::UseSkill(BattleHero* hero, SkillInfoPtr skill) {
    if (!hero || !skill) return;
    if (skill->MainTarget() == SkillTargetEnum::MY_ONE) {
        GUIExtensions::SetShown(ChangeHeroBtn.get(), false);
        const Velmo::Guid attacker = hero->UniqueId();
        // Attacker and skill are copied into the action, which runs at a later tap when the
        // parameters of this call are gone.
        SelectTargetAction = [this, attacker, skill](const Velmo::Guid& target) {
            Routine after = AfterSelectTarget(attacker, skill, target);
            startRoutine(std::move(after));
        };
        OpenSelectMyTargetMode();
        return;
    }
    if (BattleStarted) return;
    // Set before anything is waited for, so another tap during the brightening cannot give a
    // second command.
    BattleStarted = true;
    LeaveCommand();
    Routine before = BeforeSkillAnimation(hero->UniqueId(), std::move(skill), hero->Target);
    startRoutine(std::move(before));
}

// The turn's command is given: the change button, the hero panel and the element lines go.
void BattleWnd::LeaveCommand() {
    GUIExtensions::SetShown(ChangeHeroBtn.get(), false);
    if (HeroInfoObj) {
        HeroInfoObj->SlideOut();
        HeroInfoObj->FadeOut();
    }
    NeedShowElementLine = false;
    ShowElementLine();
}

// The field is fully lit again before the skill starts. The hand-played ways end here; the
// automatic turn calls SkillAnimation directly.
Routine BattleWnd::BeforeSkillAnimation(Velmo::Guid attacker, SkillInfoPtr skill, Velmo::Guid target) {
    Routine mask = SelectMaskShow(false);
    co_await std::move(mask);
    SkillAnimation(attacker, std::move(skill), target);
}

// ---- A skill use --------------------------------------------------------------------------------

void BattleWnd::SkillAnimation(const Velmo::Guid& attacker, SkillInfoPtr skill, const Velmo::Guid& target) {
    // A use goes through checks, record, cost, calculation and show, in that order. What fails
    // before the record goes back to StartPlay, as no use has taken place. Most later failures go
    // through TimeLineEnd without a cut-scene, so that the after-use step, deaths and rulings
    // still run.
    const auto startPlay = [this] {
        if (ActionFrameControl) ActionFrameControl->StartPlay();
    };
    if (attacker == Velmo::Guid() || !skill) {
        LogManager::Log("Attacker UID Empty or Skill Null");
        startPlay();
        return;
    }
    BattleUnit* unit = Model->GetBattleUnit(attacker);
    if (!unit) {
        LogManager::Log("Attacker Null");
        startPlay();
        return;
    }
    BattleStarted = true;
    // Recorded before the model checks the use, so a use that is then refused stands in the order
    // list too.
    Model->RecordBattleOrder(OrderType::USE_SKILL, attacker, skill->Id(), target);
    // The lambda borrows this call's locals, which is fine as it is used only inside this
    // function; TimeLineEnd takes its own copies for the time it runs.
    const auto endWithout = [&](std::vector<std::shared_ptr<DefenderInfo>> defenders, std::vector<DamageInfoPtr> damages) {
        Routine end = TimeLineEnd(nullptr, attacker, skill, std::move(defenders), std::move(damages));
        startRoutine(std::move(end));
    };
    const Check check = Model->CanUseSkillAndCost(unit, skill);
    // These two results still count as the unit's action: it passes through the after-use step
    // with no damage. Other refusals fall through to the next check and go straight back to the
    // action bar.
    if (check == Check::DONT_USE_SKILL || check == Check::DONT_ACTIVE) {
        endWithout({}, {});
        return;
    }
    if (check != Check::SUCCESS) {
        startPlay();
        return;
    }
    const auto result = Model->CalculateUseSkill(skill, attacker, target);
    if (!result) {
        LogManager::Log("CalculateUseSkill Result is null");
        endWithout({}, {});
        return;
    }

    // Only units with a view are shown; the after-use step still gets every record, as the
    // server's replay does, so that both fields stay the same.
    std::vector<DamageInfoPtr> damages = result->DamageInfos;
    // The two lists can differ in length: of three damage records, one for a unit without a view,
    // two become defenders to animate while the model later receives all three.
    std::vector<std::shared_ptr<DefenderInfo>> defenders;
    for (const DamageInfoPtr& damage : damages) {
        if (!damage) continue;
        HeroControl* view = GetHeroControl(damage->DefenderUID());
        if (!view) continue;
        auto defender = std::make_shared<DefenderInfo>(view, damage);
        if (defender->UniqueId() != Velmo::Guid() && LoadInfo) {
            std::vector<std::shared_ptr<AudioClip>> voices;
            for (const auto& voice : LoadInfo->GetVoices(defender->UniqueId(), VoiceUse::Hurt))
                if (voice && voice->Voice) voices.push_back(voice->Voice);
            defender->HurtVoices(std::move(voices));
        }
        defenders.push_back(std::move(defender));
    }

    // The damage is already calculated at this point, so missing art costs just the cut-scene:
    // both lists go on to the end step, here and in the two cases below.
    if (skill->SkillPic().empty()) {
        LogManager::Log("SkillPath is null");
        endWithout(std::move(defenders), std::move(damages));
        return;
    }
    const std::string skillId = std::to_string(skill->Id());
    const std::shared_ptr<Prefab> asset = LoadInfo ? LoadInfo->GetTimeLineSkill(skill->Id()) : nullptr;
    if (!asset) {
        LogManager::Log("SkillObj is null, Skill Id = " + skillId);
        endWithout(std::move(defenders), std::move(damages));
        return;
    }
    SceneObject& copy = scene()->instantiate(asset->root(), &sceneObject());
    ITimeLineEditor* editor = copy.getComponent<ITimeLineEditor>();
    if (!editor) {
        LogManager::Log("TimeLinEditor is null, Skill Id = " + skillId);
        // The copy was made for this use alone and no end action is attached to it yet, so it has
        // to be removed here.
        destroy(&copy);
        endWithout(std::move(defenders), std::move(damages));
        return;
    }
    copy.setActive(true);
    GUIExtensions::SetLayer(copy, sceneObject().layer());
    CloseOtherOverlay();
    CloseInterface(attacker, defenders);
    if (SpeedControl) SpeedControl->SetNeedChangeSpeed(true);
    StageCutIn(*unit, skill, copy);

    ITimeLineEditor::PlayArgs args;
    args.Attacker = GetHeroControl(attacker);
    // Copied and not moved, because the end action below captures the same list.
    args.Defenders = defenders;
    args.HeroGroupId = std::to_string(unit->SubGroupId());
    args.SkillNamePic = skill->UpanishadsNamePic();
    // LoadInfo needs no check here: without it asset would be null and the function would have
    // returned above.
    args.LoadUnit = LoadInfo->GetUnit(attacker);
    // The captures are copies, since the cut-scene ends long after this call has returned. It
    // leads to the same TimeLineEnd as a use without a cut-scene, this time with the editor passed
    // along.
    args.EndAction = Kit::Bound(*this, [attacker, skill, defenders, damages](BattleWnd& wnd, ITimeLineEditor& ended) {
        Routine end = wnd.TimeLineEnd(&ended, attacker, skill, defenders, damages);
        wnd.startRoutine(std::move(end));
    });
    editor->PlayInBattle(*this, std::move(args));
}

// The cut-ins and the skip overlay a skill's type asks for while its cut-scene plays.
void BattleWnd::StageCutIn(BattleUnit& attacker, const SkillInfoPtr& skill, SceneObject& cutScene) {
    // INITIATIVE and TRIGGET play one cut-in and LINK another; UPANISHADS plays neither but shares
    // the skip overlay and the hidden bars with them. The remaining types get none of this.
    const SkillTypeEnum type = skill->SkillType();
    const bool cutIn = type == SkillTypeEnum::INITIATIVE || type == SkillTypeEnum::TRIGGET;
    const bool link = type == SkillTypeEnum::LINK;
    if (cutIn && SkillSetInObj) SkillSetInObj->Play(&attacker, skill);
    if (link && LinkSkillSetInObj) LinkSkillSetInObj->Play(&attacker, skill);
    if (!cutIn && !link && type != SkillTypeEnum::UPANISHADS) {
        // A skip action left by an earlier skill is dropped, so that it cannot act on a skill that
        // offers no skip.
        if (UpanishadsControl) UpanishadsControl->SkipUpanishadsAction = nullptr;
        return;
    }
    if (UpanishadsControl)
        // The cut-scene may be gone by the time a late tap arrives.
        UpanishadsControl->SkipUpanishadsAction = [scene = ObjectRef(&cutScene)] {
            if (ITimeLineEditor* editor = scene ? scene->getComponent<ITimeLineEditor>() : nullptr) editor->Skip();
        };
    if (UpTweenP) UpTweenP->sceneObject().setActive(false);
    if (ActionFrameControl) ActionFrameControl->sceneObject().setActive(false);
    // Opened after the skip action is set, so a tap finds the action of this cut-scene.
    if (UpanishadsControl) UpanishadsControl->Open();
    if (AutoBattleControl) AutoBattleControl->SkillAnimationStart();
}

Routine BattleWnd::TimeLineEnd(ITimeLineEditor* timeLineEditor, Velmo::Guid attacker, SkillInfoPtr skill,
                               std::vector<std::shared_ptr<DefenderInfo>> defenderInfos,
                               std::vector<DamageInfoPtr> damages) {
    // Every use takes at least a frame, so that a long run of actions never nests.
    co_await NextFrame{};
    // The editor is null for a use without a cut-scene, and the skill type then still tells the
    // animation what was used.
    Routine shady = ShadyAndTotalDamageAnimation(timeLineEditor, skill ? skill->SkillType() : SkillTypeEnum::NONE);
    co_await std::move(shady);
    Routine effects = SkillAndBuffAnimation(defenderInfos, skill);
    co_await std::move(effects);

    if (SpeedControl) SpeedControl->SetNeedChangeSpeed(false);
    // The model's after-use step runs once the effects have been shown and before the views are
    // refreshed, so UpdateAllUnit shows its outcome and CheckDead asks about a finished use.
    Model->AfterUseSkill(attacker, skill, damages);
    UpdateAllUnit();
    Routine dead = CheckDead(attacker);
    co_await std::move(dead);

    ShowInterface();
    if (AutoBattleControl) AutoBattleControl->SkillAnimationEnd();
    if (ShowDamageControl) ShowDamageControl->UpdateData();
    // Last on purpose: the ruling may start the next action, so the interface and the damage
    // display have to be restored by then.
    AfterActiveRuling();
}

// Used after a skill and at the round's end, where the empty id stands for no attacker. Deaths
// come first, then exemptions, then the fill-ins, which are asked from the model only after the
// first two have been shown.
Routine BattleWnd::CheckDead(Velmo::Guid attacker) {
    GameCore::BattleSystem::Model::DeadInfo dead = Model->GetDeadInfo(attacker);
    // Taken before the list is moved into the animation, after which it can no longer be relied
    // on.
    const bool anyDead = !dead.DeadUnits.empty();
    Routine deaths = DeadAnimation(std::move(dead.DeadUnits));
    co_await std::move(deaths);
    Routine exemptions = DeathExemptionAnimation(std::move(dead.DeathExemptionInfos));
    co_await std::move(exemptions);
    std::vector<GameCore::BattleSystem::Model::FillInInfo> fillIn = Model->GetFillInInfo();
    const bool anyFillIn = !fillIn.empty();
    Routine fill = FillInAnimation(std::move(fillIn));
    co_await std::move(fill);
    // An exemption alone changes no one on the field, so the style buffs and the action bar are
    // left as they are.
    if (!anyDead && !anyFillIn) co_return;
    Model->CalculateStyleBuff();
    UpdateAllUnit();
    if (ActionFrameControl) ActionFrameControl->CheckDead();
}

// ---- Rulings, round and wave ends -------------------------------------------------------------

void BattleWnd::AfterActiveRuling() {
    // The ruling after a single action. A decided battle locks taps and goes to the result; a
    // cleared wave first ends its round, and the wave itself moves on in AfterRoundEndRuling;
    // otherwise the next action follows.
    switch (const RulingResult result = Model->Ruling()) {
    case RulingResult::HERO_WIN:
    case RulingResult::MONSTER_WIN:
        ClickLock = true;
        RulingShow(result);
        break;
    case RulingResult::NEXT_WAVE: RoundEnd(); break;
    default:
        if (ActionFrameControl) ActionFrameControl->NextAction();
        break;
    }
}

void BattleWnd::RoundEnd() {
    Ref<BattleWnd> self(this);
    // The window is passed as a parameter and not captured: captures live in the lambda object,
    // which is gone when RoundEnd returns, while parameters are kept in the coroutine's own frame.
    auto run = [](Ref<BattleWnd> wnd) -> Routine {
        co_await NextFrame{};
        if (!wnd) co_return;
        // The record comes directly before the model's step, so the order list has the round's end
        // at the place where the model carries it out.
        wnd->Model->RecordBattleOrder(OrderType::ROUND_END);
        GameCore::BattleSystem::Model::RoundEndInfo info = wnd->Model->RoundEnd();
        Routine buffs = wnd->RoundBuffAnimation(std::move(info.BuffInfos));
        co_await std::move(buffs);
        Routine declarations = wnd->DeathDeclarationAnimation(std::move(info.DeathDeclarationInfos));
        co_await std::move(declarations);
        wnd->UpdateAllUnit();
        if (wnd->ShowDamageControl) wnd->ShowDamageControl->UpdateData();
        // Effects at the round's end can kill as well, so deaths and fill-ins are settled before
        // the second ruling.
        Routine dead = wnd->CheckDead(Velmo::Guid());
        co_await std::move(dead);
        wnd->AfterRoundEndRuling();
    };
    Routine routine = run(self);
    startRoutine(std::move(routine));
}

// The second ruling, after the round's effects. They may have decided the battle or cleared the
// wave even when the action before them did not.
void BattleWnd::AfterRoundEndRuling() {
    const auto showCooldown = [this] {
        if (auto* button = ChangeHeroBtn ? ChangeHeroBtn->getComponent<::ChangeHeroBtn>() : nullptr)
            button->UpdateData(Model->ChangeHeroCooldownTime());
    };
    switch (const RulingResult result = Model->Ruling()) {
    case RulingResult::NEXT_WAVE: {
        Model->RecordBattleOrder(OrderType::WAVE_END);
        Model->WaveEnd();
        showCooldown();
        // Saved after the wave's end is recorded and before its animation, so a kill during the
        // animation loses none of the orders given so far.
        SaveBattleRecord();
        // Taps stay locked when this function returns, since the animation has only been started
        // here.
        ClickLock = true;
        Routine wave = NextWaveAnimation();
        startRoutine(std::move(wave));
        break;
    }
    case RulingResult::HERO_WIN:
    case RulingResult::MONSTER_WIN:
        ClickLock = true;
        RulingShow(result);
        break;
    default:
        if (ActionFrameControl) ActionFrameControl->RoundInitialize();
        if (WaveObj) WaveObj->UpdateData();
        if (RoundShow) RoundShow->Play(Model->Round);
        showCooldown();
        HeroActiveVoiceRecord.clear();
        // Set again before the action bar starts, so the field takes no commands until HeroActive
        // opens a turn played by hand.
        BattleStarted = true;
        if (ActionFrameControl) ActionFrameControl->StartPlay();
        break;
    }
}

// ---- The result ---------------------------------------------------------------------------------

void BattleWnd::RulingShow(RulingResult result) {
    ClickLock = true;
    Ref<BattleWnd> self(this);
    // Window and result are parameters for the same reason as in RoundEnd: the coroutine outlives
    // this lambda.
    auto run = [](Ref<BattleWnd> wnd, RulingResult result) -> Routine {
        wnd->CloseOtherOverlay();
        // Done before the waits, so banner and camera run at normal speed even when the battle was
        // sped up.
        ResetTimeScale(wnd->scene());
        const bool decided = result == RulingResult::HERO_WIN || result == RulingResult::MONSTER_WIN;
        if (decided) {
            // P1 is played for a win and P3 for a loss. The same state name is used in the waits
            // below, so both sides must agree on it.
            const char* state = result == RulingResult::HERO_WIN ? "P1" : "P3";
            const bool banner = PlayBanner(wnd->MissonComplete.get(), state);
            if (banner)
                while (wnd && wnd->MissonComplete && !wnd->MissonComplete->isInState(state)) co_await NextFrame{};
            if (!wnd) co_return;
            if (wnd->UpTweenA) wnd->UpTweenA->ResetToPlay(false);
            if (wnd->AutoBattleControl) wnd->AutoBattleControl->BattleEnd();
            if (wnd->ActionFrameControl) wnd->ActionFrameControl->FadeOut();
            // The camera move, the win poses and the hidden unit info belong to a win; after a
            // loss just the banner is waited for, and the camera wait below passes if no move is
            // running.
            if (result == RulingResult::HERO_WIN) {
                Routine camera = wnd->CameraMoveAnimation(kWinDistance, kWinLookAt, kWinCameraSeconds);
                wnd->CameraMoveRoutine = wnd->startRoutine(std::move(camera));
                for (auto& record : wnd->BattleHeroInfos) {
                    record.SetWin();
                    record.ShowInfo(false);
                }
            }
            // Waits until the state has played through or been left. The window and the banner are
            // tested again after each frame, as either may be destroyed meanwhile.
            if (banner)
                while (wnd && wnd->MissonComplete && wnd->MissonComplete->isInState(state) &&
                       wnd->MissonComplete->normalizedTime() < 1.0f)
                    co_await NextFrame{};
            while (wnd && wnd->CameraMoveRoutine.isRunning()) co_await NextFrame{};
            if (!wnd) co_return;
        }
        // With a guide present the flow goes on through the guide: the battle is neither saved nor
        // is its end sent from here.
        if (GuideWnd::Instance) {
            GuideWnd::Instance->NextGuide();
            co_return;
        }
        // Saved before sending, so the full order list is kept while the reply is outstanding;
        // BattleEnd deletes the record once the reply is there.
        wnd->SaveBattleRecord();
        wnd->SendBattleEnd();
    };
    Routine routine = run(self, result);
    startRoutine(std::move(routine));
}

void BattleWnd::SaveBattleRecord() {
    if (!Model) return;
    if (auto* prefs = PlatformServices::Current().Preferences.get()) {
        // The whole order list is written each time and replaces the previous one, under a key of
        // the current account.
        prefs->SetString(PlayerPrefsManager::AccountKey(BATTLE_RECORD), BattleRecord::ToJson(Model->BattleOrders));
        // Committed at once: the record is what resumes the battle after a kill. A refused commit
        // keeps it pending for the next, and the battle goes on.
        PlayerPrefsManager::Commit();
    }
}

// ---- Style changes and the auto switch ---------------------------------------------------------

void BattleWnd::ChangeStyle(BattleHero* hero, const GameCore::BattleSystem::BattleStyleSetting* style) {
    // Clears the panel's StyleChanging mark on the ways out that play no effect. With an effect,
    // ChangeStyleEnd clears it.
    const auto done = [this] {
        if (HeroInfoObj) HeroInfoObj->StyleChanging = false;
    };
    if (!hero || !style || !hero->IsAlive() || BattleStarted) {
        done();
        return;
    }
    // Applied first and recorded only when the model returns a hero, so a refused change leaves no
    // order. This is the reverse of a skill use, which is recorded before its check.
    BattleHero* changed = Model->ChangeBattleStyle(hero->UniqueId(), style->Id);
    if (!changed) {
        done();
        return;
    }
    Model->RecordBattleOrder(OrderType::CHANGE_STYLE, changed->UniqueId(), style->Id);
    const std::string effectPath = Velmo::StrOrEmpty(style->EffectPath);
    if (!effectPath.empty()) {
        // IsStyleA is asked after the change, so the voice belongs to the style the hero now has.
        const VoiceUse use = changed->IsStyleA() ? VoiceUse::ChangeToStyleA : VoiceUse::ChangeToStyleB;
        const VoiceLoadInfoPtr voice = LoadInfo ? LoadInfo->GetVoice(changed->UniqueId(), use) : nullptr;
        if (voice && voice->Voice && GData::Sound) GData::Sound->PlayVoice(voice->Voice, false, false, 1.0f);
        Routine animation = ChangeStyleAnimation(changed, effectPath);
        startRoutine(std::move(animation));
        return;
    }
    UpdateAllUnit();
    done();
}

void BattleWnd::ChangeStyleEnd(ITimeLineEditor* timeLineEditor) {
    // The editor may be null; the units, the panel and the menu button are restored all the same.
    if (timeLineEditor) {
        timeLineEditor->Reset();
        timeLineEditor->Delete();
    }
    for (auto& record : BattleHeroInfos) {
        record.TimeLineEnd();
        record.ShowInterface();
    }
    for (auto& record : BattleMonsterInfos) {
        record.TimeLineEnd();
        record.ShowInterface();
    }
    UpdateAllUnit();
    if (HeroInfoObj) HeroInfoObj->StyleChanging = false;
    if (SpeedControl) SpeedControl->SetNeedChangeSpeed(false);
    if (ActionFrameControl) ActionFrameControl->ChangeStyleEnd();
    GUIExtensions::SetShown(MenuBtn.get(), true);
}

void BattleWnd::ClickAuto(bool isAuto) {
    // Refused during setup, an ally pick or the switch's own animation, and in these cases the
    // setting is not stored either.
    if (!InitailIsFinished || IsSelectMode || (AutoBattleControl && AutoBattleControl->Playing())) return;
    PlayerPrefsManager::SetAutoBattle(isAuto);
    if (AutoBattleControl) AutoBattleControl->UpdateAutoBtn();
    // During an action the new setting is stored and shown, but the action itself is left to
    // finish.
    if (BattleStarted) return;
    BattleUnit* unit = HeroInfoObj ? Model->GetBattleUnit(HeroInfoObj->UniqueId()) : nullptr;
    BattleHero* hero = GameCore::BattleSystem::Model::AsHero(unit);
    if (!hero) {
        if (ActionFrameControl) ActionFrameControl->StartPlay();
        return;
    }
    // The open turn is closed before it is handed on, so no tap can command the same hero
    // meanwhile.
    BattleStarted = true;
    LeaveCommand();
    Routine mask = SelectMaskShow(false);
    startRoutine(std::move(mask));
    // HeroActive decides again for the same hero: it picks a skill when automatic battle is on, or
    // reopens the turn and resets BattleStarted when it is off.
    HeroActive(hero);
}

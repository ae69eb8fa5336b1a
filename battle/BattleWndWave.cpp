// The battle window's scenes between turns: the heroes' run-in, the change of waves behind the
// banner, the jumps off and back on the stage around the change-hero window, and a style change's
// own scene. Positions are offsets from each view's home point; every scene ends with the views
// exactly in place.
#include <cmath>
#include <numbers>
#include <utility>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleWnd.h"
#include "core/Loggers/LogManager.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

namespace {

// HeroRunIn and the run-off in NextWaveAnimation turn elapsed time into progress with a literal
// 2.0f, which is 1 / RunSeconds: 0.25 s gives 0.5, half way. Change this value and both factors
// together, or the heroes will stop short or overshoot before they snap into place.
constexpr float RunSeconds = 0.5f;
constexpr float WaveCameraSeconds = 0.5f;
constexpr float WaveDistance = 800.0f;
const Vector3 WaveLookAt{270.0f, 30.0f, 0.0f};
const Vector3 RunOffPosition{-680.0f, 0.0f, 0.0f};
constexpr float BannerHoldSeconds = 0.3f;
constexpr float JumpSeconds = 0.5f;
constexpr float JumpHeight = 100.0f;
// A fraction of the jump, not seconds. The falling half divides by JumpTurn too, so it reaches
// zero height at t = 1 only while this is 0.5.
constexpr float JumpTurn = 0.5f;

// Does not clamp t; the callers' loop conditions keep it within 0 to 1.
Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

template <class Record>
void SetOffset(Record& record, Vector3 offset) {
    // The offset is added to the fixed home point rather than to the current position, so calling
    // this every frame doesn't accumulate. Records without a control are skipped.
    if (record.Control) record.SetPosition(record.Control->InitialPosition + offset);
}

// Plays a banner state; false when there is no banner or it lacks the state, so nobody waits on it.
bool PlayBanner(Animator* banner, const char* state) {
    if (!banner) return false;
    banner->play(state);
    return banner->isInState(state);
}

}  // namespace

Routine BattleWnd::HeroRunIn() {
    const float begin = scene()->time().time;
    for (float elapsed = 0.0f; elapsed < RunSeconds; elapsed = scene()->time().time - begin) {
        for (auto& record : BattleHeroInfos) SetOffset(record, Lerp(RunStartPosition, Vector3(), elapsed * 2.0f));
        co_await NextFrame{};
    }
    // The loop stops once elapsed reaches RunSeconds, so its last drawn step falls short of the
    // end, for example 98% at 0.49 s. Setting a zero offset here closes that gap before the heroes
    // go back to waiting.
    for (auto& record : BattleHeroInfos) {
        SetOffset(record, Vector3());
        record.SetColor(Color::white(), true);
        record.SetWait(true);
    }
}

// Runs the whole change of waves in order: camera move, run-off under the banner, switch to the
// new wave's data, run-in, then release of input. Later steps rely on the earlier ones having
// finished, so each is awaited.
Routine BattleWnd::NextWaveAnimation() {
    CloseOtherOverlay();
    // The scene goes back to normal speed before the timed moves below begin. Sound and voice are
    // resumed only if the speed had to be changed.
    if (Scene* s = scene(); s && s->time().timeScale != 1.0f) {
        s->setTimeScale(1.0f);
        if (GData::Sound) {
            GData::Sound->UnPause(SoundPlayer::SoundType::SOUND);
            GData::Sound->UnPause(SoundPlayer::SoundType::VOICE);
        }
    }
    if (UpTweenA) UpTweenA->ResetToPlay(false);
    if (ActionFrameControl) {
        ActionFrameControl->SlideOut();
        ActionFrameControl->FadeOut();
    }
    if (AutoBattleControl) AutoBattleControl->NextWaveAnimationStart();

    Routine toWave = CameraMoveAnimation(WaveDistance, WaveLookAt, WaveCameraSeconds);
    co_await std::move(toWave);

    if (Next) Next->sceneObject().setActive(true);
    // The result is kept because the banner and the run-off play at the same time; the wait after
    // the run covers whatever the banner still has left, and is skipped if P1 never started.
    const bool bannerIn = PlayBanner(Next.get(), "P1");
    for (auto& record : BattleHeroInfos) {
        record.SetColor(Color::white(), false);
        record.SetRun();
    }
    const float begin = scene()->time().time;
    for (float elapsed = 0.0f; elapsed < RunSeconds; elapsed = scene()->time().time - begin) {
        for (auto& record : BattleHeroInfos) SetOffset(record, Lerp(Vector3(), RunOffPosition, elapsed * 2.0f));
        co_await NextFrame{};
    }
    while (bannerIn && Next && Next->normalizedTime() < 1.0f) co_await NextFrame{};

    // Without a model the camera is set from the Distance and LookAt already stored.
    if (Model) {
        Distance = Model->CameraDistance();
        LookAt = BattleExtensions::LookAt(*Model);
    }
    SetCamera(Distance, LookAt);
    // Moves the heroes from the end of the run-off to the offset HeroRunIn uses at elapsed 0.
    for (auto& record : BattleHeroInfos) SetOffset(record, RunStartPosition);
    WaveInitialize();
    if (WaveObj) WaveObj->UpdateData();
    ShowInterface();

    const bool bannerOut = PlayBanner(Next.get(), "P2");
    co_await WaitForSeconds{BannerHoldSeconds};

    if (UpTweenA) UpTweenA->ResetToPlay(true);
    if (UpTweenP) UpTweenP->ResetToPlay(true);
    if (ActionFrameControl) {
        ActionFrameControl->SlideIn();
        ActionFrameControl->FadeIn();
    }
    if (AutoBattleControl) AutoBattleControl->NextWaveAnimationEnd();

    Routine runIn = HeroRunIn();
    co_await std::move(runIn);
    while (UIPlaying()) co_await NextFrame{};
    while (bannerOut && Next && Next->normalizedTime() < 1.0f) co_await NextFrame{};

    // The banner is hidden only after P2 has played out and the interface has stopped moving.
    if (Next) Next->sceneObject().setActive(false);
    if (RoundShow && Model) RoundShow->Play(Model->Round);
    PlayBGM();
    HeroActiveVoiceRecord.clear();
    // Clicks are released and the battle marked as started before control passes on, so the guide
    // step or StartPlay below already finds both set.
    ClickLock = false;
    BattleStarted = true;
    // With a guide present the action frame is not started here; the guide advances instead, and
    // GuideStartPlay is the hook that starts it.
    if (GuideWnd::Instance)
        GuideWnd::Instance->NextGuide();
    else if (ActionFrameControl)
        ActionFrameControl->StartPlay();
}

// Moves one whole side between home and jumpPoint. Jumping in runs t from 1 down to 0, so it
// retraces the outward path backwards.
Routine BattleWnd::JumpAnimation(bool heroes, Vector3 jumpPoint, bool out) {
    const auto each = [this, heroes](auto&& call) {
        if (heroes)
            for (auto& record : BattleHeroInfos) call(record);
        else
            for (auto& record : BattleMonsterInfos) call(record);
    };
    each([](auto& record) { record.SetJump(); });
    // A jump in starts at t = 1, where neither arc branch runs, so this zero puts its first frame
    // exactly on jumpPoint.
    float height = 0.0f;
    const float begin = scene()->time().time;
    for (float elapsed = 0.0f; elapsed < JumpSeconds; elapsed = scene()->time().time - begin) {
        // At 0.125 s a jump out has t = 0.25 and a height of 100 * sin(45°), about 70.7; a jump in
        // has t = 0.75 and the same height from the cosine branch.
        const float t = out ? elapsed / JumpSeconds : 1.0f - elapsed / JumpSeconds;
        // The arc rises to its height at the turning point and falls back; at t = 1 it keeps its
        // last height.
        if (t < JumpTurn)
            height = JumpHeight * std::sin((t / JumpTurn) * (std::numbers::pi_v<float> / 2.0f));
        else if (t < 1.0f)
            height = JumpHeight * std::cos(((t - JumpTurn) / JumpTurn) * (std::numbers::pi_v<float> / 2.0f));
        const Vector3 place = Lerp(Vector3(), jumpPoint, t) + Vector3(0.0f, height, 0.0f);
        each([&](auto& record) { SetOffset(record, place); });
        co_await NextFrame{};
    }
    // The loop ends before t reaches its final value, so the exact end point is set here, with no
    // height left over.
    const Vector3 end = out ? jumpPoint : Vector3();
    each([&](auto& record) {
        SetOffset(record, end);
        record.SetWait(true);
    });
}

Routine BattleWnd::HeroJumpOut() {
    Routine jump = JumpAnimation(true, JumpOutPosition, true);
    co_await std::move(jump);
}

Routine BattleWnd::HeroJumpIn() {
    Routine jump = JumpAnimation(true, JumpOutPosition, false);
    co_await std::move(jump);
}

// Monsters use the negated hero offset and so leave in the opposite direction; MonsterJumpIn must
// use the same point to retrace the path.
Routine BattleWnd::MonsterJumpOut() {
    Routine jump = JumpAnimation(false, -JumpOutPosition, true);
    co_await std::move(jump);
}

Routine BattleWnd::MonsterJumpIn() {
    Routine jump = JumpAnimation(false, -JumpOutPosition, false);
    co_await std::move(jump);
}

// The path is taken by value because the routine uses it again after suspending on the mask. The
// hero is a plain pointer and must stay valid across that wait.
Routine BattleWnd::ChangeStyleAnimation(BattleHero* hero, std::string effectPath) {
    // With nothing to play, the units are refreshed and StyleChanging is cleared at once, since
    // ChangeStyleEnd is not called on this path.
    if (!hero || effectPath.empty()) {
        UpdateAllUnit();
        if (HeroInfoObj) HeroInfoObj->StyleChanging = false;
        co_return;
    }
    BattleStarted = true;
    const Velmo::Guid acting = HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid();
    const Velmo::Guid aimed = HeroInfoObj ? HeroInfoObj->Target() : Velmo::Guid();
    const auto mainTarget = HeroInfoObj ? HeroInfoObj->MainTarget() : GameCore::BattleSystem::SkillTargetEnum::NONE;
    for (auto& record : BattleHeroInfos) {
        record.SetSelect(acting);
        if (record.Unit == hero) record.SetIsStyle(hero->IsStyleA());
    }
    for (auto& record : BattleMonsterInfos) record.SetSelect(aimed, mainTarget);
    LeaveCommand();
    Routine mask = SelectMaskShow(false);
    co_await std::move(mask);

    const std::shared_ptr<Prefab> effect = LoadInfo ? LoadInfo->GetChangeStyleEffect(effectPath) : nullptr;
    // A null LoadInfo also ends up here, which is why LoadInfo can be used unchecked further down.
    // Both failure paths still call ChangeStyleEnd, with no editor.
    if (!effect) {
        LogManager::Log("ChangeStyle effect is null, Path = " + effectPath);
        ChangeStyleEnd(nullptr);
        co_return;
    }
    SceneObject& copy = scene()->instantiate(effect->root(), &sceneObject());
    copy.setActive(true);
    GUIExtensions::SetLayer(copy, sceneObject().layer());
    ITimeLineEditor* editor = copy.getComponent<ITimeLineEditor>();
    if (!editor) {
        LogManager::Log("ChangeStyle editor is null, Path = " + effectPath);
        destroy(&copy);
        ChangeStyleEnd(nullptr);
        co_return;
    }
    // The interface is closed only once the effect is known to have a timeline to play.
    CloseOtherOverlay();
    CloseInterface(hero->UniqueId(), {});
    if (SpeedControl) SpeedControl->SetNeedChangeSpeed(true);
    ITimeLineEditor::PlayArgs args;
    args.Attacker = GetHeroControl(hero->UniqueId());
    args.HeroGroupId = std::to_string(hero->SubGroupId());
    args.LoadUnit = LoadInfo->GetUnit(hero->UniqueId());
    // The routine finishes once the timeline has been started; the end of the scene arrives
    // through this callback, which hands the editor to ChangeStyleEnd.
    args.EndAction = Kit::Bound(*this, [](BattleWnd& wnd, ITimeLineEditor& ended) { wnd.ChangeStyleEnd(&ended); });
    editor->PlayInBattle(*this, std::move(args));
}

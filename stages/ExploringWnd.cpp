/*
 * Runs the screen of a running expedition: it counts down to the finish time, asks the server to
 * collect, speed up or cancel, and lets the party's heroes wander over the picture. SetData stores
 * the expedition, matches the walkers to its heroes and starts the opening animation; from then on
 * update drives the countdown and sends the collect once the time has come. Each walker alternates
 * between waiting and one random action, and for running calls back into CalculationHeroRunInfo,
 * which keeps it inside the borders. The departure animation and the guide popup are separate
 * components that destroy themselves and then call their action. The Build functions at the end
 * create the object trees and leave their roots inactive until they are needed.
 */
#include "stages/ExploringWnd.h"

#include <charconv>
#include <set>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "core/Utilities/Probability.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroSD.h"
#include "stages/ExploreExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using namespace GameCore::ExploreSystem::Protocols;
using GameCore::GameSettingContextExtensions;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenPosition;
using Velmo::UI::TweenScale;

namespace {

// One tick is 100 nanoseconds, so a second is ten million ticks; the finish time minus the server
// time arrives in this unit.
constexpr int64_t TicksPerHour = 36'000'000'000;
constexpr int64_t TicksPerMinute = 600'000'000;
constexpr int64_t TicksPerSecond = 10'000'000;
// Text ids of the two buttons, shared by the speed-up and the cancel dialog.
constexpr uint32_t YesText = 1002;
constexpr uint32_t NoText = 1001;

// The offset of one walking step. Diagonals move the full length on both axes, so a diagonal step
// covers about 1.4 times the distance of a straight one.
Vector3 StepOf(DirectionType direction) {
    constexpr float s = ExploringWnd::StepLength;
    switch (direction) {
    case DirectionType::RIGHT_DOWN: return {s, -s, 0.0f};
    case DirectionType::RIGHT: return {s, 0.0f, 0.0f};
    case DirectionType::RIGHT_UP: return {s, s, 0.0f};
    case DirectionType::UP: return {0.0f, s, 0.0f};
    case DirectionType::LEFT_UP: return {-s, s, 0.0f};
    case DirectionType::LEFT: return {-s, 0.0f, 0.0f};
    case DirectionType::LEFT_DOWN: return {-s, -s, 0.0f};
    case DirectionType::DOWN: return {0.0f, -s, 0.0f};
    }
    // A value outside the enum gives a zero step, which PositionCanRun reports as not moved.
    return {};
}

// A part of the step moves only when it is not zero and stays inside the area.
bool PositionCanRun(ExploringHeroRunInfo& info) {
    // The axes are tested separately, so a diagonal walker slides along a border instead of
    // stopping. Going RIGHT_UP from (449.5, -150), x would become 450.3 and is refused, while y
    // becomes -149.2 and the step still counts as moved.
    const Vector3 step = StepOf(info.Direction);
    float x = info.Position.x, y = info.Position.y;
    bool moved = false;
    if (step.x != 0.0f) {
        const float nx = x + step.x;
        if (nx >= ExploringWnd::LeftBorder && nx <= ExploringWnd::RightBorder) {
            x = nx;
            moved = true;
        }
    }
    if (step.y != 0.0f) {
        const float ny = y + step.y;
        if (ny >= ExploringWnd::DownBorder && ny <= ExploringWnd::UpBorder) {
            y = ny;
            moved = true;
        }
    }
    // With both axes refused the position stays untouched, which lets the caller try another
    // direction from the same spot.
    if (!moved) return false;
    // Depth depends on x and y, so it is worked out anew with each step; a kept z would draw the
    // walker in the wrong order against the others.
    info.Position = {x, y, ExploringWnd::CalculationPositionZ(x, y)};
    return true;
}

// Restarts a tween with new end values. They are set before ResetToPlay so that the restart begins
// from them; a missing tween is skipped, which makes the animation optional.
template <class T, class V>
void Play(T* tween, V from, V to, float duration) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->ResetToPlay(true);
}

}  // namespace

// ---- ExploringHero ----

ExploringHero::ActionType ExploringHero::NextFromWait(int32_t r, bool canRun) {
    // For r from 0 to 99, half the draws run, a quarter (0 to 24) show a feeling and a quarter (25
    // to 49) jump. Without a run function the upper half falls through to JUMP, which then takes
    // three draws in four.
    if (r >= 50 && canRun) return ActionType::RUN;
    if (r < 25) return ActionType::FEELING;
    return ActionType::JUMP;
}

// Seven directions own 12 draws each and DOWN takes the remaining 16 (0 to 15). A draw of 63 gives
// UP and 64 gives RIGHT_UP.
DirectionType ExploringHero::DirectionOf(int32_t b) {
    if (b >= 88) return DirectionType::RIGHT_DOWN;
    if (b >= 76) return DirectionType::RIGHT;
    if (b >= 64) return DirectionType::RIGHT_UP;
    if (b >= 52) return DirectionType::UP;
    if (b >= 40) return DirectionType::LEFT_UP;
    if (b >= 28) return DirectionType::LEFT;
    if (b >= 16) return DirectionType::LEFT_DOWN;
    return DirectionType::DOWN;
}

// Scene time in seconds, the clock NextTime is measured on; it reads 0 while the object belongs to
// no scene.
double ExploringHero::Now() const { return scene() ? scene()->time().time : 0.0; }

// Started is cleared first, so an update that still reaches the object after this call does
// nothing.
void ExploringHero::Delete() {
    Started = false;
    destroy(&sceneObject());
}

// Returns to the state that the other actions start from. It leaves NextTime alone: the caller
// sets how long the wait lasts.
void ExploringHero::PlayWait() {
    NowAction = ActionType::WAIT;
    if (m_HeroSD) m_HeroSD->SetSprite("wa", 0, -1, FramesPerSecond);
}

// Needs HeroId filled in beforehand, which UpdateExploringHero does before it activates the
// walker.
void ExploringHero::start() {
    uint32_t id = 0;
    const auto [end, ec] = std::from_chars(HeroId.data(), HeroId.data() + HeroId.size(), id);
    // The whole string must be a number that fits 32 bits. "12a" parses as 12 but leaves end at
    // the "a", so the walker is removed rather than shown with the wrong figure.
    if (HeroId.empty() || ec != std::errc() || end != HeroId.data() + HeroId.size()) {
        Delete();
        return;
    }
    if (m_HeroSD) m_HeroSD->LoadSprite(id);
    PlayWait();
    NextTime = Now() + Velmo::Utilities::Probability::GetRandomFloat(3.0f, 5.0f);
    if (FeelingObj) FeelingObj->setActive(false);
    // Set last: update stays idle until the sprite, the first wait and the hidden bubble are in
    // place.
    Started = true;
}

void ExploringHero::update() {
    if (!Started) return;
    // The action is settled before the step, so a walker that has just chosen RUN moves in this
    // same frame, and one whose run has just ended does not.
    ChangeAction();
    if (NowAction == ActionType::RUN) RunStep();
}

// Moves the state machine on once NextTime has passed. WAIT leads to a random action and each
// action leads back to WAIT, so two actions never follow each other directly.
void ExploringHero::ChangeAction() {
    if (Now() < NextTime) return;
    switch (NowAction) {
    case ActionType::WAIT: {
        const int32_t r = Velmo::Utilities::Probability::GetRandomInt(100);
        // Running is offered only when a run function is set, since RunStep would have nothing to
        // move the walker with.
        NowAction = NextFromWait(r, static_cast<bool>(CalculationRunFunc));
        if (NowAction == ActionType::RUN) {
            // Drawn once per run. Later changes come from RunStep, when a border forces a turn.
            RunInfo.Direction = DirectionOf(Velmo::Utilities::Probability::GetRandomInt(100));
            if (m_HeroSD) m_HeroSD->SetSprite("r-", 0, -1, FramesPerSecond);
        } else if (NowAction == ActionType::FEELING) {
            // An empty or missing atlas hides the picture and skips the draw, because there would
            // be no valid index to pick.
            const size_t count = FeelingAtlas ? FeelingAtlas->spriteCount() : 0;
            if (FeelingObj) FeelingObj->setActive(true);
            if (FeelPic) {
                FeelPic->sceneObject().setActive(count > 0);
                if (count > 0)
                    FeelPic->sprite = FeelingAtlas->sprites()[static_cast<size_t>(
                        Velmo::Utilities::Probability::GetRandomInt(static_cast<int32_t>(count)))];
            }
        } else {
            if (JumpTween) JumpTween->ResetToPlay(true);
            if (ShadowTween) ShadowTween->ResetToPlay(true);
        }
        break;
    }
    case ActionType::RUN: PlayWait(); break;
    case ActionType::JUMP:
        // A jump still in the air returns without touching NextTime, so the check repeats each
        // frame until both tweens have stopped. Going to WAIT earlier would cut the jump off.
        if ((JumpTween && JumpTween->enabled()) || (ShadowTween && ShadowTween->enabled())) return;
        // Puts the body back on the ground and the shadow back to full size before the waiting
        // pose starts.
        if (JumpTween) JumpTween->ResetToBeginning(true);
        if (ShadowTween) ShadowTween->ResetToBeginning(true);
        PlayWait();
        break;
    case ActionType::FEELING:
        if (FeelingObj) FeelingObj->setActive(false);
        PlayWait();
        break;
    }
    // Reached after each change of action, including the return to WAIT: both actions and waits
    // last 3 to 5 seconds, a jump longer if its tweens still run.
    NextTime = Now() + Velmo::Utilities::Probability::GetRandomFloat(3.0f, 5.0f);
}

// Moves the walker one step per update; StepLength is a distance per call, not per second.
void ExploringHero::RunStep() {
    if (!CalculationRunFunc) return;
    // The turn count limits the search of a single step. Carried over from earlier steps it would
    // reach its limit, and the walker could no longer turn away from a border.
    RunInfo.ChangeDirectionTimes = 0;
    RunInfo.Position = transform().localPosition();
    // The whole result is kept, so a direction changed at a border also holds for the following
    // steps.
    RunInfo = CalculationRunFunc(RunInfo);
    switch (RunInfo.Direction) {
    case DirectionType::RIGHT_DOWN:
    case DirectionType::RIGHT:
    case DirectionType::RIGHT_UP: m_Mirrored = true; break;
    case DirectionType::LEFT_UP:
    case DirectionType::LEFT:
    case DirectionType::LEFT_DOWN: m_Mirrored = false; break;
    // Straight up and down say nothing about left or right, so the walker keeps the side it last
    // faced.
    default: break;
    }
    if (m_HeroSD) {
        Vector3 scale = m_HeroSD->transform().localScale();
        // Only the sign of x changes. Taking the absolute value first keeps the size and makes
        // repeated calls harmless, where a plain negation would flip the figure each frame.
        scale.x = m_Mirrored ? -std::abs(scale.x) : std::abs(scale.x);
        m_HeroSD->transform().setLocalScale(scale);
    }
    transform().setLocalPosition(RunInfo.Position);
}

// ---- ExploringWnd ----

uint32_t ExploringWnd::SpeedupCost(int64_t remainingTicks) {
    // The upper bounds are inclusive: exactly 3 hours cost 10, one tick more costs 15. A time
    // already past has a negative remainder and falls into the cheapest step.
    if (remainingTicks <= TicksPerHour) return 5;
    if (remainingTicks <= 3 * TicksPerHour) return 10;
    if (remainingTicks <= 8 * TicksPerHour) return 15;
    return 20;
}

float ExploringWnd::CalculationPositionZ(float x, float y) {
    // The area is 540 wide, so x adds at most 0.54 across it, and one unit of y adds the same
    // 0.54. Height therefore decides the order once two walkers differ by more than one unit, and
    // x only separates those on nearly the same line.
    const float depthPerY = (RightBorder - LeftBorder) / 1000.0f;
    return x / 1000.0f + depthPerY * (y - DownBorder);
}

// Takes one step, turning to the next direction in the enum's order while the current one is
// blocked. It works on a copy and keeps no state, so all walkers can share it.
ExploringHeroRunInfo ExploringWnd::CalculationHeroRunInfo(ExploringHeroRunInfo info) {
    while (!PositionCanRun(info)) {
        // Seven turns after the first attempt cover all eight directions. If even the last is
        // blocked, the position comes back unchanged instead of the loop running on.
        if (info.ChangeDirectionTimes > 6) break;
        ++info.ChangeDirectionTimes;
        // The modulo leads from DOWN (7) back to RIGHT_DOWN (0) and keeps the value inside the
        // enum.
        info.Direction = static_cast<DirectionType>((static_cast<uint8_t>(info.Direction) + 1) % 8);
    }
    return info;
}

// Shows an expedition, or none when data is null; update and both buttons then stay idle. The
// interface and the cancel button are hidden first so that Opening can bring them in.
void ExploringWnd::SetData(ExplorePtr data) {
    if (InterfaceTweenA) InterfaceTweenA->setValue(0.0f);
    if (CancelBtnTweenS) CancelBtnTweenS->transform().setLocalScale(Vector3::zero());
    // A new expedition starts clean; showing the same one again keeps a collect already made.
    if (!data || !NowExplore || data->UniqueId != NowExplore->UniqueId) {
        // ShowResult stops update from asking for the collect again, and a zero NextUpdateTime
        // makes the countdown refresh on the very next update. The comparison needs the old
        // NowExplore, so it comes before the move.
        ShowResult = false;
        NextUpdateTime = 0.0;
    }
    NowExplore = std::move(data);
    if (!NowExplore) return;
    const auto& table = GData::Settings().Explore;
    ExploreXml = table ? table->Find(NowExplore->ExploreId) : nullptr;
    // Without a table row there is no name, picture, walkers or opening, but NowExplore is already
    // set, so update still counts down and collects.
    if (!ExploreXml) return;
    if (ExploreName) ExploreName->setText(Velmo::StrOrEmpty(ExploreXml->Name));
    if (const std::string path = ExploreExtensions::ExploreBackgroundPath(*ExploreXml); !path.empty() && Background) {
        Routine load = GUIExtensions::LoadAsync(m_Pictures, Background, path, true, false);
        startRoutine(std::move(load));
    }
    UpdateExploringHero();
    Routine opening = Opening();
    startRoutine(std::move(opening));
}

// Fades the interface in and then grows the cancel button, 0.2 seconds each. IsOpen is true only
// while this runs, and both click handlers ignore taps during that time.
Routine ExploringWnd::Opening() {
    IsOpen = true;
    Play(InterfaceTweenA.get(), 0.0f, 1.0f, 0.2f);
    co_await WaitForSeconds{0.2f};
    Play(CancelBtnTweenS.get(), Vector3::zero(), Vector3::one(), 0.2f);
    co_await WaitForSeconds{0.2f};
    IsOpen = false;
}

// Brings the walkers in line with the expedition's heroes: missing ones are created, present ones
// keep their place and action, and the rest are removed.
void ExploringWnd::UpdateExploringHero() {
    if (!NowExplore) return;
    std::vector<std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>> heros;
    if (auto* store = dynamic_cast<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase*>(
            GData::Find(StoreSlot::HeroManager))) {
        // Held in a local because the span only points into it and must stay valid during the
        // lookup.
        const auto ids = NowExplore->GetExploreHeroIds();
        for (const auto& hero : store->GetHeros(std::span<const Velmo::Guid>(ids)))
            if (hero) heros.push_back(hero);
    }
    std::set<Velmo::Guid> keep;
    for (const auto& hero : heros) {
        keep.insert(hero->UniqueId);
        // An entry whose walker is gone counts as missing and is built again under the same id.
        if (auto it = ExploringHeros.find(hero->UniqueId); it != ExploringHeros.end() && it->second) continue;
        if (!ExploringHeroTemplate || !HeroParent) continue;
        ExploringHero& walker = scene()->instantiate(*ExploringHeroTemplate, HeroParent.get());
        // New walkers spread randomly over the full width but share one height, which lies inside
        // the walking area.
        const float x = Velmo::Utilities::Probability::GetRandomFloat(LeftBorder, RightBorder);
        walker.transform().setLocalPosition({x, StartY, CalculationPositionZ(x, StartY)});
        walker.HeroId = std::to_string(HeroExtensions::SubGroupId(hero.get()));
        walker.HeroData = hero;
        walker.CalculationRunFunc = &ExploringWnd::CalculationHeroRunInfo;
        // Activated last, so that start finds HeroId and the run function already set.
        walker.sceneObject().setActive(true);
        ExploringHeros[hero->UniqueId] = &walker;
    }
    for (auto it = ExploringHeros.begin(); it != ExploringHeros.end();) {
        if (keep.contains(it->first) && it->second) {
            ++it;
            continue;
        }
        if (it->second) it->second->Delete();
        // erase returns the next entry; advancing the erased iterator would be undefined.
        it = ExploringHeros.erase(it);
    }
}

// Shows or hides the walkers without destroying them, so they keep their positions.
void ExploringWnd::OpenHero(bool open) {
    for (auto& [id, walker] : ExploringHeros)
        if (walker) walker->sceneObject().setActive(open);
}

// The finish time is compared on each call, while the labels are rewritten at most once a second,
// so the collect does not wait for the next label refresh.
void ExploringWnd::update() {
    if (ShowResult || !NowExplore) return;
    const Velmo::DateTime now = GData::ServerTime();
    if (now < NowExplore->FinishTime) {
        const double time = scene()->time().time;
        if (time < NextUpdateTime) return;
        NextUpdateTime = time + 1.0;
        ShowCountdown((NowExplore->FinishTime - now).Ticks());
        return;
    }
    // A speed-up uses the same request. While its reply is out no second finish is sent, and the
    // next update looks again.
    if (m_Finish.Pending()) return;
    // Sets ShowResult before sending, so the following updates return at the top instead of
    // sending the collect each frame.
    ShowCollected();
    SendFinish();
}

void ExploringWnd::ShowCollected() {
    ShowResult = true;
    for (Label* label : {ReciprocalHour.get(), ReciprocalMinute.get(), ReciprocalSecond.get()})
        if (label) label->setText("0");
}

// Splits the time by taking out whole hours, then whole minutes. 37,250,000,000 ticks give 1 hour,
// leaving 1,250,000,000; that gives 2 minutes, leaving 50,000,000, which is 5 seconds. Hours are
// not wrapped into days, and a part of a second is dropped.
void ExploringWnd::ShowCountdown(int64_t ticks) {
    const int64_t hours = ticks / TicksPerHour;
    ticks -= hours * TicksPerHour;
    const int64_t minutes = ticks / TicksPerMinute;
    ticks -= minutes * TicksPerMinute;
    const int64_t seconds = ticks / TicksPerSecond;
    if (ReciprocalHour) ReciprocalHour->setText(std::to_string(hours));
    if (ReciprocalMinute) ReciprocalMinute->setText(std::to_string(minutes));
    if (ReciprocalSecond) ReciprocalSecond->setText(std::to_string(seconds));
}

// Serves both the automatic collect and the confirmed speed-up. NowExplore is tested again because
// the dialog's answer can come after the expedition was cleared.
void ExploringWnd::SendFinish() {
    if (!NowExplore) return;
    auto request = std::make_shared<C2M_FinishExplore>();
    request->ExploreUID = NowExplore->UniqueId;
    m_Finish.Send<M2C_FinishExplore>(std::move(request), {.Blur = false});
}

void ExploringWnd::SendCancel() {
    if (!NowExplore) return;
    auto request = std::make_shared<C2M_CancelExplore>();
    request->ExploreUID = NowExplore->UniqueId;
    m_Cancel.Send<M2C_CancelExplore>(std::move(request), {.Blur = false});
}

void ExploringWnd::ClickSpeedupBtn() {
    if (IsOpen || !NowExplore || m_Finish.Pending()) return;
    // Measured against server time, as in update, so the price follows the same clock as the
    // countdown.
    const int64_t remaining = (NowExplore->FinishTime - GData::ServerTime()).Ticks();
    const uint32_t cost = SpeedupCost(remaining);
    const uint32_t total = GData::CoinManager().TotalPoint();
    // Besides telling the player, this keeps the unsigned total - cost in the dialog from
    // wrapping. With 12 points and a cost of 10 the dialog shows 2 left; a total equal to the cost
    // is accepted and leaves 0.
    if (cost > total) {
        AlertWnd::Create(NotEnoughPointText, 0u);
        return;
    }
    const auto& settings = GData::Settings();
    AlertYesNoWnd::Create(UIHost::GetString(SpeedupTitleText),
                          GameSettingContextExtensions::Format(settings, SpeedupMessageText, cost, total, total - cost),
                          UIHost::GetString(YesText), UIHost::GetString(NoText),
                          Kit::Bound(*this, &ExploringWnd::SendFinish), nullptr, 0.0f);
}

// Sends nothing itself: the request goes out from SendCancel once the player confirms.
void ExploringWnd::ClickCancelBtn() {
    if (IsOpen || !NowExplore || m_Cancel.Pending()) return;
    AlertYesNoWnd::Create(UIHost::GetString(CancelTitleText), UIHost::GetString(CancelMessageText),
                          UIHost::GetString(YesText), UIHost::GetString(NoText),
                          Kit::Bound(*this, &ExploringWnd::SendCancel), nullptr, 0.0f);
}

// ---- ExploreAni ----

void ExploreAni::SetData(const std::vector<uint32_t>& subGroupIds, bool bStart) {
    // Shown first: the figures load on routines, which an inactive object cannot host.
    sceneObject().setActive(true);
    // bStart picks both the row of figures and the matching animator state, P1 or P2.
    auto& set = bStart ? m_StartHeroSDs : m_EndHeroSDs;
    for (size_t i = 0; i < Slots && i < set.size(); ++i) {
        HeroSD* sd = set[i].get();
        if (!sd) continue;
        // Each slot is hidden first and shown again only if it has a hero: with 4 ids, slots 0 to
        // 3 appear and 4 and 5 stay empty. Ids beyond the sixth are not shown.
        sd->sceneObject().setActive(false);
        if (i >= subGroupIds.size()) continue;
        sd->sceneObject().setActive(true);
        sd->LoadSprite(subGroupIds[i]);
        sd->SetSprite("r", 0, -1, ExploringHero::FramesPerSecond);
    }
    if (m_Ani) {
        m_Ani->setEnabled(true);
        m_Ani->play(bStart ? "P1" : "P2");
    }
    // The end is timed by a routine of its own, not by the animator, so the callback also comes
    // when m_Ani is missing.
    Routine end = EndAfterShow();
    startRoutine(std::move(end));
}

Routine ExploreAni::EndAfterShow() {
    co_await WaitForSeconds{ShowSeconds};
    destroy(&sceneObject());
    // The action may destroy what holds this one; it runs last.
    auto action = std::move(m_CallBackAction);
    if (action) action();
}

// The lock is held exactly while the animation is enabled; Hold and Release must stay paired.
void ExploreAni::onEnable() { m_Lock.Hold(); }

void ExploreAni::onDisable() { m_Lock.Release(); }

// ---- ExploreComment ----

void ExploreComment::SetData() {
    // Pushed only once, so calling SetData again does not leave a second entry behind.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &ExploreComment::CloseWnd));
}

void ExploreComment::CloseWnd() {
    // Taken into a local so that it can still run after the popup has been given up for
    // destruction. The close button and the escape entry both end here.
    auto action = std::move(CloseAction);
    m_Escape.Remove();
    destroy(&sceneObject());
    if (action) action();
}

// ---- layouts ----

void BuildExploringHero(SceneObject& root) {
    WindowBuilder<ExploringHero> b(root);
    HeroSD& sd = b.add<HeroSD>("Body/HeroSD", &ExploringHero::m_HeroSD);
    WindowBuilder<HeroSD>::bind(sd, &HeroSD::m_HeroSDPic, b.image("Body/HeroSD"));
    // The jump moves Body, while mirroring scales the HeroSD object below it, so the two never
    // write to the same transform.
    TweenPosition& jump = b.add<TweenPosition>("Body", &ExploringHero::JumpTween);
    jump.from = Vector3::zero();
    jump.to = {0.0f, 30.0f, 0.0f};
    jump.duration = 0.3f;
    jump.style = Velmo::UI::UITweener::Style::PingPongCount;
    jump.playCount = 2;
    jump.setEnabled(false);
    b.image("Shadow");
    // Uses the same duration and play count as the jump, so the shadow shrinks and regrows in step
    // with the body.
    TweenScale& shadow = b.add<TweenScale>("Shadow", &ExploringHero::ShadowTween);
    shadow.from = Vector3::one();
    shadow.to = {0.6f, 0.6f, 1.0f};
    shadow.duration = 0.3f;
    shadow.style = Velmo::UI::UITweener::Style::PingPongCount;
    shadow.playCount = 2;
    shadow.setEnabled(false);
    b.object("FeelingObj", &ExploringHero::FeelingObj).setActive(false);
    b.image("FeelingObj/FeelPic", &ExploringHero::FeelPic);
    b.window().FeelingAtlas = Atlases::Named("FeelingAtlas", Atlases::Numbered("Feeling_{0}", 1, 4));
    // The template itself stays inactive; UpdateExploringHero activates its copies.
    root.setActive(false);
}

void BuildExploringWnd(SceneObject& root) {
    WindowBuilder<ExploringWnd> b(root);
    b.image("Background", &ExploringWnd::Background);
    b.object("HeroParent", &ExploringWnd::HeroParent);
    b.bindTemplate("Templates/ExploringHero", BuildExploringHero, &ExploringWnd::ExploringHeroTemplate);
    // Name, countdown and buttons sit under Interface and fade as one group; the picture and the
    // walkers lie outside it and stay visible.
    b.add<CanvasGroup>("Interface");
    TweenAlpha& fade = b.add<TweenAlpha>("Interface", &ExploringWnd::InterfaceTweenA);
    fade.setEnabled(false);
    b.label("Interface/ExploreName", &ExploringWnd::ExploreName);
    b.label("Interface/Time/Hour", &ExploringWnd::ReciprocalHour);
    b.label("Interface/Time/Minute", &ExploringWnd::ReciprocalMinute);
    b.label("Interface/Time/Second", &ExploringWnd::ReciprocalSecond);
    b.image("Interface/SpeedupBtn", nullptr, "explore_speedup_btn");
    b.button("Interface/SpeedupBtn", &ExploringWnd::ClickSpeedupBtn);
    b.image("Interface/CancelBtn", nullptr, "explore_cancel_btn");
    b.button("Interface/CancelBtn", &ExploringWnd::ClickCancelBtn);
    TweenScale& grow = b.add<TweenScale>("Interface/CancelBtn", &ExploringWnd::CancelBtnTweenS);
    grow.setEnabled(false);
    root.setActive(false);
}

void BuildExploreAni(SceneObject& root) {
    WindowBuilder<ExploreAni> b(root);
    // The road the party sets out on, behind the figures.
    b.image("Ani/Background", nullptr, "explore_departure_bg").raycastTarget = false;
    Animator& ani = b.add<Animator>("Ani", &ExploreAni::m_Ani);
    // The state names must match those SetData plays, and both last as long as EndAfterShow waits.
    ani.addState({"P1", ExploreAni::ShowSeconds, false, {}});
    ani.addState({"P2", ExploreAni::ShowSeconds, false, {}});
    for (size_t i = 0; i < ExploreAni::Slots; ++i) {
        for (const char* set : {"Start", "End"}) {
            const std::string path = std::string("Ani/") + set + "/Hero" + std::to_string(i);
            HeroSD& sd = b.add<HeroSD>(path);
            WindowBuilder<HeroSD>::bind(sd, &HeroSD::m_HeroSDPic, b.image(path));
            // Appended in slot order, so the position in each list is the number in the object's
            // path, such as Ani/Start/Hero0 at index 0.
            b.append(set[0] == 'S' ? &ExploreAni::m_StartHeroSDs : &ExploreAni::m_EndHeroSDs, sd);
            sd.sceneObject().setActive(false);
        }
    }
    root.setActive(false);
}

void BuildExploreComment(SceneObject& root) {
    WindowBuilder<ExploreComment> b(root);
    // The backdrop keeps taps off the expedition screen while the guide is read.
    b.fill("Mask");
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.image("Panel", nullptr, "explore_comment_frame").transform().setSize({720.0f, 560.0f});
    Kit::Text(b, "Panel/Title", ExploreComment::TitleText);
    Kit::Text(b, "Panel/Content", ExploreComment::ContentText);
    Image& close = b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    close.transform().setSize({80.0f, 80.0f});
    // The panel's half size less the button's half size, 360 - 40 and 280 - 40, puts the button in
    // the upper right corner.
    close.transform().setLocalPosition({320.0f, 240.0f, 0.0f});
    b.button("Panel/CloseBtn", &ExploreComment::CloseWnd);
    root.setActive(false);
}

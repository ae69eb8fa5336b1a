/*
 * Plays a story row as a chain of routines: StartSceneIn sets up the background, mood, particles
 * and shocks, StartHeroDebut brings in the portraits or the prop and opens the text, EndDialog
 * plays the exits and asks the window to go on, and StartTransitions bridges two rows. The steps
 * share their state through the window: NowDialog is the row being played, and flags such as
 * IsSceneIn, IsHeroDebut and IsExit stay up while a step runs. Initialize has to run first, since
 * it stores the window and fills the portrait slots. BuildDialogStage makes the template with its
 * layers and particle sources.
 */
#include "story/DialogStage.h"

#include <algorithm>
#include <tuple>

#include "app/GData.h"
#include "core/Serialization/Array.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Kit/ParticleEffect.h"
#include "gamecore/SettingText.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/WindowBuilder.h"
#include "story/DialogExtensions.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogScreen.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"
#include "story/DialogWnd.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;
using namespace GameCore;

namespace {

// The visible area that backgrounds are measured against: what a layer has beyond 1280 x 720 is
// the room it can be aligned or slid in.
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;

const std::string& Text(const Velmo::String& s) { return Velmo::StrOrEmpty(s); }

// Partner ids come from lists in the rows and may match nothing, so callers skip a null result.
const DialogSetting* FindRow(uint32_t id) {
    const auto& table = GData::Settings().Dialog;
    return table ? table->Find(id) : nullptr;
}

// These three positions have a parent part of their own, while the remaining slots share
// CustomPart. SetHeroDebut uses this test to pick both the offset columns and the way a portrait
// is raised in the draw order.
bool IsLeftRightCentre(HeroPos pos) { return pos == HeroPos::LEFT || pos == HeroPos::RIGHT || pos == HeroPos::CENTER; }

void SetGroupAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->setAlpha(alpha);
}

// The look of a profile is the asset's; headless, post-processing's switch is what shows.
void UseProfile(std::string_view) {
    if (GData::PostProcessing) GData::PostProcessing->setEnabled(true);
}
void RestoreProfile() {
    if (GData::PostProcessing) GData::PostProcessing->setEnabled(false);
}

}  // namespace

// --- rows ---------------------------------------------------------------------------------------

bool DialogStage::SameBackground(const DialogSetting& a, const DialogSetting& b) {
    // A row without a background is not the same as anything, not even as another row without one.
    return DialogExtensions::HasBackground(a) && Text(a.BGFolder) == Text(b.BGFolder) && Text(a.BGPic) == Text(b.BGPic);
}

// A DebutTime other than zero replaces all three times, even for INSTANT_SHOW: 0.5 gives 0.5, 0.5,
// 0.5. Zero means "use the defaults of the entrance kind", so an entrance without delay has to be
// asked for with INSTANT_SHOW.
DialogStage::Times DialogStage::DebutTimes(const DialogSetting& row) {
    if (row.DebutTime != 0.0f) return {row.DebutTime, row.DebutTime, row.DebutTime};
    switch (row.HeroDebut) {
    case HeroDebut::INSTANT_SHOW: return {0.0f, 0.0f, 0.0f};
    case HeroDebut::ALPHA_IN: return {0.3f, 0.8f, 0.3f};
    default: return {0.3f, 0.8f, 0.8f};
    }
}

// Follows the same rule as DebutTimes: an ExitTime other than zero wins over the kind of exit.
// HeroExit::NONE gets a zero wait, as there is no exit to wait for.
DialogStage::Times DialogStage::ExitTimes(const DialogSetting& row) {
    if (row.ExitTime != 0.0f) return {row.ExitTime, row.ExitTime, row.ExitTime};
    switch (row.HeroExit) {
    case HeroExit::INSTANT_OUT: return {0.0f, 0.0f, 0.0f};
    case HeroExit::NONE: return {0.3f, 0.8f, 0.0f};
    case HeroExit::ALPHA_OUT: return {0.3f, 0.8f, 0.3f};
    default: return {0.3f, 0.8f, 0.8f};
    }
}

// The 0.3 s and 1.3 s match the times StartSceneIn gives the normal and slow fades, so a fade to
// black takes as long as the fade back.
float DialogStage::SceneOutWait(SceneOut type) {
    switch (type) {
    case SceneOut::NONE: return 0.0f;
    case SceneOut::BLACK_ALPHA_IN_SLOW:
    case SceneOut::WHITE_ALPHA_IN_SLOW: return 1.3f;
    default: return 0.3f;
    }
}

// --- small steps --------------------------------------------------------------------------------

std::shared_ptr<AudioClip> DialogStage::Clip(const Velmo::String& sound) const {
    return W().DialogLoadInfo ? W().DialogLoadInfo->GetSound(Text(sound)) : nullptr;
}

void DialogStage::PlayOnce(const std::string& sound) {
    if (W().DialogLoadInfo) DialogStageKit::PlaySound(W().DialogLoadInfo->GetSound(sound));
}

DialogScreen* DialogStage::Screen() const { return Wnd ? Wnd->m_DialogScreen.get() : nullptr; }

DialogSceneEffects* DialogStage::Effects() const {
    DialogScreen* screen = Screen();
    return screen ? &SceneEffectsOf(*screen) : nullptr;
}

void DialogStage::FrameAlpha(bool isOut, float seconds) {
    if (DialogScreen* screen = Screen()) screen->SetFrameAlpha(isOut, seconds);
}

// A missing source, parent or scene gives null, which the callers store as "no effect running".
// The templates are built inactive, so the copy has to be activated before its particle system is
// played.
SceneObject* DialogStage::Spawn(const Ref<SceneObject>& source, SceneObject* parent) {
    if (!source || !parent || !scene()) return nullptr;
    SceneObject& copy = scene()->instantiate(*source, parent);
    copy.setActive(true);
    if (auto* system = copy.getComponent<ParticleSystem>()) system->play();
    return &copy;
}

// The old copy goes first, so a mood set by two rows in a row has one copy running, started
// afresh. The copy hangs under the stage itself, not under the window's particle part.
void DialogStage::ReplaceMood(Ref<SceneObject>& live, const Ref<SceneObject>& source) {
    destroy(live);
    live = Spawn(source, &sceneObject());
}

// Positions count from 1: value 1 is Heroes[0], the slot under LeftHeroPart. Zero and values past
// the array give null, which callers must check.
DialogHero* DialogStage::SlotOf(HeroPos pos) const {
    const auto index = static_cast<size_t>(pos);
    if (index < 1 || index > Heroes.size()) return nullptr;
    return Heroes[index - 1].get();
}

void DialogStage::SetAllSilent() {
    for (const auto& hero : Heroes)
        if (hero) hero->SetHeroUnTalk();
}

// LiKeDebut leaves its panels up when it finishes; the transitions take them down here, partway
// through, while the screen is changing. Without the panels up it does nothing.
void DialogStage::CloseLiKeDebut() {
    if (!W().IsLiKeDebut) return;
    if (W().LiKeDebutArea) W().LiKeDebutArea->setActive(false);
    W().IsLiKeDebut = false;
}

// A row that names no background keeps the picture and also gets no music change from here.
// Placing the picture is a routine of its own, so it may not be finished when this returns.
void DialogStage::PlaceBackground(const Ref<Image>& layer, const DialogSetting& row) {
    if (!DialogExtensions::HasBackground(row)) return;
    if (layer) startRoutine(W().PlaceBackground(*layer, row));
    W().PlayBgm(row);
}

// --- life ---------------------------------------------------------------------------------------

void DialogStage::Initialize(DialogWnd& wnd) {
    // Stored before the scene check, so the window can be reached even when no slots could be
    // made; the other methods cope with empty slots.
    Wnd = &wnd;
    if (!scene()) return;
    const Ref<SceneObject> parents[] = {wnd.LeftHeroPart, wnd.RightHeroPart, wnd.CenterHeroPart};
    for (size_t i = 0; i < Heroes.size(); ++i) {
        // The first three slots go under the left, right and centre parts in that order, and the
        // rest share CustomPart. SlotOf relies on this order.
        SceneObject* parent = i < 3 ? parents[i].get() : wnd.CustomPart.get();
        if (!DialogHeroTemplate || !parent) continue;
        // Slots stay hidden until a row places a portrait in them.
        DialogHero& hero = scene()->instantiate(*DialogHeroTemplate, parent);
        hero.Initialize(wnd.DialogLoadInfo.get());
        Heroes[i] = &hero;
    }
    // Unlike the portrait slots, the prop is active from the start. If it cannot be made here,
    // StartHeroDebut tries again when a row needs it.
    if (DialogItemTemplate && wnd.ItemPart) {
        DialogItem& item = scene()->instantiate(*DialogItemTemplate, wnd.ItemPart.get());
        item.sceneObject().setActive(true);
        item.Initialize();
        m_DialogItem = &item;
    }
}

void DialogStage::Close() {
    // Routines are stopped first, so that no step resumes after a wait and spawns or moves
    // something once the cleanup below is done. Stopping the window's tween ends a looping scene
    // shock, which runs in the tween and not in a routine.
    stopAllRoutines();
    if (Wnd && Wnd->WndTweenP) DialogStageKit::Stop(Wnd->WndTweenP.get());
    for (Ref<SceneObject>* live : {&m_DreamParticle, &m_MemoriesAParticle, &m_FantasyParticle, &m_HappinessParticle}) {
        destroy(*live);
        *live = nullptr;
    }
}

// --- transitions and backgrounds ----------------------------------------------------------------

Routine DialogStage::StartTransitions(const DialogSetting* next) {
    // NowDialog is still the row that ends, and its Transitions value decides how to leave it.
    // `next` may be null, which is why it is checked before it is read and passed on to ShowTalk
    // as it is.
    const DialogSetting* ending = W().NowDialog;
    if (!ending || ending->Transitions == Transitions::NONE) {
        if (next) W().PlayBgm(*next);
        W().ShowTalk(next);
        co_return;
    }
    W().IsTransitions = true;
    FrameAlpha(true, 0.1f);
    co_await WaitForSeconds{0.1f};
    const Transitions type = ending->Transitions;
    // Placing the picture that already shows would be wasted work, so the layers are touched just
    // when the next row brings a different one.
    const bool newBackground = next && DialogExtensions::HasBackground(*next) && !SameBackground(*next, *ending);
    switch (type) {
    case Transitions::RIGHT_CROSS_BRUSH_LINE:
    case Transitions::LEFT_CROSS_BRUSH_LINE:
    case Transitions::RIGHT_CROSS_BRUSH_CIRCLE_POINT:
    case Transitions::LEFT_CROSS_BRUSH_CIRCLE_POINT:
        // The wipe takes 0.75 + 0.75 = 1.5 s, and the panels and the music change at its midpoint.
        // No background is placed in this case.
        if (DialogSceneEffects* fx = Effects()) fx->SetTransitions(type);
        co_await WaitForSeconds{0.75f};
        CloseLiKeDebut();
        if (next) W().PlayBgm(*next);
        co_await WaitForSeconds{0.75f};
        break;
    case Transitions::FULL_BLACK_ALPHA_IN_AND_OUT:
    case Transitions::FULL_WHITE_ALPHA_IN_AND_OUT:
    case Transitions::FULL_YELLOW_ALPHA_IN_AND_OUT:
    case Transitions::FULL_RED_ALPHA_IN_AND_OUT:
    case Transitions::FULL_GREEN_ALPHA_IN_AND_OUT:
        // The colour gets 1 s to cover the screen, the swap happens beneath it, and the 0.5 s hold
        // gives the background routine time before the colour takes 1 s to clear: 2.5 s
        // altogether.
        if (DialogSceneEffects* fx = Effects()) fx->SetColorAlphaInAndOut(type, true);
        co_await WaitForSeconds{1.0f};
        if (newBackground) PlaceBackground(W().Background, *next);
        CloseLiKeDebut();
        co_await WaitForSeconds{0.5f};
        if (DialogSceneEffects* fx = Effects()) fx->SetColorAlphaInAndOut(type, false);
        co_await WaitForSeconds{1.0f};
        break;
    case Transitions::NEXT_BACKGROUND_ALPHA_IN:
        // The upper layer is made transparent before it is activated, or its previous picture
        // would flash up. The 0.5 s wait below, still at alpha 0, gives the new picture time to be
        // placed.
        SetGroupAlpha(W().AlphaInBackgroundCanvasGroup, 0.0f);
        if (W().AlphaInBackground) W().AlphaInBackground->sceneObject().setActive(true);
        if (newBackground) PlaceBackground(W().AlphaInBackground, *next);
        co_await WaitForSeconds{0.5f};
        CloseLiKeDebut();
        StoryTweens::Play(W().AlphaInBackgroundTweenA.get(), 0.0f, 1.0f, 0.5f);
        co_await WaitForSeconds{0.4f};
        // The picture moves down a layer; the layer keeps its size.
        if (W().Background && W().AlphaInBackground) W().Background->sprite = W().AlphaInBackground->sprite;
        // The lower layer has the sprite but still the old row's position, so it is aligned again
        // for the next row. The upper layer is hidden after this, so there is no gap between the
        // two.
        if (W().Background && next) startRoutine(SetBGAlign(*W().Background, *next));
        if (next) W().PlayBgm(*next);
        if (W().AlphaInBackground) W().AlphaInBackground->sceneObject().setActive(false);
        break;
    case Transitions::CIRCLE_TRANSITIONS:
        // The swap comes 0.25 s in, between the closing and the opening call, and the whole change
        // takes 0.25 + 0.5 + 0.25 = 1 s.
        if (DialogSceneEffects* fx = Effects()) fx->SetCircleTransitions(true);
        co_await WaitForSeconds{0.25f};
        if (newBackground) PlaceBackground(W().Background, *next);
        CloseLiKeDebut();
        co_await WaitForSeconds{0.5f};
        if (DialogSceneEffects* fx = Effects()) fx->SetCircleTransitions(false);
        co_await WaitForSeconds{0.25f};
        break;
    case Transitions::SPOT_RUNNING: {
        // Runs 0.15 + 0.35 + 0.1 = 0.6 s. Post-processing is on from 0.15 s to 0.5 s, with the
        // background changed at the start of that stretch, and the particle copy is destroyed at
        // the end.
        Ref<SceneObject> spot = Spawn(SpotRunningParticle, W().ParticlePart.get());
        co_await WaitForSeconds{0.15f};
        if (W().Background) W().Background->transform().setSize({1000000.0f, W().Background->transform().size().y});
        UseProfile(DynamicBlur_Profile);
        if (newBackground) PlaceBackground(W().Background, *next);
        CloseLiKeDebut();
        co_await WaitForSeconds{0.35f};
        RestoreProfile();
        co_await WaitForSeconds{0.1f};
        destroy(spot);
        break;
    }
    default: break;
    }
    // Lowered before ShowTalk, so that what the next row starts finds the transition over.
    W().IsTransitions = false;
    W().ShowTalk(next);
}

// Completes at once: it runs to its end when started.
Routine DialogStage::SetBGAlign(Image& layer, const DialogSetting& row) {
    // The overhang is taken from the layer as it is now, so the layer must have its final size
    // before this runs.
    const Vector2 size = layer.transform().size();
    const float dx = size.x - kScreenWidth;
    const float dy = size.y - kScreenHeight;
    // During a transition the current row is still the ending one.
    const bool mirror = W().NowDialog && W().NowDialog->SceneMirror != SceneMirror::NONE;
    // The mirror copy is an extra picture that shows for rows with a SceneMirror and is hidden for
    // the others. It is aligned like the layer below, so the two coincide until StartSceneMirror
    // slides the copy away.
    if (Image* copy = W().MirrorBackground.get()) {
        if (mirror) {
            copy->sprite = W().DialogLoadInfo && DialogExtensions::HasBackground(row)
                               ? W().DialogLoadInfo->GetBackground(DialogExtensions::BGPath(row))
                               : nullptr;
            copy->setNativeSize();
        }
        copy->sceneObject().setActive(mirror);
    }
    // Half the overhang brings an edge of the layer to the same edge of the screen. A layer 1480
    // wide has dx = 200, so LEFT puts it at x = 100 and its left edge at 100 - 740 = -640, the
    // left edge of a 1280 screen. Without an alignment it stays centred.
    Vector3 at;
    switch (row.SceneAlign) {
    case SceneAlign::TOP: at = {0.0f, -dy / 2.0f, 0.0f}; break;
    case SceneAlign::DOWN: at = {0.0f, dy / 2.0f, 0.0f}; break;
    case SceneAlign::LEFT: at = {dx / 2.0f, 0.0f, 0.0f}; break;
    case SceneAlign::RIGHT: at = {-dx / 2.0f, 0.0f, 0.0f}; break;
    default: break;
    }
    layer.transform().setLocalPosition(at);
    // An earlier slide is stopped first, or it would go on moving the copy from its new place.
    // StartSceneMirror later takes this position as its starting point.
    if (mirror && W().MirrorBackground) {
        DialogStageKit::Stop(W().MirrorTweenP.get());
        W().MirrorBackground->transform().setLocalPosition(at);
        SetGroupAlpha(W().MirrorBackgroundCanvasGroup, 1.0f);
    }
    co_return;
}

// Slides the mirror copy towards one edge of the background, starting when the scene-in is over.
// It runs beside the other steps and marks its time with IsSceneMirror, not IsSceneIn, so the
// entrance does not wait for it.
Routine DialogStage::StartSceneMirror(float sceneInTime) {
    W().IsSceneMirror = true;
    if (sceneInTime > 0.0f) co_await WaitForSeconds{sceneInTime};
    const DialogSetting* row = W().NowDialog;
    const Vector3 from = W().MirrorBackground ? W().MirrorBackground->transform().localPosition() : Vector3{};
    const Vector2 size = W().Background ? W().Background->transform().size() : Vector2{};
    const float dx = size.x - kScreenWidth;
    const float dy = size.y - kScreenHeight;
    Vector3 target;
    // The targets use the same half overhang as SetBGAlign, so GOTOLEFT ends where a LEFT
    // alignment would put the picture. The axis that does not move keeps the value it starts from.
    switch (row ? row->SceneMirror : SceneMirror::NONE) {
    case SceneMirror::GOTOTOP: target = {from.x, -dy / 2.0f, 0.0f}; break;
    case SceneMirror::GOTODOWN: target = {from.x, dy / 2.0f, 0.0f}; break;
    case SceneMirror::GOTOLEFT: target = {dx / 2.0f, from.y, 0.0f}; break;
    case SceneMirror::GOTORIGHT: target = {-dx / 2.0f, from.y, 0.0f}; break;
    default: break;
    }
    // A MirrorTime of zero stands for one second, not for a jump.
    const float duration = row && row->MirrorTime != 0.0f ? row->MirrorTime : 1.0f;
    StoryTweens::Play(W().MirrorTweenP.get(), from, target, duration);
    co_await WaitForSeconds{duration};
    W().IsSceneMirror = false;
}

// --- scene-in -----------------------------------------------------------------------------------

Routine DialogStage::StartSceneIn(bool afterFirstDebut) {
    // The row is read once and kept across the waits, so the later steps go on with the row this
    // scene-in began with.
    const DialogSetting* row = W().NowDialog;
    if (!row) co_return;
    W().IsSceneIn = true;
    // The text frame fades out first when the row does something to the whole scene. Taking back a
    // mood or a particle effect does not count, but a shock revert does, since it differs from
    // SceneShock::NONE.
    const bool covered =
        row->SceneIn != SceneIn::NONE || row->SceneMask != SceneMask::NONE ||
        (row->Situation != Situation::NONE && row->Situation != Situation::SITUATION_REVERT) ||
        (row->SceneParticle != SceneParticle::NONE && row->SceneParticle != SceneParticle::CONTINUE_PARTICLE_REVERT) ||
        row->SceneShock != SceneShock::NONE || row->SceneEffect != SceneEffect::NONE;
    if (covered) {
        FrameAlpha(true, 0.1f);
        co_await WaitForSeconds{0.1f};
    }
    PlayOnce(Text(row->SceneInSound));
    W().DestroyPreLoad();
    // This time is set by the kind of scene-in but waited for at the very end, so that the mask,
    // mood, particles and entrance start while the screen is still clearing.
    float sceneInTime = 0.0f;
    bool started = false;
    // Starts the entrance under the cover, for rows that have one, and tells the caller whether to
    // allow it a head start of 0.2 s. `started` keeps the end of this routine from starting it a
    // second time. The text still comes later, as StartHeroDebut holds it until IsSceneIn drops.
    auto startEarly = [&] {
        if (!DialogExtensions::IsHeroDebut(*row)) return false;
        startRoutine(StartHeroDebut());
        started = true;
        return true;
    };
    auto screenIn = [&] {
        if (DialogSceneEffects* fx = Effects()) fx->SetSceneIn(row);
    };
    // A previous row without a scene-out left its picture uncovered, so the fades below allow 0.05
    // s more after setting up the screen effect. In the normal fade that wait comes before the
    // background is replaced.
    const bool afterPlainRow = W().LastDialog && W().LastDialog->SceneOut == SceneOut::NONE;
    switch (row->SceneIn) {
    case SceneIn::BLACK_ALPHA_OUT:
    case SceneIn::WHITE_ALPHA_OUT:
        sceneInTime = 0.3f;
        if (startEarly()) co_await WaitForSeconds{0.2f};
        screenIn();
        if (afterPlainRow) co_await WaitForSeconds{0.05f};
        PlaceBackground(W().Background, *row);
        break;
    case SceneIn::BLACK_ALPHA_OUT_SLOW:
    case SceneIn::WHITE_ALPHA_OUT_SLOW:
        sceneInTime = 1.3f;
        PlaceBackground(W().Background, *row);
        if (startEarly()) co_await WaitForSeconds{0.2f};
        screenIn();
        if (afterPlainRow) co_await WaitForSeconds{0.05f};
        break;
    case SceneIn::LEFT_CROSS_BRUSH_LINE:
    case SceneIn::RIGHT_CROSS_BRUSH_LINE:
    case SceneIn::LEFT_CROSS_BRUSH_CIRCLE_POINT:
    case SceneIn::RIGHT_CROSS_BRUSH_CIRCLE_POINT:
        sceneInTime = 1.5f;
        PlaceBackground(W().Background, *row);
        screenIn();
        startEarly();
        break;
    case SceneIn::OPEN_EYE:
        PlaceBackground(W().Background, *row);
        startEarly();
        break;
    case SceneIn::DREAM:
        sceneInTime = 2.0f;
        if (startEarly()) co_await WaitForSeconds{0.2f};
        screenIn();
        PlaceBackground(W().Background, *row);
        break;
    default: PlaceBackground(W().Background, *row); break;
    }
    // Started after the switch because that settles sceneInTime, which the slide waits out before
    // it moves.
    if (row->SceneMirror != SceneMirror::NONE) startRoutine(StartSceneMirror(sceneInTime));
    if (DialogSceneEffects* fx = Effects()) fx->SetSceneMask(row);

    // A mood outlasts its row: it stays until SITUATION_REVERT or Close. Since a row replaces the
    // particles of its own mood and leaves the other kinds alone, DREAM followed by FANTASY has
    // both running.
    switch (row->Situation) {
    case Situation::MEMORIESA:
        if (MemoriesAObj) MemoriesAObj->setActive(true);
        if (MemoriesBObj) MemoriesBObj->setActive(false);
        ReplaceMood(m_MemoriesAParticle, MemoriesAParticle);
        UseProfile(MemoriesA_Profile);
        break;
    case Situation::MEMORIESB:
        if (MemoriesAObj) MemoriesAObj->setActive(false);
        if (MemoriesBObj) MemoriesBObj->setActive(true);
        UseProfile(MemoriesB_Profile);
        break;
    case Situation::DREAM: ReplaceMood(m_DreamParticle, DreamParticle); break;
    case Situation::SITUATION_REVERT:
        if (MemoriesAObj) MemoriesAObj->setActive(false);
        if (MemoriesBObj) MemoriesBObj->setActive(false);
        RestoreProfile();
        for (Ref<SceneObject>* live : {&m_DreamParticle, &m_MemoriesAParticle, &m_FantasyParticle, &m_HappinessParticle}) {
            destroy(*live);
            *live = nullptr;
        }
        break;
    case Situation::HAPPINESS: ReplaceMood(m_HappinessParticle, HappinessParticle); break;
    case Situation::FANTASY: ReplaceMood(m_FantasyParticle, FantasyParticle); break;
    default: break;
    }

    // The enum value is the index into the templates. The range check and the null check below let
    // kinds without a template pass quietly.
    const auto particle = static_cast<size_t>(row->SceneParticle);
    if (row->SceneParticle == SceneParticle::CONTINUE_PARTICLE_REVERT) {
        for (const auto& p : W().Particles) destroy(p);
    } else if (particle < ParticleTemplates.size() && ParticleTemplates[particle] && W().ParticlePart && scene()) {
        SceneObject& copy = scene()->instantiate(*ParticleTemplates[particle], W().ParticlePart.get());
        // Placed while still inactive, so the effect does not appear at the template's position
        // first.
        copy.transform().setLocalPosition({row->SceneParticle_X, row->SceneParticle_Y, 0.0f});
        copy.setActive(true);
        W().Particles.emplace_back(&copy);
        // Nested systems are recorded next to the copy, inactive ones included, so a later
        // CONTINUE_PARTICLE_REVERT reaches them too.
        for (ParticleSystem* system : copy.getComponentsInChildren<ParticleSystem>(true))
            W().Particles.emplace_back(&system->sceneObject());
    }

    // The introduction card makes a row run through here twice: the first pass shows the card, and
    // closing it leads through RevertDebut to a second pass with afterFirstDebut set, which must
    // not show it again.
    if (row->SceneEffect == SceneEffect::HERO_FIRST_DEBUT) {
        if (!afterFirstDebut) {
            if (DialogScreen* screen = Screen()) screen->SetTopFrame(false);
            W().IsHeroOnesDebut = true;
            for (const auto& hero : Heroes)
                if (hero && hero->sceneObject().activeSelf()) hero->HeroAlpha(true);
            if (DialogScreen* screen = Screen()) screen->DialogFrameMove(true, false);
            co_await WaitForSeconds{0.6f};
            if (DialogHeroFirstDebutTemplate && DialogheroFirstDebutPart && scene()) {
                DialogHeroFirstDebut& card =
                    scene()->instantiate(*DialogHeroFirstDebutTemplate, DialogheroFirstDebutPart.get());
                card.sceneObject().setActive(true);
                // The card may be closed when the stage is already gone, so the callback holds a
                // Ref and checks it instead of capturing the bare pointer.
                card.CloseAction = [self = Ref<DialogStage>(this)] {
                    if (self) self->CloseFirstDebut();
                };
                card.m_DialogLoadInfo = W().DialogLoadInfo.get();
                m_FirstDebut = &card;
                card.SetData(row);
            }
        }
    } else if (DialogSceneEffects* fx = Effects()) {
        fx->SetSceneEffect(row);
    }

    // The continuous kinds are handled here and return at once. A single shock is awaited below,
    // which holds the entrance or the panels back for its 0.25 s unless the entrance was started
    // early.
    ShakeScene(row->SceneShock);
    if (row->SceneShock == SceneShock::SCENE_SHOCK_ONCE || row->SceneShock == SceneShock::SCENE_BIG_SHOCK_ONCE) {
        Routine shake = ShakeOnce(row->SceneShock == SceneShock::SCENE_SHOCK_ONCE ? 10.0f : 20.0f);
        co_await std::move(shake);
    }

    // A row reaches its text in one of three ways: narration through the window, the panels, which
    // open the dialog themselves, or the normal entrance.
    if (row->NameType == NameType::NARRATING_STORY) {
        W().OpenNarratingStory(*row);
    } else if (row->Li_Ke_Debut == Solution::YES) {
        Routine panels = LiKeDebut(row);
        co_await std::move(panels);
    } else if (!started) {
        startRoutine(StartHeroDebut());
    }
    if (sceneInTime > 0.0f) co_await WaitForSeconds{sceneInTime};
    // This releases the loop at the end of StartHeroDebut. A way out of this routine that left the
    // flag up would keep the text from ever opening.
    W().IsSceneIn = false;
}

void DialogStage::ShakeScene(GameCore::SceneShock type) {
    Velmo::UI::TweenPosition* shake = W().WndTweenP.get();
    if (!shake) return;
    switch (type) {
    case SceneShock::SCENE_CONTINUE_SHOCK_ONCE:
    case SceneShock::SCENE_CONTINUE_BIG_SHOCK: {
        // Both kinds loop, including the one whose name ends in ONCE, until CONTINUE_REVERT or
        // Close stops the tween.
        const float height = type == SceneShock::SCENE_CONTINUE_SHOCK_ONCE ? 3.0f : 15.0f;
        shake->style = Velmo::UI::UITweener::Style::Loop;
        StoryTweens::Play(shake, Vector3{0.0f, height, 0.0f}, Vector3{0.0f, -height, 0.0f}, 0.125f);
        break;
    }
    case SceneShock::CONTINUE_REVERT:
        // Stopped in mid-swing the window would stay off centre, so it is put back at the origin,
        // after the stop so that the tween cannot move it again.
        DialogStageKit::Stop(shake);
        shake->transform().setLocalPosition({});
        break;
    default: break;
    }
}

Routine DialogStage::ShakeOnce(float height) {
    if (!W().WndTweenP) co_return;
    // The same tween serves the looping shocks. Without setting Count here, a style left at Loop
    // would repeat the legs; it also means that a single shock ends a loop that was running.
    W().WndTweenP->style = Velmo::UI::UITweener::Style::Count;
    auto to = [this](float y, float seconds) {
        StoryTweens::Play(W().WndTweenP.get(), W().WndTweenP->transform().localPosition(), Vector3{0.0f, y, 0.0f},
                          seconds);
    };
    to(height, 0.0625f);
    co_await WaitForSeconds{0.0625f};
    to(-height, 0.125f);
    co_await WaitForSeconds{0.125f};
    to(0.0f, 0.0625f);
    co_await WaitForSeconds{0.0625f};
}

Routine DialogStage::LiKeDebut(const DialogSetting* row) {
    W().IsLiKeDebut = true;
    // Alpha and positions are reset before the area is activated, or the panels would show for a
    // moment as an earlier run left them.
    for (const auto& group : {LiKeDebutLeftCanvasGroup, LiKeDebutCenterCanvasGroup, LiKeDebutRightCanvasGroup})
        if (group) group->setAlpha(0.0f);
    const Vector3 left{-648.0f, -107.0f, 0.0f}, centre{90.0f, 0.0f, 0.0f}, right{500.0f, 200.0f, 0.0f};
    for (auto [tween, at] : {std::pair{LiKeDebutLeftTweenP, left}, std::pair{LiKeDebutCenterTweenP, centre},
                             std::pair{LiKeDebutRightTweenP, right}})
        if (tween) tween->transform().setLocalPosition(at);
    if (W().LiKeDebutArea) W().LiKeDebutArea->setActive(true);

    // The right panel comes first, the left one 1.3 s later, and the centre one 1.3 s after that,
    // while both side panels fade out. With the last two seconds the sequence takes 4.6 s.
    StoryTweens::Play(LiKeDebutRightTweenA.get(), 0.0f, 1.0f, 1.0f);
    StoryTweens::Play(LiKeDebutRightTweenP.get(), right, Vector3{500.0f, 70.0f, 0.0f}, 1.0f);
    co_await WaitForSeconds{1.0f};
    StoryTweens::Play(LiKeDebutRightTweenP.get(), Vector3{500.0f, 70.0f, 0.0f}, Vector3{500.0f, 71.0f, 0.0f}, 0.1f);
    co_await WaitForSeconds{0.3f};
    StoryTweens::Play(LiKeDebutLeftTweenA.get(), 0.0f, 1.0f, 1.0f);
    StoryTweens::Play(LiKeDebutLeftTweenP.get(), left, Vector3{-485.0f, -107.0f, 0.0f}, 1.0f);
    co_await WaitForSeconds{1.0f};
    StoryTweens::Play(LiKeDebutLeftTweenP.get(), Vector3{-485.0f, -107.0f, 0.0f}, Vector3{-486.0f, -107.0f, 0.0f}, 0.1f);
    co_await WaitForSeconds{0.3f};
    StoryTweens::Play(LiKeDebutCenterTweenA.get(), 0.0f, 1.0f, 1.0f);
    StoryTweens::Play(LiKeDebutCenterTweenP.get(), centre, Vector3{-1.0f, 0.0f, 0.0f}, 1.0f);
    StoryTweens::Play(LiKeDebutRightTweenA.get(), 1.0f, 0.0f, 1.0f);
    StoryTweens::Play(LiKeDebutLeftTweenA.get(), 1.0f, 0.0f, 1.0f);
    co_await WaitForSeconds{1.0f};
    StoryTweens::Play(LiKeDebutCenterTweenP.get(), Vector3{-1.0f, 0.0f, 0.0f}, Vector3{}, 0.1f);
    co_await WaitForSeconds{1.0f};
    // The branch of StartSceneIn that awaits this does not start StartHeroDebut, so the text has
    // to be opened here.
    if (DialogScreen* screen = Screen()) screen->OpenDialog(row);
}

void DialogStage::CloseFirstDebut() { startRoutine(RevertDebut()); }

Routine DialogStage::RevertDebut() {
    // Without a card up there is nothing to take back, and going on would play the scene-in again.
    if (!W().IsHeroOnesDebut) co_return;
    co_await WaitForSeconds{0.25f};
    if (DialogScreen* screen = Screen()) screen->DialogFrameMove(true, false);
    for (const auto& hero : Heroes)
        if (hero && hero->sceneObject().activeSelf()) hero->HeroAlpha(false);
    // Lowered before the row starts again, so the second pass does not run as if the card were
    // still up.
    W().IsHeroOnesDebut = false;
    co_await WaitForSeconds{0.3f};
    if (DialogScreen* screen = Screen()) screen->SetTopFrame(true);
    const DialogSetting* row = W().NowDialog;
    // A title row has its own display, so it gets its background and title directly instead of a
    // second scene-in.
    if (row && row->NameType == NameType::TITLE) {
        PlaceBackground(W().Background, *row);
        W().OpenTitle(*row);
    } else {
        startRoutine(StartSceneIn(true));
    }
}

// --- entrance -----------------------------------------------------------------------------------

void DialogStage::SetHeroDebut(const DialogSetting& d, bool needSetHierarchy, HeroMaterial material) {
    // Called for the row itself with needSetHierarchy true and then for its partners with false. A
    // row without a portrait leaves nobody on stage speaking.
    if (d.HeroPicId == 0) {
        SetAllSilent();
        return;
    }
    // `material` is the main row's value for partners too, so one setting governs the whole group.
    // For other materials a partner must not silence everyone, as that would undo the speaker the
    // main row has just set.
    if (material == HeroMaterial::ALL_GRAY) {
        SetAllSilent();
    } else if (material == HeroMaterial::ALL_LIGHT) {
        for (const auto& hero : Heroes)
            if (hero) hero->SetHeroTalk();
    } else if (needSetHierarchy) {
        SetAllSilent();
    }
    // Takes back the raise the previous speaker got before a new one is given; otherwise the parts
    // would climb further with each row.
    if (needSetHierarchy && LastHeroMoveHierarchy)
        GUIExtensions::MoveInHierarchy(*LastHeroMoveHierarchy, -HeroHierarchyIndex);
    const Times t = DebutTimes(d);
    DialogHero* slot = SlotOf(d.HeroPos);
    if (!slot) {
        SetAllSilent();
        return;
    }
    const bool lrc = IsLeftRightCentre(d.HeroPos);
    slot->sceneObject().setActive(true);
    // The side and centre positions read the move offsets, the custom ones their own coordinates.
    // A partner comes in with face "01" whatever its row names.
    slot->SetData(d.HeroPicId, needSetHierarchy ? Text(d.HeroFaceId) : "01", d.HeroPicMaterial, d.HeroFacing,
                  lrc ? Vector3{d.HeroPicMove_X, d.HeroPicMove_Y, 0.0f} : Vector3{d.CustomHero_X, d.CustomHero_Y, 0.0f});
    // ALL_LIGHT makes partners look like speakers as well and ALL_GRAY nobody. Otherwise it is the
    // main row's portrait, and just if the row has a line: an empty Talk leaves it silent.
    const bool speaking = material == HeroMaterial::ALL_LIGHT ||
                          (material != HeroMaterial::ALL_GRAY && needSetHierarchy && !Text(d.Talk).empty());
    if (speaking)
        slot->SetHeroTalk();
    else
        slot->SetHeroUnTalk();
    slot->SetDebutPosition(d.HeroDebut, d.Id);
    slot->SetDebut(d.Id, d.HeroDebut, t.alpha, t.move, d.Facial, d.FacialPos, d.Facial_X, d.Facial_Y, !needSetHierarchy,
                   Clip(d.HeroDebutSound), d.FacialSoundClose);
    // Partners leave the draw order alone, so the main row's portrait stays in front of them.
    if (!needSetHierarchy) return;
    // A side or centre portrait is alone in its part, so raising the part is enough. Custom
    // portraits share one, so the part is raised and then the slot within it, with a second record
    // to take that inner raise back later.
    if (lrc) {
        if (SceneObject* parent = slot->sceneObject().parent()) {
            GUIExtensions::MoveInHierarchy(*parent, HeroHierarchyIndex);
            LastHeroMoveHierarchy = parent;
        }
    } else {
        if (W().CustomPart) {
            GUIExtensions::MoveInHierarchy(*W().CustomPart, HeroHierarchyIndex);
            LastHeroMoveHierarchy = W().CustomPart;
        }
        if (LastCustomHeroMoveHierarchy)
            GUIExtensions::MoveInHierarchy(*LastCustomHeroMoveHierarchy, -CustomHeroHierarchyIndex);
        GUIExtensions::MoveInHierarchy(slot->sceneObject(), CustomHeroHierarchyIndex);
        LastCustomHeroMoveHierarchy = &slot->sceneObject();
    }
}

Routine DialogStage::StartHeroDebut() {
    const DialogSetting* row = W().NowDialog;
    if (!row) co_return;
    W().IsHeroDebut = true;
    // An empty entry lets the running loop play on, "0" stops it, and another name stops it and
    // starts the new one.
    const std::string& loop = Text(row->SceneRepeatSound);
    if (!loop.empty()) {
        DialogStageKit::StopSound(W().LoopSoundPlayer);
        if (loop != "0" && W().DialogLoadInfo)
            W().LoopSoundPlayer = DialogStageKit::PlaySound(W().DialogLoadInfo->GetSound(loop), true);
    }
    const std::vector<uint32_t> partners =
        GameCore::SettingText::ListOrEmpty("dialog_1.xml or dialog_2.xml", [&] { return row->DebutSameTimeDialogIds(); });
    if (row->ItemId != 0) {
        if (!partners.empty()) {
            FrameAlpha(true, 0.1f);
            co_await WaitForSeconds{0.1f};
        }
        SetAllSilent();
        // The prop may be missing because Initialize had no part or template for it, so it is made
        // on first need.
        if (!m_DialogItem && DialogItemTemplate && W().ItemPart && scene()) {
            DialogItem& item = scene()->instantiate(*DialogItemTemplate, W().ItemPart.get());
            item.sceneObject().setActive(true);
            item.Initialize();
            m_DialogItem = &item;
        }
        if (m_DialogItem) {
            const Times t = DebutTimes(*row);
            m_DialogItem->SetData(row, W().DialogLoadInfo ? W().DialogLoadInfo->GetItem(row->ItemId) : nullptr);
            m_DialogItem->SetDebutPosition(row->HeroDebut);
            m_DialogItem->SetDebut(row->Id, row->HeroDebut, t.alpha, t.move, Clip(row->HeroDebutSound));
        }
    } else {
        // A partner is recorded when it enters with another row. When its own row comes up, the
        // portrait is already in place, so the frame need not fade out for it, unless that row
        // brings partners itself, and no entrance wait follows.
        const bool recorded = DebutRecords.contains(row->Id);
        if (recorded ? !partners.empty() : row->HeroDebut != HeroDebut::INSTANT_SHOW) {
            FrameAlpha(true, 0.1f);
            co_await WaitForSeconds{0.1f};
        }
        SetHeroDebut(*row, true, row->HeroPicMaterial);
        // The order of the list matters. Waits of 0.8 by default, then a DebutTime of 0.2, then an
        // ALPHA_IN default of 0.3 take this through 0.8, 0.2 and 0.3.
        float partnerWait = 0.0f;
        for (uint32_t id : partners) {
            const DialogSetting* p = FindRow(id);
            if (!p) continue;
            // An explicit time replaces whatever larger default came before it.
            partnerWait = p->DebutTime != 0.0f ? p->DebutTime : std::max(partnerWait, DebutTimes(*p).wait);
            SetHeroDebut(*p, false, row->HeroPicMaterial);
            DebutRecords.try_emplace(id, p->HeroDebut);
        }
        // The main row and its partners move at the same time, so the longer of the two waits
        // covers both.
        const float own = DebutTimes(*row).wait;
        if (!DebutRecords.contains(row->Id) && (row->HeroDebut != HeroDebut::INSTANT_SHOW || !partners.empty())) {
            const float wait = std::max(partnerWait, own);
            if (wait > 0.0f) co_await WaitForSeconds{wait};
        }
        // Comes after the entrance wait, so the shake does not mix with the move that brings the
        // portrait in. The 0.25 s below is the length of one full swing in DialogShake.
        SetHeroShock();
        if (row->HeroShock == HeroShock::HERO_PIC_SHAKE_LR_ONCE || row->HeroShock == HeroShock::HERO_PIC_SHAKE_UD_ONCE)
            co_await WaitForSeconds{0.25f};
    }
    while (W().IsSceneIn) co_await NextFrame{};
    // The loop above is what lets an entrance start early under a cover: however soon the
    // portraits are in, the text opens after StartSceneIn has dropped its flag.
    W().IsHeroDebut = false;
    if (DialogScreen* screen = Screen()) screen->OpenDialog(row);
}

void DialogStage::SetHeroShock() {
    if (!W().NowDialog) return;
    if (DialogHero* slot = SlotOf(W().NowDialog->HeroPos)) slot->SetHeroShock(W().NowDialog->HeroShock);
}

// --- end of row ---------------------------------------------------------------------------------

void DialogStage::SetHeroExit(const DialogSetting& aDialog, float alphaTime, float moveTime) {
    // Exit kind and sound come from the row passed in, which may be a partner's, while the times
    // are the caller's choice.
    if (DialogHero* slot = SlotOf(aDialog.HeroPos))
        slot->SetExit(aDialog.HeroExit, alphaTime, moveTime, Clip(aDialog.HeroExitSound));
}

void DialogStage::PropExit(HeroExit exit, float alphaTime, float moveTime, std::shared_ptr<AudioClip> clip) {
    // Asking a prop to leave that is not in does nothing, so callers need not check first.
    if (m_DialogItem && m_DialogItem->IsDebut()) m_DialogItem->SetExit(exit, alphaTime, moveTime, std::move(clip));
}

// The effect and the sound are started even for SceneOut::NONE; just the wait is left out then.
Routine DialogStage::SceneOutStep(const DialogSetting& row) {
    if (DialogSceneEffects* fx = Effects()) fx->SetSceneOut(row.SceneOut);
    PlayOnce(Text(row.SceneOutSound));
    const float wait = SceneOutWait(row.SceneOut);
    if (wait > 0.0f) co_await WaitForSeconds{wait};
}

Routine DialogStage::EndDialog() {
    const DialogSetting* row = W().NowDialog;
    if (!row) co_return;
    W().IsExit = true;
    if (row->DialogTalkDelayTime > 0.0f) co_await WaitForSeconds{row->DialogTalkDelayTime};
    const std::vector<uint32_t> partners =
        GameCore::SettingText::ListOrEmpty("dialog_1.xml or dialog_2.xml", [&] { return row->ExitSameTimeDialogIds(); });
    // The text frame stays up when nothing leaves and the scene does not change, so plain lines
    // follow one another without a flicker.
    if (row->HeroExit != HeroExit::NONE || !partners.empty() || row->SceneOut != SceneOut::NONE) {
        FrameAlpha(true, 0.1f);
        co_await WaitForSeconds{0.1f};
    }
    for (const auto& hero : Heroes)
        if (hero) hero->FinishFace();
    const Times t = ExitTimes(*row);
    const auto clip = Clip(row->HeroExitSound);
    // The whole stage leaves by this one row's exit kind, times and sound, whatever rows the
    // portraits came in with.
    auto everyoneLeaves = [&] {
        for (const auto& hero : Heroes)
            if (hero) hero->SetExit(row->HeroExit, t.alpha, t.move, clip);
        PropExit(row->HeroExit, t.alpha, t.move, clip);
    };
    auto ownExit = [&] {
        if (row->ItemId == 0)
            SetHeroExit(*row, t.alpha, t.move);
        else
            PropExit(row->HeroExit, t.alpha, t.move, clip);
    };
    // The order turns on INSTANT_OUT. Portraits that vanish at once go after the scene-out, so the
    // screen effect comes before the cut; those that fade or move leave first, while they can
    // still be seen.
    if (row->AllHeroExit == Solution::YES && row->HeroExit == HeroExit::INSTANT_OUT) {
        Routine out = SceneOutStep(*row);
        co_await std::move(out);
        everyoneLeaves();
        if (t.wait > 0.0f) co_await WaitForSeconds{t.wait};
    } else if (row->AllHeroExit == Solution::YES) {
        everyoneLeaves();
        if (t.wait > 0.0f) co_await WaitForSeconds{t.wait};
        Routine out = SceneOutStep(*row);
        co_await std::move(out);
    } else if (row->HeroExit == HeroExit::NONE) {
        Routine out = SceneOutStep(*row);
        co_await std::move(out);
    } else {
        // Combines the partners' times as StartHeroDebut does: an explicit ExitTime replaces what
        // came before it, while a default can just lengthen the wait.
        float partnerWait = 0.0f;
        for (uint32_t id : partners) {
            const DialogSetting* p = FindRow(id);
            if (!p) continue;
            const Times pt = ExitTimes(*p);
            partnerWait = p->ExitTime != 0.0f ? p->ExitTime : std::max(partnerWait, pt.wait);
            if (p->ItemId == 0)
                SetHeroExit(*p, pt.alpha, pt.move);
            else
                PropExit(p->HeroExit, t.alpha, t.move, Clip(p->HeroExitSound));
        }
        if (row->HeroExit != HeroExit::INSTANT_OUT) {
            ownExit();
            // The exits run side by side, so the longer wait has to pass before the scene-out
            // begins.
            const float wait = std::max(partnerWait, t.wait);
            if (wait > 0.0f) co_await WaitForSeconds{wait};
            Routine out = SceneOutStep(*row);
            co_await std::move(out);
        } else {
            Routine out = SceneOutStep(*row);
            co_await std::move(out);
            ownExit();
        }
    }
    // Lowered before CheckNext, which may begin the next row: that row must not find the old exit
    // still marked as running.
    W().IsExit = false;
    W().CheckNext();
}

// Reports the references the stage gathers while it plays. The particle templates are not listed,
// as BuildDialogStage records them through recordRef.
void DialogStage::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Wnd);
    for (auto& hero : Heroes) v(hero);
    v(m_DialogItem);
    v(LastHeroMoveHierarchy);
    v(LastCustomHeroMoveHierarchy);
    v(m_DreamParticle);
    v(m_MemoriesAParticle);
    v(m_HappinessParticle);
    v(m_FantasyParticle);
    v(m_FirstDebut);
}

namespace {

// Particle template names by SceneParticle.
constexpr std::array<std::string_view, DialogStage::ParticleKinds> kParticleNames = {
    "",
    "ShockPartcile",
    "CutPartcile",
    "ReCutPartcile",
    "ArcheryPartcile",
    "GatheringEnergyPartcile",
    "ExplodeParticle",
    "RunParticle",
    "BloodSpurtingParticle",
    "RainParticle",
    "BigRainParticle",
    "SnowParticle",
    "SnowStormParticle",
    "BlackFogParticle",
    "",
    "CenterSprintParticle",
    "LeftSprintParticle",
    "RightSprintParticle",
    "UpSprintParticle",
    "DownSprintParticle",
    "SkyShineParticle",
    "FloorShineParticle",
    "ShortSkyShineParticle",
    "ShortFloorShineParticle",
    "MagicAttackRedParticle",
    "MagicAttackGreenParticle",
    "MagicAttackBlueParticle",
    "MagicAttackLightParticle",
    "MagicAttackDarkParticle",
    "MiddleCutMittelhauParticle",
    "BeingOneChoppedParticle",
    "beingMultiChoppedParticle",
    "FullSceneShordAttackParticle",
    "GreenBadgeAbsorbBlackFogParticle"};

// Templates stay inactive so they neither play nor show; Spawn and StartSceneIn activate their
// copies.
Ref<SceneObject> ParticleTemplate(WindowBuilder<DialogStage>& b, std::string_view name) {
    SceneObject& o = b.object("Templates/" + std::string(name));
    Kit::AdditiveEffect(o);
    o.setActive(false);
    return &o;
}

}  // namespace

void BuildDialogStage(SceneObject& root) {
    WindowBuilder<DialogStage> b(root);
    DialogStage& stage = b.window();
    b.object("Stage/MemoriesAObj", &DialogStage::MemoriesAObj).setActive(false);
    b.object("Stage/MemoriesBObj", &DialogStage::MemoriesBObj).setActive(false);
    // Each panel gets its group and both tweens on one object. The tweens start disabled, so
    // nothing moves until LiKeDebut plays them, and the pictures ignore raycasts, so they do not
    // take taps meant for what lies beneath.
    for (auto [name, p, a, g] :
         {std::tuple{"Stage/LiKeDebutArea/Left", &DialogStage::LiKeDebutLeftTweenP, &DialogStage::LiKeDebutLeftTweenA,
                     &DialogStage::LiKeDebutLeftCanvasGroup},
          std::tuple{"Stage/LiKeDebutArea/Center", &DialogStage::LiKeDebutCenterTweenP,
                     &DialogStage::LiKeDebutCenterTweenA, &DialogStage::LiKeDebutCenterCanvasGroup},
          std::tuple{"Stage/LiKeDebutArea/Right", &DialogStage::LiKeDebutRightTweenP,
                     &DialogStage::LiKeDebutRightTweenA, &DialogStage::LiKeDebutRightCanvasGroup}}) {
        b.add<CanvasGroup>(name, g);
        b.add<Velmo::UI::TweenPosition>(name, p).setEnabled(false);
        b.add<Velmo::UI::TweenAlpha>(name, a).setEnabled(false);
        b.image(std::string(name) + "/Pic").raycastTarget = false;
    }
    // Above the window's click area: the card takes its own tap.
    b.fill("FirstDebutPart");
    b.part("FirstDebutPart", &DialogStage::DialogheroFirstDebutPart);
    b.bindTemplate("Templates/DialogHero", BuildDialogHero, &DialogStage::DialogHeroTemplate);
    b.bindTemplate("Templates/DialogItem", BuildDialogItem, &DialogStage::DialogItemTemplate);
    b.bindTemplate("Templates/DialogHeroFirstDebut", BuildDialogHeroFirstDebut,
                   &DialogStage::DialogHeroFirstDebutTemplate);
    // The index of a name has to equal its SceneParticle value, because StartSceneIn looks
    // templates up by it. An empty name leaves its entry null, which is skipped there.
    for (size_t i = 0; i < DialogStage::ParticleKinds; ++i)
        if (!kParticleNames[i].empty()) stage.ParticleTemplates[i] = ParticleTemplate(b, kParticleNames[i]);
    stage.recordRef(&DialogStage::ParticleTemplates);
    stage.SpotRunningParticle = ParticleTemplate(b, "SpotRunningParticle");
    stage.DreamParticle = ParticleTemplate(b, "DreamParticle");
    stage.MemoriesAParticle = ParticleTemplate(b, "MemoriesAParticle");
    stage.HappinessParticle = ParticleTemplate(b, "HappinessParticle");
    stage.FantasyParticle = ParticleTemplate(b, "FantasyParticle");
    // These fields are assigned directly instead of through a builder call that takes the member,
    // so they have to be recorded by hand; a new particle field needs its entry in this list.
    for (auto field : {&DialogStage::SpotRunningParticle, &DialogStage::DreamParticle, &DialogStage::MemoriesAParticle,
                       &DialogStage::HappinessParticle, &DialogStage::FantasyParticle})
        stage.recordRef(field);
}

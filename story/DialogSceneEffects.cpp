/*
 * Plays the story's full-screen effects: colour covers, flashes, brush and bubble wipes, a dream
 * particle, a circle fill and a standing mask. The Set methods start the matching Start routines,
 * which choose an effect from the row's enum value and run helpers such as AlphaOut, Brush or
 * Flash. Covers share one scene layer, so the opacity a scene-out leaves there decides how the
 * next scene-in begins; flashes have a glint layer of their own. The layers are either built here
 * in full or borrowed from a DialogScreen.
 */
#include "story/DialogSceneEffects.h"

#include "app/GData.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/ParticleEffect.h"
#include "story/DialogScreen.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Tweens/TweenScale.h"

using namespace Velmo::Engine;
using namespace GameCore;

namespace {

constexpr std::string_view kWhite = "FFFFFF";
constexpr std::string_view kBlack = "000000";
constexpr std::string_view kYellow = "BBBB00";
constexpr std::string_view kDarkRed = "880000";
constexpr std::string_view kGreen = "45CC62";
// Flashes have their own red; the covers use kDarkRed for theirs.
constexpr std::string_view kFlashRed = "B81F1F";
constexpr std::string_view kFlashPurple = "482A8D";
// Flashes peak below full opacity, so the scene still shows through them.
constexpr float kFlashTop = 0.75f;

// The group must sit on the same object as its tween. A missing tween or group gives null, which
// the callers test.
CanvasGroup* GroupOf(const Ref<Velmo::UI::TweenAlpha>& tween) {
    return tween ? tween->getComponent<CanvasGroup>() : nullptr;
}

}  // namespace

// Without a group this reports 0, so AlphaOut treats the layer as not opaque.
float DialogSceneEffects::SceneAlpha() {
    CanvasGroup* g = GroupOf(SceneTweenA);
    return g ? g->alpha() : 0.0f;
}

float DialogSceneEffects::GlintAlpha() {
    CanvasGroup* g = GroupOf(GlintTweenA);
    return g ? g->alpha() : 0.0f;
}

// A colour is set opaque: the screen starts the picture transparent, and a cover in a colour
// must show in it.
void DialogSceneEffects::SetOverlayColor(std::string_view hex) {
    if (SceneBackground) GUIExtensions::SetHexColor(*SceneBackground, hex);
}

void DialogSceneEffects::SetSceneAlpha(float alpha) {
    // A tween still running would overwrite the alpha set here on its next step, so it is stopped
    // first.
    DialogStageKit::Stop(SceneTweenA.get());
    if (CanvasGroup* g = GroupOf(SceneTweenA)) g->setAlpha(alpha);
}

// Returns at once; a caller that needs the end of the fade has to wait for the same number of
// seconds itself.
void DialogSceneEffects::FadeScene(float from, float to, float seconds) {
    StoryTweens::Play(SceneTweenA.get(), from, to, seconds);
}

void DialogSceneEffects::SetGlintAlpha(float alpha) {
    DialogStageKit::Stop(GlintTweenA.get());
    if (CanvasGroup* g = GroupOf(GlintTweenA)) g->setAlpha(alpha);
}

// The flag is kept here and copied to the owning screen, when there is one, so the two change
// together.
void DialogSceneEffects::SetIsSceneIn(bool value) {
    IsSceneIn = value;
    if (Owner) Owner->IsSceneIn = value;
}

Routine DialogSceneEffects::StartSceneIn(const DialogSetting* dialog) {
    SetIsSceneIn(true);
    // A null row counts as NONE, so the cases below that read dialog again can rely on it being
    // there.
    switch (dialog ? dialog->SceneIn : SceneIn::NONE) {
    case SceneIn::BLACK_ALPHA_OUT: {
        Routine r = AlphaOut(kBlack, 0.3f, false);
        co_await std::move(r);
        break;
    }
    case SceneIn::WHITE_ALPHA_OUT: {
        Routine r = AlphaOut(kWhite, 0.3f, false);
        co_await std::move(r);
        break;
    }
    // Of the four fades this alone is awaited, so IsSceneIn stays true for its 1.3 s. The others
    // clear the flag while the layer is still fading.
    case SceneIn::BLACK_ALPHA_OUT_SLOW: {
        Routine r = AlphaOut(kBlack, 1.3f, true);
        co_await std::move(r);
        break;
    }
    case SceneIn::WHITE_ALPHA_OUT_SLOW: {
        Routine r = AlphaOut(kWhite, 1.3f, false);
        co_await std::move(r);
        break;
    }
    case SceneIn::LEFT_CROSS_BRUSH_LINE:
    case SceneIn::RIGHT_CROSS_BRUSH_LINE: {
        Routine r = Brush(dialog->SceneIn == SceneIn::LEFT_CROSS_BRUSH_LINE);
        co_await std::move(r);
        break;
    }
    case SceneIn::LEFT_CROSS_BRUSH_CIRCLE_POINT:
    case SceneIn::RIGHT_CROSS_BRUSH_CIRCLE_POINT: {
        // The two helpers take opposite sides: Bubble is given true for RIGHT, Brush is given true
        // for LEFT.
        Routine r = Bubble(dialog->SceneIn == SceneIn::RIGHT_CROSS_BRUSH_CIRCLE_POINT);
        co_await std::move(r);
        break;
    }
    case SceneIn::DREAM: {
        Routine r = Dream(DreamInParticle);
        co_await std::move(r);
        break;
    }
    default: break;
    }
    SetIsSceneIn(false);
}

// An opaque layer only fades out; any other is first made opaque in the colour for 0.05 s.
Routine DialogSceneEffects::AlphaOut(std::string_view hex, float seconds, bool waitFade) {
    // An opaque layer keeps the colour it has and hex is ignored: after a finished white
    // scene-out, BLACK_ALPHA_OUT fades the white away, which avoids a jump from one colour to
    // another.
    if (SceneAlpha() != 1.0f) {
        SetOverlayColor(hex);
        SetSceneAlpha(0.0f);
        // A fade of zero length makes the layer opaque, and the short wait lets that be seen
        // before the fade out begins.
        FadeScene(0.0f, 1.0f, 0.0f);
        co_await WaitForSeconds{0.05f};
    }
    FadeScene(1.0f, 0.0f, seconds);
    if (waitFade) co_await WaitForSeconds{seconds};
}

// A new wipe replaces a live one: its whole copy goes, band and all, not only its component.
Routine DialogSceneEffects::Brush(bool into) {
    if (MaskObj) destroy(&MaskObj->sceneObject());
    MaskObj = nullptr;
    SceneObject* parent = GData::WorldParent.get();
    // With nothing to copy, or nowhere to put it, the routine ends at once and the story goes on
    // without the wipe.
    if (!DialogChangeMaskTemplate || !parent || !scene()) co_return;
    DialogChangeMask& copy = scene()->instantiate(*DialogChangeMaskTemplate, parent);
    // The wait below watches this field, not the copy itself. An earlier Brush still waiting
    // therefore goes on to wait for the new copy, as no frame passes between clearing the field
    // and setting it.
    MaskObj = &copy;
    copy.Play(into, nullptr);
    while (MaskObj) co_await NextFrame{};
}

// Works as Brush does, with its own field: the live copy is replaced, and the routine lasts until
// the reference to the new one is empty.
Routine DialogSceneEffects::Bubble(bool fromRightToLeft) {
    if (ChangeBubbleMask) destroy(&ChangeBubbleMask->sceneObject());
    ChangeBubbleMask = nullptr;
    SceneObject* parent = GData::WorldParent.get();
    if (!BubbleChangeMaskTemplate || !parent || !scene()) co_return;
    BubbleChangeMask& copy = scene()->instantiate(*BubbleChangeMaskTemplate, parent);
    // The copy is switched on before Initialize, so the mask is active when its bubbles are set
    // up.
    copy.sceneObject().setActive(true);
    ChangeBubbleMask = &copy;
    copy.Initialize(fromRightToLeft);
    while (ChangeBubbleMask) co_await NextFrame{};
}

Routine DialogSceneEffects::Dream(const Ref<SceneObject>& particle) {
    // One dream particle exists at a time; a copy left from an earlier call is removed before the
    // new one is made.
    destroy(m_DreamParticle);
    m_DreamParticle = nullptr;
    if (particle && DreamPart && scene()) {
        SceneObject& copy = scene()->instantiate(*particle, DreamPart.get());
        copy.setActive(true);
        if (auto* system = copy.getComponent<ParticleSystem>()) system->play();
        m_DreamParticle = &copy;
    }
    // Each call remembers its own copy. If a second dream starts 1 s after the first, the first
    // wakes at 2 s and destroys just its own, already replaced copy, and the second keeps its
    // particle until 3 s.
    Ref<SceneObject> mine = m_DreamParticle;
    // The 2 s pass even when there was no particle to show, so the timing of the row does not
    // depend on the asset.
    co_await WaitForSeconds{2.0f};
    destroy(mine);
}

Routine DialogSceneEffects::StartSceneOut(SceneOut type) {
    // Starts the cover and returns, so for the four colour fades the routine ends while the layer
    // is still filling, and callers keep their own wait. The layer is left opaque, ready for
    // AlphaOut to fade it away.
    auto fadeIn = [this](std::string_view hex, float seconds) {
        SetOverlayColor(hex);
        SetSceneAlpha(0.0f);
        FadeScene(0.0f, 1.0f, seconds);
    };
    switch (type) {
    case SceneOut::BLACK_ALPHA_IN: fadeIn(kBlack, 0.3f); break;
    case SceneOut::WHITE_ALPHA_IN: fadeIn(kWhite, 0.3f); break;
    case SceneOut::BLACK_ALPHA_IN_SLOW: fadeIn(kBlack, 1.3f); break;
    case SceneOut::WHITE_ALPHA_IN_SLOW: fadeIn(kWhite, 1.3f); break;
    case SceneOut::LEFT_CROSS_BRUSH_LINE:
    case SceneOut::RIGHT_CROSS_BRUSH_LINE: {
        Routine r = Brush(type == SceneOut::LEFT_CROSS_BRUSH_LINE);
        co_await std::move(r);
        break;
    }
    case SceneOut::LEFT_CROSS_BRUSH_CIRCLE_POINT:
    case SceneOut::RIGHT_CROSS_BRUSH_CIRCLE_POINT: {
        Routine r = Bubble(type == SceneOut::RIGHT_CROSS_BRUSH_CIRCLE_POINT);
        co_await std::move(r);
        break;
    }
    case SceneOut::DREAM: {
        Routine r = Dream(DreamOutParticle);
        co_await std::move(r);
        break;
    }
    default: break;
    }
}

// Handles just the wipes and bubbles. Other values return at once; the full-colour transitions
// have their own routine in StartColorAlphaInAndOut.
Routine DialogSceneEffects::StartTransitions(Transitions type) {
    switch (type) {
    case Transitions::RIGHT_CROSS_BRUSH_LINE:
    case Transitions::LEFT_CROSS_BRUSH_LINE: {
        Routine r = Brush(type == Transitions::LEFT_CROSS_BRUSH_LINE);
        co_await std::move(r);
        break;
    }
    case Transitions::RIGHT_CROSS_BRUSH_CIRCLE_POINT:
    case Transitions::LEFT_CROSS_BRUSH_CIRCLE_POINT: {
        Routine r = Bubble(type == Transitions::RIGHT_CROSS_BRUSH_CIRCLE_POINT);
        co_await std::move(r);
        break;
    }
    default: break;
    }
}

// Half of a transition, used once per direction: closing takes the cover from 0 to 1 and opening
// takes it from 1 to 0, in 1 s each. The talk and the name are emptied first so that the old line
// does not show again when the cover lifts.
Routine DialogSceneEffects::StartColorAlphaInAndOut(Transitions type, bool isClose) {
    if (DialogTalk) DialogTalk->setText({});
    if (TalkName) TalkName->setText({});
    switch (type) {
    case Transitions::FULL_BLACK_ALPHA_IN_AND_OUT: SetOverlayColor(kBlack); break;
    case Transitions::FULL_WHITE_ALPHA_IN_AND_OUT: SetOverlayColor(kWhite); break;
    case Transitions::FULL_YELLOW_ALPHA_IN_AND_OUT: SetOverlayColor(kYellow); break;
    case Transitions::FULL_RED_ALPHA_IN_AND_OUT: SetOverlayColor(kDarkRed); break;
    case Transitions::FULL_GREEN_ALPHA_IN_AND_OUT: SetOverlayColor(kGreen); break;
    // Any other type keeps the colour the layer already has and still plays the fade.
    default: break;
    }
    FadeScene(isClose ? 0.0f : 1.0f, isClose ? 1.0f : 0.0f, 1.0f);
    co_await WaitForSeconds{1.0f};
}

Routine DialogSceneEffects::StartCircleTransitions(bool isClose) {
    const float from = isClose ? 0.0f : 1.0f;
    const float to = isClose ? 1.0f : 0.0f;
    if (!CircleTransitions || !scene()) co_return;
    // The fill is emptied before the picture is switched on. The first pass of the loop then sets
    // the true starting value before any frame is awaited, which matters when opening, as that
    // starts from 1.
    CircleTransitions->setFillAmount(0.0f);
    CircleTransitions->sceneObject().setActive(true);
    const double start = scene()->time().time;
    for (;;) {
        const float elapsed = static_cast<float>(scene()->time().time - start);
        if (elapsed >= 0.25f) break;
        // The factor 4 maps the 0.25 s onto 0 to 1, and the cubic eases both ends. At 0.0625 s t
        // is 0.25 and eased is 0.15625, so a closing circle is filled to about 0.16 and an opening
        // one to about 0.84.
        const float t = elapsed * 4.0f;
        const float eased = 3.0f * t * t - 2.0f * t * t * t;
        // Tested again on each pass, because the picture may be destroyed while the routine waits
        // for a frame.
        if (CircleTransitions) CircleTransitions->setFillAmount(from + (to - from) * eased);
        co_await NextFrame{};
    }
}

Routine DialogSceneEffects::StartDialogEffect(const DialogSetting* aDialog) {
    if (!aDialog) co_return;
    std::string_view colour;
    bool overlay = false;
    bool twice = false;
    bool soft = false;
    // Sorts the effect into a family: overlay is a cover that fades away on the scene layer, and
    // the rest are flashes on the glint layer. For flashes, twice repeats the flash and soft ramps
    // it instead of switching it. A new enum value needs a case here, or it plays nothing.
    switch (aDialog->SceneEffect) {
    case SceneEffect::FULL_WHITE_THEN_ALPHA_OUT: overlay = true, colour = kWhite; break;
    case SceneEffect::FULL_BLACK_THEN_ALPHA_OUT: overlay = true, colour = kBlack; break;
    case SceneEffect::FULL_YELLOW_THEN_ALPHA_OUT: overlay = true, colour = kYellow; break;
    case SceneEffect::FULL_RED_THEN_ALPHA_OUT: overlay = true, colour = kDarkRed; break;
    case SceneEffect::FULL_GREEN_THEN_ALPHA_OUT: overlay = true, colour = kGreen; break;
    case SceneEffect::FULL_BLACK_ONCE: colour = kBlack; break;
    case SceneEffect::FULL_WHITE_ONCE: colour = kWhite; break;
    case SceneEffect::FULL_RED_ONCE: colour = kFlashRed; break;
    case SceneEffect::FULL_PURPLE_ONCE: colour = kFlashPurple; break;
    case SceneEffect::FULL_BLACK_TWICE: colour = kBlack, twice = true; break;
    case SceneEffect::FULL_WHITE_TWICE: colour = kWhite, twice = true; break;
    case SceneEffect::FULL_RED_TWICE: colour = kFlashRed, twice = true; break;
    case SceneEffect::FULL_PURPLE_TWICE: colour = kFlashPurple, twice = true; break;
    case SceneEffect::SLOW_FULL_BLACK_ONCE: colour = kBlack, soft = true; break;
    case SceneEffect::SLOW_FULL_WHITE_ONCE: colour = kWhite, soft = true; break;
    case SceneEffect::SLOW_FULL_RED_ONCE: colour = kFlashRed, soft = true; break;
    case SceneEffect::SLOW_FULL_PURPLE_ONCE: colour = kFlashPurple, soft = true; break;
    case SceneEffect::SLOW_FULL_BLACK_TWICE: colour = kBlack, soft = true, twice = true; break;
    case SceneEffect::SLOW_FULL_WHITE_TWICE: colour = kWhite, soft = true, twice = true; break;
    case SceneEffect::SLOW_FULL_RED_TWICE: colour = kFlashRed, soft = true, twice = true; break;
    case SceneEffect::SLOW_FULL_PURPLE_TWICE: colour = kFlashPurple, soft = true, twice = true; break;
    default: co_return;  // NONE, and the first-debut card the window shows itself
    }
    if (overlay) {
        Routine r = Overlay(colour);
        co_await std::move(r);
    } else {
        Routine r = Flash(colour, twice, soft);
        co_await std::move(r);
    }
}

Routine DialogSceneEffects::Overlay(std::string_view hex) {
    SetOverlayColor(hex);
    // Starts from full opacity, so the colour is there at once and just its disappearance is
    // animated.
    FadeScene(1.0f, 0.0f, 0.25f);
    co_await WaitForSeconds{0.25f};
}

// The length depends on the flags: a hard flash takes 0.2 s, two hard ones 0.8 s including the gap
// after the second, a soft one 0.2 s and two soft ones 0.4 s.
Routine DialogSceneEffects::Flash(std::string_view hex, bool twice, bool soft) {
    if (GlintBackground) GUIExtensions::SetHexColor(*GlintBackground, hex);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        if (soft) {
            // Also stops a glint tween left from before, so the ramp begins from a dark layer.
            SetGlintAlpha(0.0f);
            StoryTweens::Play(GlintTweenA.get(), 0.0f, kFlashTop, 0.1f);
            co_await WaitForSeconds{0.1f};
            StoryTweens::Play(GlintTweenA.get(), kFlashTop, 0.0f, 0.1f);
            co_await WaitForSeconds{0.1f};
        } else {
            SetGlintAlpha(kFlashTop);
            co_await WaitForSeconds{0.2f};
            SetGlintAlpha(0.0f);
            // The gap keeps two hard flashes apart; a single one ends as soon as the layer is
            // cleared.
            if (twice) co_await WaitForSeconds{0.2f};
        }
    }
}

void DialogSceneEffects::SetSceneMask(const DialogSetting* aDialog) {
    // A null row leaves the mask as it is, whereas a row with any other mask value hides it. To
    // hold a mask over several rows, each of them has to name it.
    if (!Mask || !aDialog) return;
    switch (aDialog->SceneMask) {
    case SceneMask::FULL_BLACK:
        Mask->color = Color::black();
        Mask->sceneObject().setActive(true);
        break;
    case SceneMask::FULL_WHITE:
        Mask->color = Color::white();
        Mask->sceneObject().setActive(true);
        break;
    default: Mask->sceneObject().setActive(false); break;
    }
}

void DialogSceneEffects::SetPlaySecondDialog() {
    if (Mask) Mask->sceneObject().setActive(false);
    // Reads the picture's own colour, not the group's alpha. That colour stays transparent until a
    // cover sets one, so a story that has used no cover starts no fade here.
    const float own = SceneBackground ? SceneBackground->color.a : 0.0f;
    if (own != 0.0f) FadeScene(own, 0.0f, 0.25f);
}

// These wrappers run the routine on this component and return its handle without waiting. The
// Start routines are there to be awaited from another routine.
RoutineHandle DialogSceneEffects::SetSceneIn(const DialogSetting* dialog) { return startRoutine(StartSceneIn(dialog)); }
RoutineHandle DialogSceneEffects::SetSceneOut(SceneOut type) { return startRoutine(StartSceneOut(type)); }
RoutineHandle DialogSceneEffects::SetTransitions(Transitions type) { return startRoutine(StartTransitions(type)); }
RoutineHandle DialogSceneEffects::SetColorAlphaInAndOut(Transitions type, bool isClose) {
    return startRoutine(StartColorAlphaInAndOut(type, isClose));
}
RoutineHandle DialogSceneEffects::SetCircleTransitions(bool isClose) {
    return startRoutine(StartCircleTransitions(isClose));
}
RoutineHandle DialogSceneEffects::SetSceneEffect(const DialogSetting* aDialog) {
    return startRoutine(StartDialogEffect(aDialog));
}

// Adds the owner and the copies made while effects run to the references the base class reports. A
// further run-time copy held the same way belongs in this list.
void DialogSceneEffects::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(MaskObj);
    v(ChangeBubbleMask);
    v(m_DreamParticle);
    v(Owner);
}

namespace {

// Shared by both ways of building the component. The prefix is joined to the names as it stands,
// so it must end in a slash.
void BuildTemplates(WindowBuilder<DialogSceneEffects>& b, const std::string& under) {
    b.bindTemplate(under + "DialogChangeMask", BuildDialogChangeMask, &DialogSceneEffects::DialogChangeMaskTemplate);
    b.bindTemplate(
        under + "BubbleChangeMask",
        [](SceneObject& bubbleRoot) {
            auto& bubbleMask = bubbleRoot.addComponent<BubbleChangeMask>();
            SceneObject& bubble = bubbleRoot.createChild("Bubble");
            auto& tween = bubble.addComponent<Velmo::UI::TweenScale>();
            tween.from = Vector3::zero();
            tween.to = Vector3::one();
            // The template's tween stays off and its bubble inactive, so nothing grows until a
            // copy is played; it then scales from nothing to full size.
            tween.setEnabled(false);
            bubble.addComponent<Image>().sprite = WindowBuilder<DialogSceneEffects>::spriteNamed("story_bubble");
            bubble.setActive(false);
            WindowBuilder<DialogSceneEffects>::bind(bubbleMask, &BubbleChangeMask::Bubble, tween);
            for (auto [name, field] : {std::pair{"Odd", &BubbleChangeMask::BubbleOddGrid},
                                       std::pair{"Even", &BubbleChangeMask::BubbleEvenGrid}}) {
                auto& grid = bubbleRoot.createChild(name).addComponent<GridLayout>();
                grid.constraint = GridLayout::Constraint::FixedRowCount;
                // The two grids differ by one row, 6 against 5.
                grid.constraintCount = std::string_view(name) == "Odd" ? 6 : 5;
                WindowBuilder<DialogSceneEffects>::bind(bubbleMask, field, grid);
            }
        },
        &DialogSceneEffects::BubbleChangeMaskTemplate);
    b.object(under + "DreamPart", &DialogSceneEffects::DreamPart);
    for (auto [name, field] : {std::pair{under + "DreamInParticle", &DialogSceneEffects::DreamInParticle},
                               std::pair{under + "DreamOutParticle", &DialogSceneEffects::DreamOutParticle}}) {
        Kit::AdditiveEffect(b.object(name));
        // The particle templates stay hidden; Dream switches on the copy it makes, not the
        // template.
        b.part(name, field).setActive(false);
    }
}

}  // namespace

// Builds the layers from nothing, each of them invisible at first: the scene and glint groups at
// alpha 0, the mask and the circle inactive. No Owner is set on this route.
void BuildDialogSceneEffects(SceneObject& root) {
    WindowBuilder<DialogSceneEffects> b(root);
    b.fill("SceneLayer");
    // The group goes on the same object as the tween added next, which is where GroupOf looks for
    // it.
    b.add<CanvasGroup>("SceneLayer").setAlpha(0.0f);
    b.add<Velmo::UI::TweenAlpha>("SceneLayer", &DialogSceneEffects::SceneTweenA).setEnabled(false);
    b.fill("SceneLayer/SceneBackground");
    b.image("SceneLayer/SceneBackground", &DialogSceneEffects::SceneBackground).color = Color::clear();
    b.fill("Mask");
    b.image("Mask", &DialogSceneEffects::Mask);
    b.part("Mask").setActive(false);
    b.fill("GlintLayer");
    b.add<CanvasGroup>("GlintLayer").setAlpha(0.0f);
    b.add<Velmo::UI::TweenAlpha>("GlintLayer", &DialogSceneEffects::GlintTweenA).setEnabled(false);
    b.fill("GlintLayer/GlintBackground");
    b.image("GlintLayer/GlintBackground", &DialogSceneEffects::GlintBackground);
    b.fill("CircleTransitions");
    b.image("CircleTransitions", &DialogSceneEffects::CircleTransitions).raycastTarget = false;
    b.part("CircleTransitions").setActive(false);
    BuildTemplates(b, "Templates/");
}

// Puts the effects on an existing screen and points them at its layers, so both act on the same
// pictures and tweens. Just the templates are built new, under a path of their own.
DialogSceneEffects& AttachDialogSceneEffects(DialogScreen& screen) {
    WindowBuilder<DialogSceneEffects> b(screen.sceneObject());
    DialogSceneEffects& fx = b.window();
    fx.Owner = &screen;
    fx.SceneBackground = screen.SceneBackground;
    fx.SceneTweenA = screen.SceneTweenA;
    fx.GlintTweenA = screen.GlintTweenA;
    fx.DialogTalk = screen.DialogTalk;
    fx.TalkName = screen.TalkName;
    // The screen holds this as a scene object, so its picture has to be looked up; if there is
    // none, the field stays empty and SetSceneMask does nothing.
    if (screen.Mask) fx.Mask = screen.Mask->getComponent<Image>();
    if (screen.GlintBackground) fx.GlintBackground = screen.GlintBackground->getComponent<Image>();
    if (SceneObject* circle = screen.CircleTransitions.get()) {
        Image* picture = circle->getComponent<Image>();
        // A picture is added when the object has none, so the reference is set for the line after.
        fx.CircleTransitions = picture ? picture : &circle->addComponent<Image>();
        // The wipe stays up at its last frame; it must not take the taps meant for the story.
        fx.CircleTransitions->raycastTarget = false;
    }
    BuildTemplates(b, "SceneTemplates/");
    return fx;
}

// Attaches the effects on first use and returns the same component afterwards. Go through here
// instead of calling AttachDialogSceneEffects again, which would build the templates a second
// time.
DialogSceneEffects& SceneEffectsOf(DialogScreen& screen) {
    if (auto* fx = screen.getComponent<DialogSceneEffects>()) return *fx;
    return AttachDialogSceneEffects(screen);
}

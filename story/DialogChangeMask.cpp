/*
 * Plays a timed wipe of about 1.5 seconds on a copy of a prepared template. Play restarts the run,
 * and Run moves the brush, toggles the backdrop and ends by destroying its own object.
 */
#include "story/DialogChangeMask.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"

using namespace Velmo::Engine;

void DialogChangeMask::awake() {
    // The brush waits out of view until a run brings it in.
    if (MaskImage) MaskImage->transform().setLocalPosition({3400.0f, 0.0f, 0.0f});
}

RoutineHandle DialogChangeMask::Play(bool into, std::function<void()> callBackAction) {
    // A run stopped here reaches neither its callback nor its destroy.
    stopRoutine(m_Routine);
    // The template is inactive, so a copy is switched on before its routine starts.
    sceneObject().setActive(true);
    m_Routine = startRoutine(Run(into, std::move(callBackAction)));
    return m_Routine;
}

Routine DialogChangeMask::Run(bool into, std::function<void()> callBackAction) {
    const float side = into ? 2400.0f : -2400.0f;
    StoryTweens::Play(MaskImage.get(), Vector3{side, 0.0f, 0.0f}, Vector3{-100.0f, 0.0f, 0.0f}, 0.5f);
    co_await WaitForSeconds{0.5f};
    if (BlackBg) {
        BlackBg->transform().setLocalPosition({-100.0f, 0.0f, 0.0f});
        BlackBg->setActive(true);
    }
    // With `into` true, side is 2400: the brush went from 2400 to -100, and now starts again at
    // 2400 and crosses to -2400. The backdrop stays up for the first half of this second sweep.
    StoryTweens::Play(MaskImage.get(), Vector3{side, 0.0f, 0.0f}, Vector3{-side, 0.0f, 0.0f}, 1.0f);
    co_await WaitForSeconds{0.5f};
    if (BlackBg) BlackBg->setActive(false);
    co_await WaitForSeconds{0.5f};
    if (callBackAction) callBackAction();
    destroy(&sceneObject());
}

void BuildDialogChangeMask(SceneObject& root) {
    // A template wakes only as a copy, filled.
    root.setActive(false);
    WindowBuilder<DialogChangeMask> b(root);
    b.add<Velmo::UI::TweenPosition>("MaskImage", &DialogChangeMask::MaskImage).setEnabled(false);
    b.image("MaskImage", nullptr, "story_brush_line");
    b.image("BlackBg", nullptr, "common_mask").color = Color::black();
    b.part("BlackBg", &DialogChangeMask::BlackBg).setActive(false);
}

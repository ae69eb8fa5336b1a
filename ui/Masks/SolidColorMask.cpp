/*
 * Registers a builder for a full-colour mask, and copies, fades in and later fades out that mask.
 * Create makes the copy, start runs FadeIn, and Out starts a second routine that waits on the
 * shared Started flag, so Out may be called before the fade-in has ended.
 */
#include "ui/Masks/SolidColorMask.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenAlpha;

namespace {

void BuildSolidColorMask(SceneObject& root) {
    WindowBuilder<SolidColorMask> b(root);
    root.addComponent<CanvasGroup>().setAlpha(0.0f);
    TweenAlpha& fade = root.addComponent<TweenAlpha>();
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.3f;
    fade.ignoreTimeScale = true;
    // The tween stays off in the template, so the fade waits until FadeIn has applied MaskColor.
    fade.setEnabled(false);
    b.bind(&SolidColorMask::TweenA, fade);
    b.image("Mask", &SolidColorMask::Mask, "common_white");
    b.fill("Mask");
    root.setActive(false);
}

const AssetRegistration g_Registration(SolidColorMask::Path, BuildSolidColorMask);

}  // namespace

SolidColorMask* SolidColorMask::Create(SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const SolidColorMask* source = prefab ? prefab->component<SolidColorMask>() : nullptr;
    // A parent that is null or in no scene falls back to the current scene; without that one
    // either, the result is null.
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    SolidColorMask& mask = scene->instantiate(*source, parent);
    mask.transform().setLocalPosition(Vector3::zero());
    mask.transform().setLocalScale(Vector3::one());
    mask.sceneObject().setActive(true);
    return &mask;
}

void SolidColorMask::start() { startRoutine(FadeIn()); }

Routine SolidColorMask::FadeIn() {
    if (Mask) Mask->color = MaskColor;
    if (TweenA) TweenA->setEnabled(true);
    do co_await NextFrame{};
    while (TweenA && TweenA->enabled());
    co_await EndOfFrame{};
    // The callback runs before Started is set, so an Out called from inside it begins to fade only
    // after the callback has returned.
    if (CallBackAciton) CallBackAciton();
    Started = true;
}

void SolidColorMask::Out(std::function<void()> callBackAction) { startRoutine(FadeOut(std::move(callBackAction))); }

Routine SolidColorMask::FadeOut(std::function<void()> callBackAction) {
    do co_await NextFrame{};
    while (!Started);
    // Played backwards, the same tween takes the alpha from 1 to 0.
    if (TweenA) TweenA->ResetToPlay(false);
    do co_await NextFrame{};
    while (TweenA && TweenA->enabled());
    co_await EndOfFrame{};
    if (callBackAction) callBackAction();
    destroy(&sceneObject());
}

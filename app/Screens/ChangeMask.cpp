/*
 * Registers the hidden template of the transition mask and runs each copy through two routines.
 * start() launches Into, which picks the picture, waits out the frames a blurred still needs,
 * calls CallBackAction and then sets Started. Out launches OutRoutine, which waits for Started, so
 * an exit may be asked for before the mask has finished covering the screen. Both test NeedBlur:
 * Into switches GData::PostProcessing on, and OutRoutine fades the mask, switches it off again,
 * runs its own callback and destroys the object.
 */
#include "app/Screens/ChangeMask.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;

namespace {

void BuildChangeMask(SceneObject& root) {
    WindowBuilder<ChangeMask> b(root);
    // Drawn over every window, as the screen it hides lies under it.
    root.addComponent<Canvas>().sortingOrder = ChangeMask::SortingOrder;
    root.addComponent<CanvasGroup>();
    auto& fade = root.addComponent<Velmo::UI::TweenAlpha>();
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.duration = 0.3f;
    fade.ignoreTimeScale = true;
    // Kept disabled until OutRoutine plays it; the same flag going off again is how OutRoutine
    // knows that the fade has ended.
    fade.setEnabled(false);
    b.bind(&ChangeMask::TweenA, fade);
    // A blurred mask shows the screen it captures in place of its own picture.
    b.image("MaskImage", &ChangeMask::MaskImage, "change_mask_bg");
    b.fill("MaskImage");
    b.image("CirclePic", &ChangeMask::CirclePic, "change_mask_circle");
    // Hidden until Into shows it, so that with blur on the words do not end up in the captured
    // still.
    b.object("WordPart", &ChangeMask::WordPart).setActive(false);
    b.image("WordPart/ConnectingPic", &ChangeMask::ConnectingPic, "connecting").sceneObject().setActive(false);
    b.image("WordPart/LoadingPic", &ChangeMask::LoadingPic, "loading").sceneObject().setActive(false);
    root.setActive(false);
}

const AssetRegistration g_Registration(ChangeMask::Path, BuildChangeMask);

}  // namespace

ChangeMask* ChangeMask::Create(SceneObject* parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const ChangeMask* source = prefab ? prefab->component<ChangeMask>() : nullptr;
    Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
    if (!source || !scene) return nullptr;
    ChangeMask& mask = scene->instantiate(*source, parent);
    mask.sceneObject().setActive(true);
    return &mask;
}

void ChangeMask::start() { startRoutine(Into()); }

void ChangeMask::onDestroy() { CapturePic.reset(); }

Routine ChangeMask::Into() {
    if (LoadingPic) LoadingPic->sceneObject().setActive(Mask == MaskType::LOADING);
    if (ConnectingPic) ConnectingPic->sceneObject().setActive(Mask == MaskType::CONNECTING);
    if (!NeedBlur) {
        if (WordPart) WordPart->setActive(true);
        co_await EndOfFrame{};
    } else {
        co_await EndOfFrame{};
        CapturePic = scene()->screen().capture(TextureFormat::RGB24, false, scene()->time().frameCount);
        co_await NextFrame{};
        co_await EndOfFrame{};
        if (MaskImage) MaskImage->sprite = std::make_shared<Sprite>(CapturePic);
        co_await NextFrame{};
        co_await EndOfFrame{};
        if (PostProcessing* post = GData::PostProcessing.get()) post->setEnabled(true);
        if (TweenA) TweenA->ResetToBeginning(true);
        if (WordPart) WordPart->setActive(true);
        co_await NextFrame{};
        co_await EndOfFrame{};
    }
    // Runs before Started is set: an Out called from inside this callback only begins to wait, and
    // its fade starts once Into is through.
    if (CallBackAction) CallBackAction();
    Started = true;
}

void ChangeMask::Out(std::function<void()> callBackAction) { startRoutine(OutRoutine(std::move(callBackAction))); }

Routine ChangeMask::OutRoutine(std::function<void()> callBackAction) {
    while (!Started) co_await NextFrame{};
    if (WordPart) WordPart->setActive(false);
    if (NeedBlur) {
        if (TweenA) {
            TweenA->ResetToBeginning(true);
            // The loop below tests TweenA again after each wait, as the reference can become empty
            // while the routine is suspended.
            TweenA->PlayForward();
            while (TweenA && TweenA->enabled()) co_await NextFrame{};
        }
        if (PostProcessing* post = GData::PostProcessing.get()) post->setEnabled(false);
    }
    // The mask object still exists while the callback runs.
    if (callBackAction) callBackAction();
    destroy(&sceneObject());
}

/*
 * Plays a one-shot box animation and removes the object when it ends. Starting the component plays
 * the animator's state; from then on key frames drive it through onAnimationEvent, which sounds a
 * clip or destroys the scene object.
 */
#include "battle/BoxOpen.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;

namespace {

// Runs once during static initialization, so the key frame's path already resolves when a box
// plays. The returned true just gives the constant a value to hold.
const bool g_OpenClipRegistered = [] {
    AssetCatalogue::instance().registerAsset(BoxOpen::OpenClip, std::make_shared<AudioClip>("BoxOpen", 1.0f));
    return true;
}();

}  // namespace

void BoxOpen::start() {
    if (BoxOpenAnimator) BoxOpenAnimator->play(OpenState);
}

void BoxOpen::PlaySound(std::shared_ptr<AudioClip> clip) {
    if (clip && GData::Sound) GData::Sound->PlaySound(std::move(clip), false, 1.0f);
}

void BoxOpen::PlayEnd() { destroy(&sceneObject()); }

void BoxOpen::onAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "PlaySound") {
        // A key frame without a clip name is silent and is not reported, unlike a name that fails
        // to load.
        if (event.stringParameter.empty()) return;
        auto clip = AssetCatalogue::instance().load<AudioClip>(event.stringParameter);
        // A misspelt key frame sounds nothing, and says so.
        if (!clip) AssetAudit::Report("key frame names a clip nothing registers: " + event.stringParameter);
        PlaySound(std::move(clip));
    } else if (event.functionName == "PlayEnd") {
        PlayEnd();
    }
}

void BuildBoxOpen(SceneObject& root) {
    WindowBuilder<BoxOpen> b(root);
    b.add<SpriteRenderer>("Box").sprite = WindowBuilder<BoxOpen>::spriteNamed("BoxOpen");
    auto& animator = b.add<Animator>("", &BoxOpen::BoxOpenAnimator);
    animator.addState(
        {BoxOpen::OpenState,
         1.2f,
         false,
         {AnimationEvent::Key(0.25f, "PlaySound", BoxOpen::OpenClip), AnimationEvent::Key(1.0f, "PlayEnd")}});
}

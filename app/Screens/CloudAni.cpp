/*
 * Builds the cloud curtain's template and turns its animation key frames into method calls. One
 * clip closes the curtain and ends in IntoEndAction; Out stores an action and plays the other
 * clip, which drops the mask and the escape lock on its way and ends in CloseObj. onAnimationEvent
 * matches each key by its function name, so a name in Build and the string tested there have to
 * change together; a name with no match is ignored.
 */
#include "app/Screens/CloudAni.h"

#include "app/GData.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/WindowBuilder.h"

#include <string>

using namespace Velmo::Engine;

namespace {

// The lambda runs when this variable is initialised, which puts the clip in the catalogue without
// an explicit call.
const bool g_WindRegistered = [] {
    AssetCatalogue::instance().registerAsset(CloudAni::WindClip, std::make_shared<AudioClip>("CloudWind", 1.5f));
    return true;
}();

}  // namespace

CloudAni& CloudAni::Build(SceneObject& object, const Look& look) {
    object.transform().setRectMode(Transform::RectMode::Fill);
    WindowBuilder<CloudAni> b(object);
    for (const Picture& cloud : look.clouds) {
        Image& picture = b.image(cloud.part, nullptr, cloud.sprite);
        picture.raycastTarget = false;
    }
    b.image("Mask", nullptr, look.mask).color = look.maskColor;
    b.fill("Mask");
    b.part("Mask", &CloudAni::Mask);
    auto& animator = b.add<Velmo::Engine::Animator>("", &CloudAni::Animator);
    // The wind blows as the curtain closes and again as it opens.
    animator.addState(
        {IntoState, 0.5f, false, {AnimationEvent::Key(0.1f, "PlaySound", WindClip), AnimationEvent::Key(1.0f, "IntoEnd")}});
    animator.addState({OutState,
                       0.5f,
                       false,
                       {AnimationEvent::Key(0.1f, "PlaySound", WindClip), AnimationEvent::Key(0.2f, "CloseMask"),
                        AnimationEvent::Key(1.0f, "CloseObj")}});
    return b.window();
}

void CloudAni::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Animator);
    v(Mask);
}

void CloudAni::Out(std::function<void()> endAction) {
    // Stored before the clip starts, because CloseObj reads it when the clip reaches its last key.
    OutEndAction = std::move(endAction);
    if (Animator) Animator->play(OutState);
}

void CloudAni::IntoEnd() {
    if (IntoEndAction) IntoEndAction();
}

void CloudAni::CloseMask() {
    if (Mask) Mask->setActive(false);
    m_EscapeLock.Release();
}

void CloudAni::PlaySound(std::shared_ptr<AudioClip> clip) {
    // PlayWind holds a single player, so the earlier wind is stopped before its handle is
    // overwritten.
    StopWind();
    if (GData::Sound) PlayWind = GData::Sound->PlaySound(std::move(clip), false, 1.0f);
}

void CloudAni::CloseObj() {
    StopWind();
    // The action may replace this cloud's registration; the cloud goes either way.
    const auto endAction = OutEndAction;
    if (endAction) endAction();
    destroy(&sceneObject());
}

void CloudAni::onAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "IntoEnd")
        IntoEnd();
    else if (event.functionName == "CloseMask")
        CloseMask();
    else if (event.functionName == "PlaySound") {
        auto clip = AssetCatalogue::instance().load<AudioClip>(event.stringParameter);
        if (!clip) {
            std::string by = AssetAudit::PartName(sceneObject());
            // Falls back to the object's own name, so that the report still says who asked for the
            // clip.
            if (by.empty()) by = sceneObject().name();
            AssetAudit::Report("clip nothing registers: '" + event.stringParameter + "' played by " + by);
            return;
        }
        PlaySound(std::move(clip));
    } else if (event.functionName == "CloseObj")
        CloseObj();
}

void CloudAni::StopWind() {
    if (PlayWind) PlayWind->DestroySound();
    // Emptying the handle lets PlaySound and CloseObj both call this without checking whether a
    // wind is playing.
    PlayWind.reset();
}

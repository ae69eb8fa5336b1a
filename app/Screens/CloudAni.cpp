#include "app/Screens/CloudAni.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

namespace {

const bool g_WindRegistered = [] {
    AssetCatalogue::instance().registerAsset(CloudAni::WindClip, std::make_shared<AudioClip>("CloudWind", 1.5f));
    return true;
}();

}  // namespace

void CloudAni::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Animator);
    v(Mask);
}

void CloudAni::Out(std::function<void()> endAction) {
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
    else if (event.functionName == "PlaySound")
        PlaySound(AssetCatalogue::instance().load<AudioClip>(event.stringParameter));
    else if (event.functionName == "CloseObj")
        CloseObj();
}

void CloudAni::StopWind() {
    if (PlayWind) PlayWind->DestroySound();
    PlayWind.reset();
}

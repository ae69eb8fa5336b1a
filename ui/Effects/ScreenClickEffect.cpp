/*
 * Each frame update() handles one of press, release or hold. A press retires the trail in
 * NowParticle and copies the template under this object, a release retires it, and a held press
 * moves it. RemoveTrail() schedules the delayed destruction but clears the reference at once, so
 * the next press can start its own trail meanwhile.
 */
#include "ui/Effects/ScreenClickEffect.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

Vector3 ScreenClickEffect::PointerInWorld() const {
    const Vector2 p = scene()->input().pointerPosition();
    UIHost* host = UIHost::Current();
    Camera* camera = host ? host->MainCamera() : nullptr;
    // Without a host or its camera the raw pointer coordinates stand in as the world position,
    // with z 0.
    return camera ? camera->screenToWorldPoint({p.x, p.y, 0.0f}) : Vector3(p.x, p.y, 0.0f);
}

void ScreenClickEffect::RemoveTrail() {
    if (NowParticle) destroy(&NowParticle->sceneObject(), RemoveDelay);
    NowParticle = nullptr;
}

void ScreenClickEffect::update() {
    Input& input = scene()->input();
    if (input.pointerDown()) {
        IsDown = true;
        RemoveTrail();
        if (Particle) {
            ParticleSystem& trail = scene()->instantiate(*Particle, &sceneObject());
            trail.sceneObject().setActive(true);
            trail.transform().setPosition(PointerInWorld());
            trail.play();
            NowParticle = &trail;
        }
    } else if (input.pointerUp()) {
        IsDown = false;
        RemoveTrail();
    } else if (IsDown && NowParticle) {
        NowParticle->transform().setPosition(PointerInWorld());
    }
}

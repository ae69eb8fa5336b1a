/*
 * Spawns the particles, then runs two independent timers from start, one for the sound and one for
 * removal.
 */
#include "ui/Effects/RecoverEffect.h"

#include "engine/Scene/Scene.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void RecoverEffect::start() {
    if (Particle) {
        SceneObject& copy = scene()->instantiate(*Particle, &sceneObject());
        GUIExtensions::SetLayer(copy, sceneObject().layer());
    }
    if (SoundPlayer && SoundPlayer->clip) {
        const UIHost* host = UIHost::Current();
        // Mute and volume are read once here; without a host the sound plays unmuted at full
        // volume.
        SoundPlayer->mute = host ? host->SoundMute() : false;
        SoundPlayer->setVolume(host ? host->SoundVolume() : 1.0f);
        SoundPlayer->loop = false;
        startRoutine(PlaySoundAfterDelay());
    }
    startRoutine(DestroyAfterLifeTime());
}

Routine RecoverEffect::PlaySoundAfterDelay() {
    co_await WaitForSeconds{SoundDelayTime};
    if (SoundPlayer) SoundPlayer->play();
}

Routine RecoverEffect::DestroyAfterLifeTime() {
    // Counted from start: with SoundDelayTime 0.5 and LifeTime 2, removal comes 1.5 seconds after
    // the sound begins.
    co_await WaitForSeconds{LifeTime};
    destroy(&sceneObject());
}

#include "gacha/BoxOpen.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

void BoxOpen::start() {
    if (BoxOpenAnimator) BoxOpenAnimator->play(OpenState);
}

void BoxOpen::PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip) {
    if (clip && GData::Sound) GData::Sound->PlaySound(std::move(clip), false, 1.0f);
}

void BoxOpen::PlayEnd() { destroy(&sceneObject()); }

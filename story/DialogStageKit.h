// What the story's stage parts share besides the story's tween player: stopping a tween where it
// is, and a clip played once or looped as a sound effect.
#pragma once

#include <memory>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AudioClip.h"
#include "ui/Tweens/UITweener.h"

struct DialogStageKit {
    template <class Tween>
    static void Stop(Tween* tween) {
        if (tween) tween->setEnabled(false);
    }

    // None for a missing clip or without a sound manager.
    static std::shared_ptr<SoundPlayer> PlaySound(const std::shared_ptr<Velmo::Engine::AudioClip>& clip,
                                                  bool isLoop = false) {
        if (!clip || !GData::Sound) return nullptr;
        return GData::Sound->PlaySound(clip, isLoop, 1.0f);
    }
    static void StopSound(std::shared_ptr<SoundPlayer>& player) {
        if (player) player->Stop();
        player.reset();
    }
};

// What the story's stage parts share: a tween played from one value to another over a time (the
// first value applied at once), a clip played once or looped as a sound effect, and a row's
// optional text read as a plain string.
#pragma once

#include <memory>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AudioClip.h"
#include "ui/Tweens/UITweener.h"

struct DialogTweens {
    template <class Tween, class V>
    static void Play(Tween* tween, V from, V to, float seconds,
                     Velmo::UI::UITweener::Style style = Velmo::UI::UITweener::Style::Count) {
        if (!tween) return;
        tween->from = from;
        tween->to = to;
        tween->duration = seconds;
        tween->delay = 0.0f;
        tween->style = style;
        tween->ResetToBeginning(true);
        tween->PlayForward();
    }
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

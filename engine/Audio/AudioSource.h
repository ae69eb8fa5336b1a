// An audio source that plays nothing but keeps what it was told: clip, volume, pitch, loop, mute
// and the play state. Playback time advances with real time times the pitch; a clip that does
// not loop stops at its end.
#pragma once

#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"

#include <algorithm>
#include <memory>

namespace Velmo::Engine {

class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float pitch = 1.0f;

    float volume() const { return m_Volume; }
    void setVolume(float v) { m_Volume = std::clamp(v, 0.0f, 1.0f); }

    void play() {
        m_Playing = clip != nullptr;
        m_Paused = false;
        m_Time = 0.0f;
        ++m_PlayCount;
    }
    void stop() {
        m_Playing = false;
        m_Paused = false;
        m_Time = 0.0f;
    }
    void pause() {
        if (m_Playing) m_Paused = true;
    }
    void unPause() { m_Paused = false; }

    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Playing && m_Paused; }
    float time() const { return m_Time; }
    float clipLength() const { return clip ? clip->length() : 0.0f; }
    // How many times play() was called, for tests.
    int playCount() const { return m_PlayCount; }

protected:
    void update() override;

private:
    float m_Volume = 1.0f;
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    int m_PlayCount = 0;
};

}  // namespace Velmo::Engine

/*
 * Moves playback time on at each update and wraps or stops it at the clip's end.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Scene/Scene.h"

#include <cmath>

namespace Velmo::Engine {

void AudioSource::update() {
    if (!isPlaying() || !clip) return;
    m_Time += scene()->time().unscaledDeltaTime * std::fabs(pitch);
    const float length = clip->length();
    if (m_Time < length) return;
    if (loop && length > 0.0f) {
        // Keeps the overshoot: 4.5 s into a 2 s clip becomes 0.5 s.
        m_Time = std::fmod(m_Time, length);
    } else {
        m_Playing = false;
        m_Time = 0.0f;
    }
}

}  // namespace Velmo::Engine
